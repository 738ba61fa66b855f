// The shop's buy screen: its rows and header column by column, the paging
// and fast-forward over the stock, the key and click tables, and purchases.
#include <string>
#include <vector>

#include "game/message_pause.hpp"
#include "rules/item_names.hpp"
#include "shop_test_support.hpp"
#include "town/shop/shop_buy.hpp"
#include "town/shop/shop_services.hpp"

namespace kal::testing {
namespace {

// ANNA in slot 0 shops with 1000000 gold, so no purchase here is refused for gold unless a test
// lowers it.
struct ShopBuyTest : ::testing::Test, ShopFixture {
  ShopBuyTest() {
    shopper(0);
    gold(0, 1000000);
  }
  std::string page_text() const { return text(28, 0, 8); }
  std::string name_of(int n) const { return u8(item_name(g, static_cast<float>(n))); }
  // The item name on list row r (text row r + 1), up to its first blank run.
  std::string row_name(int r) const {
    // Only trailing blanks are trimmed, so names with inner spaces stay whole; an all-blank row
    // gives "" because npos + 1 wraps to 0.
    const std::string t = text(2, r + 1, 39);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
};

// Columns: number at 0, name 2, type 41, price right-aligned in 10 from 46, permission 57, AC 60,
// damage 64, bonus 73. Row n's box spans y 18(n+1) to 18(n+1)+17, so row 4 ends at 107 and y 108
// would begin row 5. A page short of 15 rows draws no S box.
TEST_F(ShopBuyTest, RowsShowKindPermissionAcDamageAndBonusInTheirColumns) {
  for (int n : {1, 41, 7229, 7249}) stock_of(n, 1);
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page   1");
    EXPECT_EQ(colour(28, 0), 4);
    EXPECT_EQ(row_text(1), row_of({{0, SJ("No     名称 　      　　　              ＴＹＰＥ  価格")},
                                   {54, SJ(" 装備 ＡＣ ダメージ 能力増")}}));
    EXPECT_EQ(colour(0, 1), 7);
    EXPECT_EQ(row_text(2), row_of({{0, "1"}, {2, "STAFF"}, {41, SJ("武器")}, {46, "        30"}, {57, SJ("可")},
                                   {64, " 1D3+1"}, {73, SJ("体力") + "  1"}}));
    EXPECT_EQ(row_text(3), row_of({{0, "2"}, {2, "DISTORTED STAFF"}, {41, SJ("武器")}, {46, "       600"},
                                   {57, SJ("可")}, {64, " 1D5+1"}, {73, SJ("体力") + " -1"}}));
    EXPECT_EQ(row_text(4), row_of({{0, "3"}, {2, "ULTRA WONDERFUL GOOD ROBE"}, {41, SJ("鎧")}, {46, "     72200"},
                                   {57, SJ("可")}, {60, "-254"}}));
    EXPECT_EQ(row_text(5), row_of({{0, "4"}, {2, "ULTRA WONDERFUL DISTORTED ROBE"}, {41, SJ("鎧")},
                                   {46, "     72400"}, {57, SJ("可")}, {60, "3"}}));
    EXPECT_EQ(colour(0, 2), 7) << "row key";
    EXPECT_EQ(colour(2, 2), 6);
    EXPECT_EQ(colour(55, 2), 6);
    EXPECT_EQ(colour(73, 2), 6);
    EXPECT_EQ(px(10, 36), kPalette[15]) << "row 1 outline";
    EXPECT_EQ(px(11, 37), kPalette[1]) << "row 1 fill";
    EXPECT_EQ(px(320, 107), kPalette[15]) << "row 4 outline";
    EXPECT_EQ(px(10, 108), kPalette[0]) << "no row 5";
    EXPECT_EQ(px(14, 401), kPalette[0]) << "a page that is not full: no S box";
    EXPECT_EQ(text(13, 21, 65), u8(SJ("ANNA はどれを買いますか ?")) + std::string(19, ' ') +
                                    u8(SJ("所持金  ")) + " 1000000 " + std::string(4, ' '));
    EXPECT_EQ(colour(13, 21), 7);
    EXPECT_EQ(colour(57, 21), 6);
  });
  key('0');
  shop_buy_screen(g);
  EXPECT_TRUE(all_taken());
}

// Header bytes 39 to 48 are blanked, and the rows lose the type and every column after the price.
TEST_F(ShopBuyTest, TheSimpleDisplayEndsTheRowAfterThePriceAndDropsTheType) {
  for (int n : {1, 41, 7229, 7249}) stock_of(n, 1);
  g.simple_shop_display = 1;
  look_before_next([&] {
    std::string header = SJ("No     名称 　      　　　              ＴＹＰＥ  価格");
    header.replace(39, 10, std::string(10, ' '));
    EXPECT_EQ(row_text(1), row_of({{0, header}}));
    EXPECT_EQ(row_text(2), row_of({{0, "1"}, {2, "STAFF"}, {46, "        30"}}));
    EXPECT_EQ(row_text(3), row_of({{0, "2"}, {2, "DISTORTED STAFF"}, {46, "       600"}}));
    EXPECT_EQ(row_text(4), row_of({{0, "3"}, {2, "ULTRA WONDERFUL GOOD ROBE"}, {46, "     72200"}}));
    EXPECT_EQ(row_text(5), row_of({{0, "4"}, {2, "ULTRA WONDERFUL DISTORTED ROBE"}, {46, "     72400"}}));
  });
  key('0');
  shop_buy_screen(g);
}

// Items 1 to 4 fill the left column on rows 17 to 20 and item 5 heads the right column at 42. The
// equipped item carries * in column 1, the unidentified one a trailing ?, and item number 0 shows
// as BROKEN ITEM.
TEST_F(ShopBuyTest, CarriedItemsStandInTwoColumnsInColourFive) {
  stock_of(1, 5);
  item(0, 1, 7, identified + equipped);
  item(0, 2, 9, 0);           // unidentified
  item(0, 3, 0, identified);  // broken
  item(0, 4, 1, identified);
  item(0, 5, 2, identified);
  look_before_next([&] {
    EXPECT_EQ(row_text(17), row_of({{1, "*LANCE"}, {42, "DAGGER"}}));
    EXPECT_EQ(row_text(18), row_of({{2, "ROBE ?"}}));
    EXPECT_EQ(row_text(19), row_of({{2, "BROKEN ITEM"}}));
    EXPECT_EQ(row_text(20), row_of({{2, "STAFF"}}));
    EXPECT_EQ(colour(1, 17), 5);
    EXPECT_EQ(colour(42, 17), 5);
  });
  key('0');
  shop_buy_screen(g);
}

// With everything stocked, page p starts at item 14(p-1)+1, repeating the previous page's row 15:
// page 12 starts at 155 and page 11 at 141. L asks 1000 pages on but stops at the last page, 715,
// with items 9997 to 10000. The XX mark shows a redraw: U redraws page 1, while on the last page
// the forward keys and the S and N clicks leave it.
TEST_F(ShopBuyTest, PagesOverlapByOneRowAndFastForwardEndsTenPagesOn) {
  stock_all(5);
  look_before_next([&] {
    EXPECT_EQ(row_name(15), name_of(15));
    EXPECT_EQ(px(14, 401), kPalette[1]) << "S box on a full page";
    EXPECT_EQ(px(228, 401), kPalette[0]) << "R greyed on page 1";
    rt.print_at(70, 10, "XX");  // the U key redraws page 1
  });
  key('u');
  look_before_next([&] {
    EXPECT_EQ(text(70, 10, 2), "  ");
    EXPECT_EQ(page_text(), "Page   1");
  });
  key('r');  // nothing on page 1
  key('n');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page   2");
    EXPECT_EQ(row_name(1), name_of(15)) << "the new page begins with the old row 15";
    EXPECT_EQ(row_name(15), name_of(29));
    EXPECT_EQ(px(228, 401), kPalette[1]) << "R open";
  });
  key('T');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page  12");
    EXPECT_EQ(row_name(1), name_of(14 * 11 + 1));
    EXPECT_EQ(text(46, 2, 10), "      3500") << "drawn with its prices";
  });
  key('-');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page  11");
    EXPECT_EQ(row_name(1), name_of(141));
  });
  key('L');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page 715");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(row_name(r), name_of(9996 + r)) << r;
    EXPECT_EQ(row_name(5), "");
    EXPECT_EQ(px(14, 401), kPalette[0]) << "no S box on the last page";
    EXPECT_EQ(px(82, 401), kPalette[0]) << "no N box";
    EXPECT_TRUE(any_pixel(1, 405, 60, 421, 5)) << "S label greyed";
    rt.print_at(70, 10, "XX");
  });
  for (int k : {'S', 's', 'N', 'n', 'T', 't', 'H', 'h', 'L', 'l', '*', '+'}) key(k);
  click(30, 410);   // S
  click(100, 410);  // N
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page 715");
    EXPECT_EQ(text(70, 10, 2), "XX") << "nothing redrawn";
  });
  key('r');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page 714");
    EXPECT_EQ(row_name(1), name_of(9983));
  });
  click(400, 410);  // U
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page   1");
    EXPECT_EQ(row_name(1), name_of(1));
  });
  key('0');
  shop_buy_screen(g);
  EXPECT_TRUE(all_taken());
}

