// The use-item command: the list of the member's items (unidentified names,
// broken items, an identified item 10000), the choice by key or click, the
// items without a spell refused, and the way back to the menu.
#include <functional>

#include "command_phase_test_support.hpp"
#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "state/item_words.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct UseItemTest : CommandPhaseFixture {
  UseItemTest() {
    fill_item_words(g);
    party({5, 5});
    f.asked_position = 2;
    record(2, mr::combat_command) = 4;
    record(2, mr::command_copy) = 4;
  }
  void items(std::vector<std::pair<float, float>> slots) {
    for (int n = 1; n <= 8; ++n) give_item(g, 1, n, 0, 0);
    int n = 1;
    for (auto [item, flags] : slots) give_item(g, 1, n++, item, flags);
  }
  int spell_of(float item) {
    g.game_state[gs::item_code] = item;
    ICAL(g);
    return MOD(g.item_props[ip::scroll_code], 100);
  }
  std::string name_of(float code) { return item_name(g, code); }
  // The usual bag: a scroll, an unidentified scroll, a broken item, a
  // weapon, an identified item 10000 and another scroll.
  void usual_bag() {
    items({{18, identified}, {5058, 0}, {0, identified}, {1, identified}, {10000, identified}, {9138, identified}});
  }
};

TEST_F(UseItemTest, TheList) {
  usual_bag();
  rt.print_at(69, 19, "ABCDEFGHIJ");
  key('0');
  EXPECT_EQ(use_item_command(g, f), CommandStep::command_entry);
  const ScreenView& v = view(0);
  const std::string names[6] = {name_of(18), name_of(15058), "BROKEN ITEM", name_of(1), name_of(10000), name_of(9138)};
  EXPECT_EQ(utf8_from_sjis(names[1]).substr(utf8_from_sjis(names[1]).size() - 2), " ?");
  EXPECT_NE(names[1], name_of(5058));
  for (const std::string& name : names) EXPECT_FALSE(name.empty());
  for (int r = 0; r < 6; ++r) {
    const int y = 134 + 23 * r;
    EXPECT_TRUE(glyphs.shows(v.frame, 126, y + 2, " " + std::to_string(r + 1), 15)) << r;
    EXPECT_EQ(v.pixel(150, y), 15) << r;
    EXPECT_EQ(v.pixel(500, y + 21), 15) << r;
    EXPECT_EQ(v.pixel(151, y + 1), 1) << r;
    EXPECT_TRUE(glyphs.shows(v.frame, 160, y + 2, names[r], 13)) << r;
  }
  EXPECT_EQ(v.pixel(150, 134 + 23 * 6), 0);
  EXPECT_EQ(v.pixel(385, 104), 15);
  EXPECT_EQ(v.pixel(386, 105), 1);
  EXPECT_EQ(v.at(50, 6, 4), "戻る");
  EXPECT_EQ(v.colour(50, 6), 6);
  EXPECT_EQ(v.at(19, 6, 26), "どのアイテムを使いますか ?");
  EXPECT_EQ(v.colour(19, 6), 7);
  // Back: the list erased, the panel blanked from column 70.
  EXPECT_EQ(colour_at(150, 134), 0);
  EXPECT_EQ(colour_at(500, 316), 0);
  EXPECT_EQ(text(69, 19, 10), "A        J");
  EXPECT_EQ(record(2, mr::combat_command), 4);
}

