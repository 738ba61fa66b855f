// The step loop: the wiped test, the explored marks, the walk state, the
// mystery shop and the lifting offer, the cell dispatch with step_taken, the
// bonus labyrinth's own rules, the encounter roll and the exploration screen.
#include "labyrinth/exploration_loop.hpp"

#include "test_exploration_support.hpp"

namespace kal::testing {
namespace {

using StepLoopTest = ExplorationFixture;

// The party can act if at least one member's status allows it. In {20000, 11, 1001} that member
// can only be 1001, because 20000 and 11 also appear in the unable {20000, 101, 11}. An empty
// party cannot act.
TEST_F(StepLoopTest, AblePartyTest) {
  struct Case {
    std::vector<float> statuses;
    bool able;
  };
  const Case cases[] = {
      {{20000, 11, 1001}, true}, {{20000, 101, 11}, false}, {{1}, true}, {{}, false}, {{10001, 25000, 30000}, false},
  };
  for (const Case& c : cases) {
    g.party_table[pt::party_size] = 0;
    for (std::size_t i = 0; i < c.statuses.size(); ++i) add_member(g, static_cast<int>(i), c.statuses[i]);
    EXPECT_EQ(party_can_act(g), c.able) << c.statuses.size();
  }
}

// Neither member can act, so the step top takes the wiped path to TownMusic. Along with emptying
// the party, it clears the bonus labyrinth's floor, position, return position and mirror-fight
// flag.
TEST_F(StepLoopTest, AWipeInTheBonusLabyrinthLeavesNoneOfItsState) {
  status(0) = 20000;
  status(1) = 11;
  g.game_state[gs::bonus_labyrinth_floor] = 57;
  g.game_state[gs::bonus_labyrinth_position] = 10505;
  g.bonus_return_position = 20303;
  g.game_state[gs::mirror_fight] = 1;
  backend.idle_between = 200;  // past the key flush before the wiped party's wait
  key('x');
  EXPECT_EQ(run(Place::StepTop), Place::TownMusic);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_position], 0);
  EXPECT_EQ(g.bonus_return_position, 0);
  EXPECT_EQ(g.game_state[gs::mirror_fight], 0);
  EXPECT_EQ(g.party_table[pt::party_size], 0);
}

// The first step top on a cell adds 1000 to its archive mark (101 becomes 1101), and a second step
// top leaves it, so the mark is set only once. The cell's x and y are copied to cell_x and cell_y.
// In the bonus labyrinth the mark goes to explored_floor instead, and the archive keeps 1101.
TEST_F(StepLoopTest, ExploredMarksOnOrdinaryFloorsAndInTheBonusLabyrinth) {
  g.party_table[pt::current_floor] = 23;
  stand(0, 13, 4);
  g.explored_archive(2, 4, 2) = 101;
  EXPECT_EQ(run(Place::StepTop), Place::CellEventDispatch);
  EXPECT_EQ(g.explored_archive(2, 4, 2), 1101);
  run(Place::StepTop);
  EXPECT_EQ(g.explored_archive(2, 4, 2), 1101);
  EXPECT_EQ(g.cell_x, 13);
  EXPECT_EQ(g.cell_y, 4);

  g.game_state[gs::bonus_labyrinth_floor] = 23;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({2, 13, 4});
  run(Place::StepTop);
  EXPECT_EQ(g.explored_floor(4, 2), 1000);
  EXPECT_EQ(g.explored_archive(2, 4, 2), 1101);
  EXPECT_TRUE(is_explored(g, 23, 13, 4));
}

// auto_walk cycles: the input sets 1, and the step top turns 1 into 2. An encounter roll without a
// fight sets 2 back to 1, so a step top that still finds 2 ends the walk at 0.
TEST_F(StepLoopTest, WalkStateAtTheStepTop) {
  const int cases[][2] = {{0, 0}, {1, 2}, {2, 0}};
  for (const auto& c : cases) {
    g.auto_walk = c[0];
    run(Place::StepTop);
    EXPECT_EQ(g.auto_walk, c[1]) << c[0];
  }
}

// The cell code is the cell value modulo 100, so 317 gives 17 and the hundreds part is dropped.
TEST_F(StepLoopTest, ContentCodeIsTheCodePartOfTheCell) {
  cell(10, 10) = 317;  // a swamp with a parameter
  run(Place::StepTop);
  EXPECT_EQ(g.cell_code, 17);
}

// Standing on the shop's x and y with a kind set opens the shop instead of the dispatch. Using it
// clears the kind, and the step goes on to ReturnToExploration.
TEST_F(StepLoopTest, MysteryShopOpensOnItsCellAfterATurnToo) {
  g.game_state[gs::mystery_shop_kind] = 3;
  g.game_state[gs::mystery_shop_x] = 7;
  g.game_state[gs::mystery_shop_y] = 12;
  stand(0, 7, 12);
  g.rng.script({0.5f});  // the shop, left at once, draws the new floor seed
  key('0');
  EXPECT_EQ(run(Place::StepTop), Place::ReturnToExploration);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 0);

  // Not inside the bonus labyrinth.
  g.game_state[gs::mystery_shop_kind] = 3;
  g.game_state[gs::bonus_labyrinth_floor] = 5;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({0, 7, 12});
  EXPECT_EQ(run(Place::StepTop), Place::CellEventDispatch);
}

