// The extra attacks after the countdown: how many a member gets from his
// level (six draws in the front rank, none behind it), who qualifies, and
// which monsters they strike.
#include <functional>
#include <vector>

#include "melee_test_support.hpp"

namespace kal::testing {
namespace {

// An extra attack of a bare-handed member of level 100 and more that misses:
// the formula draw and the roll.
const std::vector<float> miss{0.5f, roll(96)};
// One that hits for 1 point.
const std::vector<float> hit{0.5f, roll(1), face(1, 2)};

struct ExtraAttackTest : MeleeFixture {
  ExtraAttackTest() {
    join(2, 5);
    join(3, 5);
    for (int p = 1; p <= 4; ++p) fighter(p, 5, 0);
  }
  // Position p fought group 0's monster m this round at a level.
  void fighter(int p, double level, int m, float status = 1) {
    const int s = p - 1;
    g.character_wide(s, wide::char_level) = level;
    g.field(s, fld::status_code) = status;
    record(p, mr::command_copy) = 1;
    record(p, mr::combat_target) = static_cast<float>(m);
    record(p, mr::extra_attack_target) = static_cast<float>(100 + m);
  }
  // Only position p fights.
  void only(int p, double level, int m = 0, float status = 1) {
    for (int q = 1; q <= 4; ++q) record(q, mr::command_copy) = 0;
    fighter(p, level, m, status);
  }
  void phase(std::vector<float> d) {
    script(std::move(d));
    extra_attack_phase(g, f);
    EXPECT_TRUE(g.rng.script_done());
  }
};

TEST_F(ExtraAttackTest, FrontRankAttacksFollowTheLevelsDigits) {
  // The six draws: levels from 10^8, then the digits of 10^6 down to 10^2.
  struct Case {
    const char* what;
    double level;
    std::vector<float> six;
    int attacks;
  };
  const Case cases[] = {
      {"150: 1 in 10, drawn", 150, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.05f}, 1},
      {"150: 1 in 10, missed", 150, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.15f}, 0},
      {"350: 3 in 10, drawn", 350, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.25f}, 1},
      {"350: 3 in 10, missed", 350, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.35f}, 0},
      {"1500: one certain, another 1 in 10", 1500, {0.9f, 0.9f, 0.9f, 0.9f, 0.05f, 0.9f}, 2},
      {"1500: one certain", 1500, {0.9f, 0.9f, 0.9f, 0.9f, 0.15f, 0.9f}, 1},
      {"12,345: two certain, a third 1 in 10", 12345, {0.9f, 0.9f, 0.9f, 0.05f, 0.9f, 0.9f}, 3},
      {"12,345: two certain", 12345, {0.9f, 0.9f, 0.9f, 0.15f, 0.9f, 0.9f}, 2},
      {"100,000,000: six", 1e8, {0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, 6},
      {"beyond 2^31 x 100 the digits still count", 3e11, {0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, 6},
  };
  for (const Case& c : cases) {
    only(1, c.level);
    const std::vector<float> d = c.six + repeat(miss, c.attacks);
    phase(d);
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
  }
}

TEST_F(ExtraAttackTest, BackRankAttacksWithoutDraws) {
  struct Case {
    double level;
    int attacks;
  };
  const Case cases[] = {{100, 1}, {9999, 1}, {10000, 2}, {999999, 2}, {1000000, 3}};
  for (const Case& c : cases) {
    only(4, c.level, 0, 1001);  // poisoned: still able behind
    const std::vector<float> d = repeat(miss, c.attacks);
    phase(d);
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.level;
  }
}

