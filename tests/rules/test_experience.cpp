// The experience a member needs for the next level.
#include <gtest/gtest.h>

#include <memory>

#include "party_test_support.hpp"
#include "rules/experience.hpp"

namespace kal {
namespace {

struct ExperienceTest : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  ExperienceTest() { testing::fill_rules(*t); }

  // Points current_character at the slot, stores cls + 2102 as that slot's identity code, sets the
  // level, runs LVCALC and returns the value it leaves in adventure_totals. The tables are reused
  // between calls, and only these cells are rewritten.
  double lvcalc(int cls, double level, int slot = 3) {
    t->game_state[gs::current_character] = static_cast<float>(slot);
    t->character_fields(slot, fld::character_identity_code) = static_cast<float>(cls + 100 + 2000);
    t->character_wide(slot, wide::char_level) = level;
    LVCALC(*t);
    return t->adventure_totals[adv::next_level_experience];
  }
};

TEST_F(ExperienceTest, ThresholdsByClassAndLevelToReach) {
  struct Case {
    int cls;
    double to_reach;
    double expected;
  };
  const Case cases[] = {
      {0, 2, 1000},    {0, 3, 1590},    {0, 4, 2528},    {0, 5, 4019},    {0, 10, 40848},
      {0, 13, 164198}, {0, 14, 261075}, {0, 15, 357952},
      // The single-precision factor 1.590000033378601, not the decimal 1.59 (454828).
      {0, 16, 454829},
      {4, 2, 1250},    {4, 3, 2025},    {4, 4, 3280},    {4, 5, 5314},    {4, 10, 59296},
      {4, 13, 252101}, {4, 14, 408404}, {4, 15, 564707},
      // Single-precision arithmetic would give 721010.
      {4, 16, 721009},
      {6, 2, 1300},    {1, 2, 1050},    {3, 2, 950},     {7, 2, 1150},
      // Level 0 needs what level 1 needs.
      {0, 1, 1000},
  };
  for (const Case& c : cases) {
    // The level set is one below the level to reach, so {0, 2, 1000} runs LVCALC at level 1.
    EXPECT_EQ(lvcalc(c.cls, c.to_reach - 1), c.expected) << "class " << c.cls << " to reach " << c.to_reach;
  }
}

TEST_F(ExperienceTest, BeyondLevel14EachLevelAddsTheLastGrowthStep) {
  // E14 - E13 = 96876.96... for class 0; the INT is taken once, at the end.
  EXPECT_EQ(lvcalc(0, 100), 8689370);
  // Each level past 100 adds 96877 (8786247 − 8689370, and again 8883124 − 8786247), the growth
  // step rounded once rather than per level.
  EXPECT_EQ(lvcalc(0, 101), 8786247);
  EXPECT_EQ(lvcalc(0, 102), 8883124);
}

TEST_F(ExperienceTest, TheHighestLevelTheCastleJudgesIsExactAndLeavesTheMemberAlone) {
  const int slot = 7;
  // Experience is set before the call so the test can show that LVCALC reads the level but writes
  // neither field. The result must be exact in a double to pass EXPECT_EQ.
  t->character_wide(slot, wide::char_experience) = 12345;
  EXPECT_EQ(lvcalc(0, 99999998, slot), 9687694848989.0);
  EXPECT_EQ(t->character_wide(slot, wide::char_level), 99999998);
  EXPECT_EQ(t->character_wide(slot, wide::char_experience), 12345);
}

}  // namespace
}  // namespace kal
