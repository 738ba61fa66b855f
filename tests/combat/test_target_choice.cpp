// The group choice (list, clicks, keys, the monster each member receives,
// the extra attacks' target) and the multiplier (when it is offered, its
// limit, both grids, the keys, going back and the typed multiplier).
#include <algorithm>
#include <string>
#include <vector>

#include "spell_choice_test_support.hpp"

namespace kal::testing {
namespace {

// Adds references to three per-position record fields, so each test can both seed a value before
// the call and read what the call stored.
struct TargetChoiceTest : ChoiceFixture {
  float& target(int p) { return record(p, mr::combat_target); }
  float& extra(int p) { return record(p, mr::extra_attack_target); }
  float& pending(int p) { return record(p, mr::pending_cast); }
};

// --- the group choice -----------------------------------------------------------

TEST_F(TargetChoiceTest, MembersOnOneGroupTakeItsMonstersInTurn) {
  // Three members face one group of two monsters.
  party({5, 5, 5});
  groups({2});
  // Each pass asks the next position and settles it with the fight command.
  for (int p = 1; p <= 3; ++p) {
    f.asked_position = p;
    command(1);
    EXPECT_EQ(group_target_choice(g, f), CommandStep::member_command_done);
  }
  // Members on the same group take its monsters in turn: 0, then 1, then 0 again. The group's
  // cursor is left at 1, the monster the next member would take.
  EXPECT_EQ(target(1), 0);
  EXPECT_EQ(target(2), 1);
  EXPECT_EQ(target(3), 0);
  EXPECT_EQ(f.group_target_cursor[0], 1);
  // A single group is taken without a list or a number beside the panel.
  for (int row = 18; row <= 20; ++row) EXPECT_EQ(text(77, row, 2), "  ");
  // The prompt row is expected blank, since nothing asked which group.
  EXPECT_EQ(text(19, 6, 10), std::string(10, ' '));
}

TEST_F(TargetChoiceTest, GroupListClicksAndKeys) {
  // One input per case. An empty click means the key is pressed instead. When ignored is set, the
  // input must be refused and the '1' that follows picks group 1. by_key is the choice_by_key
  // value expected afterwards.
  struct Case {
    const char* what;
    std::vector<int> click;  // empty: the key
    int key;
    bool ignored;  // then "1" follows
    int group;
    int by_key;
  };
  // Row 1 spans x 150..500 and y 139..179, and row 2 starts at y 183, so rows are 44 apart. The
  // points just outside, and the gap y 180..182, are refused. Enter takes group 1 and counts as a
  // key. A digit above the group count is refused.
  const Case cases[] = {
      {"top left corner", {150, 139}, 0, false, 1, 0},
      {"bottom right corner", {500, 179}, 0, false, 1, 0},
      {"left of the rows", {149, 150}, 0, true, 1, 1},
      {"right of the rows", {501, 150}, 0, true, 1, 1},
      {"above row 1", {300, 138}, 0, true, 1, 1},
      {"between rows 1 and 2", {300, 180}, 0, true, 1, 1},
      {"top of row 2", {300, 183}, 0, false, 2, 0},
      {"bottom of row 2", {300, 223}, 0, false, 2, 0},
      {"below the last row", {300, 224}, 0, true, 1, 1},
      {"Enter", {}, key::enter, false, 1, 1},
      {"key 2", {}, '2', false, 2, 1},
      {"key 3 with two groups", {}, '3', true, 1, 1},
      {"a letter", {}, 'B', true, 1, 1},
  };
  for (const Case& c : cases) {
    rt.cls();
    // With groups {3, 2}, the stored target is 10 * (group - 1). Choosing group 2 stores 10, not
    // 3.
    groups({3, 2});
    // Clearing the cursors makes every case start on its group's first monster.
    f.group_target_cursor = {};
    command(1);
    key_or_click(c.click, c.key);
    if (c.ignored) key('1');
    EXPECT_EQ(group_target_choice(g, f), CommandStep::member_command_done) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(target(1), 10 * (c.group - 1)) << c.what;
    EXPECT_EQ(f.choice_by_key, c.by_key) << c.what;
    // After the choice, the group number is printed at column 77 of row 18.
    EXPECT_EQ(text(77, 18, 2), " " + std::to_string(c.group)) << c.what;
    // The list must be gone once a group is chosen.
    EXPECT_EQ(colour_at(150, 139), 0) << c.what << ": the list is erased";
  }
}

// Four one-monster groups are drawn for command kinds 1 and 3. Only the prompt wording differs
// between the two.
TEST_F(TargetChoiceTest, GroupListDrawing) {
  groups({1, 1, 1, 1});
  for (float command_kind : {1.0f, 3.0f}) {
    rt.cls();
    command(command_kind);
    int outline = -1, fill = -1, corner = -1, last_row = -1;
    bool number = false, name = false;
    std::string prompt;
    // The screen is sampled at the first wait, before any input is taken. Row 4's outline sits at
    // y 139 + 44 * 3 = 271.
    at_first_wait([&] {
      outline = colour_at(150, 139);
      fill = colour_at(151, 140);
      corner = colour_at(500, 179);
      last_row = colour_at(150, 139 + 44 * 3);
      number = any_colour(126, 150, 145, 166, 15);
      name = any_colour(160, 150 + 44 * 3, 190, 166 + 44 * 3, 13);
      prompt = text(19, 6, 38);
    });
    key('4');
    group_target_choice(g, f);
    EXPECT_EQ(outline, 15);
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(corner, 15);
    EXPECT_EQ(last_row, 15);
    EXPECT_TRUE(number);
    EXPECT_TRUE(name);
    EXPECT_EQ(prompt, command_kind == 3 ? "どのモンスターグループを解呪しますか ?" : "どのモンスターグループを攻撃しますか ?");
    // Key '4' picks group 4, whose first monster is stored as 30.
    EXPECT_EQ(target(1), 30);
  }
}

// The extra attack target copies the chosen target only at level 100 or more, and only for fight,
// spell or item use (34); it never does for dispel. -7 marks the field as untouched. Only the
// spell command continues to the multiplier check.
TEST_F(TargetChoiceTest, SecondTargetAndWhatFollows) {
  struct Case {
    const char* what;
    float command;
    double level;
    float extra;
    CommandStep next;
  };
  const Case cases[] = {
      {"fight at level 100", 1, 100, 110, CommandStep::member_command_done},
      {"dispel at level 100", 3, 100, -7, CommandStep::member_command_done},
      {"spell at level 100", 2, 100, 110, CommandStep::multiplier_check},
      {"item use at level 100", 34, 100, 110, CommandStep::member_command_done},
      {"fight at level 99", 1, 99, -7, CommandStep::member_command_done},
      {"spell at level 99", 2, 99, -7, CommandStep::member_command_done},
  };
  for (const Case& c : cases) {
    groups({2, 2});
    f.group_target_cursor = {};
    // The level is read from roster slot 0, the member being asked.
    g.character_wide(0, wide::char_level) = c.level;
    command(c.command, 31);
    extra(1) = -7;
    key('2');
    EXPECT_EQ(group_target_choice(g, f), c.next) << c.what;
    EXPECT_EQ(target(1), 10) << c.what;
    EXPECT_EQ(extra(1), c.extra) << c.what;
  }
}

// --- whether the multiplier is offered ----------------------------------------------

TEST_F(TargetChoiceTest, EffectTypesThatTakeAMultiplier) {
  // With 1 point at the level the limit is 1: an offered multiplier is
  // stored as 1 without a menu, one not offered leaves pending_cast alone.
  f.asked_position = 2;
  // Effect types that take a multiplier. Spell 1 gives school 1 / 31 = 0, which uses the first
  // list. Spell 31 gives school 1, which uses the second.
  const std::vector<int> holy_offered = {0, 1, 3, 6};
  const std::vector<int> magic_offered = {0, 1, 2, 3, 5, 9, 10};
  for (int spell : {1, 31}) {
    const int school = spell / 31;
    points(1, school, 1, 1, 10);
    for (int type = 0; type <= 17; ++type) {
      g.spell_table(spell, spl::effect_type) = static_cast<float>(type);
      command(2, spell);
      // -5 shows whether multiplier_check wrote pending_cast. At position 2, an offered multiplier
      // of 1 is stored as 1001.
      pending(2) = -5;
      const std::vector<int>& offered = school == 0 ? holy_offered : magic_offered;
      const bool expected = std::find(offered.begin(), offered.end(), type) != offered.end();
      EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done);
      EXPECT_EQ(pending(2), expected ? 1001 : -5) << "spell " << spell << " type " << type;
    }
  }
  // The limit stays 1 throughout, so no case may reach the menu.
  EXPECT_EQ(text(21, 7, 10), std::string(10, ' ')) << "no menu was shown";
}

// The maximum points gate the offer. The current points then set the limit.
TEST_F(TargetChoiceTest, PointsDecideTheLimit) {
  f.asked_position = 2;
  // Spell 34: magic level 1, effect type 10.
  points(1, 1, 1, 1, 9);
  command(2, 34);
  pending(2) = -5;
  EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done);
  EXPECT_EQ(pending(2), -5) << "maximum points below 10: no multiplier";

