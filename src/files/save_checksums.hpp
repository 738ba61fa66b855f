#pragma once
// The two checksums of the save file, over the plain values of the roster
// (slots 0..19, fields 0..84, global_record included), party cells 0..16 and
// item stock elements 0..1999. Each element adds one term to each sum, with v
// the element stored into a 32-bit whole number (halves to even):
//
//   roster field j   s1 += (3v) MOD (3 + (j MOD 7))   s2 += (2v) MOD 7
//   party cell       s1 += (2v) MOD 13                s2 += (3v) MOD 7
//   stock element    s1 += (3v) MOD 7                 s2 += (2v) MOD 13
//
// MOD keeps the sign of the dividend, so negative values give negative terms.
// The file stores s1 MOD 10000 in stock element 2000 and s2 MOD 10000 in the
// check line.
#include <cstdint>

#include "state/game_tables.hpp"

namespace kal::save {

struct SaveSums {
  std::int32_t s1 = 0;
  std::int32_t s2 = 0;
  bool operator==(const SaveSums&) const = default;
};

SaveSums save_checksums(const GameTables& t);

// The stored forms: s1 MOD 10000 and s2 MOD 10000 (sign of the sum).
inline float stored_first_checksum(const SaveSums& s) { return static_cast<float>(s.s1 % 10000); }
inline float stored_second_checksum(const SaveSums& s) { return static_cast<float>(s.s2 % 10000); }

}  // namespace kal::save
