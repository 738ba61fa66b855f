/*
 * Rolls a new character's bonus points: a run of draws that counts up, and a fresh roll of 7 to 12
 * when the run stops short of 7.
 */
#include "town/guild/bonus_points.hpp"

#include "state/arith.hpp"

namespace kal {

int bonus_point_roll(Rng& rng) {
  int count = 0;
  while (static_cast<double>(rng.rnd()) * 50 < 38 - count) ++count;
  if (count < 7) count = 7 + to_int32(INT(INT(static_cast<double>(rng.rnd()) * 11) / 2));
  return count;
}

}  // namespace kal