// At 64 nullification steps no offer comes and the count is kept. At 164, with the scripted draws,
// the offer opens the shop, and leaving it resets the count to 0.
TEST_F(StepLoopTest, LiftingOfferNeedsMoreThan64Steps) {
  g.zone_state[zone::nullification] = 1;
  g.game_state[gs::nullification_steps] = 64;
  g.rng.script({0.0f});
  EXPECT_EQ(run(Place::StepTop), Place::CellEventDispatch);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 64);

  g.game_state[gs::nullification_steps] = 164;
  g.rng.script({0.999f, 0.5f});
  key('0');  // the shop opens and is left
  EXPECT_EQ(run(Place::StepTop), Place::ReturnToExploration);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 0);
}

// In each case the dispatch clears step_taken. Codes 10 and 20 start a fight of kind 4 and 21
// starts one of kind 3. Code 42 with a party of one, and the other codes, go on to the encounter
// roll.
TEST_F(StepLoopTest, DispatchByContentCodeWhenJustEntered) {
  struct Case {
    int code;
    int party;
    Place next;
    int kind;
  };
  const Case cases[] = {
      {0, 2, Place::EncounterRoll, 0},   {6, 2, Place::EncounterRoll, 0},  {17, 2, Place::EncounterRoll, 0},
      {99, 2, Place::EncounterRoll, 0},  {10, 2, Place::StartFight, 4},    {20, 2, Place::StartFight, 4},
      {21, 2, Place::StartFight, 3},     {42, 1, Place::EncounterRoll, 0}, {5, 2, Place::EncounterRoll, 0},
  };
  for (const Case& c : cases) {
    g.party_table[pt::party_size] = static_cast<float>(c.party);
    g.encounter_kind = 0;
    cell(10, 10) = static_cast<float>(c.code);
    g.step_taken = 1;
    run(Place::StepTop);
    EXPECT_EQ(run(Place::CellEventDispatch), c.next) << c.code;
    EXPECT_EQ(g.step_taken, 0) << c.code;
    EXPECT_EQ(g.encounter_kind, c.kind) << c.code;
  }
}

// Without step_taken, each code tried goes straight back to input, skipping both its action and
// the encounter roll, and the position is unchanged.
TEST_F(StepLoopTest, WithoutStepTakenTheCellDoesNotAct) {
  for (int code : {0, 3, 7, 8, 9, 10, 21, 40}) {
    cell(10, 10) = static_cast<float>(code);
    g.step_taken = 0;
    run(Place::StepTop);
    EXPECT_EQ(run(Place::CellEventDispatch), Place::ExplorationInput) << code;
    EXPECT_EQ(where(), (Position{0, 10, 10})) << code;
  }
}

// The spinner draws once for its new facing (0.6 gives 2). script_done shows that the dizziness
// turn made no second draw.
TEST_F(StepLoopTest, SpinnerTurnsOnlyWhenSteppedOntoAndSkipsTheDizziness) {
  cell(10, 10) = content::spinner;
  g.game_state[gs::dizzy] = 1;
  g.step_taken = 1;
  g.rng.script({0.6f});  // facing 2; a dizziness turn would draw again
  run(Place::StepTop);
  EXPECT_EQ(run(Place::CellEventDispatch), Place::EncounterRoll);
  EXPECT_EQ(where(), (Position{2, 10, 10}));
  EXPECT_TRUE(g.rng.script_done());
}

// After the jump, the loop restarts at StepTop on the target cell with step_taken cleared, so the
// target does not act as just entered.
TEST_F(StepLoopTest, TeleporterActsBeforeTheRedrawAndClearsStepTaken) {
  cell(10, 10) = content::teleporter;
  g.floor_map(10, 10, layer::west) = 300;  // target x 3
  g.floor_map(10, 10, layer::south) = 1400;  // target y 14
  g.step_taken = 1;
  run(Place::StepTop);
  EXPECT_EQ(run(Place::CellEventDispatch), Place::StepTop);
  EXPECT_EQ(g.step_taken, 0);
  EXPECT_EQ(where(), (Position{0, 3, 14}));
}

// The swamp message appears even with step_taken 0, so it returns after every redraw of the cell.
TEST_F(StepLoopTest, SwampMessageAfterEveryRedraw) {
  cell(10, 10) = content::swamp;
  g.step_taken = 0;
  run(Place::StepTop);
  EXPECT_EQ(run(Place::CellEventDispatch), Place::ExplorationInput);
  EXPECT_EQ(text(36, 9, 8), "泥沼だ !");
}

