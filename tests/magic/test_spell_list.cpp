// The school question and the spell list (SPS), and the lookup of a list
// position (SPK): which spells are listed and in what order, the school
// question's clicks and keys, the list's places, colours and buttons, and
// the refusals of the lookup.
#include <functional>
#include <string>
#include <vector>

#include "labyrinth/test_exploration_support.hpp"
#include "magic/spell_list.hpp"
#include "magic/spell_lookup.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

struct SpellListTest : ExplorationFixture {
  SpellListTest() {
    fill_spell_table(g);
    for (int s = 1; s <= 60; ++s) g.spell_names[s] = "S" + std::to_string(s);
    g.game_state[gs::current_character] = 0;
    points(0, 1, 5, 5);
    points(1, 1, 5, 5);
  }
  // Current and maximum points of school c at level L of roster slot 0.
  void points(int c, int level, float current, float maximum) {
    g.field(0, fld::spell_points(c, level)) = current;
    g.field(0, fld::max_spell_points(c, level)) = maximum;
  }
  void know(std::initializer_list<int> spells, int digit = 1) {
    for (int s : spells) g.field(0, known_spell_field(s)) += static_cast<float>(digit * known_spell_weight(s));
  }
  void know_school(int c) {
    for (int s = 30 * c + 1; s <= 30 * c + 30; ++s) know({s});
    for (int level = 1; level <= 8; ++level) points(c, level, 9, 9);
  }
  // SPS with the question at text row `band` and the list at `list_row`.
  void run_sps(int band = 10, int list_row = 9) {
    g.game_state[gs::spell_school] = static_cast<float>(band);
    g.game_state[gs::spell_list_row] = static_cast<float>(list_row);
    SPS(g);
  }
  int spk(int school, float p) {
    g.game_state[gs::spell_school] = static_cast<float>(school);
    g.game_state[gs::spell_choice] = p;
    SPK(g);
    return static_cast<int>(g.game_state[gs::spell_choice]);
  }
  // `look` runs once, at the first poll that finds no input.
  void at_first_wait(std::function<void()> look) {
    backend.on_idle = [this, look, done = false]() mutable {
      if (done) return;
      done = true;
      look();
    };
  }
  int school() const { return static_cast<int>(g.game_state[gs::spell_school]); }
  int listed() const { return static_cast<int>(g.game_state[gs::spell_list_row]); }
  int colour_of_text(int col, int row) const { return rt.text().cell(col, row).colour; }
};

// --- SPK -------------------------------------------------------------------------

TEST_F(SpellListTest, LookupCountsKnownSpellsByLevelAndRefusesEmptyLevels) {
  // Holy spells 2 (level 1), 7 (level 2) and 12 (level 3).
  know({2, 7, 12});
  points(0, 2, 3, 3);
  points(0, 3, 3, 3);
  struct Case {
    const char* what;
    float level_2_points;
    float position;
    int spell;
  };
  const Case cases[] = {
      {"first", 3, 1, 2},
      {"second", 3, 2, 7},
      {"third", 3, 3, 12},
      {"beyond the list", 3, 4, 0},
      {"position 0", 3, 0, 0},
      {"a negative position", 3, -1, 0},
      {"no points at level 2", 0, 2, 0},
      {"the next level keeps its position", 0, 3, 12},
      {"points driven below 0 pay for nothing", -1, 2, 0},
      {"a fraction of a point pays for nothing", 0.5f, 2, 0},
  };
  for (const Case& c : cases) {
    points(0, 2, c.level_2_points, 3);
    EXPECT_EQ(spk(0, c.position), c.spell) << c.what;
  }
}

TEST_F(SpellListTest, LookupTakesAnyKnownDigitAndSkipsUnlearnableSpells) {
  know({2}, 2);   // a digit of 2 counts as known
  know({3, 4});
  g.spell_table(3, spl::learn_code) = 600;  // units digit 0
  g.spell_table(4, spl::learn_code) = 1;    // learn chance 0
  EXPECT_EQ(spk(0, 1), 2);
  EXPECT_EQ(spk(0, 2), 0);
  EXPECT_EQ(listed_spells(g, 0, 0), std::vector<int>{2});
}