  // With 0 current points the menu opens with a limit of 0. The '1' is refused as above it, and
  // '0' goes back to the school choice without storing anything.
  points(1, 1, 1, 0, 10);
  int first_button = -1;
  at_first_wait([&] { first_button = colour_at(84, 176); });
  keys("10");  // "1" is above the limit 0; "0" goes back
  EXPECT_EQ(multiplier_check(g, f), CommandStep::spell_school_choice);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(first_button, 0) << "a limit of 0 draws no button";
  EXPECT_EQ(pending(2), -5);
}

// Spell 24 is offered only when its ally lacks more than 10000 HP. At 10000 missing it is not
// offered; at 10001 it is, and the limit of 1 stores 1.
TEST_F(TargetChoiceTest, SpellTwentyFourNeedsMoreThanTenThousandMissing) {
  // Spell 24: holy level 6, effect type 2; its ally is roster slot 1.
  points(0, 0, 6, 1, 10);
  for (double missing : {10000.0, 10001.0}) {
    g.character_wide(1, wide::char_max_hp) = 30000;
    g.character_wide(1, wide::char_hp) = 30000 - missing;
    command(2, 24);
    // target(1) = 1 names the ally, roster slot 1.
    target(1) = 1;
    pending(1) = -5;
    EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done);
    EXPECT_EQ(pending(1), missing > 10000 ? 1 : -5) << missing;
  }
}

