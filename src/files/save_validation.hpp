#pragma once
// The tests a loaded save must pass, by their Error Type numbers. The loader
// runs them in this order: 1, 3, 9, 10, 11 on global_record right after the
// roster is unscrambled; 5 on each kill-flag element as it is unscrambled; 6,
// 7 and 8 once everything is plain; 14 last.
//
//   1   cell 0 MOD 1000 is neither 333 nor 444, and cell 0 is not 888
//   3   cells 8 and 11 differ while cell 8 is 222 or 666
//   5   a kill-flag element (option_digits included) below 0
//   6   s1 MOD 10000 differs from item stock element 2000
//   7   s2 MOD 10000 differs from the check line's value
//   8   deepest_floor - 349 differs from deepest_floor_check
//   9   cell 6 is 3410 while cell 13 is 0
//   10  the format version (cell 14) is above 170
//   11  the format version is 2, 3 or 5
//   12  the file ends before the lines its version needs
//   13  a number line that holds no number, or a value too large to store
//   14  a value that passed the checksums but that the game cannot use
#include <optional>
#include <string>

#include "state/game_tables.hpp"

namespace kal::save {

enum class SaveError : int {
  none = 0,
  markers = 1,
  marker_pair = 3,
  negative_kill_flag = 5,
  first_checksum = 6,
  second_checksum = 7,
  deepest_floor_copy = 8,
  marker_cleared = 9,
  version_too_new = 10,
  version_refused = 11,
  file_too_short = 12,
  not_a_number = 13,
  unusable_value = 14,
};

// Tests 1, 3, 9, 10 and 11 on global_record, in this order: the first that fails.
SaveError marker_and_version_test(const GameTables& t);

// Test 8 on party cells 14 and 15.
bool deepest_floor_copy_agrees(const GameTables& t);

// Test 14: a description of the first value the game cannot use, or nothing.
// Checked: the class, alignment and race of every occupied roster slot, its
// floor (field 2) and position (field 3); the party size (0..6) and members
// (roster slot + 1, 1..20); the party's floors (cells 7, 9, 14: 0..30000) and
// positions (cells 8, 10: facing 0..3, x and y 0..19); the kill-flag elements
// 0..1999 (15 flags each: 0..32767). All of them whole numbers. And every
// number the file carries within max_saved_value (save_number_line.hpp), so
// that the next save can write it again under any key.
std::optional<std::string> unusable_value(const GameTables& t);

}  // namespace kal::save
