// The expedition start: a new entry on floor 1's start cell with the
// adventure counted, a resumed expedition where it was left, and the first
// step top that asks the start cell's question before any key.
#include "labyrinth/expedition_start.hpp"

#include "state/fixed_random_table.hpp"
#include "test_exploration_support.hpp"

namespace kal::testing {
namespace {

struct ExpeditionStartTest : ExplorationFixture {
  ExpeditionStartTest() {
    build_fixed_random_table(g, g.rng);
    g.character_names[2] = "CAIN";
    g.field(2, fld::status_code) = 1;
    g.field(2, fld::character_left_floor) = 7;
    g.field(2, fld::character_left_position) = 505;
    g.adventure_totals[adv::adventure_count] = 4;
    key('0');  // the camp before the first step: resume
  }
};

TEST_F(ExpeditionStartTest, NewEntryStartsOnTheStairsOfFloorOne) {
  g.resume_flag = 0;
  g.party_table[pt::party_position] = 30505;
  g.game_state[gs::floor_left] = 9;
  g.auto_walk = 1;
  rt.fill_box(0, 0, 639, 431, 4, 4);
  std::vector<float> draws(50, 0.3f);  // the floor seed, then the floor build's own
  draws[0] = 0.5f;
  g.rng.script(draws);
  EXPECT_EQ(run(Place::ExpeditionStart), Place::ExplorationScreen);
  g.rng.unscript();
  EXPECT_EQ(g.zone_state[zone::floor_seed], 501);
  EXPECT_EQ(g.party_table[pt::party_position], 0);
  EXPECT_EQ(g.party_table[pt::previous_position], 0);
  EXPECT_EQ(g.party_table[pt::previous_floor], 1);
  EXPECT_EQ(g.party_table[pt::current_floor], 1);
  EXPECT_EQ(g.step_taken, 1);
  EXPECT_EQ(g.auto_walk, 0);
  EXPECT_EQ(g.game_state[gs::floor_left], 0);
  for (int s : {0, 1}) {
    EXPECT_EQ(g.field(s, fld::character_left_floor), 1);
    EXPECT_EQ(g.field(s, fld::character_left_position), 0);
  }
  EXPECT_EQ(g.field(2, fld::character_left_floor), 7);
  EXPECT_EQ(g.field(2, fld::character_left_position), 505);
  EXPECT_EQ(g.adventure_totals[adv::adventure_count], 5);
  EXPECT_EQ(MOD(g.floor_map(0, 0, layer::content), 100), content::stairs_up);
}

TEST_F(ExpeditionStartTest, ResumedExpeditionKeepsItsPlaceAndCount) {
  g.resume_flag = 1;
  g.party_table[pt::current_floor] = 5;
  g.party_table[pt::party_position] = 10203;
  g.party_table[pt::deepest_floor] = 5;
  g.field(0, fld::character_left_floor) = 5;
  EXPECT_EQ(run(Place::ExpeditionStart), Place::ExplorationScreen);
  EXPECT_EQ(g.party_table[pt::current_floor], 5);
  EXPECT_EQ(g.party_table[pt::party_position], 10203);
  EXPECT_EQ(g.field(0, fld::character_left_floor), 5);
  EXPECT_EQ(g.adventure_totals[adv::adventure_count], 4);
}

TEST_F(ExpeditionStartTest, CountStopsAtItsMaximum) {
  g.adventure_totals[adv::adventure_count] = max_adventure_count;
  run(Place::ExpeditionStart);
  EXPECT_EQ(g.adventure_totals[adv::adventure_count], max_adventure_count);
}

TEST_F(ExpeditionStartTest, FirstStepTopAsksTheStartCellsQuestion) {
  key('Y');
  EXPECT_EQ(run_until(Place::ExpeditionStart, {Place::Town, Place::ExplorationInput}), Place::Town);
  EXPECT_EQ(g.party_table[pt::current_floor], 0);
}

}  // namespace
}  // namespace kal::testing