// --- the menu --------------------------------------------------------------------------

TEST_F(TargetChoiceTest, SmallGridClicksAndKeys) {
  // Asking position 2 adds 1000 to the stored multiplier.
  f.asked_position = 2;
  struct Case {
    const char* what;
    std::vector<int> click;
    int key;
    int multiplier;  // 0: ignored, then "1"
  };
  // The small grid has five buttons per row. Button 1 covers x 84..160 and button 2 starts at 188,
  // so columns are 104 apart. Row 1 ends at y 222 and row 2 runs from 223 to 268. For example, x
  // 300 in row 1 gives 3 and in row 2 gives 8. 'A' or 'a' means 10. A refused input is followed by
  // '1'.
  const Case cases[] = {
      {"left edge of button 1", {84, 200}, 0, 1},
      {"right edge of button 1", {160, 200}, 0, 1},
      {"left of the grid", {83, 200}, 0, 0},
      {"between buttons 1 and 2", {161, 200}, 0, 0},
      {"left edge of button 2", {188, 200}, 0, 2},
      {"y 222 is still the first row", {300, 222}, 0, 3},
      {"y 223 is the second row", {300, 223}, 0, 8},
      {"bottom right corner", {576, 268}, 0, 10},
      {"right of the grid", {577, 268}, 0, 0},
      {"above the grid", {300, 175}, 0, 0},
      {"below the grid", {300, 269}, 0, 0},
      {"key A", {}, 'A', 10},
      {"key a", {}, 'a', 10},
      {"key 5", {}, '5', 5},
      {"key B", {}, 'B', 0},
  };
  // Ten current points make the limit 10, so every button is live.
  points(1, 1, 1, 10, 10);
  for (const Case& c : cases) {
    rt.cls();
    command(2, 34);
    f.choice_by_key = 0;
    key_or_click(c.click, c.key);
    if (c.multiplier == 0) key('1');
    EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    // A refused case ends with the '1', stored as 1001.
    EXPECT_EQ(pending(2), 1000 + (c.multiplier == 0 ? 1 : c.multiplier)) << c.what;
    // Both the grid and the back button must be erased after a choice.
    EXPECT_EQ(colour_at(84, 176), 0) << c.what << ": the grid is erased";
    EXPECT_EQ(colour_at(16, 120), 0) << c.what << ": the back button is erased";
  }
}

// A limit of 7 draws buttons 1 to 7. The seventh sits at row 2, column 2 (x 188), and the eighth's
// place stays undrawn.
TEST_F(TargetChoiceTest, SmallGridDrawing) {
  points(0, 1, 1, 7, 10);
  command(2, 34);
  int outline = -1, fill = -1, corner = -1, seventh = -1, eighth = -1, back = -1;
  bool label = false, scaled = false;
  std::string question, back_text;
  at_first_wait([&] {
    outline = colour_at(84, 176);
    fill = colour_at(85, 177);
    corner = colour_at(160, 220);
    seventh = colour_at(84 + 104, 224);
    eighth = colour_at(84 + 208, 224);
    back = colour_at(16, 120);
    label = any_colour(65, 189, 80, 205, 13);
    scaled = any_colour(98, 180, 140, 215, 13);
    question = text(21, 7, 28);
    back_text = text(4, 7, 4);
  });
  key('7');
  EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done);
  EXPECT_EQ(outline, 15);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(corner, 15);
  EXPECT_EQ(seventh, 15);
  EXPECT_NE(eighth, 15);
  EXPECT_EQ(back, 15);
  EXPECT_TRUE(label);
  EXPECT_TRUE(scaled);
  EXPECT_EQ(question, "呪文の効果は何倍にしますか ?");
  EXPECT_EQ(back_text, "戻る");
  // At position 1 the bare multiplier is stored.
  EXPECT_EQ(pending(1), 7);
}