TEST_F(SpellListTest, LevelCostSpellsNeedTheClassLevel) {
  // Thresholds of spells 50, 53 and 58 (magic levels 6, 7, 8) by class; a
  // class without the magic school falls back to 3 x level - 2.
  struct Case {
    int spell;
    int level;
    int cls;
    double threshold;
  };
  const Case cases[] = {
      {50, 6, 2, 16}, {50, 6, 5, 24}, {50, 6, 7, 23}, {50, 6, 0, 16},  //
      {53, 7, 2, 19}, {53, 7, 5, 28}, {53, 7, 7, 27}, {53, 7, 3, 19},  //
      {58, 8, 2, 22}, {58, 8, 5, 32}, {58, 8, 7, 31}, {58, 8, 6, 22},
  };
  for (const Case& c : cases) {
    for (int f = fld::first_known_spells; f < fld::first_known_spells + 12; ++f) g.field(0, f) = 0;
    know({c.spell});
    points(1, c.level, 1, 1);
    g.field(0, fld::character_identity_code) = static_cast<float>(c.cls);
    g.character_wide(0, wide::char_level) = c.threshold - 1;
    EXPECT_EQ(spk(1, 1), 0) << "spell " << c.spell << " class " << c.cls << " below " << c.threshold;
    g.character_wide(0, wide::char_level) = c.threshold;
    EXPECT_EQ(spk(1, 1), c.spell) << "spell " << c.spell << " class " << c.cls << " at " << c.threshold;
    points(1, c.level, 0, 1);
    g.character_wide(0, wide::char_level) = 1000;
    EXPECT_EQ(spk(1, 1), 0) << "no points at any level";
  }
}

// --- SPS: the school question ---------------------------------------------------------

TEST_F(SpellListTest, SchoolQuestionClicksAndKeys) {
  know({1, 31});
  struct Case {
    const char* what;
    int band;  // text row of the question band: 10 in combat, 16 in the character menu
    std::vector<int> click;  // empty: a key
    int key;
    bool ignored;  // then "1" follows
    int school;
  };
  const Case cases[] = {
      {"x 169", 10, {169, 220}, 0, true, 0},
      {"x 170", 10, {170, 220}, 0, false, 0},
      {"between the buttons", 10, {295, 220}, 0, false, 0},
      {"x 304", 10, {304, 220}, 0, false, 0},
      {"x 305", 10, {305, 220}, 0, false, 1},
      {"x 459", 10, {459, 220}, 0, false, 1},
      {"x 460", 10, {460, 220}, 0, false, 9},
      {"x 594", 10, {594, 220}, 0, false, 9},
      {"x 595", 10, {595, 220}, 0, true, 0},
      {"y Y + 23", 10, {200, 203}, 0, true, 0},
      {"y Y + 24", 10, {200, 204}, 0, false, 0},
      {"y Y + 70", 10, {400, 250}, 0, false, 1},
      {"y Y + 71", 10, {400, 251}, 0, true, 0},
      {"character menu band, y Y + 24", 16, {400, 312}, 0, false, 1},
      {"character menu band, y Y + 23", 16, {400, 311}, 0, true, 0},
      {"key 1", 10, {}, '1', false, 0},
      {"key 2", 10, {}, '2', false, 1},
      {"key 0", 10, {}, '0', false, 9},
      {"key 3", 10, {}, '3', true, 0},
      {"a letter", 10, {}, 'A', true, 0},
  };
  for (const Case& c : cases) {
    rt.cls();
    if (c.click.empty())
      key(c.key);
    else
      click(c.click[0], c.click[1]);
    if (c.ignored) key('1');
    run_sps(c.band, c.band - 1);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(school(), c.school) << c.what;
    const int y = 18 * c.band;
    if (c.school == 9) {
      EXPECT_EQ(listed(), c.band - 1) << c.what << ": the list row is left as it came";
      EXPECT_EQ(colour_at(170, y + 24), 15) << c.what << ": the question stays";
    } else {
      EXPECT_EQ(listed(), 1) << c.what;
      EXPECT_EQ(colour_at(170, y + 24), 0) << c.what << ": the question is erased";
    }
  }
}

TEST_F(SpellListTest, SchoolQuestionButtons) {
  know({1, 31});
  int outline = -1, fill = -1, outside = -1, magic = -1, back = -1;
  bool title = false;
  at_first_wait([&] {
    outline = colour_at(170, 204);
    fill = colour_at(171, 205);
    outside = colour_at(169, 204);
    magic = colour_at(324, 250);
    back = colour_at(594, 204);
    title = any_colour(184, 168, 400, 183, 15);
  });
  key('2');
  run_sps();
  EXPECT_EQ(outline, 15);
  EXPECT_EQ(fill, 1);
  EXPECT_NE(outside, 15);
  EXPECT_EQ(magic, 15);
  EXPECT_EQ(back, 15);
  EXPECT_TRUE(title);
}

