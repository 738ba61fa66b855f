#pragma once
// Explored-cell tables for the file tests and the labyrinth's: one whose
// every number differs, and a comparison that leaves the key and noise out.
#include <memory>

#include "files/explored_file.hpp"

namespace kal::testing {

// An archive whose every explored number differs: slot s, row y, number z
// holds (s * 997 + y * 31 + z * 7) MOD 11112, the header floor numbers name
// the ten floors of group `group`, start and exit cells are made up.
inline std::unique_ptr<ExploredTable> distinct_archive(int group) {
  auto t = std::make_unique<ExploredTable>();
  for (int s = 0; s < explored::slots; ++s) {
    for (int y = 0; y < explored::header_row; ++y)
      for (int z = 0; z < explored::numbers; ++z) (*t)(s, y, z) = static_cast<float>((s * 997 + y * 31 + z * 7) % 11112);
    (*t)(s, 20, explored::floor_number) = static_cast<float>(10 * group - 9 + s);
    (*t)(s, 20, explored::start_number) = static_cast<float>(s * 100 + 19 - s);
    (*t)(s, 20, explored::exit_number) = static_cast<float>(1919 - s * 101);
  }
  return t;
}

// Rows 0..19 and row 20 numbers 1..3 of two tables agree.
inline bool same_marks(const ExploredTable& a, const ExploredTable& b) {
  for (int s = 0; s < explored::slots; ++s)
    for (int y = 0; y <= explored::header_row; ++y)
      for (int z = y == explored::header_row ? 1 : 0; z < explored::numbers; ++z)
        if (a(s, y, z) != b(s, y, z)) return false;
  return true;
}

}  // namespace kal::testing