// 32 items make pages starting at 100, 114 and 128; t asks ten pages on and stops at page 3.
TEST_F(ShopBuyTest, AFastForwardPastTheLastItemDrawsTheLastPage) {
  for (int n = 100; n < 100 + 15 + 14 + 3; ++n) stock_of(n, 2);  // pages 1, 2 and a last one of 4 rows
  key('t');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page   3");
    EXPECT_EQ(row_name(1), name_of(128));
    EXPECT_EQ(row_name(4), name_of(131));
    EXPECT_EQ(row_name(5), "");
  });
  key('0');
  shop_buy_screen(g);
}

// Fifteen items fill page 1 and draw its S box, so s opens page 2 holding item 35 alone, now with
// no S box.
TEST_F(ShopBuyTest, ExactlyFifteenItemsMakeAFullPageWhoseNextHoldsRowFifteenAlone) {
  for (int n = 21; n <= 35; ++n) stock_of(n, 1);
  key('s');
  look_before_next([&] {
    EXPECT_EQ(page_text(), "Page   2");
    EXPECT_EQ(row_name(1), name_of(35));
    EXPECT_EQ(row_name(2), "");
    EXPECT_EQ(px(14, 401), kPalette[0]);
  });
  key('0');
  shop_buy_screen(g);
}

