// Entries 5 and 6 of the character menu: an item's spell and a worn item's
// special power, with the refusals, the target chooser and the break roll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_menu_support.hpp"
#include "floor/floor_encoding.hpp"
#include "item_use_case_saves.hpp"
#include "party/use_item.hpp"
#include "rules/combat_values.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

using testing::MenuFixture;

// k / 2^23: a draw of the generator as it makes them.
float draw_of(std::uint32_t k) { return static_cast<float>(k) * Rng::unit; }

struct UseItemFixture : MenuFixture {
  struct Pause {
    int ticks;
    std::string row12;  // 40 cells from column 21
    int colour12;
    std::string row14;  // the cast line, from column 24
    float item_cast;
  };
  std::vector<Pause> pauses;
  std::vector<std::string> asked;  // row 12 from column 21 as each event is handed over
  std::vector<int> asked_colour;
  std::size_t first_draw = 0;

  UseItemFixture() {
    party_of_three();
    for (int s = 0; s < 3; ++s) {
      g.character_wide(s, wide::char_hp) = 1;
      g.character_wide(s, wide::char_max_hp) = 1000;
    }
    g.game_state[gs::explored_save_off] = 1;
    backend.on_pause = [this](int t) {
      pauses.push_back({t, text(21, 12, 40), colour(21, 12), text(24, 14, 40), g.game_state[gs::item_cast]});
    };
    backend.before_event = [this] {
      asked.push_back(text(21, 12, 42));
      asked_colour.push_back(colour(21, 12));
    };
  }
  void hold(int slot, int k, float item, float flags) {
    g.character_fields(slot, fld::item_slot(k)) = item;
    g.character_fields(slot, fld::item_flags(k)) = flags;
  }
  void script(std::vector<float> draws) {
    first_draw = g.rng.draws();
    g.rng.script(std::move(draws));
  }
  long draws() const { return static_cast<long>(g.rng.draws() - first_draw); }
  // The party on floor 1 at (3, 4), on a cell of the given content code.
  void in_labyrinth(int code) {
    g.party_table[pt::current_floor] = 1;
    g.party_table[pt::party_position] = pack_position({0, 3, 4});
    g.floor_map(3, 4, layer::content) = static_cast<float>(300 + code);
  }
  float item(int slot, int k) const { return g.character_fields(slot, fld::item_slot(k)); }
  float flags(int slot, int k) const { return g.character_fields(slot, fld::item_flags(k)); }
};

struct UseItemTest : ::testing::Test, UseItemFixture {};

const std::string use_question = "どのアイテムを使いますか ?" + std::string(16, ' ');
const std::string power_question = "どのアイテムの特殊能力を使いますか ?" + std::string(6, ' ');
const std::string unworn = "このアイテムは装備していないと使えません";

// --- the item's spell ---------------------------------------------------------

TEST_F(UseItemTest, ScrollsCastWithTheirMultiplierAndBreakInTheirPlace) {
  const int dice = static_cast<int>(g.spell_table(1, spl::count));
  struct Case {
    float item;
    float roll;
    const char* times;  // the cast line's multiplier text
    bool breaks;
  } cases[] = {
      {18, draw_of(8388607), "", true},         // chance 100: every draw breaks it
      {9018, 0.37f, " X 10", false},            // 37 < 37.0000005
      {9018, draw_of(3103784), " X 10", true},  // 36.99999 < 37
  };
  for (const Case& c : cases) {
    UseItemFixture t;
    t.g.game_state[gs::message_wait] = 20;
    t.hold(0, 1, 21, 112);
    t.hold(0, 2, c.item, 14);  // unidentified
    t.hold(0, 3, 50, 10109);
    std::vector<float> script(static_cast<std::size_t>(dice), 0.0f);
    script.push_back(c.roll);
    t.script(script);
    t.backend.keys("u2");
    t.backend.key('3');  // CAROL
    t.backend.key('0');
    t.open_from_pub(1);
    EXPECT_TRUE(t.backend.done()) << c.item;
    EXPECT_EQ(t.draws(), dice + 1) << c.item;
    const double multiplier = c.item == 18 ? 1 : 10;
    EXPECT_EQ(t.g.character_wide(2, wide::char_hp), 1 + dice * multiplier) << c.item;
    ASSERT_FALSE(t.pauses.empty()) << c.item;
    const std::string line = "ALMA は " + utf8_from_sjis(t.g.spell_names[1]) + c.times + " を唱えた";
    EXPECT_TRUE(t.pauses[0].row14.starts_with(line)) << t.pauses[0].row14;
    EXPECT_EQ(t.pauses[0].item_cast, 1) << c.item;
    EXPECT_EQ(t.g.game_state[gs::item_cast], 0);
    EXPECT_EQ(t.g.game_state[gs::spell_multiplier], 1);
    EXPECT_EQ(t.g.game_state[gs::spell_target], 2) << c.item;  // ALMA (slot 0) at CAROL (slot 2)
    EXPECT_EQ(t.item(0, 2), c.breaks ? 0 : c.item) << c.item;
    EXPECT_EQ(t.flags(0, 2), c.breaks ? 114 : 14) << c.item;
    // Nothing moved up: the third item keeps its slot and its flags.
    EXPECT_EQ(t.item(0, 3), 50);
    EXPECT_EQ(t.flags(0, 3), 10109);
    EXPECT_EQ(t.text(3, 7, 11) == "BROKEN ITEM", c.breaks) << c.item;  // the sheet of the menu
  }
}

