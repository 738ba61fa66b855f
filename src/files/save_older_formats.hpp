#pragma once
// Two repairs applied to a loaded save once it has passed its tests and its
// large values are rebuilt.
//
// clamp_old_format_values: saves of format versions 2 to 7 could hold values
// beyond what the game now allows. For each of the 20 roster rows (free ones
// too): level at most 30,000, HP and maximum HP at most 240,000, experience at
// most the cap of the row's class, gold at most 200,000,000 (every limit
// strict: a value equal to it stays). Other versions are left alone; saving
// always writes version 170, so the clamps act on an old save once.
//
// repair_item_stock: brings every stock digit of elements 1..1999 back to
// 0..5, puts items 6, 9, 10, 18 and 618 back in unlimited stock, forgets
// (digit 0) every item beyond what the party has reached (item number above
// 14 and above 2 x deepest_floor + 1), and sets element 0 to five unlimited
// digits (items 1..5). Element 2000 (the first checksum) is not touched.
// Running it twice with the same deepest floor changes nothing the second time.
#include "state/game_tables.hpp"

namespace kal {

inline constexpr double old_format_level_limit = 30000;
inline constexpr double old_format_hp_limit = 240000;
inline constexpr double old_format_gold_limit = 200000000;

// The experience cap of class 0..7: step x 29980 + base. A class outside
// 0..7 (a damaged identity code) has no cap: 0 is returned and the clamp
// leaves that row's experience alone.
double experience_cap(int class_number);

void clamp_old_format_values(GameTables& t);
void repair_item_stock(GameTables& t);

}  // namespace kal