TEST_F(UseItemTest, ChoosingBackingOutAndRefusals) {
  struct Case {
    const char* what;
    std::function<void(UseItemTest&)> input;
    int slot;  // 0: back to the menu
    int waits;
  };
  auto keys_of = [](std::string ks) { return [ks](UseItemTest& t) { t.keys(ks); }; };
  auto at = [](int x, int y) { return [x, y](UseItemTest& t) { t.click(x, y); }; };
  const Case cases[] = {
      {"key 1", keys_of("1"), 1, 1},
      {"an unidentified scroll by a click on its row's top", at(300, 157), 2, 1},
      {"the row's bottom", at(500, 178), 2, 1},
      {"the last listed row: after item 10000", keys_of("6"), 6, 1},
      {"the broken item and the weapon are refused", keys_of("341"), 1, 3},
      {"refused by click", [](UseItemTest& t) {
         t.click(150, 180);  // row 2: broken
         t.click(300, 220);  // row 3: the weapon
         t.click(200, 260);  // row 5: the scroll of slot 6
       }, 6, 3},
      {"keys above the list", keys_of("789" "2"), 2, 4},
      {"\"0\" goes back", keys_of("0"), 0, 1},
      {"Enter goes back", [](UseItemTest& t) { t.key(key::enter); }, 0, 1},
      {"a letter goes back", keys_of("a"), 0, 1},
      {"the back button", at(444, 128), 0, 1},
      {"clicks on no listed row", [](UseItemTest& t) {
         t.click(300, 156);  // between rows 1 and 2
         t.click(300, 273);  // the place of a seventh row
         t.click(149, 140);
         t.click(501, 140);
         t.click(384, 110);
         t.click(300, 133);
         t.click(385, 104);
       }, 0, 7},
  };
  for (const Case& c : cases) {
    usual_bag();
    record(2, mr::combat_command) = 4;
    f.chosen_spell = 0;
    views.clear();
    c.input(*this);
    const CommandStep next = use_item_command(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(views.size(), static_cast<std::size_t>(c.waits)) << c.what;
    if (c.slot == 0) {
      EXPECT_EQ(next, CommandStep::command_entry) << c.what;
      EXPECT_EQ(record(2, mr::combat_command), 4) << c.what;
      continue;
    }
    const float item = g.character_fields(1, fld::item_slot(c.slot));
    const int spell = spell_of(item);
    EXPECT_EQ(next, CommandStep::level_cost_question) << c.what;
    EXPECT_EQ(record(2, mr::combat_command), 10 * c.slot + 4) << c.what;
    EXPECT_EQ(record(2, mr::command_copy), 4) << c.what;
    EXPECT_EQ(f.chosen_spell, spell) << c.what;
    EXPECT_NE(spell, 0) << c.what;
    EXPECT_EQ(g.game_state[gs::item_code], item) << c.what;
    EXPECT_EQ(colour_at(126, 136), 0) << c.what;
    // A refusal leaves the list and prompt standing.
    for (std::size_t w = 1; w < views.size(); ++w) {
      EXPECT_EQ(views[w].pixel(150, 134), 15) << c.what;
      EXPECT_EQ(views[w].at(19, 6, 26), "どのアイテムを使いますか ?") << c.what;
    }
  }
}

TEST_F(UseItemTest, AnIdentifiedItem10000DoesNotHideTheItemsAfterIt) {
  // Skipping it would list the second scroll in the third row's place as
  // the second entry, out of reach of key "3" and of that row.
  items({{18, identified}, {10000, identified}, {9138, identified}});
  keys("3");
  EXPECT_EQ(use_item_command(g, f), CommandStep::level_cost_question);
  EXPECT_EQ(record(2, mr::combat_command), 34);
  items({{18, identified}, {10000, identified}, {9138, identified}});
  click(300, 190);
  EXPECT_EQ(use_item_command(g, f), CommandStep::level_cost_question);
  EXPECT_EQ(record(2, mr::combat_command), 34);
  // An unidentified item 10000 is listed too; an empty slot is not.
  items({{10000, 0}});
  views.clear();
  keys("20");
  EXPECT_EQ(use_item_command(g, f), CommandStep::command_entry);
  EXPECT_TRUE(glyphs.shows(view(0).frame, 160, 136, name_of(20000), 13));
  EXPECT_EQ(view(0).pixel(150, 157), 0);
}

TEST_F(UseItemTest, NothingListedGoesBackAtOnce) {
  // Slot 1 empty with its equipped digit: the menu allowed the command.
  items({});
  give_item(g, 1, 1, 0, equipped);
  EXPECT_EQ(use_item_command(g, f), CommandStep::command_entry);
  EXPECT_TRUE(views.empty());
  // With the identified digit it is a broken item, listed and refused.
  give_item(g, 1, 1, 0, identified);
  keys("10");
  EXPECT_EQ(use_item_command(g, f), CommandStep::command_entry);
  EXPECT_TRUE(glyphs.shows(view(0).frame, 160, 136, "BROKEN ITEM", 13));
}

}  // namespace
}  // namespace kal::testing
