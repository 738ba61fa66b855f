// The hand-over to a fight and back: each entry's kind, and each outcome of
// the fight played through the hook that stands for the combat rounds.
#include "labyrinth/fight_handover.hpp"
#include <filesystem>


#include "floor/explored_archive.hpp"
#include "state/fixed_random_table.hpp"
#include "test_exploration_support.hpp"

namespace kal::testing {
namespace {

using FightHandoverTest = ExplorationFixture;

TEST_F(FightHandoverTest, EntriesChooseTheKind) {
  g.cell_x = 10;
  g.cell_y = 10;
  struct Case {
    Place (*entry)(Game&);
    float room;
    int kind;
  };
  const Case cases[] = {{kind4_fight, 0, 4}, {kind3_fight, 0, 3}, {random_fight, 302, 2}, {random_fight, 300, 1},
                        {random_fight, 1, 2}};
  for (const Case& c : cases) {
    g.floor_map(10, 10, layer::room) = c.room;
    EXPECT_EQ(c.entry(g), Place::StartFight);
    EXPECT_EQ(g.encounter_kind, c.kind) << c.room;
  }
}

TEST_F(FightHandoverTest, WonFightGoesBackToTheExplorationScreen) {
  g.encounter_kind = 3;
  g.party_table[pt::current_floor] = 6;
  g.entry_floor = 5;
  g.game_state[gs::nullification_steps] = 4;
  rt.locate(34, 12);
  rt.print("xxxxxxxxxxxx");
  int fights = 0;
  set_fight_outcome([&](Game& in) {
    ++fights;
    EXPECT_EQ(in.game_state[gs::fight_kind], 3);
    EXPECT_EQ(text(34, 12, 12), std::string(12, ' '));
    won_fight_outcome(in);
  });
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_EQ(fights, 1);
  EXPECT_EQ(g.entry_floor, 6);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 34);
  int closes = 0;
  for (const std::string& c : rt.music().record()) closes += c.rfind("CLOSE ", 0) == 0;
  EXPECT_EQ(closes, 4);  // before the fight, at the end of its set-up, at its close, after it
}

TEST_F(FightHandoverTest, WonFightClearsTheRoomAndTheGuardedCell) {
  // A room of three cells in a row, (10,10) guarded, joined by open edges;
  // (13,10) beyond a door keeps its mark.
  for (int x = 10; x <= 13; ++x) g.floor_map(x, 10, layer::room) = 101;
  cell(10, 10) = 520;
  g.floor_map(10, 10, layer::west) = 1201;
  edge(12, 10, 1) = wall::door;
  set_fight_outcome(won_fight_outcome);
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_EQ(cell(10, 10), 0);
  EXPECT_EQ(g.floor_map(10, 10, layer::west), 1);
  EXPECT_EQ(g.floor_map(10, 10, layer::room), 2);
  EXPECT_EQ(g.floor_map(11, 10, layer::room), 102);
  EXPECT_EQ(g.floor_map(12, 10, layer::room), 102);
  EXPECT_EQ(g.floor_map(13, 10, layer::room), 101);
}

TEST_F(FightHandoverTest, SleepersWakeUpToTheFirstAbleMember) {
  struct Case {
    float before1, before2, after1, after2;
  };
  const Case cases[] = {{11, 11, 1, 11}, {111, 1, 101, 1}, {1011, 11, 1001, 11}};
  for (const Case& c : cases) {
    // The fight's set-up puts the able in front: start each case from the
    // same able party.
    status(0) = status(1) = 1;
    set_fight_outcome([&](Game&) {
      status(0) = c.before1;
      status(1) = c.before2;
    });
    EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen) << c.before1;
    EXPECT_EQ(status(0), c.after1);
    EXPECT_EQ(status(1), c.after2);
  }
}

