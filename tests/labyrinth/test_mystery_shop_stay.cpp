// The offers of the mystery shop that keep it open: the floor-tier items and
// the recovery of status and spell points.
#include <gtest/gtest.h>

#include <string>

#include "mystery_shop_test_support.hpp"

namespace kal::testing {
namespace {

struct ShopItemsTest : ShopFixture {
  // Roster slot s holds items 1..count, identified, attribute k + 3 below.
  void carry(int s, int count) {
    for (int n = 1; n <= 8; ++n) {
      g.field(s, fld::item_flags(n)) = static_cast<float>(n + 2 + (n <= count ? 100 : 0));
      g.field(s, fld::item_slot(n)) = n <= count ? static_cast<float>(n) : 0.0f;
    }
  }
  bool row_boxed(const ShopShot& s, int k) const { return s.colour_at(82, 56 + 18 * k) == 1; }
};

// Floor 256: rows 521..538. Row 18 ("i") costs 2,860 and fills the last slot;
// then the member can hold no more.
TEST_F(ShopItemsTest, BuyIntoTheFirstFreeSlotUntilFull) {
  carry(0, 7);
  g.field(0, fld::item_flags(8)) = 11005;  // cursed digit of an empty slot stays
  gold(0) = 88660;
  total() = 999999999999000.0;
  key('1');
  key('i');
  key('a');
  key('0');
  then_leave();
  open(2);
  EXPECT_EQ(g.field(0, fld::item_slot(8)), 538);
  EXPECT_EQ(g.field(0, fld::item_flags(8)), 11105);
  EXPECT_EQ(gold(0), 85800);
  EXPECT_EQ(total(), 999999999999999.0);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].at(20, 23, 26), "ALICE はこれ以上持てません");
  EXPECT_EQ(pauses[0].text_colour(20, 23), 3);
  EXPECT_EQ(backend.paused_ticks, 30);
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(waits[1].at(62, 3, 12), "       85800");
  EXPECT_EQ(waits[1].at(8, 12, 1), "A");
  EXPECT_EQ(waits[1].text_colour(8, 12), 7);
  EXPECT_EQ(waits[1].at(20, 22, 28), "ALICE　　　　所持金　 88660 ");
  EXPECT_TRUE(row_boxed(waits[1], 0));
  EXPECT_FALSE(row_boxed(waits[1], 6));  // 286,000
  EXPECT_TRUE(row_boxed(waits[2], 0));  // 85,800 left after the purchase: exactly the price
  EXPECT_EQ(waits[3].at(20, 23, 50), std::string(50, ' '));
}

// The eighth slot holding the identified item 10000 is occupied: refused.
TEST_F(ShopItemsTest, AnIdentifiedItem10000IsNoFreeSlot) {
  carry(0, 7);
  g.field(0, fld::item_slot(8)) = 10000;
  g.field(0, fld::item_flags(8)) = 110;
  gold(0) = 1e6;
  key('1');
  key('9');
  key('0');
  then_leave();
  open(2);
  EXPECT_EQ(g.field(0, fld::item_slot(8)), 10000);
  EXPECT_EQ(gold(0), 1e6);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].at(20, 23, 26), "ALICE はこれ以上持てません");
}

// Clicks: the "0" left of the leave button, "J" and a row without the gold
// refuse or do nothing; the gathering keeps its button and prints nothing in
// the list's gold column; a click on row 1 buys.
TEST_F(ShopItemsTest, ClicksKeysAndGathering) {
  add_member(g, 2);
  gold(0) = 1000;
  gold(1) = 50000;
  gold(2) = 40000;
  key('1');
  click(410, 20);
  key('J');
  click(100, 60);  // row 1 without the gold
  click(600, 20);  // gather
  click(620, 54);  // row 1, at its corner
  click(450, 20);  // leave
  then_leave();
  open(2);
  EXPECT_EQ(g.field(0, fld::item_slot(1)), 521);
  EXPECT_EQ(g.field(0, fld::item_flags(1)), 100);
  EXPECT_EQ(gold(0), 91000 - 85800);
  EXPECT_EQ(gold(1), 0);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].at(20, 23, 28), "ALICE の所持金では買えません");
  ASSERT_EQ(waits.size(), 8u);
  EXPECT_TRUE(waits[5].colour_at(532, 10) == 1);  // the gather button stays
  EXPECT_TRUE(row_boxed(waits[5], 0));
  EXPECT_EQ(waits[5].at(62, 20, 12), "        2860");  // no gold printed over the list
  EXPECT_EQ(waits[5].at(20, 22, 28), "ALICE　　　　所持金　 91000 ");
  EXPECT_TRUE(waits[7].at_top());
  EXPECT_EQ(waits[7].at(65, 18, 14), "          5200");
}

TEST_F(ShopItemsTest, PartyOfOneHasNoGatherButton) {
  g.party_table[pt::party_size] = 1;
  key('1');
  click(600, 20);
  key('0');
  then_leave();
  open(2);
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_EQ(waits[1].colour_at(532, 10), 0);
  EXPECT_TRUE(waits[3].at_top());
}

struct RecoveryTest : ShopFixture {};

