// The round frame: the identification draws of a round's start, the group
// list, the party's cell, the initiative draws and the countdown's swamp
// penalty and display.
#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "floor/floor_encoding.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct RoundFrameTest : FightFixture {
  RoundFrameTest() {
    for (int slot = 0; slot < 4; ++slot) {
      g.enemy_group_source[slot] = -1;
      g.enemy_group_count[slot] = 0;
    }
    group(0, 7, 5);
    g.enemy_group_names(0, 0) = "ORC";
    g.enemy_group_names(0, 1) = "MAN";
  }
  void group(int slot, float source, float count) {
    g.enemy_group_source[slot] = source;
    g.enemy_group_count[slot] = count;
    g.enemy_group_unidentified[slot] = 1;
    for (int m = 0; m < 9; ++m) g.enemy_monster_state(slot, m, ems::monster_condition) = 0;
  }
  Fight f;
};

TEST_F(RoundFrameTest, GroupListShowsNameAndAbleCount) {
  g.enemy_monster_state(0, 1, ems::monster_condition) = 1;
  g.enemy_monster_state(0, 4, ems::monster_condition) = 2;
  group(1, -1, 3);  // no group: the row stays blank
  group(2, 4, 0);   // no monsters
  g.rt.print_at(0, 2, "LEFT OVER");
  script(std::vector<float>(30, 0.5f));
  combat_round_display(g, f);
  EXPECT_EQ(text(14, 1, 5), "MAN ?");
  EXPECT_EQ(text(54, 1, 18), " 5  (行動可能  3 )");
  EXPECT_EQ(text(0, 2, 80), std::string(80, ' '));
  EXPECT_EQ(text(0, 3, 80), std::string(80, ' '));
  g.enemy_group_unidentified[0] = 0;
  combat_round_display(g, f);
  EXPECT_EQ(text(14, 1, 6), "ORC   ");
}

TEST_F(RoundFrameTest, IdentificationDrawsOncePerSlot) {
  struct Case {
    const char* what;
    float knowledge;
    float draw;
    float unidentified;
  };
  const Case cases[] = {
      {"knowledge 0 never", 0, 0.0f, 1},
      {"knowledge 50 always", 50, 0.99f, 0},
      {"knowledge 10: RND x 100 < 20", 10, 0.19f, 0},
      {"knowledge 10: 20 fails", 10, 0.2f, 1},
  };
  for (const Case& c : cases) {
    f = Fight{};
    f.party_best_knowledge = c.knowledge;
    f.group_starting_slot = {2, 0, 1, 3};
    g.enemy_group_unidentified[0] = 1;
    script({c.draw, c.draw, c.draw, c.draw});
    combat_round_start(g, f);
    EXPECT_EQ(draws(), 4) << c.what;  // empty slots draw too
    EXPECT_EQ(g.enemy_group_unidentified[0], c.unidentified) << c.what;
    EXPECT_EQ(f.starting_group_identified[2], 1 - c.unidentified) << c.what;
  }
}

TEST_F(RoundFrameTest, InitiativeSwampDrawComesFirst) {
  party({5, 5});
  record(1, mr::current_attribute(4)) = 10;
  record(2, mr::current_attribute(4)) = 3;
  g.enemy_monster_agility(0, 0) = 7;
  group(0, 7, 1);
  // Plain cell: one draw per member, one per monster.
  script({0.5f, 0.99f, 0.0f});
  combat_round_display(g, f);
  EXPECT_EQ(draws(), 3);
  EXPECT_EQ(g.initiative_table(0, 0), 23);
  EXPECT_EQ(g.initiative_table(0, 1), 11);
  EXPECT_EQ(g.initiative_table(1, 0), 14);
  EXPECT_EQ(f.on_swamp, 0);
  // Swamp: the penalty draw before each member's initiative draw.
  g.floor_map(10, 10, layer::content) = content::swamp;
  script({0.99f, 0.5f, 0.0f, 0.0f, 0.0f});
  combat_round_display(g, f);
  EXPECT_EQ(draws(), 5);
  EXPECT_EQ(f.on_swamp, 1);
  EXPECT_EQ(g.initiative_table(0, 0), 20);  // 20 + 3 - 3
  EXPECT_EQ(g.initiative_table(0, 1), 6);
}

TEST_F(RoundFrameTest, BonusLabyrinthCellDecides) {
  // party_position holds the way back on another floor; the fight stands on
  // the bonus floor's cell.
  g.game_state[gs::bonus_labyrinth_floor] = 1;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({0, 3, 4});
  g.floor_map(3, 4, layer::content) = content::swamp;
  g.floor_map(5, 6, layer::content) = content::nullification;
  script(std::vector<float>(20, 0.5f));
  combat_round_display(g, f);
  EXPECT_EQ(f.party_x, 3);
  EXPECT_EQ(f.party_y, 4);
  EXPECT_EQ(f.on_swamp, 1);
  EXPECT_FALSE(on_nullification_cell(g, f));
  f.party_x = 5;
  f.party_y = 6;
  EXPECT_TRUE(on_nullification_cell(g, f));
}

TEST_F(RoundFrameTest, SwampCostsFightersAndItemUsersInitiative) {
  party({5, 5, 5});
  f.on_swamp = 1;
  group(0, 7, 0);
  record(1, mr::combat_command) = 1;   // fight: 3 + INT(RND x 3)
  record(2, mr::combat_command) = 2;   // spell: no draw
  record(3, mr::combat_command) = 34;  // an item use: 3 + INT(RND x 3)
  for (int i = 0; i < 3; ++i) g.initiative_table(0, i) = 0;
  script({0.99f, 0.0f});
  action_loop(g, f);
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(g.initiative_table(0, 0), -5);
  EXPECT_EQ(g.initiative_table(0, 1), 0);
  EXPECT_EQ(g.initiative_table(0, 2), -3);
  // The countdown's last number.
  EXPECT_EQ(text(60, 6, 3), " 0 ");
}

}  // namespace
}  // namespace kal::testing
