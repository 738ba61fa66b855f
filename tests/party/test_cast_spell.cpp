// Entry 1 of the character menu: the spell chosen from the list or typed, the
// level-cost question, usability and target, the multiplier and the
// hand-off, on the menu's party (ALMA casting, BORIS dead, CAROL of class 1)
// with scripted keys, clicks and lines.
#include <gtest/gtest.h>

#include "character_menu_support.hpp"
#include "magic/level_cost_question.hpp"
#include "magic/spell_lookup.hpp"
#include "party/cast_spell.hpp"
#include "rules/cast_rules.hpp"
#include "rules/combat_values.hpp"
#include "rules/experience.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

using testing::MenuFixture;

constexpr int alma = 0, boris = 1, carol = 2;

struct CastTest : ::testing::Test, MenuFixture {
  CastTest() {
    party_of_three();
    g.character_fields(alma, fld::max_spell_points(0, 1)) = 0;
    g.character_wide(carol, wide::char_max_hp) = 40;
    g.character_wide(carol, wide::char_hp) = 5;
  }
  static int level_of(const GameTables& t, int s) { return MOD(t.spell_table(s, spl::level), 10); }
  float& points(int s) { return g.character_fields(alma, fld::spell_points(spell_school(s), level_of(g, s))); }
  float& max_points(int s) { return g.character_fields(alma, fld::max_spell_points(spell_school(s), level_of(g, s))); }
  // ALMA knows s with these points at its level (and a level-1 maximum in
  // its school, so that the list opens on it).
  void know(int s, float current, float maximum) {
    learn_spell(g, alma, s);
    g.character_fields(alma, fld::max_spell_points(spell_school(s), 1)) = 1;
    max_points(s) = maximum;
    points(s) = current;
  }
  int position(int s) {
    const std::vector<int> list = listed_spells(g, alma, spell_school(s));
    return int(std::find(list.begin(), list.end(), s) - list.begin()) + 1;
  }
  // Entry 1 of the menu, first of every script.
  void begin() { backend.key('s'); }
  void click_position(int p) { backend.click(160 * ((p - 1) / 8) + 60, 252 + 18 * ((p - 1) % 8) + 8); }
  // Opens ALMA's menu, runs the script and leaves the menu with "0" unless
  // the cast ends it.
  void cast(bool menu_ends = false) {
    if (!menu_ends) backend.key('0');
    open_from_pub(1);
    EXPECT_TRUE(backend.done());
  }
  void in_labyrinth(int cell_code) {
    g.party_table[pt::current_floor] = 1;
    g.party_table[pt::party_position] = 10305;  // x 3, y 5
    g.floor_map(3, 5, 0) = static_cast<float>(cell_code);
  }
  float pending() const { return g.member_record(0, mr::pending_cast); }
};

// --- clicks ------------------------------------------------------------------------

