// The flight: which draws an attempt makes and when it stops, what a
// success does to the party's place and sleepers, and what a failure
// cancels.
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "fight_test_support.hpp"

namespace kal::testing {
namespace {

constexpr int agility = 4;
constexpr int luck = 6;
constexpr float flee = 6;

struct FleeTest : FightFixture {
  FleeTest() {
    for (int slot = 0; slot < 4; ++slot) g.enemy_group_source[slot] = -1;
    g.enemy_group_source[0] = 7;
    g.enemy_group_count[0] = 1;
    g.party_table[pt::previous_floor] = 2;
    g.party_table[pt::previous_position] = pack_position({3, 4, 5});
  }
  void values(int p, float a, float l) {
    record(p, mr::current_attribute(agility)) = a;
    record(p, mr::current_attribute(luck)) = l;
  }
  bool attempt(std::vector<float> d) {
    script(std::move(d));
    return flee_step(g, f);
  }
  Fight f;
};

TEST_F(FleeTest, TheDrawsOfAnAttempt) {
  // Both members have 敏捷 10 and 幸運 10 unless a case says otherwise; the
  // member tests compare a = RND x 36 with 敏捷 - 2 x on_swamp, b = RND x 36
  // with 幸運.
  struct Case {
    const char* what;
    std::vector<float> draws;
    bool escaped;
    float bonus_floor = 0;
    float no_flight = 0;     // group 0's field 24
    float empty_no_flight = 0;  // the same on the empty slot 1
    int surprise = 0;
    int swamp = 0;
    float alice_agility = 10, alice_luck = 10;
  };
  const Case cases[] = {
      {"step 3 fails above 19", {0.96f}, false},
      {"step 3 at 19 passes; step 5 above 9 succeeds", {0.95f, 0.95f}, true},
      {"inside the bonus labyrinth it fails but draws", {0.1f}, false, 3},
      {"a group that cannot be fled from", {0.1f}, false, 0, 10000},
      {"... even from unaware monsters", {0.1f}, false, 0, 10000, 0, 1},
      {"field 24 of an empty slot counts for nothing", {0.1f, 0.95f}, true, 0, 0, 10000},
      {"a field 24 of 9999 does not stop it", {0.1f, 0.95f}, true, 0, 9999},
      {"unaware monsters: step 5 still draws", {0.1f, 0.1f}, true, 0, 0, 0, 1},
      {"ALICE fails both: the end, BORIS untested", {0.1f, 0.1f, 0.5f, 0.5f}, false},
      {"ALICE passes by 敏捷, BORIS by 幸運", {0.1f, 0.1f, 0.25f, 0.9f, 0.9f, 0.25f}, true},
      // 敏捷 30 and 幸運 0: a = 18 passes; were the draws taken the other way
      // round, b = 35.6 against 30 and 18 against 0 would fail.
      {"the agility draw first", {0.1f, 0.1f, 0.5f, 0.99f, 0.1f, 0.1f}, true, 0, 0, 0, 0, 0, 30, 0},
      // 9.5 passes 10 but not 10 - 2 on a swamp.
      {"a swamp lowers the agility by 2", {0.1f, 0.1f, 9.5f / 36, 0.5f}, false, 0, 0, 0, 0, 1},
      {"off the swamp the same draws pass", {0.1f, 0.1f, 9.5f / 36, 0.5f, 0.1f, 0.1f}, true},
      // 敏捷 and 幸運 0: a draw is never 0, so the member always fails.
      {"nothing to pass with", {0.1f, 0.1f, 0.001f, 0.001f}, false, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    g.game_state[gs::bonus_labyrinth_floor] = c.bonus_floor;
    g.enemy_group_record(0, egr::no_flight) = c.no_flight;
    g.enemy_group_record(1, egr::no_flight) = c.empty_no_flight;
    f.surprise_state = c.surprise;
    f.on_swamp = c.swamp;
    values(1, c.alice_agility, c.alice_luck);
    values(2, 10, 10);
    record(1, mr::combat_command) = 1;
    record(2, mr::combat_command) = flee;
    g.party_table[pt::party_position] = pack_position({0, 10, 10});
    g.party_table[pt::previous_position] = pack_position({3, 4, 5});
    EXPECT_EQ(attempt(c.draws), c.escaped) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(f.flee_failed, c.escaped ? 0 : 1) << c.what;
  }
}

TEST_F(FleeTest, NobodyFleesNoDraw) {
  record(1, mr::combat_command) = 1;
  record(2, mr::combat_command) = 16;  // an item use, not a flight
  f.flee_failed = 1;                   // left from the round before
  EXPECT_FALSE(attempt({}));
  EXPECT_EQ(draws(), 0);
  EXPECT_EQ(f.flee_failed, 0);
  EXPECT_EQ(record(1, mr::combat_command), 1);
}

TEST_F(FleeTest, ASuccessStepsBackAndWakesTheSleepers) {
  party({5, 5, 5, 5, 5, 5});
  const float statuses[] = {11, 1011, 111, 1, 20000, 30000};
  const float after[] = {1, 1001, 101, 1, 20000, 30000};
  for (int s = 0; s < 6; ++s) status(s) = statuses[s];
  record(1, mr::combat_command) = flee;
  g.game_state[gs::spell_request] = 105;
  const float here = g.party_table[pt::party_position];
  rt.print_at(27, 8, std::string(20, 'x'));
  rt.print_at(29, 11, std::string(21, 'x'));
  EXPECT_TRUE(attempt({0.1f, 0.95f}));
  EXPECT_EQ(g.party_table[pt::current_floor], 2);
  EXPECT_EQ(g.party_table[pt::previous_floor], 1);
  EXPECT_EQ(g.party_table[pt::party_position], pack_position({3, 4, 5}));
  EXPECT_EQ(g.party_table[pt::previous_position], here);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(status(s), after[s]) << s;
  EXPECT_EQ(g.game_state[gs::spell_request], 0);
  EXPECT_EQ(text(27, 8, 20), std::string(20, ' '));
  EXPECT_EQ(text(29, 11, 21), std::string(20, ' ') + "x");
}

TEST_F(FleeTest, AFailureCancelsEveryCommandOfTheRound) {
  for (int row = 0; row < 6; ++row) g.member_record(row, mr::combat_command) = static_cast<float>(row + 1);
  g.member_record(1, mr::combat_command) = flee;
  EXPECT_FALSE(attempt({0.96f}));
  for (int row = 0; row < 6; ++row) EXPECT_EQ(g.member_record(row, mr::combat_command), 0) << row;
  EXPECT_EQ(f.flee_failed, 1);
  EXPECT_EQ(g.party_table[pt::current_floor], 1);
}

}  // namespace
}  // namespace kal::testing
