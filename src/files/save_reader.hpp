#pragma once
// Reading the save file into the tables: the lines, the scramble taken off,
// the copies into game_state and the tests, in the game's order. A damaged
// file never raises an error: the result names the failed test.
//
// The order (line numbers as in save_layout.hpp):
//   names, roster fields                          banner 19
//   key line, party 0..16, check line, pairs 0..1000   banner 17
//   pairs 1001..2000                              banner 15
//   roster unscrambled; with version 151 or more the tail is read
//   tests 1, 3, 9, 10, 11; memory_charges, trap_map_floor, blind_steps,
//   music_format and dizzy copied from global_record
//   party 0..16 and stock unscrambled             banner 13
//   kill flags unscrambled one by one, test 5 on each
//   tail unscrambled (without a tail: carried values, party 17..19 and
//   music_off 0, music_path_prefix empty)
//   checksums                                     banner 11
//   tests 6, 7, 8, then 14
// A line missing (12) or holding no usable number (13) stops the reading
// where it is met. A refused save leaves the tables partly filled.
//
// Only the cells named above change: the vocabulary tables read before the
// save stay as they are. The large values are rebuilt afterwards, by
// rebuild_wide_values (wide_values.hpp), once the save has passed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/save_validation.hpp"
#include "state/game_tables.hpp"

namespace kal::save {

struct SaveReadResult {
  SaveError error = SaveError::none;
  int line = 0;          // the line of a type 12 or 13 failure, else 0
  int banner_step = 21;  // the last banner drawn: the data error screen stands over it
  bool tail_read = false;
  std::string detail;    // what a type 14 failure found

  bool ok() const { return error == SaveError::none; }
  int error_type() const { return static_cast<int>(error); }
};

// Called with 19, 17, 15, 13 and 11 as the reading passes those points.
using BannerSteps = std::function<void(int banner_step)>;

// The lines of a file's bytes: each ends at CR (an LF right after it is
// skipped); a 0x1A ends the file, and the bytes after the last CR form one
// more line only when there are some.
std::vector<std::string> split_save_lines(std::string_view bytes);
// The same lines as views into the bytes, only as many as the reader reads
// (5,766; later lines are never read).
std::vector<std::string_view> save_line_views(std::string_view bytes);

SaveReadResult read_save_lines(const std::vector<std::string>& lines, GameTables& t,
                               const BannerSteps& banner = {});
SaveReadResult read_save_lines(const std::vector<std::string_view>& lines, GameTables& t,
                               const BannerSteps& banner = {});
SaveReadResult read_save_bytes(std::string_view bytes, GameTables& t, const BannerSteps& banner = {});

}  // namespace kal::save