// Each input above the limit of 7 is refused in turn: 'A' (10), '9', a click on the eighth's place
// and '8'. Only '7' is taken.
TEST_F(TargetChoiceTest, LimitSevenIgnoresWhatLiesAbove) {
  points(0, 1, 1, 7, 10);
  command(2, 34);
  key('A');
  key('9');
  click(300, 240);  // the eighth button's place
  key('8');
  key('7');
  EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(pending(1), 7);
}

// With 100 maximum points the large grid is used. Its buttons are 36 apart in x and 24 apart in y
// from (16, 165), with 17 per row, and the multiplier is 17 * row + column + 1. For example, row
// 1, column 3 gives 21, and row 2, column 15 gives 50. Keys still mean 1..10.
TEST_F(TargetChoiceTest, LargeGrid) {
  struct Case {
    const char* what;
    float current;
    std::vector<int> click;
    int key;
    int multiplier;  // 0: ignored, then "1"
  };
  const Case cases[] = {
      {"row 1, column 3", 100, {16 + 36 * 3 + 5, 165 + 24 + 5}, 0, 21},
      {"the hundredth button", 100, {16 + 36 * 14 + 5, 165 + 24 * 5 + 5}, 0, 100},
      {"beyond the hundredth", 100, {16 + 36 * 15 + 5, 165 + 24 * 5 + 5}, 0, 0},
      {"between two columns", 100, {46, 170}, 0, 0},
      {"left edge", 100, {16, 170}, 0, 0},
      {"key 9", 100, {}, '9', 9},
      {"key A", 100, {}, 'A', 10},
      {"above the limit 50", 50, {16 + 36 * 0 + 5, 165 + 24 * 3 + 5}, 0, 0},
      {"at the limit 50", 50, {16 + 36 * 15 + 5, 165 + 24 * 2 + 5}, 0, 50},
  };
  for (const Case& c : cases) {
    rt.cls();
    // The current points set each case's limit.
    points(0, 1, 1, c.current, 100);
    command(2, 34);
    int corner = -1;
    at_first_wait([&] { corner = colour_at(16, 165); });
    key_or_click(c.click, c.key);
    if (c.multiplier == 0) key('1');
    EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(corner, 15) << c.what;
    // At position 1 a refused case stores the following '1' as 1.
    EXPECT_EQ(pending(1), c.multiplier == 0 ? 1 : c.multiplier) << c.what;
  }
  // Above 99 maximum points with at most 10 current: the small grid.
  points(0, 1, 1, 7, 100);
  int small = -1;
  at_first_wait([&] { small = colour_at(84, 176); });
  key('3');
  multiplier_check(g, f);
  EXPECT_EQ(small, 15);
  EXPECT_EQ(pending(1), 3);
}

// Going back stores nothing. A spell goes back to the school choice, and an item's spell (command
// 24) cancels instead. The test expects a click to blank 30 columns of row 7 and a key to blank
// 36.
TEST_F(TargetChoiceTest, GoingBackFromTheMenu) {
  struct Case {
    const char* what;
    std::vector<int> click;
    int key;
    float command;
    int blanks;
    CommandStep next;
  };
  const Case cases[] = {
      {"back button", {16, 121}, 0, 2, 30, CommandStep::spell_school_choice},
      {"back button corner", {80, 150}, 0, 2, 30, CommandStep::spell_school_choice},
      {"key 0", {}, '0', 2, 36, CommandStep::spell_school_choice},
      {"an item's spell", {}, '0', 24, 36, CommandStep::cancel_spell_command},
  };
  points(0, 1, 1, 5, 10);
  for (const Case& c : cases) {
    rt.cls();
    // Filling the row with x's makes the blanking visible.
    rt.print_at(21, 7, std::string(40, 'x'));
    command(c.command, 34);
    pending(1) = -5;
    key_or_click(c.click, c.key);
    EXPECT_EQ(multiplier_check(g, f), c.next) << c.what;
    EXPECT_EQ(pending(1), -5) << c.what;
    EXPECT_EQ(text(4, 7, 4), "    ") << c.what;
    EXPECT_EQ(text(21, 7, c.blanks), std::string(static_cast<std::size_t>(c.blanks), ' ')) << c.what;
    EXPECT_EQ(colour_at(84, 176), 0) << c.what;
  }
  // Just outside the back button the click means nothing.
  command(2, 34);
  // x 15 lies left of the back button, so the click is ignored and '2' follows.
  click(15, 130);
  key('2');
  EXPECT_EQ(multiplier_check(g, f), CommandStep::member_command_done);
  EXPECT_EQ(pending(1), 2);
}