// Forward actions (L 1000, H 100, T 10, * 1, S and + the next page) need a full page, and R or -
// need a page past 1; U, / and 0 act on any page. Digits and a to f choose rows 1 to 15; G and the
// other keys do nothing.
TEST(ShopBuyInput, KeysAndClicksFollowTheirTables) {
  using A = BuyAction;
  struct KeyCase {
    int key;
    bool full;
    int page;
    BuyAction action;
  } keys[] = {
      {'0', false, 1, {A::exit}},           {'L', true, 1, {A::fast_forward, 1000}},
      {'l', false, 1, {}},                  {'h', true, 3, {A::fast_forward, 100}},
      {'T', true, 1, {A::fast_forward, 10}}, {'*', true, 1, {A::fast_forward, 1}},
      {'s', false, 2, {}},                  {'+', true, 1, {A::next_page}},
      {'N', false, 1, {}},                  {'R', true, 1, {}},
      {'-', false, 2, {A::previous_page}},  {'U', false, 1, {A::first_page}},
      {'/', true, 5, {A::first_page}},      {'1', false, 1, {A::row, 1}},
      {'9', true, 1, {A::row, 9}},          {'a', true, 1, {A::row, 10}},
      {'F', true, 1, {A::row, 15}},         {'G', true, 1, {}},
      {'x', true, 1, {}},                   {key::enter, true, 1, {}},
  };
  for (const KeyCase& c : keys) EXPECT_EQ(buy_key_action(c.key, c.full, c.page), c.action) << c.key;

  // Rows lie at x 10 to 320 and y 36 to 305 in 18-pixel steps; exit covers x 519 to 639 and y 400
  // to 428. The S box, up to x 53, fast-forwards one page, N at 81 gives the next page, R at 227
  // the previous and U at 373 the first, each under its key's page rule. The gaps and y 429 give
  // nothing.
  struct ClickCase {
    int x, y;
    bool full;
    int page;
    BuyAction action;
  } clicks[] = {
      {519, 400, false, 1, {A::exit}},          {639, 428, false, 1, {A::exit}},
      {518, 410, true, 2, {}},                  {0, 400, true, 1, {A::fast_forward, 1}},
      {53, 428, true, 1, {A::fast_forward, 1}}, {5, 410, false, 1, {}},
      {54, 410, true, 1, {}},                   {81, 400, true, 1, {A::next_page}},
      {201, 428, false, 1, {}},                 {227, 400, false, 2, {A::previous_page}},
      {347, 410, false, 1, {}},                 {373, 400, true, 2, {A::first_page}},
      {493, 410, true, 1, {}},                  {10, 36, false, 1, {A::row, 1}},
      {320, 53, false, 1, {A::row, 1}},         {100, 54, false, 1, {A::row, 2}},
      {100, 305, false, 1, {A::row, 15}},       {100, 306, false, 1, {}},
      {100, 35, false, 1, {}},                  {9, 40, false, 1, {}},
      {321, 40, false, 1, {}},                  {30, 429, true, 1, {}},
  };
  for (const ClickCase& c : clicks)
    EXPECT_EQ(buy_click_action(c.x, c.y, c.full, c.page), c.action) << c.x << "," << c.y;
}