TEST(CastClicks, BoundariesOfEveryScreen) {
  struct Case {
    int got, want;
  } cases[] = {
      // The list: inclusive places; the outline row y 269 and the places 30
      // and 31 hit nothing.
      {spell_list_place(21, 252), 1},   {spell_list_place(150, 268), 1}, {spell_list_place(20, 252), 0},
      {spell_list_place(151, 252), 0},  {spell_list_place(100, 269), 0}, {spell_list_place(100, 251), 0},
      {spell_list_place(501, 252 + 18 * 5), 30}, {spell_list_place(501, 252 + 18 * 6), 0},
      {spell_list_place(501, 252 + 18 * 7), 0},  {spell_list_place(181, 378), 16},
      // The level-cost question: the gap counts for YES up to 314.
      {confirm_click(297, 200), 1}, {confirm_click(314, 200), 1}, {confirm_click(315, 200), 0},
      {confirm_click(333, 246), 0}, {confirm_click(300, 250), -1}, {confirm_click(179, 200), -1},
      // The target chooser of three members.
      {cast_target_click(100, 288, 3), 1}, {cast_target_click(152, 341, 3), 3}, {cast_target_click(100, 342, 3), -1},
      {cast_target_click(15, 300, 3), -1},  {cast_target_click(496, 246, 3), 0}, {cast_target_click(560, 277, 3), -1},
      // The multiplier up to 10 and above 10.
      {multiplier_click(10, 84, 356), 1}, {multiplier_click(10, 84, 357), 6}, {multiplier_click(10, 161, 330), 0},
      {multiplier_click(10, 576, 402), 10}, {multiplier_click(10, 200, 403), 0},
      {multiplier_click(100, 16, 300), 0}, {multiplier_click(100, 17, 289), 1}, {multiplier_click(100, 45, 313), 18},
      {multiplier_click(100, 46, 300), 0},  {multiplier_click(100, 521, 409), 100}, {multiplier_click(100, 557, 409), 0},
      // The map memory question ignores the gap 294..302.
      {map_memory_click(293, 330), 1}, {map_memory_click(294, 330), -1}, {map_memory_click(302, 330), -1},
      {map_memory_click(303, 358), 0}, {map_memory_click(300, 359), -1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// --- the choice -------------------------------------------------------------------------

TEST_F(CastTest, SpellOneByClicksWithMultiplierThreeOnTheButtons) {
  know(1, 12, 12);
  begin();
  click_position(position(1));
  backend.click(100, 270 + 18 * 3 + 5);  // CAROL's button
  backend.click(84 + 104 * 2 + 10, 330);  // "3"
  g.rng.script(std::vector<float>(30, 0.99f));
  cast();
  EXPECT_EQ(points(1), 9);
  EXPECT_GT(g.character_wide(carol, wide::char_hp), 5);
  EXPECT_LE(g.character_wide(carol, wide::char_hp), 40);
  EXPECT_EQ(pending(), 0);
}

TEST_F(CastTest, TypedNameAndTypedMultiplierKeepTheFraction) {
  g.option_digits() = 1;
  know(1, 12, 12);
  int hints = 0;
  bool limit_shown = false;
  backend.before_event = [&] {
    if (text(10, 23, 43) == "中止のときは何も入力せずに Enter Key を押す" && text(19, 22, 24) == "何の呪文を唱えますか ?  ")
      ++hints;
    // Printed over the party panel's row 17, as the game does.
    limit_shown = limit_shown || row(17).find("nput 1 - 10    (0 で戻る)") != std::string::npos;
  };
  begin();
  backend.line("NOSUCH");
  backend.line(utf8_from_sjis(g.spell_names[1]));
  backend.key('3');
  backend.line("11");  // above the limit of 10: asked again
  backend.line("2.5");
  g.rng.script(std::vector<float>(30, 0.1f));
  cast();
  EXPECT_EQ(hints, 4);  // the prompt, and again after NOSUCH (a line is two events)
  EXPECT_TRUE(limit_shown);
  EXPECT_EQ(points(1), 9);  // 2.5 rounds to 3 at the hand-off
}

TEST_F(CastTest, TypedNameRefusals) {
  // An empty line: the menu without the sheet redrawn. A name one character
  // off, a spell not known and a spell below 1 point at its level ask again.
  g.option_digits() = 1;
  know(1, -2, 12);
  const std::string name = utf8_from_sjis(g.spell_names[1]);
  begin();
  backend.line(name + "X");
  backend.line(utf8_from_sjis(g.spell_names[11]));
  backend.line(name);
  backend.line("");
  cast();
  EXPECT_EQ(points(1), -2);
}

TEST_F(CastTest, SpellFourRefusedInTownKeepsTheList) {
  know(1, 5, 5);
  know(4, 5, 5);
  begin();
  backend.key(static_cast<int>('0' + position(4)));
  backend.key('0');
  std::string before, after;
  int waits = 0;
  backend.before_event = [&] {
    if (++waits == 2) before = rt.text_dump_utf8();
    if (waits == 3) after = rt.text_dump_utf8();
  };
  cast();
  EXPECT_EQ(before, after);
  EXPECT_EQ(points(4), 5);
}

TEST_F(CastTest, ListKeysAndTwoDigitEntry) {
  for (int s = 1; s <= 30; ++s) know(s, 9, 9);
  const std::vector<int> list = listed_spells(g, alma, 0);
  ASSERT_EQ(list.size(), 30u);
  struct Case {
    std::string keys;  // then "0" leaves the question
    int position;      // the spell SPK gave last; 0: the cast was left
  } cases[] = {
      {"\r15", 15}, {"\r30", 30}, {"\r2x", 20}, {"\r153", 3}, {"U", 30}, {"u", 30}, {"a", 10},
      {"\r31", 0},  {"\r0", 0},   {"\r4", 0},
  };
  for (const Case& c : cases) {
    // Only spells refused in town, so that each goes back to the question.
    g.game_state[gs::spell_choice] = 0;
    begin();
    backend.keys(c.keys);
    if (c.position > 0) backend.key('0');
    cast();
    EXPECT_EQ(g.game_state[gs::spell_choice], c.position ? list[c.position - 1] : 0) << c.keys;
  }
  for (int p : {15, 30, 20, 3, 10})
    EXPECT_FALSE(cast_usable(g, list[p - 1], true)) << "the case table needs a spell refused in town at " << p;
}

TEST_F(CastTest, NineSpellsIgnoreEnterAndVAndEmptyPlaces) {
  for (int s : {1, 2, 3}) know(s, 0, 5);  // red entries
  begin();
  backend.key('\r');
  backend.key('V');
  backend.key('4');
  backend.click(60, 252 + 18 * 5);  // an empty place
  backend.click(60, 256);           // a red entry
  backend.click(440, 410);          // back
  cast();
  EXPECT_EQ(g.game_state[gs::spell_choice], 0);
}

// --- the level-cost question ---------------------------------------------------------------

TEST_F(CastTest, LevelCostYesThenRefusedInTownCostsNothing) {
  g.option_digits() = 1;
  know(58, 3, 3);
  g.character_wide(alma, wide::char_level) = 500;
  const std::string name = utf8_from_sjis(g.spell_names[58]);
  begin();
  backend.line(name);
  backend.key('Q');                  // nothing
  backend.click(300, 250);           // under the buttons: nothing
  backend.key('\r');                 // YES, refused in town: the name again
  backend.line(name);
  backend.click(320, 200);           // NO: the cast starts again
  backend.line("");
  cast();
  EXPECT_EQ(g.character_wide(alma, wide::char_level), 500);
  EXPECT_EQ(points(58), 3);
}

// --- target and multiplier ------------------------------------------------------------------

TEST_F(CastTest, TargetChooserTakesTheDeadAndIgnoresAFourthPlace) {
  know(1, 5, 5);
  begin();
  backend.key('1');
  backend.click(100, 342);
  backend.key('4');
  backend.key('2');  // BORIS, dead
  g.rng.script(std::vector<float>(30, 0.5f));
  cast();
  EXPECT_EQ(g.game_state[gs::spell_target], alma * 100 + boris);
  EXPECT_EQ(points(1), 4);
}

TEST_F(CastTest, TargetChooserBackRestartsTheCast) {
  know(1, 5, 5);
  begin();
  backend.key('1');
  backend.click(500, 250);  // back
  backend.key('0');         // the list again: leave
  cast();
  EXPECT_EQ(points(1), 5);
}

TEST_F(CastTest, MultiplierLimits) {
  struct Case {
    float max, current;
    std::vector<int> clicks;  // x y pairs, after the target key
    std::string keys;
    float spent;
  } cases[] = {
      {9, 9, {}, "", 1},                                  // no question
      {12, 4, {500, 330}, "54", 4},                       // a fifth button and "5" ignored
      {150, 150, {16, 300, 521, 409}, "", 100},           // an outline ignored, 100 clicked
      {150, 37, {17 + 36 * 3, 289 + 48}, "A", 10},        // 38 ignored, "A" is 10
      {50, 1, {}, "", 1},                                 // 1 without a question
  };
  for (const Case& c : cases) {
    know(1, c.current, c.max);
    begin();
    click_position(1);
    backend.click(100, 300);  // ALMA herself
    for (std::size_t i = 0; i + 1 < c.clicks.size(); i += 2) backend.click(c.clicks[i], c.clicks[i + 1]);
    backend.keys(c.keys);
    g.rng.unscript();
    cast();
    EXPECT_EQ(points(1), c.current - c.spent) << c.max << "/" << c.current;
  }
}

TEST_F(CastTest, FormOfTheMultiplierFollowsTheLastChoiceAndBackRestartsTheCast) {
  // Spell 17 takes no target: a key gives the typed form, a click the
  // buttons. Going back spends nothing and shows the list again.
  in_labyrinth(0);
  know(17, 12, 12);
  for (bool by_key : {true, false}) {
    bool typed_form = false, buttons = false;
    backend.before_event = [&] {
      typed_form = typed_form || row(17).find("Input 1 - 10") != std::string::npos;
      buttons = buttons || text(4, 14, 4) == "戻る";
    };
    begin();
    if (by_key) {
      backend.key(static_cast<int>('0' + position(17)));
      backend.line("abc");
    } else {
      click_position(position(17));
      backend.click(16, 246);
    }
    backend.key('0');  // the list again: leave it
    cast();
    EXPECT_EQ(typed_form, by_key);
    EXPECT_EQ(buttons, !by_key);
    EXPECT_EQ(points(17), 12);
  }
}

TEST_F(CastTest, SpellTwentyFourIsOfferedFromTenThousandAndOneMissing) {
  know(24, 20, 20);
  for (double missing : {10000.0, 10001.0}) {
    g.character_wide(carol, wide::char_max_hp) = 20000;
    g.character_wide(carol, wide::char_hp) = 20000 - missing;
    const float before = points(24);
    begin();
    backend.key(static_cast<int>('0' + position(24)));
    backend.key('3');
    bool hint = false;
    backend.before_event = [&] { hint = hint || text(23, 15, 40) == "ＨＰ回復は１ＭＰにつき１００００までです"; };
    if (missing > 10000) backend.line("2");
    g.rng.script(std::vector<float>(200, 0.5f));
    cast();
    EXPECT_EQ(hint, missing > 10000);
    EXPECT_EQ(before - points(24), missing > 10000 ? 2 : 1);
  }
}

// --- the hand-off --------------------------------------------------------------------

TEST_F(CastTest, NullificationCellTakesThePointsAndWorksNothing) {
  in_labyrinth(105);
  know(1, 5, 5);
  begin();
  backend.key('1');
  backend.key('3');
  cast();
  EXPECT_EQ(points(1), 4);
  EXPECT_EQ(g.character_wide(carol, wide::char_hp), 5);
  EXPECT_EQ(g.rng.draws(), 0u);
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(g.game_state[gs::spell_multiplier], 0);
}

TEST_F(CastTest, NullificationCellStopsSpellFiftyNineAndSpellFiftyEight) {
  in_labyrinth(5);
  g.character_wide(alma, wide::char_level) = 500;
  g.character_fields(alma, fld::max_spell_points(0, 1)) = 0;
  know(59, 20, 20);
  learn_spell(g, alma, 58);  // level 8 as well: the same points
  g.game_state[gs::memory_charges] = 7;
  begin();
  click_position(position(59));
  backend.click(84 + 10, 320);  // multiplier 1
  begin();
  backend.key(static_cast<int>('0' + position(58)));
  backend.key('y');
  cast();
  EXPECT_EQ(g.game_state[gs::memory_charges], 7);
  EXPECT_EQ(points(59), 18);
  EXPECT_EQ(g.character_wide(alma, wide::char_level), 495);
}

TEST_F(CastTest, MapMemoryAddsUsesUpToThirtyThousand) {
  in_labyrinth(0);
  g.character_fields(alma, fld::max_spell_points(0, 1)) = 0;
  know(59, 150, 150);
  g.game_state[gs::memory_charges] = 29800;
  begin();
  click_position(position(59));
  backend.click(521, 409);  // 100
  backend.click(298, 330);  // between the buttons: nothing
  backend.key('0');         // NO
  cast();
  EXPECT_EQ(g.game_state[gs::memory_charges], 30000);
  EXPECT_EQ(points(59), 50);
  EXPECT_EQ(pending(), 0);
}

TEST_F(CastTest, MiracleFiftyDrawingTwoIsPaidAndDoesNothing) {
  in_labyrinth(0);
  g.character_wide(alma, wide::char_level) = 300;
  know(50, 2, 2);
  g.rng.script({0.2f});  // INT(0.2 x 7) + 1 = 2
  begin();
  backend.key(static_cast<int>('0' + position(50)));
  backend.key('5');
  cast();
  EXPECT_EQ(g.rng.draws(), 1u);
  EXPECT_EQ(points(50), 1);
  EXPECT_EQ(g.character_wide(alma, wide::char_level), 297);
  EXPECT_EQ(g.game_state[gs::spell_multiplier], 1);
}

TEST_F(CastTest, MiracleWorksOnlyOffTheNullificationCellAndNotForMonsterChoices) {
  // MIRACLE always ends with CCHEC2, whose panel turns screen_mode 5 into 2:
  // the mark that it ran.
  struct Case {
    float draw;  // INT(draw x 7) + 1 is the miracle
    int cell;
    bool works;
  } cases[] = {{0.5f, 0, true}, {0.5f, 5, false}, {0.0f, 0, false}, {0.75f, 0, false}, {0.9f, 105, false}};
  for (const Case& c : cases) {
    in_labyrinth(c.cell);
    g.character_wide(alma, wide::char_level) = 300;
    know(50, 2, 2);
    g.game_state[gs::screen_mode] = 5;
    g.rng.script({c.draw});
    begin();
    backend.key(static_cast<int>('0' + position(50)));
    backend.key('5');
    cast();
    EXPECT_EQ(g.game_state[gs::screen_mode], c.works ? 2 : 5) << c.draw << " " << c.cell;
    EXPECT_EQ(points(50), 1) << c.draw << " " << c.cell;
  }
}

TEST_F(CastTest, CastFinishEndsTheMenuOnlyForAMovingEffectTypeFourteen) {
  struct Case {
    int spell;
    float request, floor;
    bool ends;
  } cases[] = {
      {51, 1000, 3, true}, {51, 51, 1, false}, {51, 2500, 0, true}, {26, 2500, 0, true},
      {26, 26, 1, false},  {1, 1000, 0, false}, {53, 2000, 0, false},
  };
  for (const Case& k : cases) {
    CastState c;
    c.acting_position = 1;
    c.chosen_spell = k.spell;
    g.game_state[gs::current_character] = alma;
    g.game_state[gs::spell_request] = k.request;
    g.party_table[pt::current_floor] = k.floor;
    EXPECT_EQ(cast_finish(g, c), k.ends ? CastStep::chara_end : CastStep::character_menu_top) << k.spell << " " << k.request;
  }
}

TEST_F(CastTest, MiracleFiftyThreeInTownPaysItsLevels) {
  g.character_wide(alma, wide::char_level) = 250;
  know(53, 3, 3);
  begin();
  backend.key(static_cast<int>('0' + position(53)));
  backend.key('\r');
  backend.key('1');  // the first offer
  cast();
  EXPECT_EQ(points(53), 2);
  EXPECT_EQ(g.character_wide(alma, wide::char_level), 248);
  EXPECT_EQ(g.character_wide(alma, wide::char_experience), next_level_experience(g, 7, 248));
}

TEST_F(CastTest, ReturnToTownEndsTheMenuOnlyWhenItWorked) {
  for (bool refused : {false, true}) {
    in_labyrinth(refused ? 0 : 7);
    g.game_state[gs::expert_mode] = 1;
    g.character_fields(alma, fld::max_spell_points(0, 1)) = 0;
    know(26, 3, 3);
    begin();
    backend.key(static_cast<int>('0' + position(26)));
    g.rng.script(std::vector<float>(40, 0.5f));
    cast(!refused);
    EXPECT_EQ(g.party_table[pt::current_floor], refused ? 1 : 0) << refused;
    EXPECT_EQ(points(26), 2) << refused;
    points(26) = 3;
  }
}

// --- the labyrinth: moves and the map -----------------------------------------------

// The screen at the last wait of a cast that brings the menu back: the sheet
// drawn afresh over a cleared screen.
struct SheetWatch {
  std::string heading, screen;
};

TEST_F(CastTest, TeleportEndsTheMenuOnlyWhenItMovedThePartyOrReachedTheTown) {
  // ALMA's level-7 maximum below 10: floors 0 to 4 of five reached; the
  // picker answers north (y) first, then east (x).
  struct Case {
    const char* what;
    float deepest;
    const char* floor;  // typed; nullptr: refused before the question
    std::string cell;
    std::size_t draws;
    bool ends;
    float request, current_floor, position;
  } cases[] = {
      {"to (11, 10) of its own floor", 5, "1", "AB", 0, true, 1000, 1, pack_position({1, 11, 10})},
      {"to its own cell (3, 5)", 5, "1", "53", 0, false, 51, 1, 10305},
      {"refused: no floor beyond the first reached", 1, nullptr, "", 0, false, 51, 1, 10305},
      {"to the town", 5, "0", "", 10, true, 2500, 0, 0},
  };
  g.game_state[gs::explored_save_off] = 1;
  g.character_fields(alma, fld::max_spell_points(0, 1)) = 0;
  for (const Case& k : cases) {
    in_labyrinth(0);
    g.party_table[pt::deepest_floor] = k.deepest;
    know(51, 5, 5);
    SheetWatch last;
    backend.before_event = [&] { last = {text(2, 0, 17), rt.text_dump_utf8()}; };
    begin();
    backend.key(static_cast<int>('0' + position(51)));
    if (k.floor) backend.line(k.floor);
    backend.keys(k.cell);
    g.rng.script(std::vector<float>(k.draws, 0.5f));
    const std::size_t before = g.rng.draws();
    cast(k.ends);
    EXPECT_EQ(g.rng.draws() - before, k.draws) << k.what;
    EXPECT_EQ(points(51), 4) << k.what;
    EXPECT_EQ(g.game_state[gs::spell_request], k.request) << k.what;
    EXPECT_EQ(g.party_table[pt::current_floor], k.current_floor) << k.what;
    EXPECT_EQ(g.party_table[pt::party_position], k.position) << k.what;
    if (!k.ends) {
      // At the menu's "0": the sheet over a cleared screen, the teleport's
      // questions and its refusal gone.
      EXPECT_EQ(last.heading, "Character  No.  1") << k.what;
      EXPECT_EQ(last.screen.find("移動"), std::string::npos) << k.what;
    }
  }
}

TEST_F(CastTest, MapMemoryYesOpensTheViewerOnTheUsesJustAdded) {
  in_labyrinth(0);
  g.party_table[pt::deepest_floor] = 3;
  g.character_fields(alma, fld::max_spell_points(0, 1)) = 0;
  know(59, 5, 5);  // a maximum below 10: multiplier 1 without a question
  g.game_state[gs::memory_charges] = 0;
  bool choice_shown = false, map_shown = false;
  SheetWatch last;
  backend.before_event = [&] {
    choice_shown = choice_shown || text(23, 15, 26) == "      どちらを見ますか ?  ";
    map_shown = map_shown || text(54, 3, 9) == "地下 1 階";
    last = {text(2, 0, 17), rt.text_dump_utf8()};
  };
  begin();
  backend.key(static_cast<int>('0' + position(59)));
  backend.key('5');  // YES
  backend.key('0');  // this floor
  backend.key(' ');  // the map closed
  cast();
  EXPECT_TRUE(choice_shown);
  EXPECT_TRUE(map_shown);
  EXPECT_EQ(g.game_state[gs::memory_charges], 4);  // 5 added, 1 for the view
  EXPECT_EQ(points(59), 4);
  EXPECT_EQ(g.game_state[gs::map_view_request], 0);
  EXPECT_EQ(g.game_state[gs::spell_multiplier], 0);
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(g.party_table[pt::current_floor], 1);
  EXPECT_EQ(last.heading, "Character  No.  1");
  EXPECT_EQ(last.screen.find("地下 1 階"), std::string::npos);
}

TEST_F(CastTest, MiracleEightOnFloorOneSendsThePartyToTownAndKeepsTheMenu) {
  in_labyrinth(0);
  g.game_state[gs::explored_save_off] = 1;
  g.character_wide(alma, wide::char_level) = 250;
  know(53, 3, 3);
  // The offers 8, 1 and 5, then the ten draws of the return to town.
  std::vector<float> draws{0.9f, 0.0f, 0.5f};
  draws.resize(13, 0.5f);
  g.rng.script(draws);
  SheetWatch last;
  backend.before_event = [&] { last = {text(2, 0, 17), rt.text_dump_utf8()}; };
  begin();
  backend.key(static_cast<int>('0' + position(53)));
  backend.key('\r');  // the levels: YES
  backend.key('1');   // the first offer, miracle 8
  cast();             // the menu's "0" is still taken
  EXPECT_EQ(g.rng.draws(), 13u);
  EXPECT_EQ(g.party_table[pt::current_floor], 0);
  EXPECT_EQ(g.game_state[gs::spell_request], 2500);
  EXPECT_EQ(g.party_table[pt::party_size], 2);  // BORIS, dead, stays behind
  EXPECT_EQ(points(53), 2);
  EXPECT_EQ(g.character_wide(alma, wide::char_level), 248);
  EXPECT_EQ(last.heading, "Character  No.  1");
}

}  // namespace
}  // namespace kal