TEST_F(ExtraAttackTest, WhoQualifies) {
  // Position 1 at level 1500 would draw six times and strike once.
  struct Case {
    const char* what;
    std::function<void()> set;
    bool strikes;
  };
  const Case cases[] = {
      {"a fighter of level 1500", [] {}, true},
      {"a fighter whose own target died", [&] { monster(0, ems::monster_hp) = 0; }, true},
      {"someone chose to flee", [&] { f.flee_chosen = 1; }, false},
      {"his command was a spell", [&] { record(1, mr::command_copy) = 2; }, false},
      {"no second target", [&] { record(1, mr::extra_attack_target) = 0; }, false},
      {"poisoned in the front rank", [&] { g.field(0, fld::status_code) = 1001; }, false},
      {"asleep", [&] { g.field(0, fld::status_code) = 11; }, false},
      {"his group has gone", [&] { g.enemy_group_source[0] = -1; }, false},
      {"level 99", [&] { g.character_wide(0, wide::char_level) = 99; }, false},
  };
  for (const Case& c : cases) {
    only(1, 1500);
    f.flee_chosen = 0;
    g.enemy_group_source[0] = 7;
    monster(0, ems::monster_hp) = 100;
    c.set();
    const std::vector<float> d =
        c.strikes ? std::vector<float>{0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f} + miss : std::vector<float>{};
    phase(d);
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
  }
}

TEST_F(ExtraAttackTest, PositionsBeyondThePartyArePassedOver) {
  // Position 5's row still says it fought, but nobody stands there.
  only(1, 5);
  record(5, mr::command_copy) = 1;
  record(5, mr::extra_attack_target) = 100;
  phase({});
  EXPECT_EQ(draws(), 0);
}

TEST_F(ExtraAttackTest, FrontRankSparesItsAimedMonster) {
  for (int m = 0; m < 3; ++m) monster(m, ems::monster_hp) = 1;
  only(1, 1500, 0);
  // Two attacks: monsters 1 and 2 fall, monster 0 is never struck.
  phase(std::vector<float>{0.9f, 0.9f, 0.9f, 0.9f, 0.05f, 0.9f} + hit + hit);
  EXPECT_EQ(monster(0, ems::monster_hp), 1);
  EXPECT_EQ(monster(1, ems::monster_hp), 0);
  EXPECT_EQ(monster(2, ems::monster_hp), 0);
  EXPECT_EQ(g.enemy_group_count[0], 1);
  EXPECT_EQ(record(1, mr::combat_target), 2);
  EXPECT_EQ(record(1, mr::combat_command), 0);

  // Only the aimed monster left: the attacks do nothing.
  only(1, 1500, 0);
  phase({0.9f, 0.9f, 0.9f, 0.9f, 0.05f, 0.9f});
  EXPECT_EQ(monster(0, ems::monster_hp), 1);
}

TEST_F(ExtraAttackTest, BackRankStrikesTheFirstLivingMonster) {
  for (int m = 0; m < 3; ++m) monster(m, ems::monster_hp) = 1;
  only(4, 10000, 0);
  // Two attacks: the aimed monster 0 first, then monster 1.
  phase(hit + hit);
  EXPECT_EQ(monster(0, ems::monster_hp), 0);
  EXPECT_EQ(monster(1, ems::monster_hp), 0);
  EXPECT_EQ(monster(2, ems::monster_hp), 1);
  EXPECT_EQ(record(4, mr::combat_target), 1);
  EXPECT_EQ(line(26, 14), "SLIME は倒れた");

  // Every monster dead: position 3 still draws for its attacks, which do
  // nothing, and so do position 4's.
  only(4, 1000000, 0);
  fighter(3, 1500, 0);
  monster(2, ems::monster_hp) = 0;
  phase({0.9f, 0.9f, 0.9f, 0.9f, 0.05f, 0.9f});
  EXPECT_EQ(draws(), 6);
}

TEST_F(ExtraAttackTest, GroupFromTheSecondTarget) {
  // A member of level 100 aimed at monster 2 of group 1: extra_attack_target 112.
  g.enemy_group_source[1] = 9;
  g.enemy_group_count[1] = 3;
  g.enemy_group_names(1, 0) = "BAT";
  for (int m = 0; m < 3; ++m) g.enemy_monster_state(1, m, ems::monster_hp) = 1;
  only(1, 100);
  record(1, mr::extra_attack_target) = 112;
  phase(std::vector<float>{0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.05f} + hit);
  EXPECT_EQ(g.enemy_monster_state(1, 0, ems::monster_hp), 0);
  EXPECT_EQ(record(1, mr::combat_target), 10);
  EXPECT_EQ(monster(0, ems::monster_hp), 100);
}

}  // namespace
}  // namespace kal::testing