TEST_F(RecoveryTest, StatusRecoveryPaysAndReturnsToTheTop) {
  status(0) = 1101;
  gold(0) = 9000;
  key('1');
  key('1');
  key('Y');
  then_leave();
  open(5);
  EXPECT_EQ(status(0), 1);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(total(), 9000);
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_TRUE(waits[2].yes_boxed());
  EXPECT_TRUE(waits[3].at_top());
}

// Asleep only costs nothing; a normal member's status entry does nothing.
TEST_F(RecoveryTest, SleepIsFreeAndANormalMemberIsRefused) {
  status(0) = 11;
  gold(0) = 0;
  key('1');
  key('1');
  key('5');
  key('1');
  key('1');  // normal now: nothing
  key('0');
  then_leave();
  open(5);
  EXPECT_EQ(status(0), 1);
  EXPECT_EQ(total(), 0);
  ASSERT_EQ(waits.size(), 7u);
  EXPECT_FALSE(waits[4].at_top());
  EXPECT_TRUE(waits[6].at_top());
}

// A party of one: "戻る" has no button but its zone answers; the
// confirmation's gather zone is NO, back to the menu.
TEST_F(RecoveryTest, PartyOfOneBackZones) {
  g.party_table[pt::party_size] = 1;
  status(0) = 10000;
  gold(0) = 11999;
  key('1');
  click(210, 230);  // status recovery
  click(210, 230);  // YES with too little gold: nothing
  click(400, 230);  // NO
  click(400, 230);  // back to the top
  then_leave();
  open(5);
  EXPECT_EQ(status(0), 10000);
  EXPECT_EQ(gold(0), 11999);
  ASSERT_EQ(waits.size(), 6u);
  EXPECT_FALSE(waits[2].yes_boxed());
  EXPECT_FALSE(waits[4].at_top());
  EXPECT_TRUE(waits[5].at_top());
}

// Five points missing at level 3 with 7,000 gold: two are offered; typing 2
// takes 6,000. A fraction and a number too large for a double are refused.
TEST_F(RecoveryTest, SpellPointsBoughtAtTheLevelMenu) {
  g.field(0, fld::max_spell_points(0, 1)) = 4;
  g.field(0, fld::spell_points(0, 1)) = 4;
  g.field(0, fld::max_spell_points(0, 3)) = 6;
  g.field(0, fld::spell_points(0, 3)) = 1;
  gold(0) = 7000;
  total() = 5;
  key('1');
  key('2');    // spell points: the table, then the school menu
  key('2');    // magic: not usable, nothing
  key('1');    // holy
  key('3');    // level 3
  line("1.5");
  line("1E999");
  line("2");
  key('0');    // back from the level menu: the table again, the school menu
  key('0');    // back to the top
  then_leave();
  open(5);
  EXPECT_EQ(g.field(0, fld::spell_points(0, 3)), 3);
  EXPECT_EQ(gold(0), 1000);
  EXPECT_EQ(total(), 6005);
  ASSERT_GE(waits.size(), 4u);
  EXPECT_EQ(waits[2].at(0, 15, 15), "   4    0    1 ");
  EXPECT_EQ(waits[2].at(0, 17, 15), "   4    0    6 ");
  EXPECT_EQ(waits[2].at(3, 16, 1), "/");
  const ShopShot& last = waits.back();
  EXPECT_TRUE(last.at_top());
  EXPECT_EQ(last.at(0, 15, 15), std::string(15, ' '));
}

// The school and level menus answer by their zones, boxed or not: the upper
// row of level columns up to y 217, the lower from 218; the gathering of the
// level menu brings BORIS's gold over.
TEST_F(RecoveryTest, SchoolAndLevelZones) {
  for (int level : {1, 6}) g.field(0, fld::max_spell_points(0, level)) = 3;
  gold(0) = 1000;
  gold(1) = 9000;
  key('1');
  key('2');
  click(209, 230);  // left of the holy zone: nothing
  click(274, 248);  // holy
  click(243, 217);  // level 1
  line("1");
  click(244, 200);  // between the columns: nothing
  click(245, 218);  // level 6: 6,000 a point, more than ALICE holds
  click(439, 248);  // gather
  click(245, 218);
  line("1");
  click(439, 186);  // back to the table and the school menu
  click(350, 210);  // back to the top
  then_leave();
  open(5);
  EXPECT_EQ(g.field(0, fld::spell_points(0, 1)), 1);
  EXPECT_EQ(g.field(0, fld::spell_points(0, 6)), 1);
  EXPECT_EQ(gold(0), 3000);
  EXPECT_EQ(gold(1), 0);
  EXPECT_EQ(total(), 7000);
  EXPECT_TRUE(waits.back().at_top());
}

TEST_F(RecoveryTest, NothingMissingShowsTheTableAndTheMenuAgain) {
  g.field(0, fld::max_spell_points(1, 1)) = 2;
  g.field(0, fld::spell_points(1, 1)) = 2;
  key('1');
  key('2');
  key('0');
  then_leave();
  open(5);
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_EQ(waits[2].at(40, 15, 5), std::string(5, ' '));
  EXPECT_TRUE(waits[3].at_top());
}

}  // namespace
}  // namespace kal::testing