TEST_F(FightHandoverTest, SpellToTownEndsEveryFightIncludingTheMadMembers) {
  for (float mad : {0.0f, 2.0f}) {
    g.game_state[gs::mad_member] = mad;
    set_fight_outcome([](Game& in) { in.game_state[gs::spell_request] = 2500; });
    EXPECT_EQ(run(Place::StartFight), Place::Town) << mad;
    EXPECT_EQ(g.game_state[gs::mad_member], 0);
  }
}

TEST_F(FightHandoverTest, MadMembersFightEndsWithoutTheAbleScan) {
  g.game_state[gs::mad_member] = 2;
  set_fight_outcome([&](Game& in) {
    in.game_state[gs::spell_request] = 0;
    status(0) = 20000;
    status(1) = 11;
  });
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_EQ(g.game_state[gs::mad_member], 0);
  EXPECT_EQ(status(1), 11);  // not woken
  // Nobody can act: the step top that follows ends the party.
  backend.idle_between = 200;
  key('x');
  EXPECT_EQ(run_until(Place::ExplorationScreen, {Place::TownMusic, Place::ExplorationInput}), Place::TownMusic);
}

TEST_F(FightHandoverTest, WipeOnAnOrdinaryFloor) {
  set_fight_outcome([&](Game&) {
    status(0) = 20000;
    status(1) = 10000;
  });
  backend.idle_between = 200;
  key('x');
  EXPECT_EQ(run(Place::StartFight), Place::TownMusic);
  EXPECT_EQ(g.party_table[pt::party_size], 0);
  EXPECT_EQ(g.field(0, fld::character_left_floor), 1);  // left where they fell
}

struct BonusLabyrinthFight : ExplorationFixture {
  BonusLabyrinthFight() {
    build_fixed_random_table(g, g.rng);
    g.game_state[gs::explored_save_off] = 0;
    g.party_table[pt::deepest_floor] = 60;
    g.game_state[gs::bonus_labyrinth_floor] = 57;
    g.game_state[gs::bonus_labyrinth_position] = pack_position({1, 3, 3});
    g.bonus_return_position = pack_position({2, 8, 9});
    g.game_state[gs::floor_left] = 3;  // the floor change before the bonus labyrinth
    g.game_state[gs::mirror_fight] = 1;
    g.party_table[pt::current_floor] = 57;
    g.explored_archive(6, 3, 1) = 11;  // floor 57's slot
  }
  bool explored_file_written() const {
    return std::filesystem::exists(dir.path() / explored_file_name_for(57, 0));
  }
};

TEST_F(BonusLabyrinthFight, MirrorFightWonReturnsToTheFloorItWasEnteredFrom) {
  g.party_table[pt::current_floor] = 0;  // the bonus labyrinth's own floor is not this
  set_fight_outcome(won_fight_outcome);
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_EQ(g.party_table[pt::current_floor], 57);
  EXPECT_EQ(g.party_table[pt::party_position], pack_position({2, 8, 9}));
  EXPECT_EQ(g.bonus_return_position, 0);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);
  EXPECT_EQ(g.game_state[gs::mirror_fight], 0);
  // The explored cells in memory stay those of floor 57's group: no file
  // of another group written, none read over them.
  EXPECT_EQ(g.explored_archive(6, 3, 1), 11);
  EXPECT_FALSE(explored_file_written());
}

TEST_F(BonusLabyrinthFight, MirrorFightLostReturnsToTownWithTheFallenLeftOut) {
  set_fight_outcome([&](Game&) {
    status(0) = 20000;
    status(1) = 10001;
  });
  EXPECT_EQ(run(Place::StartFight), Place::Town);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);
  EXPECT_EQ(g.game_state[gs::mirror_fight], 0);
  EXPECT_EQ(g.party_table[pt::party_size], 0);
  EXPECT_EQ(g.party_table[pt::current_floor], 0);
  EXPECT_TRUE(explored_file_written());
}

}  // namespace
}  // namespace kal::testing
