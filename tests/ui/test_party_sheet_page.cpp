// The party sheet page: the member boxes as pictures, the text of a member,
// attributes without their item flags and fields too narrow for their numbers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/combat_values.hpp"
#include "screen/png.hpp"
#include "ui/party_sheet_page.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::row_of;

struct PartySheetTest : ::testing::Test, testing::UiFixture {
  PartySheetTest() { g.class_names[0] = "FIGHTER"; }

  void join(int s, const std::string& name, float status = 1) {
    testing::add_member(g, s, status, 100);
    g.character_names[s] = name;
    g.character_wide(s, wide::char_level) = 5;
    g.character_wide(s, wide::char_hp) = 25;
    g.character_wide(s, wide::char_max_hp) = 30;
  }
};

TEST_F(PartySheetTest, MemberBoxesAtTheirPitch) {
  join(0, "A");
  join(1, "B");
  HYOJI6(g);
  const Frame f = shot();
  struct Probe {
    int x, y, colour;
  } probes[] = {
      {12, 0, 15},  {638, 0, 15},  {12, 51, 15}, {638, 51, 15}, {300, 51, 15},
      {13, 1, 1},   {637, 50, 1},  {300, 30, 1},
      {11, 0, 0},   {639, 0, 0},   {12, 52, 0},  {300, 71, 0},
      {12, 72, 15}, {638, 123, 15}, {13, 73, 1},  {12, 124, 0},  {12, 144, 0},
  };
  for (const Probe& p : probes) EXPECT_EQ(f.at(p.x, p.y), kPalette[p.colour]) << p.x << "," << p.y;
}

TEST_F(PartySheetTest, TextOfAMember) {
  join(7, "ALICE", 1001);
  g.party_table[pt::current_floor] = 4;  // no status on this page, even inside the labyrinth
  g.character_fields(7, fld::ac_modifier) = 2;
  g.character_wide(7, wide::char_experience) = 1234;
  g.character_wide(7, wide::char_gold) = 500;
  testing::set_attributes(g, 7, {18, 17, 16, 15, 14, 13, 12, 3});
  testing::give_item(g, 7, 1, 0, testing::identified + testing::equipped);  // flags above attribute 0
  for (int k = 0; k <= 1; ++k) {
    g.character_fields(7, fld::max_spell_points(k, 1)) = 9;
    for (int j = 1; j <= 8; ++j) g.character_fields(7, fld::spell_points(k, j)) = static_cast<float>(10 * k + j);
  }
  rt.colour(3);
  HYOJI6(g);

  EXPECT_EQ(row(0), row_of({{16, "FIGHTER"}, {30, SJ("Ｇ")}, {34, "        5"}, {47, "     8"},
                            {57, "        25 /"}, {69, " 30 "}}));
  EXPECT_EQ(row(1), row_of({{0, "1"}, {2, "ALICE"}, {15, " 1234 "}, {35, " 500 "},
                            {56, "18 17 16 15 14 13 12  3"}}));
  EXPECT_EQ(row(2), row_of({{14, "  1   2   3   4   5   6   7   8"}, {48, " 11  12  13  14  15  16  17  18"}}));
  EXPECT_TRUE(row_blank(3));
  EXPECT_EQ(colour(0, 1), 6);
  EXPECT_EQ(rt.text().colour(), 6);
}

TEST_F(PartySheetTest, TrendMarkAndTooNarrowFields) {
  join(0, "A");
  g.character_fields(0, fld::ac_modifier) = 100010;  // armour class -100000
  g.character_wide(0, wide::char_hp) = 123456789012.0;  // 12 digits in a 10-column field
  g.character_fields(0, fld::max_spell_points(0, 1)) = 1;
  g.character_fields(0, fld::spell_points(0, 1)) = 1000;
  struct Case {
    float trend;
    std::string mark;
  } cases[] = {{-1, "-"}, {0, "9"}, {2, "+"}};  // trend 0 prints nothing: the digit stays
  for (const Case& c : cases) {
    g.member_record(0, mr::hp_trend) = c.trend;
    HYOJI6(g);
    EXPECT_EQ(text(47, 0, 8), "%-100000");
    // "% 123456789012 /" from 57; the trend mark and the maximum HP keep their columns over it.
    EXPECT_EQ(text(57, 0, 16), "% 12345678" + c.mark + "0 30 ") << c.trend;
    EXPECT_EQ(text(14, 2, 8), "% 10  0 ");  // level 2 at its column 18, over the pushed digits
  }
}

TEST_F(PartySheetTest, EmptyPartyLeavesTheClearedScreen) {
  rt.print("x");
  rt.fill_box(0, 0, 639, 431, 5, 5);
  HYOJI6(g);
  EXPECT_TRUE(row_blank(0));
  const Frame f = shot();
  EXPECT_EQ(f.at(12, 0), kPalette[0]);
  EXPECT_EQ(f.at(639, 431), kPalette[0]);
}

}  // namespace
}  // namespace kal
