#pragma once
// The 5,766 lines of the save file for tables prepared for saving
// (save_prepare.hpp), scrambled with a given key. The tables themselves are
// not changed: the lines carry the scrambled values.
//
// The checksums are computed from the values exactly as the loader will read
// them back from their six-digit lines, so a value that a line cannot hold
// exactly (a fraction of gold, a number of seven digits) never makes the
// game's own save fail its checksum tests.
//
// Text lines (names, music_path_prefix) are written without CR and 0x1A
// bytes, which would end the line or the file early and shift every line
// after them. A number whose line could not be read back (beyond
// max_line_value, see save_number_line.hpp) raises error 6 before anything is
// written.
#include <string>
#include <vector>

#include "files/save_checksums.hpp"
#include "state/game_tables.hpp"

namespace kal::save {

struct SaveImage {
  std::vector<std::string> lines;  // 5,766 lines, without line ends
  float key = 0;                   // K; the key line holds K - 181
  float check_value = 0;           // the check line: (K MOD 37) + (s2 MOD 10000) + 137
  SaveSums sums;                   // over the values as they read back
  float first_checksum() const { return stored_first_checksum(sums); }  // stock element 2000
};

SaveImage make_save_image(const GameTables& t, float key);
// The same into an image whose storage is reused (a run of many saves).
// On error 6 the image holds part of the lines.
void make_save_image(const GameTables& t, float key, SaveImage& image);

// The file's bytes: every line ended by CR LF, then the one 0x1A.
std::string save_file_bytes(const std::vector<std::string>& lines);

}  // namespace kal::save