TEST_F(UseItemTest, TheBreakRollComparesTheExactProductAlsoOnANullificationCell) {
  struct Case {
    float item;
    std::uint32_t k;
    bool breaks;
  } cases[] = {
      {5138, 5452595, true},   // RND x 100 = 64.9999976 < 65 (in single precision 65.0)
      {5138, 5452596, false},  // 65.0000095
      {18, 8388607, true},
      {9018, 3103785, false},  // 37.0000005
  };
  for (const Case& c : cases) {
    UseItemFixture t;
    t.in_labyrinth(content::nullification);
    t.g.game_state[gs::spell_request] = 0;
    t.hold(2, 3, c.item, 100);
    t.script({draw_of(c.k)});
    t.backend.keys("u3");
    if (c.item != 5138) t.backend.key('1');  // spell 1 asks for a target; spell 4 is the user's own
    t.backend.key('0');
    t.open_from_pub(3);
    EXPECT_TRUE(t.backend.done()) << c.k;
    EXPECT_EQ(t.draws(), 1) << c.k;
    EXPECT_TRUE(t.pauses.empty()) << c.k;                            // nothing cast, nothing shown
    EXPECT_EQ(t.g.member_record(2, mr::pending_cast), 2001) << c.k;  // no SPL cleared it
    EXPECT_EQ(t.g.game_state[gs::spell_request], c.item == 5138 ? 4 : 1);
    EXPECT_EQ(t.g.game_state[gs::spell_target], c.item == 5138 ? 202 : 200) << c.k;
    EXPECT_EQ(t.g.game_state[gs::spell_multiplier], 1);
    EXPECT_EQ(t.g.game_state[gs::item_cast], 0);
    EXPECT_EQ(t.item(2, 3), c.breaks ? 0 : c.item) << c.k;
    EXPECT_EQ(t.flags(2, 3), 100) << c.k;
  }
}

TEST_F(UseItemTest, AScrollThatSendsThePartyHomeEndsTheMenu) {
  in_labyrinth(content::empty);
  hold(0, 6, 938, 100);                  // spell 26, aimed at the user
  script(std::vector<float>(11, 0.5f));  // KIKAN's ten, then the break roll
  backend.keys("u6");                    // no key for the menu: the call ends by itself
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(g.party_table[pt::current_floor], 0);
  EXPECT_EQ(g.game_state[gs::spell_request], 2500);
  EXPECT_EQ(draws(), 11);
  EXPECT_EQ(item(0, 6), 0);
  EXPECT_EQ(flags(0, 6), 100);
}

// --- refusals -----------------------------------------------------------------

