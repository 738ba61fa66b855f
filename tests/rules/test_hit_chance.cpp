// The hit chances of a member's blow and of a monster's attack.
#include <gtest/gtest.h>

#include "rules/hit_chance.hpp"

namespace kal {
namespace {

// Both party formulas take the same inputs per case. Raising strength from 10 to 15 moves the high
// result from 79 to 89, ten points for five. A penalty of −5 moves it from 79 to 84, so the
// penalty is subtracted. In the last case the result is capped at 100 and the penalty of 10 leaves
// 90. The simple formula is not floored at 0, as the −5000 case shows.
TEST(HitChance, PartyFormulas) {
  struct Case {
    const char* what;
    double level, ac, strength, hit_bonus, penalty;
    float simple, high;
  };
  const Case cases[] = {
      {"level 1000 at AC 0: base 29 and 50", 1000, 0, 10, 0, 0, 95, 79},
      {"level 1000 at AC -2000: below 0 by the simple formula, 0 by the other", 1000, -2000, 10, 0, 0, -5000, 0},
      {"a negative penalty raises both", 1000, 0, 10, 0, -5, 95, 84},
      {"体力 counts twice", 1000, 0, 15, 0, 0, 95, 89},
      {"the simple formula", 5, 4, 10, 0, -5, 50, 20},
      {"x = 10: base x + 1, q = INT(L / 1)", 10, 0, 10, 0, 0, 50, 21},
      {"x = 11: base INT(x / 10) + 10", 11, 0, 10, 0, 0, 55, 22},
      {"AC -20: q = INT(L / 20)", 100, -20, 10, 0, 0, 95, 23},
      {"x = 100,000", 100000, 0, 10, -50, 0, 95, 47},
      {"x = 100,001", 100001, 0, 10, -50, 0, 95, 47},
      {"x = 1,000,001", 1000001, 0, 10, -50, 0, 95, 56},
      {"x = 10,000,001", 10000001, 0, 10, -50, 0, 95, 65},
      {"at most 100 before the penalty", 999999999, 0, 10, -50, 10, 95, 90},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(party_hit_chance_simple(c.level, c.ac, c.strength, c.hit_bonus, c.penalty), c.simple) << c.what;
    EXPECT_EQ(party_hit_chance_high(c.level, c.ac, c.strength, c.hit_bonus, c.penalty), c.high) << c.what;
  }
}

// L + A is kept as a single: from 2^24 on a sum just below a multiple of
// 10,000,000 rounds up to it and the base rises by one. Below 2^24, and where
// a cap of 100 or 95 takes over, nothing changes.
TEST(HitChance, PartyHighLevelSumIsASingle) {
  struct Case {
    const char* what;
    double level, ac, strength, hit_bonus, penalty;
    float high;
  };
  // With strength 1, no hit bonus and penalty 20, the high result here is the base plus 12 (66 →
  // 78, 64 → 76). With a hit bonus of −10, base 74 gives 76. So a base raised by rounding shows up
  // one for one, and rows that do not round keep their base.
  const Case cases[] = {
      {"19,999,999 rounds to 20,000,000: base 66", 20000000, -1, 1, 0, 20, 78},
      {"29,999,999 rounds to 30,000,000: base 67", 30000000, -1, 1, 0, 20, 79},
      {"99,999,997 rounds to 100,000,000: base 74", 100000000, -3, 1, -10, 20, 76},
      {"20,000,001 stays in its row", 20000000, 1, 1, 0, 20, 78},
      {"9,999,999 below 2^24 is exact: base 64", 10000000, -1, 1, 0, 20, 76},
      {"16,777,215 below 2^24 is exact: base 65", 16777216, -1, 1, 0, 20, 77},
      {"the cap of 100 hides the rise", 20000000, -1, 10, 0, 20, 80},
      {"the cap of 95 hides the rise", 20000000, -1, 1, 0, -10, 95},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(party_hit_chance_high(c.level, c.ac, c.strength, c.hit_bonus, c.penalty), c.high) << c.what;
    // Every case here leaves the simple formula at 95, so the single-precision rounding is seen
    // only through the high formula.
    EXPECT_EQ(party_hit_chance_simple(c.level, c.ac, c.strength, c.hit_bonus, c.penalty), 95) << c.what;
  }
}

TEST(HitChance, MonsterFormulas) {
  struct Case {
    const char* what;
    double level, ac, defence;
    float simple, high;
  };
  const Case cases[] = {
      {"level 50 at AC 10", 50, 10, 0, 95, 37},
      {"level 300 at AC -250, defence 10", 300, -250, 10, 95, 70},
      {"W below 0, raised by the level", 10, -11, 0, 5, 9},
      {"W = 10", 5, 5, 0, 51, 21},
      {"W = 11", 6, 5, 0, 56, 23},
      {"W = 100", 50, 50, 0, 95, 41},
      {"W = 101", 51, 50, 0, 95, 43},
      {"W = 1000", 500, 500, 0, 95, 61},
      {"W = 1001", 501, 500, 0, 95, 63},
      {"the raise is at most 50", 90, -85, 0, 75, 60},
      {"at least 1", 5, -100, 0, 1, 1},
      {"AC is first limited to -30000", 35000, -40000, 0, 95, 95},
      {"W = 19,999,999 at the cap", 20000000, -1, 10, 95, 95},
  };
  // The last argument picks the formula: false for the simple one, true for the high one. Across
  // the W boundaries at 100/101 and 1000/1001, the high result steps by 2 (41 → 43, 61 → 63) while
  // W rises by 1.
  for (const Case& c : cases) {
    EXPECT_EQ(monster_hit_chance(c.level, c.ac, c.defence, false), c.simple) << c.what;
    EXPECT_EQ(monster_hit_chance(c.level, c.ac, c.defence, true), c.high) << c.what;
  }
}

}  // namespace
}  // namespace kal
