/*
 * Tests the character menu at two levels. The pure functions are menu_click, menu_key, and the
 * entry_greyed/entry_refused rules over MenuFacts, together with menu_facts reading them from the
 * tables. Scripted runs through MenuFixture's headless backend cover the rest. Those tests queue
 * keys and clicks, then call open_from_pub (pub) or CHARA (camp). The backend's before_event hook
 * runs before each queued input is consumed, so it sees the screen as the player would when
 * answering. Assertions after the call check game_state and what is left drawn.
 */
#include <gtest/gtest.h>

#include "character_menu_support.hpp"
#include "ui/character_sheet.hpp"

namespace kal {
namespace {

using testing::black;
using testing::grey;
using testing::MenuFixture;

// Entries sit in three columns and three rows, numbered column plus three per row, so the third
// row reads 7, 8, 0. Bounds are exclusive: x 18 and 158 miss the first column, and the second and
// third columns start at 219 and 403. Rows start at y 377, 395 and 413. The gap at x 200 is
// ignored, and the third row takes any y from 413 down, even 900.
TEST(CharacterMenuInput, ClickZonesAreStrictAndTheBottomRowHasNoLowerEdge) {
  struct Case {
    double x, y;
    int entry;
  } cases[] = {
      {18, 380, menu_ignored}, {19, 380, 1}, {157, 380, 1}, {158, 380, menu_ignored}, {100, 376, menu_ignored},
      {100, 377, 1},           {100, 394, 1}, {100, 395, 4}, {100, 412, 4},           {100, 413, 7},
      {100, 431, 7},           {100, 900, 7}, {218, 380, menu_ignored},               {219, 380, 2},
      {300, 400, 5},           {500, 400, 6}, {402, 380, menu_ignored},               {403, 380, 3},
      {605, 420, 0},           {606, 420, menu_ignored}, {200, 380, menu_ignored},    {300, 420, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(menu_click(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST(CharacterMenuInput, KeysByLetterDigitAndNumericValue) {
  struct Case {
    int key, entry;
  } cases[] = {{'S', 1}, {'s', 1}, {'G', 2}, {'t', 3}, {'E', 4}, {'u', 5}, {'W', 6}, {'d', 7}, {'I', 8},
               {'b', 0}, {'B', 0}, {'0', 0}, {'5', 5}, {'8', 8}, {'9', menu_ignored}, {'x', 0},
               {key::enter, 0}, {key::up, 0}, {key::right, 0}, {'+', 0}};
  for (const Case& c : cases) EXPECT_EQ(menu_key(c.key), c.entry) << c.key;
}

// Facts of a member: the greyed and refused entries 1..8 as strings of "x".
TEST(CharacterMenuRules, GreyingAndRefusal) {
  struct Case {
    const char* what;
    MenuFacts f;
    const char* greyed;   // entries 1..8
    // Greyed and refused differ in two rows: entry 8 is greyed but still accepted when nothing is
    // carried, and entry 3 is refused but not greyed when the other member's slot 8 is broken.
    const char* refused;
  } cases[] = {
      {"able caster of both schools", {true, true, true, true, false, false, 3, false, false}, "........", "........"},
      {"dead member with gold and items", {false, true, true, true, false, false, 3, false, false}, "x...xx.x", "x...xx.x"},
      {"not a caster", {true, true, false, true, false, false, 3, false, false}, "x.......", "x......."},
      {"class of one school", {true, true, true, false, false, false, 3, false, false}, ".......x", ".......x"},
      {"carries nothing (all equipped too)", {true, false, true, true, true, false, 3, false, false}, "..xxxxxx", "..xxxxx."},
      {"no gold, party of one", {true, true, true, true, false, true, 1, false, false}, ".xx.....", ".xx....."},
      {"every item equipped", {true, true, true, true, true, false, 3, false, false}, "..x.....", "..x....."},
      {"party of two, other holds 8 items", {true, true, true, true, false, false, 2, true, true}, "..x.....", "..x....."},
      {"party of two, other's slot 8 broken", {true, true, true, true, false, false, 2, false, true}, "........", "..x....."},
      {"party of three, another full member", {true, true, true, true, false, false, 3, false, false}, "........", "........"},
  };
  // Each case is checked on all eight entries, and 'x' at position e-1 expects true.
  for (const Case& c : cases) {
    for (int e = 1; e <= 8; ++e) {
      EXPECT_EQ(entry_greyed(e, c.f), c.greyed[e - 1] == 'x') << c.what << " entry " << e;
      EXPECT_EQ(entry_refused(e, c.f), c.refused[e - 1] == 'x') << c.what << " entry " << e;
    }
  }
}

// Combines the gtest base with MenuFixture so tests use g, backend, text, px and colour directly.
// party_of_three loads the three-member tables before each test.
struct CharacterMenuTest : ::testing::Test, MenuFixture {
  CharacterMenuTest() { party_of_three(); }
};

TEST_F(CharacterMenuTest, FactsFromTheTables) {
  MenuFacts f = menu_facts(g, 0, 1);
  EXPECT_TRUE(f.able && f.carries && f.caster && f.both_schools);
  EXPECT_FALSE(f.all_equipped);
  f = menu_facts(g, 1, 2);
  EXPECT_FALSE(f.able);
  EXPECT_FALSE(f.both_schools);
  // A status code of 1001 counts as able for the member in slot 1, while 11 does not.
  g.character_fields(1, fld::status_code) = 1001;
  EXPECT_TRUE(menu_facts(g, 1, 2).able);
  g.character_fields(1, fld::status_code) = 11;
  EXPECT_FALSE(menu_facts(g, 1, 2).able);
  // A party of two whose other member's slot 8 holds a broken item.
  g.party_table[pt::party_size] = 2;
  // Item flags 118 in slot 8 set other_eighth_flag but not other_holds_eighth, the split the
  // refusal-only case of GreyingAndRefusal depends on.
  g.character_fields(1, fld::item_flags(8)) = 118;
  f = menu_facts(g, 0, 1);
  EXPECT_FALSE(f.other_holds_eighth);
  EXPECT_TRUE(f.other_eighth_flag);
}

// The hook checks only the first event, the one before '0', while the menu is freshly drawn. The
// labels sit in text columns 1, 26 and 49 of rows 21 to 23 in colour 6. Buttons are grey with a
// white corner at (19,377), the top-left of the first click zone.
TEST_F(CharacterMenuTest, MenuTextButtonsAndPubBack) {
  bool seen = false;
  backend.before_event = [&] {
    if (seen) return;
    seen = true;
    EXPECT_EQ(text(1, 21, 22), "1 呪文を唱える     (S)");
    EXPECT_EQ(text(26, 21, 20), "2 金を渡す       (G)");
    EXPECT_EQ(text(49, 21, 30), "3 アイテムを渡す           (T)");
    EXPECT_EQ(text(1, 22, 22), "4 アイテムの装備   (E)");
    // Entry 5's label runs past column 49, so the same row read from column 49 yields just the "6"
    // of the next label.
    EXPECT_EQ(text(26, 22, 53), "5 アイテムを使う (U)   6 アイテムの特殊能力を使う (W)");
    EXPECT_EQ(text(49, 22, 1), "6");
    EXPECT_EQ(text(1, 23, 22), "7 アイテムを捨てる (D)");
    EXPECT_EQ(text(26, 23, 20), "8 アイテムの鑑別 (I)");
    EXPECT_EQ(text(49, 23, 30), "0 戻る                     (B)");
    for (int col : {1, 26, 49}) EXPECT_EQ(colour(col, 21), 6) << col;
    EXPECT_EQ(px(20, 378), grey);
    EXPECT_EQ(px(19, 377), 0xFFFFFFu);
    EXPECT_EQ(px(404, 414), grey);
  };
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(g.game_state[gs::current_character], 0);
  EXPECT_EQ(text(49, 23, 30), "0 戻る                     (B)");  // left on the screen
}

// Opening member 2 (the dead one) shows entries 1, 5, 6 and 8 as black buttons with colour-2 text,
// while 2 and 4 stay grey. Every refused input, whether by digit, letter or a click inside entry
// 1's zone, leaves the whole text layer as captured on the first event. Only '0' ends the menu.
TEST_F(CharacterMenuTest, ADeadMemberSeesRedEntriesThatDoNotRespond) {
  int events = 0;
  std::string screen;
  backend.before_event = [&] {
    if (++events == 1) {
      EXPECT_EQ(px(20, 378), black);
      EXPECT_EQ(px(220, 396), black);
      EXPECT_EQ(px(404, 396), black);
      EXPECT_EQ(px(220, 414), black);
      EXPECT_EQ(px(220, 378), grey);
      EXPECT_EQ(px(20, 396), grey);
      for (auto [col, row] : {std::pair{1, 21}, {26, 22}, {49, 22}, {26, 23}}) EXPECT_EQ(colour(col, row), 2);
      screen = rt.text_dump_utf8();
    } else {
      EXPECT_EQ(rt.text_dump_utf8(), screen);
    }
  };
  backend.key('1');
  backend.key('S');
  backend.click(100, 385);
  backend.key('u');
  backend.key('I');
  backend.key('0');
  open_from_pub(2);
  EXPECT_TRUE(backend.done());
}

TEST_F(CharacterMenuTest, IdentifyWithNothingCarriedRedrawsTheSheet) {
  // An able class-7 member who carries nothing: entry 8 red, yet "8" goes
  // through the (empty) identification and the menu returns.
  for (int n = 1; n <= 8; ++n) {
    g.character_fields(0, fld::item_slot(n)) = 0;
    g.character_fields(0, fld::item_flags(n)) = 10;
  }
  int events = 0;
  backend.before_event = [&] {
    ++events;
    if (events == 1) {
      EXPECT_EQ(colour(26, 23), 2);
      EXPECT_EQ(px(220, 414), black);
      // The mark lets the second event tell whether the identification redrew the whole sheet
      // before the menu came back.
      rt.print_at(0, 15, "MARK");
    }
    if (events == 2) {
      EXPECT_EQ(text(0, 15, 4), "    ");  // LOOK cleared the screen
      EXPECT_EQ(text(26, 23, 20), "8 アイテムの鑑別 (I)");
    }
  };
  backend.key('8');
  backend.key('0');
  open_from_pub(1);
  EXPECT_EQ(events, 2);
}

// With mouse_y 0, CHARA opens the "who to look at" chooser first. There '0' leaves with
// camp_exit_request 1 and '7' with 2. Choosing member '3' opens slot 2's menu, whose back entry
// returns to the chooser instead of leaving; a further '0' then exits with request 1 while
// current_character stays 2.
TEST_F(CharacterMenuTest, CampChooserAndItsWaysOut) {
  bool asked = false;
  backend.before_event = [&] {
    if (asked) return;
    asked = true;
    EXPECT_EQ(text(33, 15, 16), "誰を見ますか ?　");
    EXPECT_EQ(colour(33, 15), 7);
  };
  // Each CHARA call is given mouse_y 0 afresh, the value that selects the camp path.
  g.game_state[gs::mouse_y] = 0;
  backend.key('0');
  CHARA(g);
  EXPECT_TRUE(asked);
  EXPECT_EQ(g.game_state[gs::camp_exit_request], 1);

  g.game_state[gs::mouse_y] = 0;
  backend.key('7');
  CHARA(g);
  EXPECT_EQ(g.game_state[gs::camp_exit_request], 2);

  // A member chosen, its menu, then "0" back to the chooser and "0" there.
  g.game_state[gs::mouse_y] = 0;
  int events = 0;
  backend.before_event = [&] {
    ++events;
    if (events == 2) {
      EXPECT_EQ(text(49, 23, 30), "0 キャラクター選択に戻る   (B)");
    }
    if (events == 3) {
      EXPECT_EQ(text(33, 15, 16), "誰を見ますか ?　");
    }
  };
  backend.key('3');
  backend.key('0');
  backend.key('0');
  CHARA(g);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(g.game_state[gs::current_character], 2);
  EXPECT_EQ(g.game_state[gs::camp_exit_request], 1);
}

// With a party of one, the chooser never appears: the menu opens at once with the camp's back
// entry. Leaving by 'b' ends on the party list with the menu row cleared and the first button's
// pixels black.
TEST_F(CharacterMenuTest, CampPartyOfOneHasNoChooserAndEndsOnThePartyList) {
  g.party_table[pt::party_size] = 1;
  g.game_state[gs::mouse_y] = 0;
  bool seen = false;
  backend.before_event = [&] {
    seen = true;
    EXPECT_EQ(text(49, 23, 30), "0 キャラクター選択に戻る   (B)");
    EXPECT_NE(text(33, 15, 16), "誰を見ますか ?　");
  };
  backend.key('b');
  CHARA(g);
  EXPECT_TRUE(seen);
  EXPECT_NE(text(0, 0, 80).find("ALMA"), std::string::npos);  // HYOJI5's first row
  EXPECT_TRUE(text(0, 23, 80) == std::string(80, ' '));
  EXPECT_EQ(px(20, 378), black);
}

}  // namespace
}  // namespace kal
