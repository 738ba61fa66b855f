#pragma once
// INAME: the name of the item in game_state[gs::item_code], written into
// item_name_out (facility_texts element 0; every call overwrites it).
//
// Codes 1..10000 give the identified name, built from the digits of
// m = (code - 1) MOD 10000: the series, tier and grade words and the type word
// for weapons and armour, the bare type word for a bag, and "TYPE of ..." for
// scrolls, rings and amulets. A code above 10000 gives the unidentified name,
// the type word and " ?". A code of 0 or below has no item behind it and gives
// an empty name (callers show "BROKEN ITEM" for a broken slot themselves);
// 2^31 or more raises error 6. Names are Shift-JIS bytes: a scroll carries
// its spell's name from spell_names.
#include <string>

#include "state/game_tables.hpp"

namespace kal {

void INAME(GameTables& tables);

// The same name as a value, leaving item_name_out alone.
std::string item_name(const GameTables& tables, float item_code);

}  // namespace kal
