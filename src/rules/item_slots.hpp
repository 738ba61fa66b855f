#pragma once
// The item slots of a roster character as the town's item services and the
// character menu use them: slot n (1..8) holds an item number
// (fld::item_slot(n), field 13 + n) and, above attribute n - 1 in
// fld::item_flags(n) (field 5 + n), its flag digits (hundreds identified,
// thousands equipped, ten-thousands cursed). Items lie packed from slot 1;
// an item always moves with every flag digit from the hundreds up, and the
// attribute in the low two digits of each field never moves. Item number 0
// with the identified digit set is a broken item, which still occupies its
// slot.
#include "state/game_tables.hpp"

namespace kal {

// The shop's and the temple's tests: empty is item number 0 without the
// identified digit; broken is item number 0 with it.
bool slot_empty(const GameTables& t, int slot, int n);
bool slot_broken(const GameTables& t, int slot, int n);

// The character menu's test: slot n of roster slot c holds something, an
// item or any flag digit.
bool slot_occupied(const GameTables& t, int c, int n);
// Full: slot 8 is occupied.
bool member_full(const GameTables& t, int c);
// The number of occupied slots, 0..8.
int occupied_slot_count(const GameTables& t, int c);

// close_up_item_slots: removes the item of slot k (1..8) of roster slot
// `slot`. Each later slot moves up one place with its item number and its
// flag digits (hundreds and up); the attribute values in the two low digits
// stay where they are. Slot 8 is left empty.
void close_up_item_slots(GameTables& t, int slot, int k);

// The item of slot k (1..8) of roster slot c breaks: its number becomes 0
// and of its flags only the identified digit stays, so that the slot shows
// as a broken item.
void break_item(GameTables& t, int c, int k);

// Hands slot n of giver g to the first free slot of receiver r (which must
// have one), then closes up the giver's slots.
void hand_over_item(GameTables& t, int g, int n, int r);

// The flags of a slot whose item is taken off (equipped and cursed digits
// gone) and put on (equipped digit set, every other digit kept).
float take_off_flags(double f);
float put_on_flags(double f);
// Whether class c may not use the item last given to ICAL: digit 3 - (c MOD 4)
// of item_props cell 1 + INT(c / 4) is 1.
bool class_banned(const GameTables& t, int c);

// The identify attempt: the roll r (RND x 100 in single precision) against the
// thresholds from knowledge K (field 8 MOD 100) and the level.
struct IdentifyThresholds {
  int success_below = 0;  // T
  int failure_below = 0;  // M
};
IdentifyThresholds identify_thresholds(int knowledge, double level);
enum class IdentifyRoll { success, failure, curse_check };
IdentifyRoll identify_roll(float r, IdentifyThresholds th);
// The flags field of a slot once its item is identified: the hundreds digit
// becomes 1, the attribute and the digits from the thousands up stay.
float identified_flags(double f);
// The curse of slot k strikes: every uncursed item of the same kind digit
// (ICAL cell 0 MOD 10) is taken off, then slot k becomes equipped and cursed.
void bind_cursed_item(GameTables& t, int c, int k);

}  // namespace kal