TEST_F(SpellListTest, OneSchoolOnlyAsksNothing) {
  // No input is given: a question would wait for it and fail the test.
  know({1, 31});
  struct Case {
    const char* what;
    float holy_max, magic_max;
    int school;
    int listed;
  };
  const Case cases[] = {
      {"holy points only", 5, 0, 0, 1},
      {"magic points only", 0, 5, 1, 1},
      {"neither: the magic school", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    points(0, 1, 5, c.holy_max);
    points(1, 1, 5, c.magic_max);
    rt.cls();
    run_sps();
    EXPECT_EQ(school(), c.school) << c.what;
    EXPECT_EQ(listed(), c.listed) << c.what;
  }
}

TEST_F(SpellListTest, NothingToListReturnsTheSchoolAndBlanksTheListArea) {
  points(0, 1, 0, 0);
  points(1, 1, 0, 0);
  for (int row = 7; row <= 15; ++row) rt.print_at(0, row, std::string(79, 'x'));
  run_sps();
  EXPECT_EQ(school(), 1);
  EXPECT_EQ(listed(), 0);
  for (int row = 7; row <= 15; ++row) EXPECT_EQ(text(0, row, 79), std::string(79, ' ')) << row;
}

TEST_F(SpellListTest, TheCharacterMenuBandAndRows) {
  // The character menu passes 16 and 15: the band (0, 270)-(639, 418) is
  // erased and the list starts on row 14.
  points(0, 1, 0, 0);
  know({31, 32});
  rt.fill_box(0, 260, 639, 431, 9, 9);
  run_sps(16, 15);
  EXPECT_EQ(colour_at(0, 269), 9);
  EXPECT_EQ(colour_at(0, 270), 0);
  EXPECT_EQ(colour_at(639, 418), 0);
  EXPECT_EQ(colour_at(639, 419), 9);
  EXPECT_EQ(text(1, 14, 5), "1 S31");
  EXPECT_EQ(text(1, 15, 5), "2 S32");
  EXPECT_EQ(colour_at(21, 18 * 14), 15);
}

// --- SPS: the list --------------------------------------------------------------------

TEST_F(SpellListTest, ThirtySpellsFillFourColumns) {
  points(0, 1, 0, 0);  // magic only
  know_school(1);
  run_sps();
  ASSERT_EQ(listed(), 30);
  const std::vector<int> order = listed_spells(g, 0, 1);
  ASSERT_EQ(order.size(), 30u);
  struct Case {
    int n;  // 1-based
    int col, row;
    const char* key;
  };
  const Case cases[] = {{1, 1, 8, "1"}, {8, 1, 15, "8"}, {9, 21, 8, "9"}, {10, 21, 9, "A"}, {30, 61, 13, "U"}};
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.col, c.row, 1), c.key) << c.n;
    const std::string name = g.spell_names[order[static_cast<std::size_t>(c.n - 1)]];
    EXPECT_EQ(text(c.col + 2, c.row, static_cast<int>(name.size())), name) << c.n;
    EXPECT_EQ(colour_of_text(c.col, c.row), 6) << c.n;
    const int level = static_cast<int>(g.spell_table(order[static_cast<std::size_t>(c.n - 1)], spl::level));
    EXPECT_EQ(text(c.col + 18, c.row, 1), std::to_string(level)) << c.n;
    EXPECT_EQ(colour_of_text(c.col + 18, c.row), 4) << c.n;
  }
  // Levels never fall along the list.
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LE(g.spell_table(order[i - 1], spl::level), g.spell_table(order[i], spl::level));
  // Buttons: the first entry and the last one (column 60, row 13).
  EXPECT_EQ(colour_at(21, 144), 15);
  EXPECT_EQ(colour_at(22, 145), 1);
  EXPECT_EQ(colour_at(8 * 60 + 150, 18 * 13 + 17), 15);
  EXPECT_EQ(colour_at(8 * 60 + 149, 18 * 13 + 16), 1);
}

TEST_F(SpellListTest, LevelWithoutPointsIsRedWithoutAButton) {
  points(1, 1, 0, 0);  // holy only
  know({2, 7, 12});
  points(0, 2, 0, 3);  // spell 7's level has no points
  points(0, 3, 3, 3);
  run_sps();
  ASSERT_EQ(listed(), 3);
  EXPECT_EQ(text(1, 9, 1), "2");
  EXPECT_EQ(colour_of_text(1, 9), 2);
  EXPECT_EQ(colour_of_text(3, 9), 2);
  EXPECT_EQ(colour_of_text(19, 9), 4);
  EXPECT_EQ(colour_at(21, 162), 0);
  EXPECT_EQ(colour_at(21, 144), 15);
  EXPECT_EQ(colour_at(22, 145), 1);
  EXPECT_EQ(colour_at(21, 180), 15);  // the third entry has its button
  EXPECT_EQ(colour_of_text(1, 10), 6);
}

TEST_F(SpellListTest, LongNamesAreCutAtACharacterBoundary) {
  points(1, 1, 0, 0);
  know({1});
  // "a" and eight full-width characters: 17 bytes.
  g.spell_names[1] = "a" + sjis_from_utf8("あいうえおかきく");
  rt.print_at(0, 8, std::string(79, 'x'));
  run_sps();
  EXPECT_EQ(text(3, 8, 15), "aあいうえおかき");
  EXPECT_EQ(text(18, 8, 1), " ");
}

}  // namespace
}  // namespace kal::testing
