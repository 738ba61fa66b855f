// The item list of the town's item services, and the shop's selling,
// gathering of gold and identification.
#include <string>
#include <vector>

#include "game/message_pause.hpp"
#include "shop_test_support.hpp"
#include "town/item_list.hpp"
#include "town/shop/shop_services.hpp"

namespace kal::testing {
namespace {

// Every case works on member 0, ANNA, as the shopper.
struct ShopSellTest : ::testing::Test, ShopFixture {
  ShopSellTest() { shopper(0); }
  // ANNA: an equipped LANCE, an unidentified ROBE, a broken item, a scroll.
  void mixed_items() {
    item(0, 1, 7, identified + equipped);
    item(0, 2, 9, 0);
    item(0, 3, 0, identified);
    item(0, 4, 238, identified);
  }
};

// In sell mode the routine returns 4, one per filled slot. Rows that cannot be sold because they
// are equipped or unidentified are drawn in colour 2 with no button. The broken item keeps a
// colour-6 name and a button but shows no price.
TEST_F(ShopSellTest, TheSellListMarksWhatCannotBeSoldInRedWithoutAButton) {
  mixed_items();
  gold(0, 1234);
  EXPECT_EQ(item_list_routine(g, item_list_mode::sell), 4);
  EXPECT_EQ(row_text(3), row_of({{18, SJ("No    名称 　        　　　　　　                 価格")}}));
  EXPECT_EQ(text(68, 3, 4), u8(SJ("価格")));
  EXPECT_EQ(colour(18, 3), 7);
  // Item rows go on every second text line from row 5, below the header on row 3.
  EXPECT_EQ(row_text(5), row_of({{18, " 1 *LANCE"}, {64, "         50"}}));
  EXPECT_EQ(row_text(7), row_of({{18, " 2  ROBE ?"}, {64, "         10"}}));
  EXPECT_EQ(row_text(9), row_of({{18, " 3  BROKEN ITEM"}}));
  EXPECT_EQ(row_text(11), row_of({{18, " 4  SCROLL of "}, {64, "         55"}}));
  EXPECT_EQ(colour(22, 5), 2);
  EXPECT_EQ(colour(74, 5), 6) << "the price in colour 6 on a red row";
  EXPECT_EQ(colour(22, 7), 2);
  EXPECT_EQ(colour(22, 9), 6);
  // Row 1 is the equipped LANCE, so its button area stays palette 0.
  EXPECT_EQ(px(163, 86), kPalette[0]) << "no button on row 1";
  EXPECT_EQ(px(162, 157), kPalette[15]) << "row 3 outline";
  EXPECT_EQ(px(163, 158), kPalette[1]);
  EXPECT_EQ(px(500, 221), kPalette[15]) << "row 4 outline";
  EXPECT_EQ(row_text(22), row_of({{49, SJ("所持金    ") + " 1234 "}}));
  EXPECT_EQ(colour(49, 22), 7);

  // Row n spans x 162 to 500 and y 85 + 36(n-1) to 113 + 36(n-1), edges included. So row 1 is
  // 85–113, y 114 falls in the gap, and row 2 starts at 121. At y 229, where a fifth row would
  // begin, a list of four returns 0.
  EXPECT_EQ(item_list_click_row(162, 85, 4), 1);
  EXPECT_EQ(item_list_click_row(500, 113, 4), 1);
  EXPECT_EQ(item_list_click_row(300, 114, 4), 0);
  EXPECT_EQ(item_list_click_row(300, 121, 4), 2);
  EXPECT_EQ(item_list_click_row(161, 100, 4), 0);
  EXPECT_EQ(item_list_click_row(501, 100, 4), 0);
  EXPECT_EQ(item_list_click_row(300, 229, 4), 0) << "beyond the list";
}

TEST_F(ShopSellTest, TheShowOnlyAndIdentifyModesListFromTheirOwnRows) {
  mixed_items();
  // In show_only mode the items start on row 3, with no header, no gold line and no buttons.
  EXPECT_EQ(item_list_routine(g, item_list_mode::show_only), 4);
  EXPECT_EQ(row_text(3), row_of({{18, " 1 *LANCE"}}));
  EXPECT_EQ(row_text(9), row_of({{18, " 4  SCROLL of "}}));
  EXPECT_EQ(row_text(22), row_of({}));
  EXPECT_EQ(px(163, 86), kPalette[0]);

  // Slot 5 gets item 41, unidentified, so the identify list holds just the ROBE and the STAFF and
  // returns 2.
  item(0, 5, 41, 0);
  EXPECT_EQ(item_list_routine(g, item_list_mode::identify), 2);
  EXPECT_EQ(row_text(5), row_of({{18, " 1  ROBE ?"}, {64, "         10"}}));
  EXPECT_EQ(row_text(7), row_of({{18, " 2  STAFF ?"}, {64, "        300"}}));
  EXPECT_EQ(row_text(9), row_of({}));
  EXPECT_EQ(px(163, 86), kPalette[1]);

  // With every slot empty, uncurse mode returns 0 and prints no header, but the gold line still
  // appears.
  for (int n = 1; n <= 8; ++n) item(0, n, 0, 0);
  EXPECT_EQ(item_list_routine(g, item_list_mode::uncurse), 0);
  EXPECT_EQ(row_text(3), row_of({})) << "no header over an empty list";
  EXPECT_EQ(row_text(22), row_of({{49, SJ("所持金    ") + " 0 "}}));
}

TEST_F(ShopSellTest, RefusalsComeInOrderEquippedUnidentifiedBroken) {
  mixed_items();
  item(0, 2, 9, equipped);  // equipped and unidentified: "装備している" first
  // Slot 5 gets item 10, unidentified but not equipped, for the second refusal.
  item(0, 5, 10, 0);
  // The refusals wait for a key, which each ' ' below supplies.
  g.game_state[gs::message_wait] = message_wait_for_input;
  // Each refusal prints the reason and a shared ending on row 1 in colour 3, while the list stays
  // drawn beneath it.
  const auto refusal = [&](const std::string& first) {
    look_before_next([&, first] {
      EXPECT_EQ(row_text(1), row_of({{20, sjis_from_utf8(first) + SJ("アイテムは売れません")}}));
      EXPECT_EQ(colour(20, 1), 3);
      EXPECT_EQ(text(22, 5, 5), "LANCE") << "the list stays";
    });
  };
  look_before_next([&] {
    EXPECT_EQ(row_text(1), row_of({{10, SJ("ANNA  どのアイテムを売りますか ?")}}));
    EXPECT_EQ(colour(10, 1), 7);
    EXPECT_EQ(text(19, 22, 8), u8(SJ("0   戻る")));
    EXPECT_EQ(px(162, 385), kPalette[15]);
    EXPECT_EQ(px(163, 386), kPalette[1]);
  });
  // '1' picks the equipped LANCE.
  key('1');
  refusal("装備している");
  key(' ');
  click(300, 130);  // row 2, drawn without a button
  // The ROBE is both equipped and unidentified, and the equipped reason comes first.
  refusal("装備している");
  key(' ');
  key('5');
  refusal("鑑別していない");
  key(' ');
  // The broken item has a button but is still refused.
  key('3');
  refusal("その");
  key(' ');
  key('9');  // beyond the list
  click(240, 400);  // right of the back button
  // The back button still answers at its corner (238,425), while x 240 misses. This click leaves
  // the list.
  click(238, 425);  // the back button's corner
  shop_sell_screen(g);
  EXPECT_TRUE(all_taken());
  // The scroll is still in slot 4.
  EXPECT_EQ(item(0, 4), 238) << "nothing sold";
}

TEST_F(ShopSellTest, ASaleClosesUpTheSlotsPaysHalfUpToTheCapAndStocksTheItem) {
  item(0, 1, 238, identified);
  item(0, 2, 7, identified + cursed_flag);
  item(0, 3, 9, 0);
  // 2,999,999,999,990 plus the scroll's 55 would pass 3,000,000,000,000, so the gold stops at that
  // cap.
  gold(0, 2999999999990.0);
  key('1');  // the scroll, 55
  // After the sale the list is redrawn with the LANCE moved up into row 1.
  look_before_next([&] { EXPECT_EQ(text(22, 5, 5), "LANCE"); });
  key('0');
  shop_sell_screen(g);
  EXPECT_EQ(gold(0), 3000000000000.0);
  EXPECT_EQ(item_stock(g, 238), 1);
  // The remaining items close up: the LANCE moves from slot 2 to 1, and the ROBE from slot 3 to 2.
  EXPECT_EQ(item(0, 1), 7);
  EXPECT_EQ(flags(0, 1), 10110);
  EXPECT_EQ(item(0, 2), 9);
  EXPECT_EQ(flags(0, 2), 11);
  EXPECT_EQ(flags(0, 3), 12);

  // The last item sold: back to the menu without "0".
  for (int n = 2; n <= 8; ++n) item(0, n, 0, 0);
  // With the LANCE alone and no gold, selling it pays 50 and raises its stock from 4 to 5.
  gold(0, 0);
  set_item_stock(g, 7, 4);
  // No '0' follows, because selling the last item leaves the screen by itself.
  key('1');
  shop_sell_screen(g);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(gold(0), 50);
  EXPECT_EQ(item_stock(g, 7), 5);
  EXPECT_TRUE(slot_empty(g, 0, 1));
}

TEST_F(ShopSellTest, GatheringCapsTheShopperAndSharesTheRest) {
  // DORA joins as a fourth member, so the shopper has three others.
  character(3, "DORA", good);
  join(3);
  // In case one, 3e12 + 10 is gathered. The shopper keeps the 3,000,000,000,000 cap, and the 10
  // over it is split three ways as 3 each, with the odd 1 dropped. Case two totals exactly the
  // cap. Case three stays below it, so the shopper gets all 12.5.
  struct Case {
    std::vector<double> golds;
    int shopper;
    std::vector<double> after;
  } cases[] = {
      {{1000000000000.0, 1000000000000.0, 1000000000000.0, 10}, 1, {3, 3000000000000.0, 3, 3}},
      {{1000000000000.0, 1000000000000.0, 999999999999.0, 1}, 2, {0, 0, 3000000000000.0, 0}},
      {{5, 0.5, 0, 7}, 0, {12.5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 4; ++s) gold(s, c.golds[static_cast<std::size_t>(s)]);
    shopper(c.shopper);
    shop_gather_gold(g);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(gold(s), c.after[static_cast<std::size_t>(s)]) << c.shopper << ":" << s;
  }
  EXPECT_EQ(text(55, 20, 14), u8(SJ("所持金  ")) + " 12.5 ") << "printed over the line as it stands";
  // The new gold is printed in colour 6 at column 55 of row 20, where the member menu shows gold.
  EXPECT_EQ(colour(55, 20), 6);
}

TEST_F(ShopSellTest, IdentifyingCountsUnidentifiedItemsOnlyAndChargesTheFeeShown) {
  // Only slots 2 and 5 hold unidentified items, so two rows are listed: the STAFF with fee 150,
  // and item 238 with fee 55. Being equipped and cursed does not stop identification.
  item(0, 1, 1, identified);
  item(0, 2, 21, 0);                       // STAFF, fee 150
  item(0, 3, 1, identified);
  item(0, 4, 0, identified);
  item(0, 5, 238, equipped + cursed_flag);  // fee 55
  gold(0, 55);
  look_before_next([&] {
    EXPECT_EQ(text(68, 3, 6), u8(SJ("鑑別料")));
    EXPECT_EQ(colour(68, 3), 7);
    EXPECT_EQ(row_text(1), row_of({{10, SJ("ANNA  どのアイテムを鑑別しますか ?")}}));
  });
  key('1');  // 150 above 55: nothing
  key('2');  // slot 5, 55: accepted
  look_before_next([&] {
    EXPECT_EQ(text(68, 3, 6), u8(SJ("鑑別料")));
    // After the identification only the STAFF remains, so the second row is empty.
    EXPECT_EQ(row_text(7), row_of({})) << "one row left";
  });
  // The run starts with 55 gold, and the 55 fee takes it to 0.
  gold(0, 55);
  key('0');
  shop_identify_screen(g);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(flags(0, 5), 11114) << "identified, still equipped and cursed";
  // The STAFF cost more than the gold held, so its flags stay at 11.
  EXPECT_EQ(flags(0, 2), 11);

  // A second run with 150 gold identifies the STAFF by a click, and its fee takes the gold to 0.
  gold(0, 150);
  look_before_next([&] { EXPECT_EQ(text(68, 3, 6), u8(SJ("鑑別料"))) << "also over an empty list"; });
  click(300, 100);  // row 1
  // With nothing unidentified left, the list is empty but its header stays.
  look_before_next([&] { EXPECT_EQ(row_text(5), row_of({})); });
  click(200, 400);  // back
  shop_identify_screen(g);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(gold(0), 0);
  // The STAFF's flags change from 11 to 111 once it is identified.
  EXPECT_EQ(flags(0, 2), 111);
}

}  // namespace
}  // namespace kal::testing
