// The stairs: the answers of the question by click and key, the floor change
// in both directions, up from floor 1 to the town, and the bonus labyrinth's
// exit.
#include "labyrinth/stairs.hpp"

#include "floor/floor_read.hpp"
#include "state/fixed_random_table.hpp"
#include "test_exploration_support.hpp"

namespace kal::testing {
namespace {

// The click cases probe the button edges. Inside y 210 to 248, x 230 to 318 answers yes (1) and x
// 322 to 410 answers no (0). The gap at x 319 to 321 and points one pixel outside any edge give
// -1, meaning no answer.
TEST(StairsQuestion, ClickAnswers) {
  struct Case {
    int x, y, answer;
  };
  const Case cases[] = {
      {230, 210, 1}, {318, 248, 1}, {260, 230, 1}, {319, 230, -1}, {320, 230, -1}, {321, 230, -1},
      {322, 210, 0}, {410, 248, 0}, {229, 230, -1}, {411, 230, -1}, {300, 209, -1}, {300, 249, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(stairs_click_answer(c.x, c.y), c.answer) << c.x << "," << c.y;
}

// '5' and '+' count as yes, '0' and '-' as no, and every other key, Enter included, gives -1.
TEST(StairsQuestion, KeyAnswers) {
  for (char k : std::string("Yy5+")) EXPECT_EQ(stairs_key_answer(k), 1) << k;
  for (char k : std::string("Nn0-")) EXPECT_EQ(stairs_key_answer(k), 0) << k;
  for (char k : std::string("18 Xz")) EXPECT_EQ(stairs_key_answer(k), -1) << k;
  EXPECT_EQ(stairs_key_answer(key::enter), -1);
}

struct StairsTest : ExplorationFixture {
  StairsTest() { build_fixed_random_table(g, g.rng); }

  // The party on the start (1) or exit (2) cell of `floor`, facing east.
  void arrive(int floor, int mode) {
    // Sets the floor before FLREAD so the right floor is loaded. The step run after it leaves the
    // arrival cell's content in g.cell_code.
    g.party_table[pt::current_floor] = static_cast<float>(floor);
    g.entry_floor = static_cast<float>(floor);
    g.party_table[pt::deepest_floor] = static_cast<float>(floor + 1);
    g.party_table[pt::party_position] = pack_position({1, 0, 0});
    g.game_state[gs::arrival_mode] = static_cast<float>(mode);
    FLREAD(g);
    run(Place::StepTop);
  }
};

TEST_F(StairsTest, DownAndUpLandOnTheMatchingStairs) {
  arrive(1, 1);
  EXPECT_EQ(g.cell_code, content::stairs_up);
  // Walk to floor 1's exit: stand there directly.
  g.party_table[pt::party_position] = pack_position({1, 13, 17});
  // Blind steps and an identify effect are set before going down, so the test can show that the
  // descent clears the first and keeps the second below floor 1000.
  g.game_state[gs::blind_steps] = 7;
  g.party_table[pt::identify_effect] = 2005;
  run(Place::StepTop);
  ASSERT_EQ(g.cell_code, content::stairs_down);
  // The queued 'Y' is consumed by the event's question; without it the event would wait for input.
  key('Y');
  EXPECT_EQ(stairs_down_event(g), Place::StepTop);
  EXPECT_EQ(g.party_table[pt::current_floor], 2);
  EXPECT_EQ(g.entry_floor, 2);
  EXPECT_EQ(g.party_table[pt::previous_floor], 1);
  EXPECT_EQ(g.party_table[pt::previous_position], pack_position({1, 13, 17}));
  EXPECT_EQ(g.game_state[gs::floor_left], 1);
  EXPECT_EQ(g.game_state[gs::arrival_mode], 0);
  EXPECT_EQ(g.game_state[gs::no_encounter_steps], 1);
  EXPECT_EQ(g.game_state[gs::blind_steps], 0);
  EXPECT_EQ(g.party_table[pt::identify_effect], 2005);
  EXPECT_EQ(where().facing, 1);
  run(Place::StepTop);
  EXPECT_EQ(g.cell_code, content::stairs_up);

  // Going back up restores the position saved as previous_position on the way down.
  key('+');
  EXPECT_EQ(stairs_up_event(g), Place::StepTop);
  EXPECT_EQ(g.party_table[pt::current_floor], 1);
  EXPECT_EQ(where(), (Position{1, 13, 17}));
}

TEST_F(StairsTest, NoLeavesThePartyOnTheStairs) {
  arrive(1, 1);
  // Neither this key nor the gap click answers, so the question waits for the final 'n'.
  // backend.done() then shows that every queued input was read.
  key('x');  // not an answer: the question stays
  click(320, 230);  // the gap between the buttons
  key('n');
  EXPECT_EQ(stairs_up_event(g), Place::ExplorationInput);
  EXPECT_EQ(g.party_table[pt::current_floor], 1);
  EXPECT_EQ(where(), (Position{1, 0, 0}));
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(text(32, 8, 14), std::string(14, ' '));  // wiped again
}

TEST_F(StairsTest, QuestionText) {
  arrive(1, 1);
  std::string row8, row10;
  int row8_colour = -1, row10_colour = -1;
  // The question text is captured while input is awaited, because the rows are blanked once an
  // answer arrives.
  backend.on_idle = [&] {
    row8 = text(32, 8, 18);
    row10 = text(34, 10, 12);
    row8_colour = rt.text().cell(32, 8).colour;
    row10_colour = rt.text().cell(34, 10).colour;
  };
  click(260, 230);
  EXPECT_EQ(stairs_down_event(g), Place::StepTop);
  EXPECT_EQ(row8, "下り階段があります");
  EXPECT_EQ(row10, "下りますか ?");
  EXPECT_EQ(row8_colour, 6);
  EXPECT_EQ(row10_colour, 7);
}

TEST_F(StairsTest, FloorsFromAThousandDownLoseTheIdentifyEffect) {
  struct Case {
    int from;
    int mode;
    float identify;
  };
  // The identify effect is lost when the destination floor is 1000 or deeper. Down from 999 and up
  // from 1001 both land on 1000 and clear it; down from 998 and up from 1000 keep it.
  const Case cases[] = {{998, 1, 2005}, {999, 1, 0}, {1001, 2, 0}, {1000, 2, 2005}};
  for (const Case& c : cases) {
    // Going down needs the party on the exit cell (arrival mode 2), going up on the start cell
    // (mode 1).
    arrive(c.from, c.mode == 1 ? 2 : 1);
    g.party_table[pt::identify_effect] = 2005;
    key('Y');
    if (c.mode == 1) {
      ASSERT_EQ(g.cell_code, content::stairs_down) << c.from;
      stairs_down_event(g);
    } else {
      ASSERT_EQ(g.cell_code, content::stairs_up) << c.from;
      stairs_up_event(g);
    }
    EXPECT_EQ(g.party_table[pt::identify_effect], c.identify) << c.from;
  }
}

TEST_F(StairsTest, UpFromFloorOneEndsTheExpeditionInTown) {
  arrive(1, 1);
  g.game_state[gs::blind_steps] = 3;
  const std::size_t before = rt.music().record().size();
  key('5');
  EXPECT_EQ(stairs_up_event(g), Place::Town);
  EXPECT_EQ(g.party_table[pt::current_floor], 0);
  EXPECT_EQ(g.game_state[gs::floor_left], 1);
  EXPECT_EQ(g.game_state[gs::blind_steps], 0);
  EXPECT_EQ(g.party_table[pt::party_size], 2);
  ASSERT_GT(rt.music().record().size(), before);
  // The newest music command must begin with "CLOSE "; rfind at position 0 tests that prefix.
  EXPECT_EQ(rt.music().record().back().rfind("CLOSE ", 0), 0u);
}

TEST_F(StairsTest, BonusLabyrinthExitStartsTheMirrorFight) {
  // Called on the fixture's initial state, with no arrival first.
  EXPECT_EQ(bonus_exit_event(g), Place::StartFight);
  EXPECT_EQ(g.game_state[gs::mirror_fight], 1);
}

}  // namespace
}  // namespace kal::testing