// In the bonus labyrinth a pit does nothing and step_taken stays set. The down stairs start the
// mirror fight even when not just entered, and nothing is drawn.
TEST_F(StepLoopTest, BonusLabyrinthKnowsOnlyItsExit) {
  g.game_state[gs::bonus_labyrinth_floor] = 5;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({0, 4, 4});
  cell(4, 4) = content::pit;
  g.step_taken = 1;
  run(Place::StepTop);
  EXPECT_EQ(run(Place::CellEventDispatch), Place::EncounterRoll);
  EXPECT_EQ(g.step_taken, 1);  // never cleared there

  cell(4, 4) = content::stairs_down;
  g.step_taken = 0;
  run(Place::StepTop);
  rt.cls();
  EXPECT_EQ(run(Place::CellEventDispatch), Place::StartFight);
  EXPECT_EQ(g.game_state[gs::mirror_fight], 1);
  EXPECT_FALSE(any_colour(5, 17, 635, 413, 15));  // no redraw
}

// On floor 1 the draw is scaled by 8600, or by 7600 where a room is built, and a fight needs less
// than 200; floor 30000's limit is 230. So 0.0231 × 8600 = 198.66 fights and 0.0234 × 8600 =
// 201.24 does not. Room mark 1 fights without any draw, a mark of 2 modulo 100 gives kind 2, and a
// no-encounter step draws nothing.
TEST_F(StepLoopTest, EncounterRoll) {
  struct Case {
    float floor;
    float room_built, room_mark, no_encounter;
    std::vector<float> draws;
    Place next;
    int kind;
  };
  const Case cases[] = {
      {1, 0, 0, 1, {}, Place::ExplorationInput, 0},                 // steps without encounters
      {1, 0, 1, 0, {}, Place::StartFight, 3},                       // a room fight is certain
      {1, 0, 0, 0, {0.0231f}, Place::StartFight, 1},                // 198.7 < 200 of 8600
      {1, 0, 0, 0, {0.0234f}, Place::ExplorationInput, 0},          // 201.2
      {1, 1, 2, 0, {0.0262f}, Place::StartFight, 2},                // 199.1 of 7600, a fought room
      {1, 1, 0, 0, {0.0264f}, Place::ExplorationInput, 0},          // 200.6 of 7600
      {30000, 0, 302, 0, {0.0266f}, Place::StartFight, 2},          // 228.8 < 230; mark 2 with a parameter
      {30000, 0, 300, 0, {0.0266f}, Place::StartFight, 1},          // mark 0 with a parameter
  };
  for (const Case& c : cases) {
    g.party_table[pt::current_floor] = c.floor;
    g.floor_room_map(10, 10) = c.room_built;
    g.floor_map(10, 10, layer::room) = c.room_mark;
    g.game_state[gs::no_encounter_steps] = c.no_encounter;
    g.encounter_kind = 0;
    // auto_walk starts at 2 so that a quiet roll's reset to 1 can be seen.
    g.auto_walk = 2;
    g.cell_x = 10;
    g.cell_y = 10;
    g.rng.script(c.draws);
    EXPECT_EQ(run(Place::EncounterRoll), c.next) << c.floor << " " << c.room_mark;
    EXPECT_EQ(g.encounter_kind, c.kind) << c.floor << " " << c.room_mark;
    EXPECT_TRUE(g.rng.script_done());
    // Only a roll without a fight lets the walk go on.
    EXPECT_EQ(g.auto_walk, c.next == Place::ExplorationInput && c.no_encounter == 0 ? 1 : 2);
  }
}

// Rows 18 and 19 are blanked, the view is drawn again and control goes back to input.
TEST_F(StepLoopTest, ReturnToExplorationWipesNumbersAndMessageArea) {
  rt.locate(0, 18);
  rt.print("1");
  rt.locate(0, 19);
  rt.print("2");
  EXPECT_EQ(run(Place::ReturnToExploration), Place::ExplorationInput);
  EXPECT_EQ(text(0, 18, 1), " ");
  EXPECT_EQ(text(0, 19, 1), " ");
  EXPECT_TRUE(any_colour(5, 17, 635, 413, 15));  // redrawn
}

// With music on and format 0, the tune file is the prefix plus "-DUNGEO.MID", opened on the
// sequencer and then played. The party panel appears at row 18.
TEST_F(StepLoopTest, ExplorationScreenStartsTheLabyrinthTune) {
  g.game_state[gs::music_off] = 0;
  g.game_state[gs::music_format] = 0;
  g.music_path_prefix() = "C:\\RPGBGM\\1";
  EXPECT_EQ(run(Place::ExplorationScreen), Place::StepTop);
  const auto& rec = rt.music().record();
  ASSERT_GE(rec.size(), 2u);
  EXPECT_EQ(rec[rec.size() - 2], "OPEN SEQUENCER!C:\\RPGBGM\\1-DUNGEO.MID ALIAS MIDI1");
  EXPECT_EQ(rec.back(), "PLAY MIDI1");
  EXPECT_EQ(text(3, 18, 5), "ALICE");

  // With music off no command is added, and screen mode 2 leaves the panel blank.
  g.game_state[gs::music_off] = 1;
  g.game_state[gs::screen_mode] = 2;
  const std::size_t n = rec.size();
  run(Place::ExplorationScreen);
  EXPECT_EQ(rt.music().record().size(), n);
  EXPECT_EQ(text(3, 18, 5), "     ");
}

}  // namespace
}  // namespace kal::testing
