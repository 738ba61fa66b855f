// Pits, spell-nullification cells and teleporters.
#include "cell_event_test_support.hpp"
#include "labyrinth/exploration_loop.hpp"

namespace kal::testing {
namespace {

// One member's row: its status and HP before the fall, its draw, and the HP and status expected
// after it.
struct PitCase {
  float status;
  double hp;
  float draw;  // nimble 30: a draw below 0.5 halves the damage
  double hp_after;
  float status_after;
};

// In these cases the loss is HP × 0.15 cut down: 100 gives 15, 20 gives 3, 13 gives 1. A low draw
// halves it, rounding down, and a loss of 0 is raised to 1.
TEST(Pit, EveryMemberDrawsAndLosesAShareOfItsHp) {
  const PitCase cases[] = {
      {1, 100, 0.9f, 85, 1},             // 15
      {1, 100, 0.1f, 93, 1},             // 15 halved to 7
      {1, 20, 0.9f, 17, 1},              // 3
      {1, 20, 0.1f, 19, 1},              // 1
      {1, 13, 0.9f, 12, 1},              // 1 at most
      {1, 13, 0.1f, 12, 1},              // halved to 0, then 1
  };
  CellEventFixture f;
  for (int i = 0; i < 6; ++i) {
    f.member(i, cases[i].status, cases[i].hp);
    // Agility 20 and luck 10 together give the 30 named in the draw field's comment.
    f.g.member_record(i, mr::current_attribute(4)) = 20;  // agility
    f.g.member_record(i, mr::current_attribute(6)) = 10;  // luck
  }
  f.cell(content::pit);
  std::vector<float> draws;
  for (const PitCase& c : cases) draws.push_back(c.draw);
  // The draws are taken in member order, one per member.
  f.g.rng.script(draws);
  std::string message, prompt;
  int box = -1, inside = -1;
  // At pump 5 the pit message box is drawn. Its text, prompt, frame colour (13) and black inside
  // are read then.
  f.look_at(5, [&] {
    message = f.text(34, 9, 12);
    prompt = f.text(32, 12, 17);
    box = f.pixel_colour(200, 135);
    inside = f.pixel_colour(300, 200);
  });
  // A single key answers the prompt and ends the event.
  f.keys(1);
  EXPECT_EQ(pit_event(f.g), CellEventEnd::to(CellNext::ExplorationInput));
  EXPECT_TRUE(f.g.rng.script_done());
  EXPECT_TRUE(f.all_input_used());
  EXPECT_EQ(message, "落とし穴だ !");
  EXPECT_EQ(prompt, "Click Left Button");
  EXPECT_EQ(box, 13);
  EXPECT_EQ(inside, 0);
  EXPECT_TRUE(f.row_blank(9, 19, 68)) << "the message box is gone after the event";
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f.g.character_wide(i, wide::char_hp), cases[i].hp_after) << i;
    EXPECT_EQ(f.status(i), cases[i].status_after) << i;
  }
}

TEST(Pit, TheFallenDieEachWithItsMessageAndTwoPausesTheDeadDrawButLoseNothing) {
  CellEventFixture f;
  f.g.game_state[gs::message_wait] = 10000;  // every pause waits for a key
  f.member(0, status::dead, 0);     // the clamp: 0 -> 1 -> 0
  f.member(1, 1, 1);                // dies
  f.member(2, status::stoned, 1);   // a stoned member dies too
  f.member(3, 1, 40);               // loses 6
  f.cell(content::pit);
  // Four draws for four members. The dead member 0 takes one as well, and 0.9 never halves a loss.
  f.g.rng.script({0.9f, 0.9f, 0.9f, 0.9f});
  std::vector<std::string> deaths;
  std::vector<std::string> hp_shown;
  // A death message stays on row 10 across several pumps, so each one is recorded only once. The
  // HP is read on row 18 + member index. This matches because the deaths come from members 1 and
  // 2, in that order.
  f.backend.on_pump = [&](long) {
    const std::string row10 = f.text(26, 10, 20);
    if (row10.find("は死んだ") != std::string::npos && (deaths.empty() || deaths.back() != row10)) {
      deaths.push_back(row10);
      hp_shown.push_back(f.text(45, 17 + static_cast<int>(deaths.size()) + 1, 9));
    }
  };
  f.keys(5, 20);  // the event's wait, then two pauses per death
  EXPECT_EQ(pit_event(f.g).next, CellNext::ExplorationInput);
  EXPECT_TRUE(f.all_input_used()) << "one wait and four pauses";
  EXPECT_TRUE(f.g.rng.script_done()) << "the dead member draws too";
  // The names are padded to the width of the field, so each text ends in spaces.
  EXPECT_EQ(deaths, (std::vector<std::string>{"M1 は死んだ         ", "M2 は死んだ         "}));
  EXPECT_EQ(hp_shown, (std::vector<std::string>{"        0", "        0"}));
  EXPECT_EQ(f.g.character_wide(0, wide::char_hp), 0);
  const float after[] = {status::dead, status::dead, status::dead, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.status(i), after[i]) << i;
  // 40 × 0.15 = 6, so member 3 is left with 34.
  EXPECT_EQ(f.g.character_wide(3, wide::char_hp), 34);
}