// AXE's only one leaves the stock and the rows close up. LANCE keeps 5 after two purchases while
// the ring drops from 5 to 4, and RAPIER is untouched. Gold ends at 20000 - 70 - 100 - 100 - 9000
// = 10730, with the purchases in slots 1 to 4 in order.
TEST_F(ShopBuyTest, ABoughtItemLeavesTheStockByOneUnlessUnlimited) {
  stock_of(6, 1);   // AXE, 70
  stock_of(7, 5);   // LANCE, 100
  stock_of(8, 2);   // RAPIER, 80
  stock_of(79, 5);  // a ring with a special power, 9000
  gold(0, 20000);
  key('1');  // AXE: its last one
  look_before_next([&] {
    EXPECT_EQ(row_name(1), "LANCE") << "the rows below move up";
    EXPECT_EQ(row_name(3), name_of(79));
    EXPECT_EQ(page_text(), "Page   1");
    EXPECT_EQ(row_text(17), row_of({{2, "AXE"}}));
  });
  key('1');
  key('1');  // LANCE twice: unlimited
  key('3');  // the ring
  look_before_next([&] {
    EXPECT_EQ(row_name(3), name_of(79)) << "still listed with 4 left";
    EXPECT_EQ(row_text(18), row_of({{2, "LANCE"}}));
    EXPECT_EQ(row_text(20), row_of({{2, sjis_from_utf8(name_of(79))}}));
  });
  key('0');
  shop_buy_screen(g);
  EXPECT_EQ(item_stock(g, 6), 0);
  EXPECT_EQ(item_stock(g, 7), 5);
  EXPECT_EQ(item_stock(g, 8), 2);
  EXPECT_EQ(item_stock(g, 79), 4);
  EXPECT_EQ(gold(0), 20000 - 70 - 100 - 100 - 9000);
  const float bought[] = {6, 7, 7, 79};
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(item(0, s), bought[s - 1]) << s;
    EXPECT_EQ(flags(0, s), 100 + 10 + s - 1) << "identified, the attribute kept";
  }
}

// Six carried items plus two purchases fill slots 7 and 8, and the screen then returns without a
// 0.
TEST_F(ShopBuyTest, TheEighthItemSendsTheBuyerBack) {
  stock_of(2, 5);
  for (int s = 1; s <= 6; ++s) item(0, s, 1, identified);
  key('1');
  key('1');
  shop_buy_screen(g);  // returns without "0"
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(item(0, 7), 2);
  EXPECT_EQ(item(0, 8), 2);
}

// 99 gold cannot buy LANCE at 100. While the message waits for input it shows in colour 7 when the
// row was chosen by key and in 6 when chosen by click; nothing is paid or given.
TEST_F(ShopBuyTest, ABuyerShortOfGoldIsToldInTheColourInForce) {
  stock_of(7, 5);
  gold(0, 99);
  g.game_state[gs::message_wait] = message_wait_for_input;
  key('1');
  look_before_next([&] {
    EXPECT_EQ(text(13, 21, 27), u8(SJ("ANNA の所持金では買えません")));
    EXPECT_EQ(colour(13, 21), 7) << "after a key";
  });
  key(' ');
  click(100, 40);
  look_before_next([&] { EXPECT_EQ(colour(13, 21), 6) << "after a click"; });
  key(' ');
  key('0');
  shop_buy_screen(g);
  EXPECT_EQ(gold(0), 99);
  EXPECT_EQ(item(0, 1), 0);

  // Gold equal to the price buys it and leaves 0.
  gold(0, 100);
  key('1');
  key('0');
  shop_buy_screen(g);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(item(0, 1), 7);
}

}  // namespace
}  // namespace kal::testing
