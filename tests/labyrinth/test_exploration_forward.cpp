// The step forward: moves with wrap, the light countdown, the upkeep of a
// step, refusals by the forward and the door keys, one-way walls, the bonus
// labyrinth's own position and the message box wipe.
#include "labyrinth/forward_move.hpp"

#include "test_exploration_support.hpp"
#include "game/message_pause.hpp"

namespace kal::testing {
namespace {

// Positions pack as facing × 10000 + x × 100 + y, so 10703 is facing 1 at (7, 3), and its step
// ahead to (8, 3) packs to 10803. The cases show facing 0 raising y, 1 raising x, 2 lowering y and
// 3 lowering x, with coordinates wrapping within 0 to 19.
TEST(ForwardMove, PositionAheadWrapsAtTheEdges) {
  struct Case {
    Position from, to;
  };
  const Case cases[] = {
      {{1, 19, 7}, {1, 0, 7}},   {{2, 4, 0}, {2, 4, 19}},  {{3, 0, 3}, {3, 19, 3}},
      {{0, 5, 19}, {0, 5, 0}},   {{1, 7, 3}, {1, 8, 3}},   {{0, 10, 10}, {0, 10, 11}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unpack_position(position_ahead(pack_position(c.from))), c.to) << pack_position(c.from);
  EXPECT_EQ(position_ahead(10703), 10803);
}

// 3005 drops to 3004, but 3001 goes straight to 0 rather than 3000. 3999 and 3000 are left
// unchanged, 998 drops to 997, 1 drops to 0 and 0 stays 0.
TEST(ForwardMove, LightCountsDownToItsEnd) {
  struct Case {
    float before, after;
  };
  const Case cases[] = {{3005, 3004}, {3001, 0}, {3999, 3999}, {3000, 3000}, {0, 0}, {1, 0}, {998, 997}};
  for (const Case& c : cases) EXPECT_EQ(light_after_step(c.before), c.after) << c.before;
}

using ForwardMoveTest = ExplorationFixture;

// Stepping from (10, 10) facing 0 to (10, 11) overwrites previous_floor 3 with the current floor 4
// and stores the packed start cell. The no-encounter count and the light each tick down once.
TEST_F(ForwardMoveTest, AStepCarriesItsUpkeep) {
  g.party_table[pt::current_floor] = 4;
  g.party_table[pt::previous_floor] = 3;
  g.game_state[gs::no_encounter_steps] = 1;
  g.party_table[pt::light_effect] = 3001;
  EXPECT_EQ(run(Place::MoveForward), Place::StepTop);
  EXPECT_EQ(where(), (Position{0, 10, 11}));
  EXPECT_EQ(g.party_table[pt::previous_floor], 4);
  EXPECT_EQ(g.party_table[pt::previous_position], pack_position({0, 10, 10}));
  EXPECT_EQ(g.game_state[gs::no_encounter_steps], 0);
  EXPECT_EQ(g.party_table[pt::light_effect], 0);

  // With the count already at 0, a second step leaves it at 0 instead of going below zero.
  run(Place::MoveForward);
  EXPECT_EQ(g.game_state[gs::no_encounter_steps], 0);
}

// Only the bonus labyrinth's packed position moves, wrapping x 19 to 0, while party_position and
// previous_position are left as set.
TEST_F(ForwardMoveTest, InTheBonusLabyrinthOnlyItsPositionMoves) {
  g.game_state[gs::bonus_labyrinth_floor] = 9;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({1, 19, 7});
  g.party_table[pt::previous_position] = 77;
  run(Place::MoveForward);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_position], pack_position({1, 0, 7}));
  EXPECT_EQ(where(), (Position{0, 10, 10}));
  EXPECT_EQ(g.party_table[pt::previous_position], 77);
}

// edge(10, 10, 0) is the wall on the facing-0 side of the start cell. The forward key passes open
// and passage walls and the north one-way wall. The door key passes only door and hidden walls,
// and it refuses an open edge silently. Each other refusal shows the message during its pause, and
// that text is blank again once the move returns.
TEST_F(ForwardMoveTest, WhichKeyPassesWhichWall) {
  struct Case {
    int wall_code;
    Place command;
    Place next;
    bool moved;
    bool message;
  };
  const Case cases[] = {
      {wall::open, Place::MoveForward, Place::StepTop, true, false},
      {wall::passage, Place::MoveForward, Place::StepTop, true, false},
      {wall::door, Place::MoveForward, Place::ExplorationInput, false, true},
      {wall::hidden, Place::MoveForward, Place::ExplorationInput, false, true},
      {wall::plain, Place::MoveForward, Place::ExplorationInput, false, true},
      {wall::open, Place::MoveThroughDoor, Place::ExplorationInput, false, false},
      {wall::door, Place::MoveThroughDoor, Place::StepTop, true, false},
      {wall::hidden, Place::MoveThroughDoor, Place::StepTop, true, false},
      {wall::plain, Place::MoveThroughDoor, Place::ExplorationInput, false, true},
      {wall::one_way_north, Place::MoveForward, Place::StepTop, true, false},
      {wall::one_way_south, Place::MoveForward, Place::ExplorationInput, false, true},
  };
  // A non-zero wait gives the refusal a pause, which is when on_pause can read the message.
  g.game_state[gs::message_wait] = 200;
  for (const Case& c : cases) {
    stand(0, 10, 10);
    g.step_taken = 1;
    edge(10, 10, 0) = static_cast<float>(c.wall_code);
    bool message_shown = false;
    backend.on_pause = [&](int) { message_shown = text(34, 12, 13) == "通れません ！"; };
    EXPECT_EQ(run(c.command), c.next) << c.wall_code;
    EXPECT_EQ(where().y == 11, c.moved) << c.wall_code;
    EXPECT_EQ(message_shown, c.message) << c.wall_code;
    EXPECT_EQ(text(34, 12, 14), std::string(14, ' ')) << c.wall_code;
    EXPECT_EQ(g.step_taken, 1) << c.wall_code;
  }
}

// With auto_walk set, a refusal only ends the walk, with no pause and no message.
TEST_F(ForwardMoveTest, AWalkStopsSilentlyAtAWall) {
  edge(10, 10, 0) = wall::plain;
  g.auto_walk = 1;
  g.game_state[gs::message_wait] = 200;
  EXPECT_EQ(run(Place::MoveForward), Place::ExplorationInput);
  EXPECT_EQ(g.auto_walk, 0);
  EXPECT_EQ(backend.paused_ticks, 0);

  // The next forward key into the same wall shows the message.
  run(Place::MoveForward);
  EXPECT_EQ(backend.paused_ticks, message_pause_ticks(200));
}

// The one-way wall is stored only on the west edge of cell (6, 2), yet it also governs the step
// east from (5, 2). It lets the party in from the west and refuses the step west from (6, 2).
TEST_F(ForwardMoveTest, OneWayWallFromBothSides) {
  g.floor_map(6, 2, layer::west) = wall::one_way_east;
  stand(1, 5, 2);
  EXPECT_EQ(run(Place::MoveForward), Place::StepTop);
  EXPECT_EQ(where(), (Position{1, 6, 2}));
  stand(3, 6, 2);
  EXPECT_EQ(run(Place::MoveForward), Place::ExplorationInput);
  EXPECT_EQ(where(), (Position{3, 6, 2}));
}

// The wipe starts below the box's top edge. The outline at y 140 and the corner (440, 260) turn
// black while y 135 keeps colour 13.
TEST_F(ForwardMoveTest, ClearMessageBoxWipesOutlineAndRows) {
  rt.box(200, 135, 440, 260, 13);
  rt.locate(19, 8);
  rt.print("message");
  clear_message_box(g);
  EXPECT_EQ(colour_at(200, 140), 0);
  EXPECT_EQ(colour_at(440, 260), 0);
  EXPECT_EQ(colour_at(200, 135), 13);  // the yellow box starts higher
  EXPECT_EQ(text(19, 8, 7), "       ");
}

}  // namespace
}  // namespace kal::testing