TEST_F(TargetChoiceTest, SpellTextsAboveTheMenu) {
  // Spell 60: magic level 8; spell 24: holy level 6 (its ally missing more
  // than 10000 HP).
  g.character_wide(1, wide::char_max_hp) = 20000;
  // The ally lacks 19999 HP, above 10000, so spell 24 opens its menu.
  g.character_wide(1, wide::char_hp) = 1;
  struct Case {
    int spell;
    float maximum;
    int col;
    const char* line;
  };
  const Case cases[] = {
      {60, 10, 21, "２匹倒すには４倍、３匹は９倍"},
      {60, 100, 21, "２匹倒すには４倍、３匹は９倍、４匹は１６倍、５匹は２５倍"},
      {24, 10, 25, "ＨＰ回復は１ＭＰにつき１００００までです"},
  };
  for (const Case& c : cases) {
    rt.cls();
    // Roster slot 0 is given the spell's own school and level, with 5 current points.
    points(0, spell_school(c.spell), static_cast<int>(g.spell_table(c.spell, spl::level)), 5, c.maximum);
    command(2, c.spell);
    target(1) = 1;
    std::string shown;
    // The width is the text's byte length once encoded. The two extra columns must stay blank
    // after the line.
    const int len = static_cast<int>(sjis_from_utf8(c.line).size());
    at_first_wait([&] { shown = text(c.col, 8, len + 2); });
    key('0');
    multiplier_check(g, f);
    EXPECT_EQ(shown, std::string(c.line) + "  ") << c.spell << " " << c.maximum;
  }
}

// --- the typed multiplier -----------------------------------------------------------------

TEST_F(TargetChoiceTest, TypedMultiplier) {
  // Three current points make the limit 3, as the prompt shows.
  f.asked_position = 2;
  points(1, 1, 1, 3, 10);
  struct Case {
    const char* what;
    int by_key;
    float options;
    std::vector<std::string> lines;
    float command;
    CommandStep next;
    float stored;  // -5: unchanged
  };
  // The line is typed instead of using the grid when choice_by_key is set, or when option_digits
  // is set even after a click. A fraction is stored as typed: 2.5 at position 2 becomes 1002.5. A
  // value above the limit asks again. 0, an empty line or a word goes back, and an item's spell
  // (44) cancels.
  const Case cases[] = {
      {"a fraction is kept", 1, 0, {"2.5"}, 2, CommandStep::member_command_done, 1002.5f},
      {"typed names set: typed after a click too", 0, 1, {"3"}, 2, CommandStep::member_command_done, 1003},
      {"above the limit asks again", 1, 0, {"4", "2"}, 2, CommandStep::member_command_done, 1002},
      {"0 goes back", 1, 0, {"0"}, 2, CommandStep::spell_school_choice, -5},
      {"an empty line goes back", 1, 0, {""}, 2, CommandStep::spell_school_choice, -5},
      {"a word goes back", 1, 0, {"two"}, 2, CommandStep::spell_school_choice, -5},
      {"an item's spell goes back to the menu", 1, 0, {"0"}, 44, CommandStep::cancel_spell_command, -5},
  };
  for (const Case& c : cases) {
    rt.cls();
    command(c.command, 34);
    f.choice_by_key = c.by_key;
    g.option_digits() = c.options;
    pending(2) = -5;
    std::string prompt;
    at_first_wait([&] { prompt = text(28, 10, 25); });
    for (const std::string& l : c.lines) line(l);
    EXPECT_EQ(multiplier_check(g, f), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(pending(2), c.stored) << c.what;
    EXPECT_EQ(prompt, "Input 1 - 3    (0 で戻る)") << c.what;
    // A typed multiplier never draws the grid.
    EXPECT_EQ(colour_at(84, 176), 0) << c.what << ": no grid";
  }
}

}  // namespace
}  // namespace kal::testing
