#pragma once
// The scramble of the save file. Every saved number is stored with an offset
// that depends on a key drawn afresh for each save; the key itself is stored
// as key - 181 on the key line. Loading adds 181 back and takes the same
// offsets off. The offsets are whole numbers, K a whole number from 3000 to
// 9999 (a damaged key line may give any other value: MOD rounds it).
//
//   roster slot c, field j (0..84)   x + (K MOD (197 + c)) + 37 + ((c * j) MOD 23)
//   party cell i (0..16)             x + (K MOD (487 + i)) + 197 + ((37 * i) MOD 89)
//   stock element i (0..2000)        x + (K MOD 721) + 1113 + ((7 * i) MOD 91)
//   kill-flag element i (0..2000)   -x + (K MOD 127) + 11113 + ((7 * i) MOD 31)
//   carried value of slot c          x + (K MOD (17 + c)) + 119
//   party cell i (17..19)            x + (K MOD (187 + i)) + 97 + ((37 * i) MOD 89)
//   check line                       (K MOD 37) + second checksum + 137
#include "state/arith.hpp"
#include "state/rng.hpp"

namespace kal::save {

inline constexpr int key_line_shift = 181;

// One draw of the game's generator: K = INT(RND * 7000) + 3000.
float draw_save_key(Rng& rng);

inline int roster_offset(double key, int slot, int field) {
  return MOD(key, 197 + slot) + 37 + (slot * field) % 23;
}
inline int party_offset(double key, int cell) {
  if (cell < 17) return MOD(key, 487 + cell) + 197 + (37 * cell) % 89;
  return MOD(key, 187 + cell) + 97 + (37 * cell) % 89;
}
inline int stock_offset(double key, int element) { return MOD(key, 721) + 1113 + (7 * element) % 91; }
inline int kill_flag_offset(double key, int element) { return MOD(key, 127) + 11113 + (7 * element) % 31; }
inline int carried_value_offset(double key, int slot) { return MOD(key, 17 + slot) + 119; }
inline int check_offset(double key) { return MOD(key, 37) + 137; }

// Stored form and plain value of one cell (single precision, as the tables).
inline float scrambled(float plain, int offset) { return to_single(static_cast<double>(plain) + offset); }
inline float unscrambled(float stored, int offset) { return to_single(static_cast<double>(stored) - offset); }
// The kill flags are stored negated: -x + offset; loading subtracts and negates.
inline float scrambled_kill_flag(float plain, int offset) {
  return to_single(offset - static_cast<double>(plain));
}
inline float unscrambled_kill_flag(float stored, int offset) {
  return to_single(0.0 - (static_cast<double>(stored) - offset));  // 0 - ... keeps +0 for 0
}

}  // namespace kal::save
