#pragma once
// The bonus points a new character spreads over its attributes.
#include "state/rng.hpp"

namespace kal {

// bonus_point_roll: count up while RND x 50 < 38 - count (a new draw for
// every test, count + 1 draws); a count below 7 is replaced once by
// 7 + INT(INT(RND x 11) / 2). The result lies between 7 and 38.
int bonus_point_roll(Rng& rng);

}  // namespace kal
