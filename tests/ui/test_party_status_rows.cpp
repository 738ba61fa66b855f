/*
 * Tests for the party status rows that HYOJI draws from text row 18 down, one row per member. The
 * Rows fixture builds members in roster slots 0..n-1, each test draws with HYOJI and reads cells
 * and colours back from the text layer. The tests cover the column layout, the HP trend mark,
 * status words that show only off floor 0, and how the rows differ from the combat panel drawn by
 * CCHEC3 and CCHEC2. Each drawing, even of an empty party, leaves the text colour at 6.
 */
#include <gtest/gtest.h>

#include "rules/combat_values.hpp"
#include "ui/party_panel.hpp"
#include "ui/party_status_rows.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::add_member;
using testing::UiFixture;

struct Rows : UiFixture {
  // Members in roster slots 0..n-1; slot 0 is "ALICE", evil (3), class 2.
  explicit Rows(int n = 1, float status = 1, float floor = 0) {
    g.class_names[2] = SJ("僧侶");
    for (int s = 0; s < n; ++s) {
      add_member(g, s, status, 302);
      g.character_names[s] = "MEMBER" + std::to_string(s + 1);
      g.character_wide(s, wide::char_hp) = 35;
      g.character_wide(s, wide::char_max_hp) = 40;
    }
    g.character_names[0] = "ALICE";
    // Floor 0 is the town and any other floor the labyrinth; only in the labyrinth do columns
    // 68..76 carry a status word.
    g.party_table[pt::current_floor] = floor;
    g.game_state[gs::member_choice] = 18;
  }
};

TEST(PartyStatusRows, RowLayout) {
  Rows f;
  f.g.character_fields(0, fld::ac_modifier) = 3;
  f.g.member_record(0, mr::hp_trend) = 2;
  // Row 18 is filled with x first, so the checks below show which cells HYOJI writes: columns 0..2
  // and column 79 keep their x.
  f.rt.locate(0, 18);
  f.rt.print(std::string(80, 'x'));
  HYOJI(f.g);
  struct Case {
    int col;
    std::string text;
  } cases[] = {{0, "xxxALICE  "}, {20, "Ｅ  僧侶"}, {38, " 7 "}, {44, "        35+/ 40 "}, {60, std::string(19, ' ') + "x"}};
  for (const Case& c : cases) EXPECT_EQ(f.text_like(c.col, 18, c.text), c.text) << c.col;
  EXPECT_EQ(f.colour(3, 18), 6);
  EXPECT_EQ(f.rt.text().colour(), 6);
}

TEST(PartyStatusRows, TrendMarkAndEquipmentFollowTheCurrentValues) {
  struct Case {
    float trend;
    std::string shown;
  } cases[] = {{-1, "35-/"}, {0, "35 /"}, {1, "35+/"}};
  for (const Case& c : cases) {
    Rows f;
    f.g.member_record(0, mr::hp_trend) = c.trend;
    testing::give_item(f.g, 0, 1, 10, testing::identified + testing::equipped);  // armour of AC 3
    HYOJI(f.g);
    EXPECT_EQ(f.text(52, 18, 4), c.shown);
    EXPECT_EQ(f.text(38, 18, 3), " 7 ");  // CCHEC3 ran first
  }
}

TEST(PartyStatusRows, StatusWordsInTheLabyrinthOnly) {
  struct Case {
    float status;
    std::string cols68to76;
  } cases[] = {
      {1, "  正常   "},     {11, "  眠り   "},     {101, "  麻痺   "},     {111, "  麻痺   "},
      {1001, "－毒     "},   {1011, "－毒 眠り"},   {1101, "－毒 麻痺"},   {1111, "－毒 麻痺"},
      {10000, "  石化   "},  {11000, "  毒 石化"},  {20000, "  死亡   "},  {25000, "  霊魂   "},
      {30000, "  消失   "},  {0, "         "},
  };
  for (const Case& c : cases) {
    // Each status is drawn twice on fresh fixtures, on floor 1 and on floor 0; in town columns
    // 60..79 stay blank for every status.
    Rows dungeon(1, c.status, 1);
    HYOJI(dungeon.g);
    EXPECT_EQ(dungeon.text_like(68, 18, c.cols68to76), c.cols68to76) << c.status;
    Rows town(1, c.status, 0);
    HYOJI(town.g);
    EXPECT_TRUE(town.row_blank(18, 60, 79)) << c.status;
  }
}

// The combat panel shows the same party with other columns and words.
TEST(PartyStatusRows, DiffersFromThePartyPanel) {
  Rows rows(1, 11000, 1), panel(1, 11000, 1);
  rows.g.character_wide(0, wide::char_hp) = 1234567890;  // ten digits fit only the rows' field
  panel.g.character_wide(0, wide::char_hp) = 1234567890;
  HYOJI(rows.g);
  // The panel is drawn on its own fixture so that the two screens share no state.
  CCHEC3(panel.g);
  CCHEC2(panel.g);
  EXPECT_EQ(rows.text(68, 18, 9), "  毒 石化");
  EXPECT_EQ(panel.text(68, 18, 9), "－毒 石化");
  EXPECT_EQ(rows.text_like(19, 18, " Ｅ"), " Ｅ");
  EXPECT_EQ(panel.text_like(19, 18, "Ｅ "), "Ｅ ");
  EXPECT_EQ(rows.text(44, 18, 12), "1234567890 /");
  EXPECT_EQ(panel.text(44, 18, 3), " % ");  // nine columns from 45: the number overflows
}

TEST(PartyStatusRows, SixMembersFillRowsEighteenToTwentyThree) {
  Rows f(6);
  // The heading on row 17 must survive, since the member rows begin at row 18.
  f.rt.locate(0, 17);
  f.rt.print("heading");
  HYOJI(f.g);
  HYOJI3(f.g);
  for (int p = 1; p <= 6; ++p) {
    const std::string name = p == 1 ? "ALICE" : "MEMBER" + std::to_string(p);
    EXPECT_EQ(f.text_like(0, 17 + p, std::to_string(p) + "  " + name), std::to_string(p) + "  " + name);
    EXPECT_EQ(f.colour(0, 17 + p), 7);
  }
  EXPECT_EQ(f.text(0, 17, 7), "heading");
  EXPECT_EQ(f.rt.text().colour(), 6);
}

TEST(PartyStatusRows, EmptyPartyPrintsNothing) {
  Rows f(0);
  // Colour 2 is set first, to show that HYOJI sets colour 6 even when it has no member to print.
  f.rt.colour(2);
  HYOJI(f.g);
  HYOJI3(f.g);
  EXPECT_EQ(f.rt.text().colour(), 6);
  for (int r = 0; r < 24; ++r) EXPECT_TRUE(f.row_blank(r)) << r;
}

}  // namespace
}  // namespace kal
