// The exploration input: the click zones of the screen with the diagonals of
// the centre, the key sets of the commands, turns, the labels shown before
// their pauses, the automatic walk and the map, camp and door commands.
#include "labyrinth/exploration_input.hpp"

#include "state/encodings.hpp"
#include "test_exploration_support.hpp"

namespace kal::testing {
namespace {

// The centre rectangle spans x 200 to 440 and y 140 to 290 and is cut by diagonals crossing at
// (320, 215). Points on the upper diagonals belong to the top triangle ('8'), and points on the
// lower ones belong to the side triangles. At x 280 the upper-left diagonal lies at y 140 + 80 ×
// 75 / 120 = 190, so (280, 190) gives '8' and (280, 191) gives '4'. Outside the rectangle, the
// corners give 'G', 'P' and 'Z', and the bands around it give move and turn keys. The lower-right
// corner gives 'M' only when the map flag is true.
TEST(ExplorationClicks, ZonesAndDiagonals) {
  struct Case {
    int x, y;
    bool map;
    int key;
  };
  const Case cases[] = {
      {320, 215, false, '8'}, {320, 216, false, '2'},  // the centre: on the diagonals' crossing
      {200, 140, false, '8'}, {440, 140, false, '8'},  // corners of the centre rectangle
      {200, 290, false, '4'}, {440, 290, false, '6'},
      {280, 190, false, '8'}, {280, 191, false, '4'},  // on and below the left diagonal
      {280, 240, false, '4'}, {280, 241, false, '2'},
      {400, 165, false, '8'}, {400, 166, false, '6'},  // the right diagonal
      {400, 265, false, '6'}, {400, 266, false, '2'},
      {199, 139, false, 'G'}, {0, 0, false, 'G'},      // the outer zones
      {441, 139, false, 'P'}, {639, 0, false, 'P'},
      {199, 200, false, '4'}, {441, 200, false, '6'},
      {300, 139, false, '8'}, {300, 291, false, '2'},
      {199, 291, false, 'Z'}, {0, 431, false, 'Z'},
      {441, 291, true, 'M'},  {441, 291, false, key::none},
      {639, 431, false, key::none},
  };
  for (const Case& c : cases)
    EXPECT_EQ(exploration_click_key(c.x, c.y, c.map), c.key) << c.x << "," << c.y << " map " << c.map;
}

// The second argument decides whether map keys count. When it is false, '3', 'M' and 'm' give
// none, while the arrow keys still map to the four moves.
TEST(ExplorationKeys, EveryKeyOfEveryCommand) {
  using C = ExplorationCommand;
  struct Case {
    const char* keys;
    C command;
  };
  const Case cases[] = {
      {"8Ff", C::forward},         {"6Rr", C::turn_right},         {"4Ll", C::turn_left},
      {"2BAba", C::turn_around},   {"9PQOKopqk*", C::door},        {"1ZXCSDzxcsd=", C::camp},
      {"7Gg/", C::walk},           {"3Mm", C::map},                {"05yYnNeE+-Tt ", C::none},
  };
  for (const Case& c : cases)
    for (const char* k = c.keys; *k; ++k) EXPECT_EQ(exploration_command(*k, true), c.command) << *k;
  EXPECT_EQ(exploration_command(key::up, false), C::forward);
  EXPECT_EQ(exploration_command(key::right, false), C::turn_right);
  EXPECT_EQ(exploration_command(key::left, false), C::turn_left);
  EXPECT_EQ(exploration_command(key::down, false), C::turn_around);
  for (char k : std::string("3Mm")) EXPECT_EQ(exploration_command(k, false), C::none) << k;
}

// The second argument adds quarter turns to the facing modulo 4 (1 right, 2 around, 3 left) and
// keeps x and y. For example, 20000 turned right becomes 30000.
TEST(ExplorationTurns, FacingChangesAndTheCellStays) {
  EXPECT_EQ(turned_position(31203, 1), 1203);   // west, right: north
  EXPECT_EQ(turned_position(10519, 2), 30519);  // east, around: west
  EXPECT_EQ(turned_position(519, 3), 30519);    // north, left: west
  EXPECT_EQ(turned_position(20000, 1), 30000);
}

using ExplorationInputTest = ExplorationFixture;

// Forward and walk pause 6 ticks and hand over to MoveForward, while turns pause 10 ticks and
// return to StepTop. In every case the yellow label must already be inside the centre when the
// pause begins.
TEST_F(ExplorationInputTest, EachLabelIsOnScreenBeforeItsPause) {
  struct Case {
    char key;
    int ticks;
    Place next;
  };
  const Case cases[] = {{'8', 6, Place::MoveForward}, {'6', 10, Place::StepTop}, {'4', 10, Place::StepTop},
                        {'2', 10, Place::StepTop},    {'7', 6, Place::MoveForward}};
  for (const Case& c : cases) {
    rt.cls();
    backend.paused_ticks = 0;
    bool label_seen = false;
    backend.on_pause = [&](int) { label_seen = any_colour(293, 206, 350, 230, 13); };
    key(c.key);
    EXPECT_EQ(run(Place::ExplorationInput), c.next) << c.key;
    EXPECT_TRUE(label_seen) << c.key;
    EXPECT_EQ(backend.paused_ticks, c.ticks) << c.key;
    // The walk key leaves auto_walk set, so it is cleared before the next case.
    g.auto_walk = 0;
  }
}

// A turn ends with step_taken at 0, so the cell is not dispatched as just entered.
TEST_F(ExplorationInputTest, TurnsRewriteTheFacingOfThePositionInUse) {
  stand(3, 12, 3);
  key('6');
  EXPECT_EQ(run(Place::ExplorationInput), Place::StepTop);
  EXPECT_EQ(g.party_table[pt::party_position], 1203);
  EXPECT_EQ(g.step_taken, 0);

  // Inside the bonus labyrinth a turn rewrites the bonus position, and party_position keeps 1203.
  g.game_state[gs::bonus_labyrinth_floor] = 5;
  g.game_state[gs::bonus_labyrinth_position] = 10519;
  click(320, 280);  // the lower triangle: around
  run(Place::ExplorationInput);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_position], 30519);
  EXPECT_EQ(g.party_table[pt::party_position], 1203);
}

