// An item used on the chest: the member's list (rows at their slots' own
// places, BROKEN ITEM, unidentified names), the picks by key and click, the
// items that act (identification and disarm digits, any type), the break
// roll of scrolls and what follows it, and the nullification cell.
#include <functional>
#include <string>
#include <vector>

#include "chest_test_support.hpp"
#include "rules/item_names.hpp"

namespace kal::testing {
namespace {

struct ChestItemTest : ChestFixture {
  ChestItemTest() {
    f.chest_trap = 4;
    f.chest_choice = 6;
    // M0's bag: slot 1 the identification scroll 258, slot 2 a broken slot,
    // slot 3 empty, slot 4 the disarm scroll 478, slot 5 a STAFF 241 (an
    // identification item that never breaks); M0 strength 15.
    g.field(0, fld::attribute(0)) = 15;
    give_item(g, 0, 1, 258, identified);
    give_item(g, 0, 2, 0, identified);
    give_item(g, 0, 4, 478, identified);
    give_item(g, 0, 5, 241, identified);
  }
  float& item(int j) { return g.field(0, fld::item_slot(j)); }
  float& flags(int j) { return g.field(0, fld::item_flags(j)); }
};

TEST_F(ChestItemTest, TheList) {
  give_item(g, 0, 6, 478, 0);  // not identified
  keys("1");
  key('x');  // back to the member question
  key('0');
  script({});
  EXPECT_EQ(use_chest_item(g, f), ChestNext::menu);
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(view(0).at(30, 3, 26), "誰のアイテムを使いますか ?");
  EXPECT_EQ(view(0).colour(30, 3), 7);
  const ScreenView& v = view(1);
  // Rows at their slots' places: 1, 2, 4, 5 and 6; none at slot 3's.
  const int rows[] = {0, 1, 3, 4, 5};
  const std::string names[] = {item_name(g, 258), "BROKEN ITEM", item_name(g, 478), item_name(g, 241), "SCROLL ?"};
  for (int i = 0; i < 5; ++i) {
    const int r = rows[i];
    EXPECT_EQ(v.pixel(230, 134 + 23 * r), 15) << r;
    EXPECT_EQ(v.pixel(580, 155 + 23 * r), 15) << r;
    EXPECT_EQ(v.pixel(231, 135 + 23 * r), 1) << r;
    EXPECT_TRUE(glyphs.shows(v.frame, 212, 136 + 23 * r, " " + std::to_string(r + 1), 13)) << r;
    EXPECT_TRUE(glyphs.shows(v.frame, 240, 136 + 23 * r, names[i], 13)) << r;
  }
  EXPECT_EQ(v.pixel(230, 134 + 23 * 2), 0);
  // The back button and the question.
  EXPECT_EQ(v.pixel(385, 104), 15);
  EXPECT_EQ(v.pixel(444, 128), 15);
  EXPECT_EQ(v.pixel(386, 105), 1);
  EXPECT_EQ(v.at(46, 6, 8), "0   戻る");
  EXPECT_EQ(v.colour(46, 6), 6);
  EXPECT_EQ(v.at(30, 3, 26), "どのアイテムを使いますか ?");
  EXPECT_EQ(v.colour(30, 3), 7);
  // Back to the member question: the list erased.
  EXPECT_EQ(view(2).pixel(230, 134), 0);
  EXPECT_EQ(view(2).at(30, 3, 26), "誰のアイテムを使いますか ?");
}

TEST_F(ChestItemTest, Picks) {
  // Five rows listed (slots 1, 2, 4, 5 and 6), at their slots' places; a key
  // d or a click on row r picks slot d or r + 1 up to the number listed.
  give_item(g, 0, 6, 9258, identified);
  struct Case {
    const char* what;
    std::function<void(ChestItemTest&)> input;
    int slot;  // the slot used, 0 for none (back to the menu)
  };
  auto keys_of = [](std::string ks) { return [ks](ChestItemTest& t) { t.keys(ks); }; };
  const Case cases[] = {
      {"key 1: the identification scroll", keys_of("11"), 1},
      {"slot 2 holds no item, slot 3 neither: ignored; key 4", keys_of("1234"), 4},
      {"key 6 names a slot beyond the five listed: ignored; key 5", keys_of("165"), 5},
      {"a click on the fourth row (slot 5's place) picks slot 4", [](ChestItemTest& t) {
         t.key('1');
         t.click(300, 134 + 23 * 3);
       }, 4},
      {"row 6 (slot 6's place) is beyond the number listed; the line between rows; row 1 by its bottom",
       [](ChestItemTest& t) {
         t.key('1');
         t.click(300, 134 + 23 * 5 + 5);
         t.click(300, 156);
         t.click(300, 155);
       }, 1},
      {"outside the rows nothing; the fifth row picks slot 5", [](ChestItemTest& t) {
         t.key('1');
         t.click(229, 140);
         t.click(581, 140);
         t.click(300, 133);
         t.click(300, 317);
         t.click(580, 134 + 23 * 4);
       }, 5},
      {"a letter goes back to the member question", keys_of("1a0"), 0},
      {"the back button goes back to the member question", [](ChestItemTest& t) {
         t.key('1');
         t.click(385, 104);
         t.key('1');
         t.click(444, 128);
         t.key('0');
       }, 0},
  };
  for (const Case& c : cases) {
    give_item(g, 0, 1, 258, identified);
    give_item(g, 0, 4, 478, identified);
    give_item(g, 0, 5, 241, identified);
    rt.print_at(0, 9, std::string(80, ' '));
    fresh();
    c.input(*this);
    script({0.99f, 0.5f});
    use_chest_item(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(draws(), c.slot == 0 ? 0 : 2) << c.what;
    // The scrolls break on a draw of 0.99; the staff does not.
    for (int j : {1, 4, 5}) EXPECT_EQ(item(j) == 0, j == c.slot && j != 5) << c.what << " slot " << j;
    if (c.slot == 4) {
      EXPECT_EQ(messages(30, 9), std::vector<std::string>{"罠の解除に成功した"}) << c.what;
    } else if (c.slot != 0) {
      EXPECT_EQ(messages(30, 9), std::vector<std::string>{"罠は TRAP4 です"}) << c.what;
    }
  }
}

TEST_F(ChestItemTest, TheBreakRoll) {
  // Slot 1 holds the item (equipped and cursed flags above strength 15);
  // the break draw comes first, whatever the chance, then the effect.
  struct Case {
    const char* what;
    float number;
    float draw;
    bool broken;
  };
  const Case cases[] = {
      {"258: chance 100", 258, 0.99f, true},
      {"9258: chance 37, 0.36", 9258, 0.36f, true},
      {"9258: chance 37, 0.37", 9258, 0.37f, false},
      {"478: chance 100", 478, 0.99f, true},
      {"9478: chance 37, 0.37", 9478, 0.37f, false},
      {"the STAFF 241: chance 0, drawn all the same", 241, 0.0f, false},
      {"a SHIELD with the scroll of 7's digits (1254): never breaks", 1254, 0.0f, false},
  };
  for (const Case& c : cases) {
    give_item(g, 0, 1, c.number, identified + equipped + cursed_flag);
    fresh();
    keys("11");
    script({c.draw, 0.5f});
    use_chest_item(g, f);
    EXPECT_EQ(draws(), 2) << c.what;
    EXPECT_EQ(item(1), c.broken ? 0 : c.number) << c.what;
    EXPECT_EQ(flags(1), c.broken ? 115 : 11115) << c.what;
    // The effect follows a break.
    EXPECT_EQ(messages(30, 9).size(), 1u) << c.what;
  }
}

TEST_F(ChestItemTest, TheItemsEffects) {
  // The disarm item draws before the cell test; only a nullification cell
  // stops an item, active nullification does not. The identification item
  // on such a cell is stopped before its draw.
  struct Case {
    const char* what;
    int slot;
    float zone;
    bool cell_5;
    std::vector<float> draws;
    ChestNext next;
    std::vector<std::string> said;
    const char* noted;
  };
  const Case cases[] = {
      {"disarm: 0.5 succeeds", 4, 0, false, {0.5f, 0.5f}, ChestNext::opened, {"罠の解除に成功した"}, ""},
      {"disarm: 0.51 fails", 4, 0, false, {0.5f, 0.51f}, ChestNext::menu, {"罠は解除できなかった"}, ""},
      {"disarm under nullification: succeeds", 4, 1, false, {0.5f, 0.5f}, ChestNext::opened, {"罠の解除に成功した"},
       ""},
      {"disarm on a nullification cell: drawn, then fails", 4, 0, true, {0.5f, 0.0f}, ChestNext::menu,
       {"罠は解除できなかった"}, ""},
      {"identify: the truth, the note white", 1, 0, false, {0.5f, 0.94f}, ChestNext::menu, {"罠は TRAP4 です"},
       "TRAP4"},
      {"identify: a false trap", 1, 1, false, {0.5f, 0.96f, 0.5f}, ChestNext::menu, {"罠は TRAP8 です"}, "TRAP8"},
      {"identify on a nullification cell: nothing after the break roll", 1, 0, true, {0.5f}, ChestNext::menu, {},
       ""},
  };
  for (const Case& c : cases) {
    give_item(g, 0, 1, 258, identified);
    give_item(g, 0, 4, 478, identified);
    g.zone_state[zone::nullification] = c.zone;
    g.floor_map(10, 10, layer::content) = c.cell_5 ? 5 : 0;
    rt.print_at(0, 9, std::string(80, ' '));
    rt.print_at(67, 18, std::string(12, 'x'));
    fresh();
    key('1');
    key('0' + c.slot);
    script(c.draws);
    EXPECT_EQ(use_chest_item(g, f), c.next) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(messages(30, 9), c.said) << c.what;
    const std::string noted = c.noted;
    if (!noted.empty()) {
      EXPECT_EQ(pauses.back().view.at(67, 18, 12), noted + std::string(12 - noted.size(), ' ')) << c.what;
      EXPECT_EQ(pauses.back().view.colour(67, 18), 7) << c.what;
      EXPECT_EQ(pauses.back().view.colour(30, 9), 6) << c.what;
    } else if (!c.said.empty()) {
      // The disarm item's line in the item question's white.
      EXPECT_EQ(pauses.back().view.colour(30, 9), 7) << c.what;
    }
  }
}

TEST_F(ChestItemTest, WhoseItems) {
  // A dead member's items serve; a member without items brings the member
  // question back, in a party of one too.
  status(0) = 20000;
  keys("1");
  key('1');
  script({0.5f, 0.5f});
  EXPECT_EQ(use_chest_item(g, f), ChestNext::menu);
  EXPECT_EQ(draws(), 2);

  party({5});
  for (int j = 1; j <= 8; ++j) give_item(g, 0, j, 0, 0);
  fresh();
  key('0');
  script({});
  EXPECT_EQ(use_chest_item(g, f), ChestNext::menu);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(view(0).at(30, 3, 26), "誰のアイテムを使いますか ?");
}

}  // namespace
}  // namespace kal::testing
