// The shop's entry and member menu: the frame and chooser, the greying of the
// five services, the click rectangles, leaving, and the tune commands.
#include <string>
#include <vector>

#include "shop_test_support.hpp"
#include "town/shop/shop.hpp"

namespace kal::testing {
namespace {

// Fixture over the shared shop state g. Each case starts with gs::music_off at 0, so the music log
// records the tune commands that the chooser and the menu send; only the last case switches it to
// 1.
struct ShopMenuTest : ::testing::Test, ShopFixture {
  ShopMenuTest() { g.game_state[gs::music_off] = 0; }
  // Cuts the party to its first member by setting the size to 1 and zeroing member slots 2 to 6.
  // With one member the shop skips the chooser and opens that member's menu at once.
  void party_of_one() {
    g.party_table[pt::party_size] = 1;
    for (int p = 2; p <= 6; ++p) g.party_table[pt::party_members(p)] = 0;
  }
};

// The command the shop sends first whenever it starts its tune. It appears once for each drawing
// of the chooser in the expected music logs.
const std::string shop_open = "OPEN SEQUENCER!C:\\RPGBGM\\1-SHOP.MID ALIAS MIDI1";

// The five service boxes share y 389 to 430 and span x 22–120, 150–248, 278–376, 406–504 and
// 534–632, edges included. The fifth box, leave, answers 0, and any point outside, such as x 121
// or y 431, answers -1.
TEST(ShopMenuInput, ClicksAreInclusiveButTheBottomRowAndTheGapsHitNothing) {
  struct Case {
    int x, y, choice;
  } cases[] = {
      {22, 389, 1},   {120, 430, 1},  {121, 400, -1}, {149, 400, -1}, {150, 389, 2},  {248, 430, 2},
      {278, 400, 3},  {376, 400, 3},  {406, 400, 4},  {504, 400, 4},  {505, 400, -1}, {534, 389, 0},
      {632, 430, 0},  {633, 400, -1}, {21, 400, -1},  {60, 388, -1},  {60, 431, -1},  {560, 431, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(shop_menu_click(c.x, c.y), c.choice) << c.x << "," << c.y;
}

// Across the cases, buy needs at least 1 gold and fewer than eight filled slots: 0.5 greys it and
// 1 opens it. Sell needs an unequipped item and identify an unidentified one. An item numbered 0
// still fills a slot and counts as sellable.
TEST_F(ShopMenuTest, GreyingFollowsTheCountsAndTheGold) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> slots;  // item, flags
    double gold;
    bool buy, sell, identify;
  } cases[] = {
      {"nothing carried", {}, 10, true, false, false},
      {"gold below 1", {{1, identified}}, 0.5, false, true, false},
      {"gold exactly 1", {{1, identified}}, 1, true, true, false},
      {"seven items", std::vector<std::pair<float, float>>(7, {1, identified}), 10, true, true, false},
      {"eight with a broken one", {{1, identified}, {1, identified}, {1, identified}, {1, identified},
                                  {1, identified}, {1, identified}, {1, identified}, {0, identified}},
       10, false, true, false},
      {"all equipped", {{1, identified + equipped}, {2, identified + equipped}}, 10, true, false, false},
      {"a lone broken item", {{0, identified}}, 10, true, true, false},
      {"unidentified and equipped", {{1, equipped}}, 10, true, false, true},
  };
  for (const Case& c : cases) {
    // Empties all eight slots before each case so that items from the previous case cannot leak
    // in.
    for (int n = 1; n <= 8; ++n) item(1, n, 0, 0);
    for (std::size_t n = 0; n < c.slots.size(); ++n)
      item(1, static_cast<int>(n) + 1, c.slots[n].first, c.slots[n].second);
    gold(1, c.gold);
    // The counts are taken once and passed to each of the four checks.
    const ShopCounts counts = shop_counts(g, 1);
    EXPECT_EQ(shop_choice_open(g, 1, counts, 1), c.buy) << c.what;
    EXPECT_EQ(shop_choice_open(g, 1, counts, 2), c.sell) << c.what;
    // Gather stays open for member 1 in every case, whatever the items or gold.
    EXPECT_EQ(shop_choice_open(g, 1, counts, 3), true) << c.what;
    EXPECT_EQ(shop_choice_open(g, 1, counts, 4), c.identify) << c.what;
  }
  // With the party cut to one, gather is greyed for member 0.
  g.party_table[pt::party_size] = 1;
  EXPECT_FALSE(shop_choice_open(g, 0, shop_counts(g, 0), 3));
}

TEST_F(ShopMenuTest, TheChooserStandsOnTheGreenFrameAndItsZeroLeavesWithTheTuneClosed) {
  look_before_next([&] {
    // The chooser shows a green frame at (5,5) with black inside at (30,30).
    EXPECT_EQ(px(5, 5), Rgb{0x008000});
    EXPECT_EQ(px(30, 30), Rgb{0});
    EXPECT_EQ(text(34, 2, 9), "FACILITY2");
    EXPECT_EQ(colour(34, 2), 6);
    EXPECT_EQ(text(31, 5, 16), u8(SJ("誰が入りますか ?")));
    EXPECT_EQ(colour(31, 5), 7);
  });
  // '0' at the chooser leaves the shop without opening any member's menu.
  key('0');
  EXPECT_EQ(shop_screen(g), Place::Town);
  // There is one OPEN and PLAY for the single drawing of the chooser, and a CLOSE because the shop
  // is left from the chooser.
  EXPECT_EQ(music_log(), (std::vector<std::string>{shop_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST_F(ShopMenuTest, TheMemberMenuListsTheItemsAndGreysWhatCannotBeDone) {
  // Slot 1 holds an equipped LANCE, slot 2 an unidentified ROBE and slot 3 a broken item, with 0.5
  // gold. So buy is greyed while sell and identify are open.
  item(1, 1, 7, identified + equipped);
  item(1, 2, 9, 0);
  item(1, 3, 0, identified);
  gold(1, 0.5);
  key('2');  // BERT
  look_before_next([&] {
    EXPECT_EQ(row_text(1), row_of({{28, SJ("所持アイテム")}}));
    // The equipped item is marked with '*', the unidentified one gets a trailing '?', and item 0
    // is named BROKEN ITEM.
    EXPECT_EQ(row_text(3), row_of({{18, " 1 *LANCE"}}));
    EXPECT_EQ(row_text(5), row_of({{18, " 2  ROBE ?"}}));
    EXPECT_EQ(row_text(7), row_of({{18, " 3  BROKEN ITEM"}}));
    EXPECT_EQ(colour(22, 3), 6);
    // Gold below 1 prints without its leading zero, as " .5 ".
    EXPECT_EQ(row_text(20), row_of({{15, SJ("BERT は何をしますか ?")}, {55, SJ("所持金  ") + " .5 "}}));
    EXPECT_EQ(colour(15, 20), 7);
    EXPECT_EQ(colour(55, 20), 6);
    // One pixel in from each box's corner, palette 0 means greyed and palette 1 means open.
    EXPECT_EQ(px(23, 390), kPalette[0]) << "buy greyed";
    EXPECT_TRUE(any_pixel(8, 401, 100, 417, 5));
    EXPECT_EQ(px(151, 390), kPalette[1]) << "sell open: the broken item";
    EXPECT_EQ(px(279, 390), kPalette[1]) << "gather open";
    EXPECT_EQ(px(407, 390), kPalette[1]) << "identify open";
    EXPECT_EQ(px(535, 390), kPalette[1]);
    // This is the leave box's outline corner, drawn in palette 15.
    EXPECT_EQ(px(534, 389), kPalette[15]);
  });
  key('1');  // greyed: nothing
  // A click inside the greyed buy box is ignored, just as the key was.
  click(60, 400);
  // '5' and 'x' name no service and are ignored.
  key('5');
  key('x');
  key('3');  // gather: 0.5 stays with BERT, the others have none
  look_before_next([&] {
    EXPECT_EQ(px(23, 390), kPalette[0]) << "still greyed at 0.5";
    EXPECT_EQ(text(18, 3, 9), " 1 *LANCE") << "redrawn in place";
  });
  key('0');  // back to the chooser, tune not closed
  look_before_next([&] { EXPECT_EQ(text(31, 5, 16), u8(SJ("誰が入りますか ?"))); });
  // The second '0' leaves from the chooser and closes the tune.
  key('0');
  EXPECT_EQ(shop_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  // Going back to the chooser draws it again and restarts the tune. That gives two OPEN and PLAY
  // pairs before the single CLOSE.
  EXPECT_EQ(music_log(), (std::vector<std::string>{shop_open, "PLAY MIDI1", shop_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST_F(ShopMenuTest, APartyOfOneGoesStraightInAndLeavesForTheTown) {
  party_of_one();
  gold(0, 100);
  // With one member the menu opens for ANNA at once. Row 1 has no chooser header, and 100 gold
  // opens buy.
  look_before_next([&] {
    EXPECT_EQ(row_text(1), row_of({}));
    EXPECT_EQ(row_text(20), row_of({{15, SJ("ANNA は何をしますか ?")}, {55, SJ("所持金  ") + " 100 "}}));
    EXPECT_EQ(px(23, 390), kPalette[1]) << "buy open";
    EXPECT_EQ(px(279, 390), kPalette[0]) << "gather greyed";
    EXPECT_EQ(px(151, 390), kPalette[0]) << "nothing to sell";
  });
  // Key '3' and a click inside the gather box both do nothing while gather is greyed.
  key('3');
  click(300, 410);
  click(600, 431);  // y 431: nothing
  click(22, 389);   // buy
  key('0');         // out of the buy list
  // Leaving the only member's menu returns straight to the town, with no chooser in between.
  click(632, 430);  // leave
  EXPECT_EQ(shop_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  // Coming back from the buy list redraws the menu without sending the tune again, so the log
  // holds a single OPEN and PLAY.
  EXPECT_EQ(music_log(), (std::vector<std::string>{shop_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST_F(ShopMenuTest, GatheringRedrawsTheMenuInPlaceWithTheNewGold) {
  // Gathering on ANNA adds member 1's 3 and member 2's 4 to her 0.5. That makes 0.5 + 3 + 4 = 7.5,
  // which opens buy.
  gold(0, 0.5);
  gold(1, 3);
  gold(2, 4);
  key('1');  // ANNA
  key('3');
  look_before_next([&] {
    EXPECT_EQ(row_text(20), row_of({{15, SJ("ANNA は何をしますか ?")}, {55, SJ("所持金  ") + " 7.5 "}}));
    EXPECT_EQ(px(23, 390), kPalette[1]) << "buy open now";
  });
  key('0');
  key('0');
  // The tune is switched off before the shop runs, so this case runs with music_off at 1.
  g.game_state[gs::music_off] = 1;
  EXPECT_EQ(shop_screen(g), Place::Town);
  // The gathered gold stays with ANNA after leaving, and member 1 is left with 0.
  EXPECT_EQ(gold(0), 7.5);
  EXPECT_EQ(gold(1), 0);
}

}  // namespace
}  // namespace kal::testing
