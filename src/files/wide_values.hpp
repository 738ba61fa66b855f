#pragma once
// The large values of play (double precision) and how the save carries them:
// base-10000 chunks in single-precision fields of the roster rows and of
// global_record (cell r = field 84 of row r).
//
//   char_level       f4 (1), f5 (10^4, MOD 32000)
//   char_hp          f22 (1), f23 (10^4, MOD 32000)        the value rounded
//   char_max_hp      f24 (1), f25 (10^4, MOD 32000)        to a whole number
//   char_experience  f26 (1), f27 (10^4), f28 (10^8), f83 (10^12, MOD 10000)
//   char_gold        f29 (1), f30 (10^4), f31 (10^8, MOD 32000)
//   char_kills       f76 (1), f77 (10^4), f78 (10^8, MOD 32000)
//   adventure_count  g2 (1), g1 (10^4, MOD 32000)
//   total_gold_paid  g7 (1), g9 (10^4), g10 (10^8), g12 (10^12)
//
// The middle chunks are taken MOD 10000, the lowest chunk is what is left
// after the higher ones, so a fraction stays in it; HP and maximum HP are
// first rounded to whole numbers, halves away from zero (100.5 saves as 101).
//
// A value beyond what its top chunk can hold (level, HP, maximum HP and the
// adventure count beyond 319,999,999, gold and kills beyond 3,199,999,999,999,
// experience beyond 9,007,199,254,740,991 (2^53 - 1), the total gold paid beyond
// 999,999,999,999,999, or as far below 0) is saved as the nearest value it can
// hold: the top chunk would otherwise wrap round and throw the value away.
//
// At loading the chunks are combined again and each value is brought into
// what the split carries (HP and maximum HP rounded as well), so a save from
// elsewhere whose chunks combine into more loads as the game's next save of
// it will hold it; global_record cells 7, 9, 10, 12
// holding 888, 555, 555, 888 or 444, 555, 555, 444 mean a total of 0.
#include "state/game_tables.hpp"

namespace kal {

// Writes the chunk fields of all 20 rows and global_record cells 1, 2, 7, 9,
// 10 and 12 from character_wide and adventure_totals (which stay unchanged).
void split_wide_values(GameTables& t);

// character_wide of all 20 rows and total_gold_paid from the chunks.
void rebuild_wide_values(GameTables& t);

// adventure_count from global_record cells 1 and 2.
void rebuild_adventure_count(GameTables& t);

}  // namespace kal
