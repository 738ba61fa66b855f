#pragma once
// The item slots of a character as the town's item services use them: the
// occupied slots lie packed from slot 1. Slot n (1..8) holds an item number
// (fld::item_slot(n)) and, above attribute n - 1 in fld::item_flags(n), its
// identified, equipped and cursed digits. A slot is empty when its item
// number is 0 and its identified digit is 0; item number 0 with the
// identified digit set is a broken item, which still occupies its slot.
#include "state/game_tables.hpp"

namespace kal {

bool slot_empty(const GameTables& t, int slot, int n);
bool slot_broken(const GameTables& t, int slot, int n);

// close_up_item_slots: removes the item of slot k (1..8) of roster slot
// `slot`. Each later slot moves up one place with its item number and its
// flag digits (hundreds and up); the attribute values in the two low digits
// stay where they are. Slot 8 is left empty.
void close_up_item_slots(GameTables& t, int slot, int k);

// The flags field of a slot once its item is identified: the hundreds digit
// becomes 1, the attribute and the digits from the thousands up stay.
float identified_flags(float field);

}  // namespace kal