// An unworn item of a kind other than 6 is refused aloud for 300 ms; an item
// without a usable spell or power brings the question back without a word.
TEST_F(UseItemTest, RefusedItemsBringTheQuestionBack) {
  struct Case {
    char entry;
    float item, flags;
    bool labyrinth;
    bool aloud;
  } cases[] = {
      {'u', 21, 112, false, true},                                  // a weapon in the bag
      {'w', 21, 112, false, true},     {'u', 0, 100, false, true},  // a broken item
      {'w', 79, 100, false, true},                                  // a ring with a power, not worn
      {'u', 21, 1112, false, false},                                // a worn weapon: no spell
      {'u', 5138, 100, false, false},                               // spell 4 only in the labyrinth
      {'u', 58, 100, true, false},                                  // spell 2: never
      {'u', 1699, 1111, true, false},                               // a worn ring: no spell
      {'w', 1699, 1111, false, false},                              // a worn ring without a power
      {'w', 21, 1112, false, false},                                // a worn weapon
      {'w', 18, 100, false, false},                                 // a scroll
      {'w', 17, 100, false, false},                                 // a bag
  };
  for (const Case& c : cases) {
    UseItemFixture t;
    if (c.labyrinth) t.in_labyrinth(content::empty);
    t.hold(0, 6, c.item, c.flags);
    t.script({});
    t.backend.key(c.entry);
    t.backend.keys("600");
    t.open_from_pub(1);
    EXPECT_TRUE(t.backend.done()) << c.item;
    if (c.aloud) {
      ASSERT_EQ(t.pauses.size(), 1u) << c.item;
      EXPECT_EQ(t.pauses[0].ticks, 30);
      EXPECT_EQ(t.pauses[0].row12, unworn);
      EXPECT_EQ(t.pauses[0].colour12, 3);
    } else {
      EXPECT_TRUE(t.pauses.empty()) << c.item;
    }
    // The question again (over 42 blanks after a refusal aloud), in its colour.
    EXPECT_EQ(t.asked[2], c.entry == 'u' ? use_question : power_question) << c.item;
    EXPECT_EQ(t.asked_colour[2], 7);
    EXPECT_EQ(t.item(0, 6), c.item);
    EXPECT_EQ(t.flags(0, 6), c.flags);
    EXPECT_EQ(t.draws(), 0);
    EXPECT_EQ(t.g.game_state[gs::item_cast], 0);
  }
}

TEST_F(UseItemTest, ANonDigitKeyLeavesTheItemChoiceLikeZero) {
  hold(0, 6, 18, 100);
  backend.keys("ux");
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(item(0, 6), 18);
}

// --- the target chooser ---------------------------------------------------------

TEST(ItemTargetInput, ClickAndKeyZones) {
  struct Case {
    double x, y;
    int size, result;
  } cases[] = {
      {496, 246, 3, 0},
      {560, 276, 3, 0},
      {495, 250, 3, item_ignored},
      {561, 276, 3, item_ignored},
      {16, 288, 3, 1},
      {152, 305, 3, 1},
      {15, 290, 3, item_ignored},
      {153, 290, 3, item_ignored},
      {100, 287, 3, item_ignored},
      {100, 306, 3, 2},
      {100, 341, 3, 3},
      {100, 342, 3, item_ignored},
      {100, 395, 6, 6},
      {100, 396, 6, item_ignored},
  };
  for (const Case& c : cases) EXPECT_EQ(item_target_click(c.x, c.y, c.size), c.result) << c.x << "," << c.y;
  EXPECT_EQ(item_target_key('0', 3), 0);
  EXPECT_EQ(item_target_key('3', 3), 3);
  EXPECT_EQ(item_target_key('4', 3), item_ignored);
  EXPECT_EQ(item_target_key('x', 3), item_ignored);  // not back
}

TEST_F(UseItemTest, TheChooserTakesTheDeadAndTheCasterAndIgnoresTheRest) {
  const std::size_t dice = static_cast<std::size_t>(g.spell_table(1, spl::count));
  struct Case {
    int x, y;  // the choosing click, or the key when x is 0
    int key;
    float target;
    double hp;  // ALMA's afterwards
  } cases[] = {
      {0, 0, '2', 1, 1},                               // dead BORIS by key: not healed
      {16, 288, 0, 0, 1 + static_cast<double>(dice)},  // ALMA herself by a click
  };
  for (const Case& c : cases) {
    UseItemFixture t;
    t.hold(0, 6, 18, 100);
    t.script(std::vector<float>(c.target == 0 ? dice + 1 : 1, 0.0f));
    t.backend.keys("u6");
    t.backend.click(100, 342);  // below the third member
    t.backend.key('4');
    t.backend.key('x');
    if (c.x != 0)
      t.backend.click(c.x, c.y);
    else
      t.backend.key(c.key);
    t.backend.key('0');
    t.open_from_pub(1);
    EXPECT_TRUE(t.backend.done()) << c.target;
    EXPECT_EQ(t.g.game_state[gs::spell_target], c.target);
    EXPECT_EQ(t.g.character_wide(0, wide::char_hp), c.hp);
    EXPECT_EQ(t.item(0, 6), 0);
    EXPECT_TRUE(t.g.rng.script_done());
  }
}

