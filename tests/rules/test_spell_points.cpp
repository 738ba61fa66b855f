// The spell points a school gives at a level: the highest usable spell
// level (INT rounds down below the start level too) and the maxima of the
// eight spell levels through all four bands.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/spell_points.hpp"

namespace kal {
namespace {

using Maxima = std::array<double, spell_levels>;

Maxima maxima(double level, double start, double step) {
  Maxima m{};
  for (int l = 1; l <= spell_levels; ++l) m[l - 1] = maximum_spell_points(level, start, step, l);
  return m;
}

TEST(SpellPoints, MaximaOfTheClassSchools) {
  struct Case {
    double start, step, level;
    Maxima expected;
  };
  const Case cases[] = {
      {1, 3, 1, {2, 0, 0, 0, 0, 0, 0, 0}},
      {1, 3, 2, {3, 0, 0, 0, 0, 0, 0, 0}},
      {1, 3, 3, {3, 0, 0, 0, 0, 0, 0, 0}},
      {1, 3, 4, {4, 2, 0, 0, 0, 0, 0, 0}},
      {1, 3, 7, {6, 4, 2, 0, 0, 0, 0, 0}},
      {1, 3, 10, {8, 6, 4, 2, 0, 0, 0, 0}},
      {1, 3, 22, {9, 9, 9, 9, 8, 6, 4, 2}},
      {4, 4, 4, {2, 0, 0, 0, 0, 0, 0, 0}},
      {4, 4, 22, {9, 9, 7, 5, 3, 0, 0, 0}},
      {3, 4, 3, {2, 0, 0, 0, 0, 0, 0, 0}},
      // A step of 1 opens a level every level and starts it at 3; a step
      // below 1 counts as 1.
      {1, 1, 3, {7, 5, 3, 0, 0, 0, 0, 0}},
      {1, 0, 3, {7, 5, 3, 0, 0, 0, 0, 0}},
      {1, -5, 2, {5, 3, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(maxima(c.level, c.start, c.step), c.expected) << c.start << "," << c.step << " at " << c.level;
}

TEST(SpellPoints, HighLevelsAreTheSameForEverySchool) {
  struct Case {
    double level;
    Maxima expected;
  };
  const Case cases[] = {
      {99, {9, 9, 9, 9, 9, 9, 9, 9}},
      {100, {10, 9, 9, 9, 9, 9, 9, 9}},
      {199, {10, 9, 9, 9, 9, 9, 9, 9}},
      {200, {11, 10, 9, 9, 9, 9, 9, 9}},
      {800, {17, 16, 15, 14, 13, 12, 11, 10}},
      {9999, {99, 99, 99, 99, 99, 99, 99, 99}},
      {10000, {100, 99, 99, 99, 99, 99, 99, 99}},
      {8999999, {998, 997, 996, 995, 994, 993, 992, 991}},
      {9000000, {999, 998, 997, 996, 995, 994, 993, 992}},
      {9069999, {999, 999, 999, 999, 999, 999, 999, 998}},
      {9070000, {999, 999, 999, 999, 999, 999, 999, 999}},
      {1e15, {999, 999, 999, 999, 999, 999, 999, 999}},
  };
  for (const double start : {1.0, 3.0, 4.0})
    for (const double step : {3.0, 4.0})
      for (const Case& c : cases)
        EXPECT_EQ(maxima(c.level, start, step), c.expected) << start << "," << step << " at " << c.level;
}

TEST(SpellPoints, HighestUsableLevelRoundsDownBelowTheStart) {
  struct Case {
    double level, start, step, h;
  };
  const Case cases[] = {
      {3, 4, 4, 0},  // INT(-1 / 4) = -1: nothing usable (a truncation would give 1)
      {0, 4, 4, 0}, {-1, 4, 4, -1}, {4, 4, 4, 1}, {7, 4, 4, 1}, {8, 4, 4, 2},
      {1, 1, 3, 1}, {4, 1, 3, 2}, {5, 5, 0, 1}, {7, 5, 0.5, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(highest_usable_spell_level(c.level, c.start, c.step), c.h) << c.level << " " << c.start << " " << c.step;
  EXPECT_EQ(maxima(3, 4, 4), Maxima{}) << "below the start: every maximum 0";
}

}  // namespace
}  // namespace kal