// With nullification in force, a forward key counts one nullification step and spends one blind
// step, besides setting step_taken.
TEST_F(ExplorationInputTest, ForwardCountsNullificationAndBlindSteps) {
  g.zone_state[zone::nullification] = 1;
  g.game_state[gs::blind_steps] = 2;
  key('f');
  EXPECT_EQ(run(Place::ExplorationInput), Place::MoveForward);
  EXPECT_EQ(g.step_taken, 1);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 1);
  EXPECT_EQ(g.game_state[gs::blind_steps], 1);

  // The walk's own first step counts neither.
  key('7');
  run(Place::ExplorationInput);
  EXPECT_EQ(g.auto_walk, 1);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 1);
  EXPECT_EQ(g.game_state[gs::blind_steps], 1);
}

// The walk steps on from (10, 10) until the wall north of (10, 13) refuses it, and blind_steps
// falls from 5 to 2 along the way. The walk ends without the refusal message. The scripted high
// draws keep every encounter roll from starting a fight.
TEST_F(ExplorationInputTest, WalkGoesOnUntilAWallAndBlindStepsCountPerAutomaticStep) {
  g.game_state[gs::blind_steps] = 5;
  edge(10, 13, 0) = wall::plain;  // north of (10, 13)
  g.rng.script(std::vector<float>(10, 0.99f));  // no encounter
  key('7');
  const Place p = run_until(Place::ExplorationInput, [&](Place q) { return q == Place::ExplorationInput && g.auto_walk == 0; });
  EXPECT_EQ(p, Place::ExplorationInput);
  EXPECT_EQ(where(), (Position{0, 10, 13}));
  EXPECT_EQ(g.game_state[gs::blind_steps], 2);
  EXPECT_EQ(text(34, 12, 12), "            ");  // stopped without the message
}

// Without memory charges, '3' is dropped and the next key is read. With charges, the map spends
// one, and leaving it clears map_view_request and returns to StepTop with the facing unchanged.
TEST_F(ExplorationInputTest, MapOnlyWithUsesLeft) {
  key('3');  // no use left: ignored
  key('6');
  EXPECT_EQ(run(Place::ExplorationInput), Place::StepTop);
  EXPECT_EQ(where().facing, 1);

  g.game_state[gs::memory_charges] = 2;
  key('m');
  key(' ');  // leaves the map
  EXPECT_EQ(run(Place::ExplorationInput), Place::StepTop);
  EXPECT_EQ(g.game_state[gs::memory_charges], 1);
  EXPECT_EQ(g.game_state[gs::map_view_request], 0);
  EXPECT_EQ(where().facing, 1);
}

// A click outside every zone gives no key, so the input waits again and acts on the next key;
// click events end up switched off.
TEST_F(ExplorationInputTest, ClickOutsideEveryZoneWaitsAgain) {
  click(500, 400);  // the map's corner without uses
  key('4');
  EXPECT_EQ(run(Place::ExplorationInput), Place::StepTop);
  EXPECT_EQ(where().facing, 3);
  EXPECT_FALSE(backend.clicks_on);
}

// The key '6' alone would turn right, but the click at (320, 100) lies in the band above the
// centre and gives '8', so the forward move is taken.
TEST_F(ExplorationInputTest, KeyAndClickInOnePollTheClickDecides) {
  backend.add({key_event('6'), press_event(320, 100)});
  EXPECT_EQ(run(Place::ExplorationInput), Place::MoveForward);
}

// Camp and door both set step_taken, so the cell is treated as just entered. Leaving the camp
// makes the last music command a CLOSE.
TEST_F(ExplorationInputTest, CampAndDoorMarkTheCellAsJustEntered) {
  key('z');
  key('0');  // the camp's resume
  EXPECT_EQ(run(Place::ExplorationInput), Place::ExplorationScreenPanel);
  EXPECT_EQ(g.step_taken, 1);
  ASSERT_FALSE(rt.music().record().empty());
  EXPECT_EQ(rt.music().record().back().rfind("CLOSE ", 0), 0u);

  g.step_taken = 0;
  key('*');
  EXPECT_EQ(run(Place::ExplorationInput), Place::MoveThroughDoor);
  EXPECT_EQ(g.step_taken, 1);
}

TEST_F(ExplorationInputTest, ClickHandlerRecordsThePressAndSwitchesClicksOff) {
  rt.click_events(true);
  mouse_click_handler(g, 123, 45);
  EXPECT_FALSE(rt.click_events_on());
  EXPECT_EQ(g.game_state[gs::mouse_x], 123);
  EXPECT_EQ(g.game_state[gs::mouse_y], 45);
  EXPECT_EQ(g.game_state[gs::mouse_clicked], 1);
}

}  // namespace
}  // namespace kal::testing
