// The two-row party list: layout of a member, status words, trend mark,
// spell-point schools and numbers too wide for their fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/combat_values.hpp"
#include "ui/party_list_two_rows.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::row_of;

struct TwoRowsTest : ::testing::Test, testing::UiFixture {
  TwoRowsTest() { g.class_names[0] = "FIGHTER"; }

  // Roster slot s joins as a good fighter.
  void join(int s, const std::string& name, float status = 1) {
    testing::add_member(g, s, status, 100);
    g.character_names[s] = name;
    g.character_wide(s, wide::char_level) = 5;
    g.character_wide(s, wide::char_hp) = 25;
    g.character_wide(s, wide::char_max_hp) = 30;
  }
  std::string status_cells(int row) const { return text(68, row, 12); }
};

TEST_F(TwoRowsTest, DrawsBothRowsOfAMember) {
  join(4, "ALICE");
  g.character_fields(4, fld::ac_modifier) = 2;
  g.character_fields(4, fld::max_spell_points(0, 1)) = 3;
  for (int j = 1; j <= 8; ++j) g.character_fields(4, fld::spell_points(0, j)) = static_cast<float>(j);
  g.character_fields(4, fld::spell_points(1, 1)) = 9;  // magic left out: its level-1 maximum is 0
  g.party_table[pt::current_floor] = 3;
  rt.colour(2);
  HYOJI5(g);

  EXPECT_EQ(row(0), row_of({{1, "ALICE"}, {15, SJ("Ｇ")}, {19, "FIGHTER"}, {29, "        5"}, {41, " 8 "},
                            {48, "        25 /"}, {60, " 30 "}, {72, SJ("正常")}}));
  EXPECT_EQ(row(1), row_of({{15, "  1   2   3   4   5   6   7   8"}}));
  EXPECT_EQ(colour(1, 0), 6);
  EXPECT_EQ(colour(72, 0), 6);
  EXPECT_EQ(rt.text().colour(), 6);
  EXPECT_TRUE(row_blank(2));
}

TEST_F(TwoRowsTest, StatusWordsInTheLabyrinth) {
  struct Case {
    float status;
    std::string cells;  // columns 68..79 as UTF-8
  } cases[] = {
      {1, "    正常    "},       {11, "    眠り    "},     {101, "    麻痺    "},
      {111, "    麻痺    "},     {1001, "－  毒      "},   {1011, "－  毒 眠り "},
      {1101, "－  毒 麻痺 "},     {10000, "    石化    "},   {11000, "    毒 石化 "},
      {20000, "    死亡    "},   {25000, "    霊魂    "},   {30000, "    消失    "},
      {2, "            "},       {0, "            "},
  };
  for (const Case& c : cases) {
    rt.cls();
    g.party_table[pt::party_size] = 0;
    join(0, "A", c.status);
    g.party_table[pt::current_floor] = 1;
    HYOJI5(g);
    EXPECT_EQ(status_cells(0), c.cells) << c.status;
  }
}

TEST_F(TwoRowsTest, TownShowsNoStatusNorPoisonMark) {
  for (float s : {1.0f, 1011.0f, 11000.0f, 20000.0f}) {
    rt.cls();
    g.party_table[pt::party_size] = 0;
    join(0, "A", s);
    g.party_table[pt::current_floor] = 0;
    HYOJI5(g);
    EXPECT_EQ(status_cells(0), std::string(12, ' ')) << s;  // the row ends with the maximum HP at 60..63
  }
}

TEST_F(TwoRowsTest, TrendMarkOverTheSlash) {
  struct Case {
    float trend;
    std::string cells;
  } cases[] = {{-2, "-/"}, {0, " /"}, {0.5f, "+/"}};
  join(0, "A");
  for (const Case& c : cases) {
    g.member_record(0, mr::hp_trend) = c.trend;  // CCHEC3 leaves it as it is
    HYOJI5(g);
    EXPECT_EQ(text(58, 0, 2), c.cells) << c.trend;
  }
}

TEST_F(TwoRowsTest, SchoolsShownOnlyWithALevelOneMaximum) {
  join(0, "A");
  g.character_fields(0, fld::max_spell_points(1, 1)) = 1;
  g.character_fields(0, fld::spell_points(1, 8)) = 1234;  // too wide: "%" and pushed past column 79
  g.character_fields(0, fld::max_spell_points(0, 2)) = 5;  // holy: only level 2 has a maximum
  g.character_fields(0, fld::spell_points(0, 2)) = 4;
  HYOJI5(g);
  EXPECT_TRUE(row_blank(1, 0, 48));
  std::string magic;
  for (int j = 0; j < 7; ++j) magic += "  0 ";
  EXPECT_EQ(text(49, 1, 31), magic + "% 1");
}

TEST_F(TwoRowsTest, WideNumbersPushRightAndLaterItemsKeepTheirColumns) {
  join(0, "A", 1001);
  g.character_wide(0, wide::char_level) = 12345678901.0;  // 11 digits in a 9-column field
  g.character_wide(0, wide::char_max_hp) = 12345678;      // reaches column 69
  g.party_table[pt::current_floor] = 2;
  HYOJI5(g);
  EXPECT_EQ(text(29, 0, 12), "% 1234567890");
  EXPECT_EQ(text(41, 0, 4), " 10 ");  // the armour class at its column, over the pushed last digit
  EXPECT_EQ(text(60, 0, 14), " 1234567－  毒");  // the poison mark over the last digit
}

TEST_F(TwoRowsTest, BlanksOnlyColumns1To78OfTheFirstRow) {
  for (int r = 0; r < 13; ++r) {
    rt.locate(0, r);
    rt.print(std::string(80, 'x'));
  }
  const std::string names[] = {"A", "B", "C", "D", "E", "F"};
  for (int s = 0; s < 6; ++s) join(s, names[s]);
  HYOJI5(g);
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(text(0, 2 * p, 3), "x" + names[p] + " ") << p;
    EXPECT_EQ(text(79, 2 * p, 1), "x");
    EXPECT_EQ(row(2 * p + 1), std::string(80, 'x'));  // second row not blanked, no school shown
  }
  EXPECT_EQ(row(12), std::string(80, 'x'));
}

TEST_F(TwoRowsTest, EmptyPartyDrawsNothing) {
  HYOJI5(g);
  for (int r = 0; r < kTextRows; ++r) EXPECT_TRUE(row_blank(r)) << r;
}

TEST_F(TwoRowsTest, NameCutAtACharacterBoundary) {
  join(0, "ABCDEFGHIJK" + SJ("あ"));  // 13 bytes: the twelfth is a lead byte
  HYOJI5(g);
  EXPECT_EQ(text(1, 0, 14), "ABCDEFGHIJK   ");
}

}  // namespace
}  // namespace kal
