// The chest's gold: the total, its doublings and cap, the share and the
// small share drawn again, the mirror fight, the cap of a member's gold, the
// message, and the way out of the chest.
#include <string>
#include <vector>

#include "combat/chest.hpp"
#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "rules/chest_gold.hpp"
#include "rules/party_order.hpp"

namespace kal::testing {
namespace {

TEST(ChestGoldRoll, TotalShareAndDraws) {
  struct Case {
    const char* what;
    float floor, level;
    int able;
    bool mirror;
    std::vector<float> draws;
    float total, share;
    std::size_t used;
  };
  const Case cases[] = {
      {"floor 12, L 7, three able", 12, 7, 3, false, {0.5f}, 40, 13, 1},
      {"one doubling: 80 cut to 72", 12, 7, 3, false, {0.95f, 0.5f}, 72, 24, 2},
      {"a draw of 0.9 does not double", 12, 7, 3, false, {0.9f}, 40, 13, 1},
      {"floor 1: never above 61 in all", 1, 100, 1, false, {0.95f, 0.99f, 0.91f, 0.2f}, 61, 61, 4},
      {"one able member takes the whole total", 1, 0, 1, false, {0.3f}, 24, 24, 1},
      {"24 over six: drawn again, 2", 1, 0, 6, false, {0.3f, 0.1f}, 24, 2, 2},
      {"24 over six: drawn again, 5", 1, 0, 6, false, {0.3f, 0.99f}, 24, 5, 2},
      {"share 6 stays", 1, 6, 6, false, {0.3f}, 36, 6, 1},
      {"mirror fight on floor 100: no draw, no cap", 100, 7, 3, true, {}, -1, 3000, 0},
      {"mirror fight on floor 12", 12, 7, 1, true, {}, -1, 360, 0},
  };
  for (const Case& c : cases) {
    Rng rng;
    rng.script(c.draws);
    const ChestGold gold = roll_chest_gold(rng, c.level, c.floor, c.able, c.mirror);
    EXPECT_EQ(gold.total, c.total) << c.what;
    EXPECT_EQ(gold.share, c.share) << c.what;
    EXPECT_EQ(rng.draws(), c.used) << c.what;
  }
}

TEST(ChestGoldRoll, ALongRunOfDoublingsEndsAtTheCap) {
  Rng rng;
  std::vector<float> draws(300, 0.99f);
  draws.push_back(0.5f);
  rng.script(draws);
  const ChestGold gold = roll_chest_gold(rng, 7, 12, 1, false);
  EXPECT_EQ(gold.total, 72);
  EXPECT_EQ(gold.share, 72);
  EXPECT_EQ(rng.draws(), 301u);
}

TEST(ChestGoldRoll, AMembersGoldIsCappedAtThreeTrillion) {
  EXPECT_EQ(add_chest_gold(2999999999990.0, 24), 3000000000000.0);
  EXPECT_EQ(add_chest_gold(2999999999976.0, 24), 3000000000000.0);
  EXPECT_EQ(add_chest_gold(2999999999975.0, 24), 2999999999999.0);
  EXPECT_EQ(add_chest_gold(5e12, 24), 3000000000000.0);
}

struct ChestGoldTest : FightFixture {
  ChestGoldTest() {
    g.game_state[gs::message_wait] = 20;
    backend.on_pause = [this](int) {
      rows9.push_back(text(28, 9, 22));
      rows11.push_back(text(26, 11, 54));
      colours.push_back(rt.text().cell(28, 9).colour);
    };
  }
  double& gold(int s) { return g.character_wide(s, wide::char_gold); }
  std::vector<std::string> commands() { return rt.music().record(); }
  std::vector<std::string> rows9, rows11;
  std::vector<int> colours;
  Fight f;
};

TEST_F(ChestGoldTest, EveryMemberGainsTheShareAndTheChestIsLeft) {
  // Floor 12, L 7, three able in a party of four: 13 each, the paralysed
  // member too; a purse near the cap ends at it.
  party({5, 5, 5, 5});
  status(2) = 101;
  g.party_table[pt::current_floor] = 12;
  f.enemy_group_start_level[0] = 7;
  f.able_member_count = 3;
  gold(3) = 2999999999990.0;
  rt.colour(3);
  for (int row = 0; row <= 23; ++row) rt.print_at(0, row, std::string(80, 'x'));
  rt.fill_box(0, 0, 639, 431, 15, 15);
  const std::size_t before = commands().size();
  script({0.5f});
  chest_gold(g, f);
  EXPECT_EQ(draws(), 1);
  ASSERT_EQ(rows11.size(), 1u);
  EXPECT_EQ(rows9[0], "パーティーのメンバーは");
  const std::string line = "それぞれ  13  の金を手にいれた";
  EXPECT_EQ(rows11[0].substr(0, line.size()), line);
  EXPECT_EQ(gold(0), 13);
  EXPECT_EQ(gold(1), 13);
  EXPECT_EQ(gold(2), 13);
  EXPECT_EQ(gold(3), 3000000000000.0);
  EXPECT_EQ(colours[0], 3);  // no colour of its own: the one last set
  // The gold blanks rows 0..16 up to column 69, leave_chest rows 0..12 from
  // column 4 to 78; a blank at column 10 of each member's panel row, the box
  // cleared, the tune alias closed.
  for (int row = 0; row <= 12; ++row) EXPECT_EQ(text(0, row, 80), std::string(79, ' ') + "x") << row;
  for (int row = 13; row <= 16; ++row) EXPECT_EQ(text(0, row, 71), std::string(70, ' ') + "x") << row;
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(text(9, 17 + p, 3), "x x") << p;
  EXPECT_EQ(text(9, 22, 3), "xxx");
  for (auto [x, y] : {std::pair{232, 97}, {639, 310}, {400, 200}}) EXPECT_EQ(colour_at(x, y), 0) << x << "," << y;
  EXPECT_EQ(colour_at(231, 200), 15);
  EXPECT_EQ(colour_at(400, 311), 15);
  const std::vector<std::string> all = commands();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            std::vector<std::string>{"CLOSE MIDI1"});
}

}  // namespace
}  // namespace kal::testing
