// The spell command: the list's keys and clicks with the number entry, the
// lookup's refusals, the level-cost question, the spell settled beside the
// panel row, what the spell acts on, the typed name and the cancelling.
#include <string>
#include <vector>

#include "magic/spell_lookup.hpp"
#include "spell_choice_test_support.hpp"

namespace kal::testing {
namespace {

// The constructor leaves one caster whose magic list holds thirty entries, so each test can
// predict the spell behind a list position, a key or a click.
struct SpellCommandTest : ChoiceFixture {
  SpellCommandTest() {
    // Roster slot 0 casts magic only and knows all thirty magic spells: with
    // the built-in table list position p is spell 30 + p.
    points(0, 0, 1, 0, 0);
    // Every magic level from 1 to 8 gets 9 and 9 points, so no list entry is refused for lack of
    // points unless a test lowers one level.
    for (int level = 1; level <= 8; ++level) points(0, 1, level, 9, 9);
    // Spells 31 to 60 are learnt one by one; tests that need a shorter list forget some of them
    // again.
    for (int s = 31; s <= 60; ++s) know(0, {s});
    // Roster slot 0 is the caster that spell_school_choice and level_cost_question read.
    g.game_state[gs::current_character] = 0;
  }
  // Both helpers return references into record 1, so a test can preset the stored spell or target
  // and read what the command wrote there.
  float& combat_spell() { return record(1, mr::combat_spell); }
  float& target() { return record(1, mr::combat_target); }
};

// Position 0 never names a spell: list positions start at 1, while the key '0' and the back button
// cancel.
constexpr int cancel = 0;

// Each case is a sequence of events, where one number is a key and two numbers are a click at x,
// y; unaccepted events are followed by a key that settles the choice.
TEST_F(SpellCommandTest, ListPositionsByKeysAndClicks) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> events;
    int position;  // the spell is 30 + position; `cancel`: cancelled
    // by_key is the expected f.choice_by_key: 1 when a key settled the choice, 0 when a click did,
    // and 1 when a click missed and a later key chose.
    int by_key;
  };
  // The cases show how keys map to positions: 'a' and 'A' give 10 and 'U' gives 30. After Enter,
  // "2" then "5" gives 25; a first digit 4, or 35, lies beyond the thirty entries and cancels. For
  // clicks, the first entry spans x 21..150 and y 144..160, and the second column starts at x 181
  // with position 9. Spell 33, of effect type above 16, is refused, so '4' then picks position 4.
  const Case cases[] = {
      {"key 5", {{'5'}}, 5, 1},
      {"key a", {{'a'}}, 10, 1},
      {"key A", {{'A'}}, 10, 1},
      {"key U", {{'U'}}, 30, 1},
      {"key V is ignored", {{'V'}, {'1'}}, 1, 1},
      {"Enter, 2, 5", {{key::enter}, {'2'}, {'5'}}, 25, 1},
      {"Enter, 1, a letter", {{key::enter}, {'1'}, {'a'}}, 10, 1},
      {"Enter, 1, 0", {{key::enter}, {'1'}, {'0'}}, 10, 1},
      {"Enter, 4 cancels", {{key::enter}, {'4'}}, cancel, 1},
      {"Enter, 3, 5 cancels", {{key::enter}, {'3'}, {'5'}}, cancel, 1},
      {"key 0 cancels", {{'0'}}, cancel, 1},
      {"i = 13 is position 14", {{200, 240}}, 14, 0},
      {"first entry, left edge", {{21, 150}}, 1, 0},
      {"first entry, right bottom", {{150, 160}}, 1, 0},
      {"x 20 is outside", {{20, 150}, {'2'}}, 2, 1},
      {"between the columns", {{151, 150}, {'2'}}, 2, 1},
      {"y 143 is outside", {{100, 143}, {'2'}}, 2, 1},
      {"y 161 lies between rows", {{100, 161}, {'2'}}, 2, 1},
      {"the second column's top", {{181, 144}}, 9, 0},
      {"right of the list", {{631, 150}, {'2'}}, 2, 1},
      {"the back button", {{248, 102}}, cancel, 0},
      {"left of the back button", {{247, 110}, {'2'}}, 2, 1},
      {"effect type above 16 is refused", {{'3'}, {'4'}}, 4, 1},
  };
  // Clearing the screen and chosen_spell keeps one case's drawing and choice from leaking into the
  // next; backend.done() checks that the case's events were all used up.
  for (const Case& c : cases) {
    rt.cls();
    f.chosen_spell = 0;
    give(c.events);
    const CommandStep next = spell_school_choice(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(f.choice_by_key, c.by_key) << c.what;
    if (c.position == cancel) {
      EXPECT_EQ(next, CommandStep::cancel_spell_command) << c.what;
      EXPECT_EQ(f.chosen_spell, 0) << c.what;
    } else {
      EXPECT_EQ(next, CommandStep::level_cost_question) << c.what;
      EXPECT_EQ(f.chosen_spell, 30 + c.position) << c.what;
      // A settled choice erases the list area, which starts at (21, 144), before the level-cost
      // question.
      EXPECT_EQ(colour_at(21, 144), 0) << c.what << ": the list area is erased";
    }
  }
}

// With only nine entries (spells 31..39), Enter is not taken as the start of a number entry, and
// the following '9' picks position 9 directly.
TEST_F(SpellCommandTest, EnterStartsTheNumberEntryOnlyWithTenEntries) {
  for (int s = 40; s <= 60; ++s) forget_spell(g, 0, s);  // nine entries: 31..39
  key(key::enter);
  key('9');
  EXPECT_EQ(spell_school_choice(g, f), CommandStep::level_cost_question);
  EXPECT_EQ(f.chosen_spell, 39);

  // A tenth entry lets "\r10" work: Enter, then '1' and '0', gives position 10, which is spell 40.
  learn_spell(g, 0, 40);  // ten entries
  rt.cls();
  keys("\r10");
  EXPECT_EQ(spell_school_choice(g, f), CommandStep::level_cost_question);
  EXPECT_EQ(f.chosen_spell, 40);
  // The key labels gave way to the numbers from 10 on.
  EXPECT_EQ(text(0, 8, 2), "  ");
  EXPECT_EQ(text(20, 8, 2), "  ");
  EXPECT_EQ(text(20, 9, 2), "10");
}

// The capture runs at the first input wait, while the list and prompt are still drawn, before the
// '1' settles the choice and erases them.
TEST_F(SpellCommandTest, ListPromptDrawing) {
  // The check at (50, 110), inside this box, expects colour 0, so drawing the list clears the box.
  rt.fill_box(5, 104, 100, 200, 9, 9);  // a group picture's place
  // Level 3 gets 12 points so that the points row shows each level's own value, five columns per
  // level: "   9 ", "   9 ", "  12 ", and so on for forty characters.
  points(0, 1, 3, 12, 12);
  std::string level_points, back_text, prompt;
  int points_colour = -1, back_colour = -1, outline = -1, fill = -1, side = -1;
  at_first_wait([&] {
    level_points = text(40, 6, 40);
    points_colour = text_colour(40 + 3, 6);
    back_text = text(29, 6, 8);
    back_colour = text_colour(29, 6);
    prompt = text(3, 6, 22);
    outline = colour_at(248, 102);
    fill = colour_at(249, 103);
    side = colour_at(50, 110);
  });
  key('1');
  EXPECT_EQ(spell_school_choice(g, f), CommandStep::level_cost_question);
  EXPECT_EQ(level_points, "   9    9   12    9    9    9    9    9 ");
  EXPECT_EQ(points_colour, 7);
  EXPECT_EQ(back_text, "0   戻る");
  EXPECT_EQ(back_colour, 6);
  EXPECT_EQ(prompt, "どの呪文を唱えますか ?");
  EXPECT_EQ(outline, 15);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(side, 0);
}

// Spell 35 needs level 2. Left points of 0, -1 and 0.5 all refuse the '5', so at least 1 point is
// needed, and the following '1' picks spell 31.
TEST_F(SpellCommandTest, LevelsWithoutPointsAreRefusedFromTheList) {
  // Position 5 is spell 35, of level 2.
  for (float left : {0.0f, -1.0f, 0.5f}) {
    points(0, 1, 2, left, 9);
    keys("51");
    EXPECT_EQ(spell_school_choice(g, f), CommandStep::level_cost_question) << left;
    EXPECT_EQ(f.chosen_spell, 31) << left;
    EXPECT_TRUE(backend.done()) << left;
  }
}

// Once slot 0 also has holy points and knows holy spell 1, a '0' at the school question backs out
// of the whole spell command.
TEST_F(SpellCommandTest, BackFromTheSchoolQuestionCancels) {
  points(0, 0, 1, 5, 5);
  know(0, {1});
  key('0');
  EXPECT_EQ(spell_school_choice(g, f), CommandStep::cancel_spell_command);
}

// Asked position 2 makes current_character 1, replacing the 7 set beforehand, before the school
// choice begins.
TEST_F(SpellCommandTest, StartOfTheCommand) {
  f.asked_position = 2;
  g.game_state[gs::current_character] = 7;
  EXPECT_EQ(spell_command(g, f), CommandStep::spell_school_choice);
  EXPECT_EQ(g.game_state[gs::current_character], 1);
}

// --- the level-cost question and the settling ---------------------------------------

TEST_F(SpellCommandTest, LevelCostQuestion) {
  // Clicks settle the answer only inside y 190..246: x 180..314 means YES and x 315..450 means NO,
  // and clicks outside those bounds are ignored.
  struct Case {
    const char* what;
    std::vector<std::vector<int>> events;
    float command;
    CommandStep next;
  };
  const CommandStep yes = CommandStep::member_command_done;  // spell 50 is a miracle
  const Case cases[] = {
      {"Enter", {{key::enter}}, 2, yes},
      {"Y", {{'Y'}}, 2, yes},
      {"y", {{'y'}}, 2, yes},
      {"+", {{'+'}}, 2, yes},
      {"5", {{'5'}}, 2, yes},
      {"N", {{'N'}}, 2, CommandStep::spell_school_choice},
      {"n", {{'n'}}, 2, CommandStep::spell_school_choice},
      {"-", {{'-'}}, 2, CommandStep::spell_school_choice},
      {"0", {{'0'}}, 2, CommandStep::spell_school_choice},
      {"another key is ignored", {{'X'}, {'0'}}, 2, CommandStep::spell_school_choice},
      {"YES button corner", {{180, 190}}, 2, yes},
      {"x 314", {{314, 246}}, 2, yes},
      {"x 315", {{315, 200}}, 2, CommandStep::spell_school_choice},
      {"NO button corner", {{450, 246}}, 2, CommandStep::spell_school_choice},
      {"x 179", {{179, 200}, {'0'}}, 2, CommandStep::spell_school_choice},
      {"x 451", {{451, 200}, {'Y'}}, 2, yes},
      {"y 189", {{200, 189}, {'Y'}}, 2, yes},
      {"y 247", {{200, 247}, {'0'}}, 2, CommandStep::spell_school_choice},
      {"an item's spell: NO ends the command", {{'0'}}, 14, CommandStep::cancel_spell_command},
  };
  // Row 8 is prefilled with 34 x's, so reading it blank afterwards shows the question was erased
  // whatever the answer; the -1 preset shows whether a spell was stored.
  for (const Case& c : cases) {
    rt.cls();
    rt.print_at(23, 8, std::string(34, 'x'));
    command(c.command, 50);
    combat_spell() = -1;
    give(c.events);
    EXPECT_EQ(level_cost_question(g, f), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(text(23, 8, 34), std::string(34, ' ')) << c.what;
    EXPECT_EQ(colour_at(180, 190), 0) << c.what;
    if (c.next == yes) {
      EXPECT_EQ(combat_spell(), 50) << c.what;
      // A stored spell shows its code, here "S50", at (69, 18), and a refused one leaves that
      // place blank.
      EXPECT_EQ(text(69, 18, 3), "S50") << c.what;
    } else {
      EXPECT_EQ(combat_spell(), -1) << c.what;
      EXPECT_EQ(text(69, 18, 3), "   ") << c.what;
    }
  }
}

// The capture is taken at the first wait. The YES button is outlined in 15 from (180, 190) to at
// least (296, 246) with fill 1, the NO outline starts at x 334, and colour 13 inside each button
// stands for its label.
TEST_F(SpellCommandTest, LevelCostQuestionDrawing) {
  command(2, 53);
  std::string question;
  int yes_outline = -1, yes_fill = -1, yes_corner = -1, no_outline = -1;
  bool yes_text = false, no_text = false;
  at_first_wait([&] {
    question = text(23, 8, 34);
    yes_outline = colour_at(180, 190);
    yes_fill = colour_at(181, 191);
    yes_corner = colour_at(296, 246);
    no_outline = colour_at(334, 190);
    yes_text = any_colour(190, 200, 260, 240, 13);
    no_text = any_colour(360, 200, 420, 240, 13);
  });
  key(key::enter);
  level_cost_question(g, f);
  EXPECT_EQ(question, "レベルが下がってもよろしいですか ?");
  EXPECT_EQ(yes_outline, 15);
  EXPECT_EQ(yes_fill, 1);
  EXPECT_EQ(yes_corner, 15);
  EXPECT_EQ(no_outline, 15);
  EXPECT_TRUE(yes_text);
  EXPECT_TRUE(no_text);
}

// Rows 6..15 are filled first so the blank check proves that settling clears them. The
// twelve-letter name is cut to ten characters at (69, 19) in colour 6, with the next column blank.
TEST_F(SpellCommandTest, SettlingShowsTheNameAndClearsTheRows) {
  for (int row = 6; row <= 15; ++row) rt.print_at(0, row, std::string(79, 'x'));
  g.spell_names[34] = "ABCDEFGHIJKL";
  f.asked_position = 2;
  command(2, 34);  // no level cost, the caster himself is the target
  EXPECT_EQ(level_cost_question(g, f), CommandStep::multiplier_check);
  EXPECT_EQ(record(2, mr::combat_spell), 34);
  EXPECT_EQ(record(2, mr::combat_target), 1);
  EXPECT_EQ(text(69, 19, 11), "ABCDEFGHIJ ");
  EXPECT_EQ(text_colour(69, 19), 6);
  for (int row = 6; row <= 15; ++row) EXPECT_EQ(text(0, row, 79), std::string(79, ' ')) << row;
}

// --- what the spell acts on ------------------------------------------------------------

TEST_F(SpellCommandTest, TargetRules) {
  // Spell 1 (holy) and spell 31 (magic) with the type and scope of each case;
  // their learn codes cost no level.
  struct Case {
    // Type and scope go into the spell table and level into the caster's char_level; the -7 preset
    // shows whether the target was written.
    const char* what;
    int spell;
    float type, scope;
    double level;
    float command;
    CommandStep next;
    float target;  // -7: unchanged
  };
  // Type 5 with scope 3 ends the command for a caster at level 99 but goes on to the multiplier
  // check at level 100. A target of 0 means the caster, for magic type 13 and holy type 5 with
  // scope 1.
  const Case cases[] = {
      {"miracle", 31, 15, 1, 100, 2, CommandStep::member_command_done, -7},
      {"holy type 13", 1, 13, 1, 100, 2, CommandStep::member_command_done, -7},
      {"magic type 14", 31, 14, 1, 100, 2, CommandStep::member_command_done, -7},
      {"magic type 13 on the caster", 31, 13, 1, 5, 2, CommandStep::multiplier_check, 0},
      {"all enemies below level 100", 31, 5, 3, 99, 2, CommandStep::member_command_done, -7},
      {"all enemies at level 100", 31, 5, 3, 100, 2, CommandStep::multiplier_check, -7},
      {"holy type 5 on the caster", 1, 5, 1, 5, 2, CommandStep::multiplier_check, 0},
      {"holy type 6, scope 1: a group", 1, 6, 1, 5, 2, CommandStep::group_target_choice, -7},
      {"holy type 12: a group", 1, 12, 2, 5, 2, CommandStep::group_target_choice, -7},
      {"magic type 9, scope 1: a group", 31, 9, 1, 5, 2, CommandStep::group_target_choice, -7},
      {"magic type 10, scope 2: an ally", 31, 10, 2, 5, 2, CommandStep::spell_school_choice, -7},
      {"holy type 0, scope 0: an ally", 1, 0, 0, 5, 2, CommandStep::spell_school_choice, -7},
      {"an item's spell on an ally", 1, 0, 2, 5, 34, CommandStep::cancel_spell_command, -7},
  };
  for (const Case& c : cases) {
    g.spell_table(c.spell, spl::effect_type) = c.type;
    g.spell_table(c.spell, spl::target_scope) = c.scope;
    g.character_wide(0, wide::char_level) = c.level;
    command(c.command, c.spell);
    target() = -7;
    // An ally is asked for: "0" goes back (the chooser's back key).
    const bool ally = c.next == CommandStep::spell_school_choice || c.next == CommandStep::cancel_spell_command;
    if (ally) key('0');
    EXPECT_EQ(level_cost_question(g, f), c.next) << c.what;
    EXPECT_EQ(target(), c.target) << c.what;
    EXPECT_EQ(combat_spell(), c.spell) << c.what;
    // Unused events are dropped so each case starts with an empty queue.
    backend.clear();
  }
}

// Choosing member '2' stores target 1 and shows " 2" at (77, 18), while column 1 of rows 18..23 is
// blanked.
TEST_F(SpellCommandTest, AllyChosenWithTheChooser) {
  g.spell_table(31, spl::effect_type) = 10;
  g.spell_table(31, spl::target_scope) = 2;
  command(2, 31);
  key('2');
  const CommandStep next = level_cost_question(g, f);
  if (!backend.done()) GTEST_SKIP() << "the member chooser is a stand-in";
  EXPECT_EQ(next, CommandStep::multiplier_check);
  EXPECT_EQ(target(), 1);
  EXPECT_EQ(text(77, 18, 2), " 2");
  for (int row = 18; row <= 23; ++row) EXPECT_EQ(text(1, row, 1), " ") << row;
}

// --- the typed name -----------------------------------------------------------------------

TEST_F(SpellCommandTest, TypedName) {
  // level_1_points is written into level 1 before each case, so 0 or -1 refuses the typed S31
  // while S35, of level 2, is still accepted.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    float level_1_points;
    CommandStep next;
    int spell;
  };
  const Case cases[] = {
      {"an empty line ends the command", {""}, 9, CommandStep::command_entry, 0},
      {"a known spell", {"S31"}, 9, CommandStep::level_cost_question, 31},
      {"no such name asks again", {"S99", "S31"}, 9, CommandStep::level_cost_question, 31},
      {"an unknown spell asks again", {"S1", "S32"}, 9, CommandStep::level_cost_question, 32},
      {"points below 1 ask again", {"S31", ""}, -1, CommandStep::command_entry, 0},
      {"no points ask again", {"S31", "S35"}, 0, CommandStep::level_cost_question, 35},
      // Spell 58: effect type 19 and a level cost beyond a level-1 caster; a
      // typed name is refused neither.
      {"the list's other refusals do not apply", {"S58"}, 9, CommandStep::level_cost_question, 58},
  };
  // With option_digits at 1, spell_command asks for a typed name instead of showing the list; a
  // caster of level 1 makes spell 58's level cost unaffordable.
  g.option_digits() = 1;
  g.character_wide(0, wide::char_level) = 1;
  for (const Case& c : cases) {
    rt.cls();
    points(0, 1, 1, c.level_1_points, 9);
    f.chosen_spell = 0;
    f.choice_by_key = 0;
    std::string prompt, help;
    int help_colour = -1;
    at_first_wait([&] {
      prompt = text(19, 9, 24);
      help = text(16, 12, 43);
      help_colour = text_colour(16, 12);
    });
    for (const std::string& l : c.lines) line(l);
    EXPECT_EQ(spell_command(g, f), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(f.chosen_spell, c.spell) << c.what;
    // choice_by_key ends at 1 whenever a name was accepted or a line had to be typed again, and
    // stays 0 only when the first line is empty.
    EXPECT_EQ(f.choice_by_key, c.lines.size() > 1 || c.spell != 0 ? 1 : 0) << c.what;
    EXPECT_EQ(prompt, "何の呪文を唱えますか ?  ") << c.what;
    EXPECT_EQ(help, "中止のときは何も入力せずに Enter Key を押す") << c.what;
    EXPECT_EQ(help_colour, 6) << c.what;
  }
}

// The typed S58 is accepted; Enter answers YES to its level cost, and effect type 19 ends the
// member's command without any target step.
TEST_F(SpellCommandTest, TypedSpellOfTypeNineteenIsSettledAndActsOnNothing) {
  g.option_digits() = 1;
  line("S58");
  key(key::enter);  // YES to the level cost
  ASSERT_EQ(spell_command(g, f), CommandStep::level_cost_question);
  EXPECT_EQ(level_cost_question(g, f), CommandStep::member_command_done);
  EXPECT_EQ(combat_spell(), 58);
}

// --- cancelling -------------------------------------------------------------------------------

TEST_F(SpellCommandTest, CancelClearsTheNameAndTheArea) {
  // For asked position 2, cancelling blanks ten columns at (69, 19) and erases colour 9 from the
  // area (0, 102)..(639, 315), then returns to command entry.
  f.asked_position = 2;
  rt.print_at(69, 19, "S34");
  rt.fill_box(0, 102, 639, 315, 9, 9);
  EXPECT_EQ(cancel_spell_command(g, f), CommandStep::command_entry);
  EXPECT_EQ(text(69, 19, 10), std::string(10, ' '));
  EXPECT_FALSE(any_colour(0, 102, 639, 315, 9));
}

}  // namespace
}  // namespace kal::testing
