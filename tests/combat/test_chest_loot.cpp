// The loot of an opened chest: the announcement and where it stands, the
// item stored unidentified in the first able member's first free slot, the
// members and slots passed over, an item with no room, three items on a deep
// floor and the mirror fight's one item; the gold follows every time.
#include <string>
#include <vector>

#include "combat/chest.hpp"
#include "fight_test_support.hpp"
#include "state/item_words.hpp"

namespace kal::testing {
namespace {

struct ChestLootTest : FightFixture {
  ChestLootTest() {
    fill_item_words(g);
    g.game_state[gs::message_wait] = 20;
    backend.on_pause = [this](int) {
      shots.push_back({text(28, 9, 20), text(26, 11, 30), text(0, 7, 80), rt.text().cell(28, 9).colour});
    };
    g.party_table[pt::current_floor] = 12;
    f.enemy_group_start_level[0] = 7;
  }
  // Roster slots 0.. in marching order with the given statuses.
  void members(const std::vector<float>& statuses) {
    party({});
    int s = 0;
    for (float st : statuses) join(s++, 5, 0, st);
    f.able_member_count = 0;
    for (float st : statuses) f.able_member_count += can_act(st) ? 1 : 0;
  }
  float& item(int s, int k) { return g.field(s, fld::item_slot(k)); }
  float& flags(int s, int k) { return g.field(s, fld::item_flags(k)); }
  void fill_slots(int s) {
    for (int k = 1; k <= 8; ++k) item(s, k) = 40 + k;
  }
  double gold(int s) { return g.character_wide(s, wide::char_gold); }

  struct Shot {
    std::string row9, row11, row7;
    int colour9;
  };
  std::vector<Shot> shots;
  Fight f;
};

// One item of value 13 on floor 12, W = 7; the second draw fails; the gold
// draw gives 13 each to three able members.
const std::vector<float> one_lance = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f};

TEST_F(ChestLootTest, TheItemIsAnnouncedAndStoredUnidentified) {
  members({1, 1, 1, 101});
  item(0, 1) = 33;
  flags(0, 1) = 1115;
  flags(0, 2) = 16;
  rt.colour(7);
  for (int row = 0; row <= 16; ++row) rt.print_at(0, row, std::string(80, 'x'));
  script(one_lance);
  chest_opened(g, f);
  EXPECT_EQ(draws(), 8);
  ASSERT_EQ(shots.size(), 2u);  // the item, then the gold
  EXPECT_EQ(shots[0].row9, "M0は" + std::string(16, ' '));
  EXPECT_EQ(shots[0].row11, "LANCE ? を手にいれた" + std::string(10, ' '));
  EXPECT_EQ(shots[0].colour9, 7);  // no colour of its own
  // Rows 6..14 blanked from column 9, 60 columns.
  EXPECT_EQ(shots[0].row7, std::string(9, 'x') + std::string(60, ' ') + std::string(11, 'x'));
  EXPECT_TRUE(shots[1].row11.starts_with("それぞれ  13  の金を手にいれた")) << shots[1].row11;
  // Slot 2 receives the plain number; the flags field keeps only the
  // attribute. Slot 1 is untouched.
  EXPECT_EQ(item(0, 2), 7);
  EXPECT_EQ(flags(0, 2), 16);
  EXPECT_EQ(item(0, 1), 33);
  EXPECT_EQ(flags(0, 1), 1115);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(gold(s), 13) << s;
}

TEST_F(ChestLootTest, TheFirstAbleMemberWithAFreeUnflaggedSlot) {
  struct Case {
    const char* what;
    std::vector<float> statuses;
    int full_slots_of_first;  // member 1's slots 1..n hold items
    int flagged_slot;         // member 1's empty slot with flags (0 none)
    int slot, k;              // where the item lands
  };
  const Case cases[] = {
      {"paralysed first member passed over", {101, 1}, 0, 0, 1, 1},
      {"dead first member passed over", {20000, 1001}, 0, 0, 1, 1},
      {"a poisoned member who can act receives", {1001, 1}, 0, 0, 0, 1},
      {"a broken item slot is never filled", {1, 1}, 2, 3, 0, 4},
      {"a full first member: the next one", {1, 1}, 8, 0, 1, 1},
  };
  for (const Case& c : cases) {
    members(c.statuses);
    for (int s = 0; s < 2; ++s)
      for (int k = 1; k <= 8; ++k) {
        item(s, k) = 0;
        flags(s, k) = 10;
      }
    for (int k = 1; k <= c.full_slots_of_first; ++k) item(0, k) = 40 + k;
    if (c.flagged_slot > 0) flags(0, c.flagged_slot) = 110;
    script(one_lance);
    chest_opened(g, f);
    EXPECT_EQ(draws(), 8) << c.what;
    EXPECT_EQ(item(c.slot, c.k), 7) << c.what;
    EXPECT_EQ(flags(c.slot, c.k), 10) << c.what;
    if (c.flagged_slot > 0) {
      EXPECT_EQ(item(0, c.flagged_slot), 0) << c.what;
      EXPECT_EQ(flags(0, c.flagged_slot), 110) << c.what;
    }
  }
}

TEST_F(ChestLootTest, NoRoomLosesTheItemAndEveryLaterDraw) {
  // Floor 100 could give three items; the only able member is full, the
  // stoned one has room. One draw, the value, W, then the gold at once.
  g.party_table[pt::current_floor] = 100;
  members({1, 10000});
  fill_slots(0);
  script({0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  chest_opened(g, f);
  EXPECT_EQ(draws(), 7);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].row11.starts_with("それぞれ  58  の金を手にいれた")) << shots[0].row11;
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(item(0, k), 40 + k);
    EXPECT_EQ(item(1, k), 0);
  }
}

TEST_F(ChestLootTest, ThreeItemsOnADeepFloorAndOneInTheMirrorFight) {
  // Floor 100, L 7: V = 18 each time; W 10, 5 (allowed from floor 6), 14.
  g.party_table[pt::current_floor] = 100;
  members({1});
  script({0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,   //
          0.1f, 0.5f, 0.5f, 0.5f, 0.25f, 0.5f,  //
          0.1f, 0.5f, 0.5f, 0.5f, 0.75f, 0.5f,  //
          0.5f});
  chest_opened(g, f);
  EXPECT_EQ(draws(), 19);
  EXPECT_EQ(shots.size(), 4u);
  EXPECT_EQ(item(0, 1), 10);
  EXPECT_EQ(item(0, 2), 5);
  EXPECT_EQ(item(0, 3), 14);
  EXPECT_EQ(item(0, 4), 0);
  EXPECT_EQ(gold(0), 58);

  // The mirror fight on floor 1000: no chance roll, one item in 255..299,
  // and floor x 30 gold each without a draw.
  shots.clear();
  g.party_table[pt::current_floor] = 1000;
  g.game_state[gs::mirror_fight] = 1;
  members({1, 20000});
  for (int k = 1; k <= 3; ++k) item(0, k) = 0;
  g.character_wide(0, wide::char_gold) = 0;
  script({0.5f, 0.875f});
  chest_opened(g, f);
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(item(0, 1), 262);
  EXPECT_EQ(item(0, 2), 0);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(gold(0), 30000);
  EXPECT_EQ(gold(1), 30000);
}

}  // namespace
}  // namespace kal::testing