TEST_F(UseItemTest, TheChoosersScreenAndItsBackChoice) {
  hold(0, 6, 18, 100);
  script({});
  std::vector<std::string> shown;
  std::vector<Rgb> pixels;
  backend.before_event = [&] {
    asked.push_back(text(21, 12, 42));
    if (asked.size() != 3) return;
    shown = {text(23, 14, 28), text(60, 14, 8), text(0, 16, 7), text(0, 18, 1), text(0, 19, 1)};
    pixels = {px(16, 288), px(17, 289), px(152, 341), px(16, 342), px(496, 246), px(497, 247)};
  };
  backend.keys("u6");
  backend.click(560, 276);  // back: the list again, as entry 5
  backend.key('0');
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(shown, (std::vector<std::string>{"呪文の対象はだれにしますか ?", "0   戻る", "1  ALMA", "3", " "}));
  constexpr Rgb white = 0xFFFFFF;
  EXPECT_EQ(pixels, (std::vector<Rgb>{white, testing::grey, white, testing::black, white, testing::grey}));
  EXPECT_EQ(asked[3], use_question);
  EXPECT_EQ(item(0, 6), 18);
}

// --- special powers -------------------------------------------------------------

TEST_F(UseItemTest, RingPowersWorkForTheWearerAndTheRingBreaks) {
  struct Case {
    float item;
    bool labyrinth;
    float power;
    bool ends;           // the call ends without the menu again
    bool miracle_works;  // MIRACLE is called for the wearer
  } cases[] = {
      {79, false, 3, false, true}, {479, false, 9, true, false},  // power 9 in town: nothing, yet the ring breaks
      {479, true, 9, true, true},  {579, false, 10, false, true}, {679, false, 23, false, true},
  };
  for (const Case& c : cases) {
    UseItemFixture t;
    if (c.labyrinth) t.in_labyrinth(content::empty);
    t.hold(2, 4, c.item, 1113);  // CAROL wears it
    t.g.game_state[gs::miracle_member] = 99;
    t.backend.keys("w4");
    if (!c.ends) t.backend.key('0');
    t.open_from_pub(3);
    EXPECT_TRUE(t.backend.done()) << c.item;
    EXPECT_EQ(t.g.game_state[gs::miracle_choice], c.power) << c.item;
    EXPECT_EQ(t.g.game_state[gs::miracle_member], c.miracle_works ? 3 : 99) << c.item;
    EXPECT_EQ(t.item(2, 4), 0) << c.item;
    EXPECT_EQ(t.flags(2, 4), 113) << c.item;                       // identified, neither worn nor cursed
    EXPECT_EQ(t.g.character_wide(2, wide::char_hp), 1) << c.item;  // power 10 raises the maximum only
  }
  UseItemFixture town;
  town.hold(2, 4, 479, 11113);  // worn and cursed
  town.script({draw_of(8388607)});
  town.backend.keys("w4");
  town.open_from_pub(3);
  EXPECT_EQ(town.draws(), 1);
  EXPECT_EQ(town.flags(2, 4), 113);
}

TEST_F(UseItemTest, APowerNineEndsTheCallFromTheCampToo) {
  in_labyrinth(content::empty);
  hold(2, 4, 479, 1113);
  g.game_state[gs::mouse_y] = 0;  // the camp: the member chooser first
  backend.keys("3w4");            // CAROL, then her ring; nothing after
  CHARA(g);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(g.game_state[gs::miracle_member], 3);
  EXPECT_EQ(item(2, 4), 0);
}

}  // namespace
}  // namespace kal