// A value of 5 has no parameter and sets the zone to 1 with its step count at 0, even if a zone is
// already running. A value of 105 carries a parameter in the hundreds and leaves both untouched.
// Every case goes on to the encounter roll.
TEST(Nullification, OnlyACellWithoutParameterStartsOrRestartsTheZone) {
  struct Case {
    float value, zone_before, steps_before, zone_after, steps_after;
  } cases[] = {
      {5, 0, 17, 1, 0},
      {5, 1, 40, 1, 0},      // a second cell restarts the count
      {105, 0, 17, 0, 17},   // a parameter: nothing
  };
  for (const Case& c : cases) {
    CellEventFixture f;
    f.member(0, 1);
    f.cell(c.value);
    f.g.zone_state[zone::nullification] = c.zone_before;
    f.g.game_state[gs::nullification_steps] = c.steps_before;
    f.g.rng.script({});
    EXPECT_EQ(nullification_cell_event(f.g).next, CellNext::EncounterRoll);
    EXPECT_EQ(f.g.zone_state[zone::nullification], c.zone_after) << c.value;
    EXPECT_EQ(f.g.game_state[gs::nullification_steps], c.steps_after) << c.value;
  }
}

// The target x is kept in the hundreds of the west layer and the target y in the hundreds of the
// south layer. The units hold the wall kind, which does not affect the target. The position is
// packed as facing × 10000 + x × 100 + y, e.g. 10703.
TEST(Teleporter, MovesToTheStoredTargetKeepingTheFacing) {
  struct Case {
    int facing, target_x, target_y;
    float position_after;
  } cases[] = {
      {1, 7, 3, 10703},
      {3, 0, 19, 30019},
      {2, 10, 10, 21010},  // a teleporter that targets itself
  };
  for (const Case& c : cases) {
    CellEventFixture f;
    f.member(0, 1);
    f.stand_at(10, 10, c.facing);
    f.cell(content::teleporter);
    f.g.floor_map(10, 10, layer::west) = static_cast<float>(c.target_x * 100 + wall::plain);
    f.g.floor_map(10, 10, layer::south) = static_cast<float>(c.target_y * 100 + wall::door);
    f.g.party_table[pt::previous_floor] = 11;
    f.g.rng.script({});
    EXPECT_EQ(teleporter_event(f.g).next, CellNext::StepTop);
    EXPECT_EQ(f.g.party_table[pt::party_position], c.position_after);
    // The previous position is the teleporter cell with the old facing. The previous floor stays
    // 11 because the floor does not change.
    EXPECT_EQ(f.g.party_table[pt::previous_position], pack_position({c.facing, 10, 10}));
    EXPECT_EQ(f.g.party_table[pt::previous_floor], 11);
  }
}

// Through the step loop: the pit the teleporter lands on does not act, and
// no encounter is rolled there.
TEST(Teleporter, TheTargetCellsOwnEventDoesNotAct) {
  CellEventFixture f;
  f.member(0, 1, 100);
  f.cell(content::teleporter);
  // 4 × 100 and 5 × 100 send the party to cell (4, 5), where a pit was placed.
  f.g.floor_map(10, 10, layer::west) = 4 * 100;
  f.g.floor_map(10, 10, layer::south) = 5 * 100;
  f.g.floor_map(4, 5, layer::content) = content::pit;
  f.g.step_taken = 1;
  f.g.rng.script({});  // no pit draw, no encounter roll
  // The teleport returns to StepTop. step_top finds the pit code and hands over to dispatch, but
  // dispatch then goes straight to input: HP stays 100 and no message box is drawn.
  EXPECT_EQ(cell_event_dispatch(f.g), Place::StepTop);
  EXPECT_EQ(step_top(f.g), Place::CellEventDispatch);
  EXPECT_EQ(f.g.cell_code, content::pit);
  EXPECT_EQ(cell_event_dispatch(f.g), Place::ExplorationInput);
  EXPECT_EQ(f.g.character_wide(0, wide::char_hp), 100);
  EXPECT_TRUE(f.row_blank(9, 19, 68));
}

}  // namespace
}  // namespace kal::testing
