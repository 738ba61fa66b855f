// Dizziness: the cell and the turns it gives afterwards.
#include "cell_event_test_support.hpp"

namespace kal::testing {
namespace {

TEST(Dizziness, TheCellMakesThePartyDizzyAgainAndAgain) {
  for (float before : {0.0f, 1.0f}) {
    CellEventFixture f;
    f.member(0, 1);
    f.cell(content::dizziness);
    f.g.game_state[gs::dizzy] = before;
    f.g.rng.script({});
    std::string line;
    int line_colour = -1, box = -1;
    f.look_at(5, [&] {
      line = f.text(30, 9, 20);
      line_colour = f.colour(30, 9);
      box = f.pixel_colour(200, 135);
    });
    f.keys(1);
    EXPECT_EQ(dizziness_event(f.g).next, CellNext::ExplorationInput);
    EXPECT_EQ(f.g.game_state[gs::dizzy], 1);
    EXPECT_EQ(line, "めまいがするようだ !");
    EXPECT_EQ(line_colour, 4);
    EXPECT_EQ(box, 13);
    EXPECT_TRUE(f.row_blank(9, 19, 68));
  }
}

TEST(DizzyTurn, OneOrThreeDraws) {
  struct Case {
    std::vector<float> draws;
    float position_after, dizzy_after;
  } cases[] = {
      {{0.3f}, 10512, 1},               // no turn: one draw
      {{0.25f, 0.5f, 0.9f}, 20512, 1},  // a turn south, still dizzy
      {{0.1f, 0.3f, 0.04f}, 10512, 0},  // the old facing drawn, the dizziness ends
      {{0.0f, 0.99f, 0.05f}, 30512, 1}, // 0.05 * 20 is not below 1
  };
  for (const Case& c : cases) {
    CellEventFixture f;
    f.g.party_table[pt::party_position] = 10512;
    f.g.game_state[gs::dizzy] = 1;
    f.g.rng.script(c.draws);
    dizzy_turn(f.g);
    EXPECT_TRUE(f.g.rng.script_done()) << c.draws.size();
    EXPECT_EQ(f.g.party_table[pt::party_position], c.position_after) << c.draws.size();
    EXPECT_EQ(f.g.game_state[gs::dizzy], c.dizzy_after) << c.draws.size();
  }
}

}  // namespace
}  // namespace kal::testing
