// The party panel of CCHEC2: HP bars, row texts and the screen-mode request.
#include <gtest/gtest.h>

#include <string>

#include "../rules/party_test_support.hpp"
#include "rules/combat_values.hpp"
#include "ui/party_panel.hpp"
#include "screen/frame.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

// The panel under test is drawn for the player party on the headless backend. Classes 0 and 6 get
// names so the class column has text.
struct PartyPanelTest : ::testing::Test {
  testing::GameOnHeadless h;
  Game& g = *h.game;

  PartyPanelTest() {
    g.class_names[0] = "FIGHTER";
    g.class_names[6] = "NINJA";
  }
  // Roster slot s joins: alignment 1 (G), class 0 unless given.
  void join(int s, float status, double hp, double max, float identity = 100) {
    testing::add_member(g, s, status, identity);
    g.character_names[s] = "MEMBER" + std::to_string(s);
    g.character_wide(s, wide::char_hp) = hp;
    g.character_wide(s, wide::char_max_hp) = max;
    // add_member has just appended the member, so party_size-1 is its party position, and
    // member_record is indexed by that position rather than by roster slot.
    g.member_record(static_cast<int>(g.party_table[pt::party_size]) - 1, mr::member_ac) = 10;
  }
  std::string text(int col, int row, int n) const { return testing::screen_bytes(h.rt, col, row, n); }
  Rgb px(int x, int y) const { return h.rt.graphics().pixels().at(x, y); }
  // The last x of the bar on the middle pixel row of position k's box.
  int bar_end(int k) const {
    const int y = (bar_top(k) + bar_bottom(k)) / 2;
    int x = 1;
    while (x < 40 && px(x + 1, y) != kPalette[0]) ++x;
    return x;
  }
  Rgb bar_colour(int k) const { return px(1, bar_top(k)); }
};

TEST_F(PartyPanelTest, BarEnds) {
  struct Case {
    double hp, max;
    int end;
  };
  // The cases fit 2 plus 20·hp/max rounded down, held at 23. For 9/10 that is 2+18=20, for 5/100
  // it is 2+1=3, and 11/10 would be 24 but stays at 23. A zero maximum is drawn like 0 HP, and
  // negative HP draws nothing.
  const Case cases[] = {
      {10, 10, 22}, {9, 10, 20}, {0, 10, 2}, {1, 100, 2}, {5, 100, 3},
      {11, 10, 23},   // above the maximum: held within the cleared box
      {1e30, 10, 23}, // far above: no overflow
      {0, 0, 2},      // no maximum: the bar of 0 HP
      {-1, 10, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(hp_bar_end(c.hp, c.max), c.end) << c.hp << "/" << c.max;
}

TEST_F(PartyPanelTest, BarColourAndLengthByStatus) {
  struct Case {
    float status;
    double hp, max;
    int colour;
    int end;
  };
  // The status picks the colour before HP does. A full, normal member gets the cyan box ending at
  // 21, while poisoned or asleep members get a bar to 22 in their own colour.
  const Case cases[] = {
      {1, 30, 30, 11, 21},     // full and normal: the cyan box
      {1001, 30, 30, 7, 22},   // full but poisoned: magenta bar
      {1, 27, 30, 13, 20},     // yellow
      {11, 30, 30, 5, 22},     // asleep: red
      {1, 0, 30, 13, 2},
      {101, 5, 0, 5, 2},       // maximum 0
  };
  for (const Case& c : cases) {
    h.rt.cls();
    // Emptying the party before each join keeps the member at position 1, the box the checks read.
    g.party_table[pt::party_size] = 0;
    join(3, c.status, c.hp, c.max);
    CCHEC2(g);
    EXPECT_EQ(bar_colour(1), kPalette[c.colour]) << c.status;
    EXPECT_EQ(bar_end(1), c.end) << c.status << " " << c.hp << "/" << c.max;
    EXPECT_EQ(px(1, bar_bottom(1)), kPalette[c.colour]);
    EXPECT_EQ(px(1, bar_bottom(1) + 1), kPalette[0]);
  }
}

// For the dead only x 1..21 is cleared before the blue cross is drawn, so the old bar's pixel at x
// 22 survives.
TEST_F(PartyPanelTest, TheDeadGetABlueCrossInsteadOfABar) {
  join(2, 20000, 0, 30);
  h.rt.fill_box(1, bar_top(1), 23, bar_bottom(1), 13, 13);  // an old bar
  CCHEC2(g);
  int blue = 0, other = 0;
  for (int y = bar_top(1); y <= bar_bottom(1); ++y) {
    for (int x = 1; x <= 21; ++x) {
      if (px(x, y) == kPalette[3])
        ++blue;
      else if (px(x, y) != kPalette[0])
        ++other;
    }
  }
  EXPECT_GT(blue, 10);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(px(22, bar_top(1)), kPalette[13]);  // only 1..21 is cleared for the cross
}

TEST_F(PartyPanelTest, RowTextColumns) {
  join(4, 1, 27, 30, 1100);  // alignment 1, class 0 (race 1)
  g.character_fields(4, fld::ac_modifier) = 3;
  g.member_record(0, mr::member_ac) = -2;
  g.member_record(0, mr::hp_trend) = 2;
  h.rt.locate(0, 18);
  h.rt.print(std::string(80, 'x'));
  // The AC column shows member_ac minus ac_modifier, -2-3=-5, and hp_trend 2 prints '+' beside the
  // slash.
  CCHEC2(g);
  EXPECT_EQ(text(0, 18, 80),
            "   MEMBER4         " + SJ("Ｇ") + "   FIGHTER       -5            27+/ 30           " + SJ("正常") +
                "     x");  // 79 blanks: column 79 keeps what was there
  EXPECT_EQ(h.rt.text().cell(3, 18).colour, 6);
  EXPECT_EQ(h.rt.text().cell(70, 18).colour, 6);
}

TEST_F(PartyPanelTest, StatusWordsAndPoisonMark) {
  struct Case {
    float status;
    std::string at_68;  // columns 68..76
  };
  const Case cases[] = {
      {1, "  " + SJ("正常") + "   "},
      {11, "  " + SJ("眠り") + "   "},
      {101, "  " + SJ("麻痺") + "   "},
      {1001, SJ("－") + SJ("毒") + "     "},
      {1101, SJ("－") + SJ("毒") + " " + SJ("麻痺")},
      {11001, SJ("－") + SJ("毒") + " " + SJ("石化")},
      {10000, "  " + SJ("石化") + "   "},
      {10011, "  " + SJ("石化") + "   "},
      {20000, "  " + SJ("死亡") + "   "},
      {25000, "  " + SJ("霊魂") + "   "},
  };
  // The poison mark replaces the leading blanks, and a second word follows poison. Petrified
  // (10000 and up) hides sleep, as 10011 shows.
  for (const Case& c : cases) {
    g.party_table[pt::party_size] = 0;
    join(1, c.status, 5, 10);
    CCHEC2(g);
    EXPECT_EQ(text(68, 18, 9), c.at_68) << c.status;
  }
}

TEST_F(PartyPanelTest, HpFieldCasesAndTheMadMemberFight) {
  join(0, 1, 7, 10);
  join(1, 1, 1234567890, 2000000000);
  g.member_record(0, mr::hp_trend) = -1;
  CCHEC2(g);
  EXPECT_EQ(text(44, 18, 16), "         7-/ 10 ");
  // Ten digits overflow the nine places: printed after "% "; the maximum
  // keeps its own column.
  EXPECT_EQ(text(44, 19, 12), " % 123456789");
  EXPECT_EQ(text(56, 19, 12), " 2000000000 ");

  // With mad_member set, both rows show "?" in place of the current HP while the trend mark and
  // maximum stay.
  g.game_state[gs::mad_member] = 2;
  CCHEC2(g);
  EXPECT_EQ(text(44, 18, 16), "        ? -/ 10 ");
  EXPECT_EQ(text(44, 19, 16), "        ?  / 200");
}

TEST_F(PartyPanelTest, ScreenModeDecidesWhetherThePanelIsDrawn) {
  struct Case {
    float mode;
    int members;
    bool drawn;
    float mode_after;
  };
  // Mode 2 skips the panel. Mode 5 draws it when there is a member and is set to 2 either way.
  // Modes 0 and 1 draw it and stay unchanged.
  const Case cases[] = {{2, 1, false, 2}, {5, 1, true, 2}, {5, 0, false, 2}, {0, 1, true, 0}, {1, 1, true, 1}};
  for (const Case& c : cases) {
    h.rt.cls();
    g.party_table[pt::party_size] = 0;
    // Clearing the first member entry too keeps the no-member case from drawing a leftover.
    g.party_table[pt::party_members(1)] = 0;
    if (c.members) join(1, 20000, 0, 10);
    g.game_state[gs::screen_mode] = c.mode;
    CCHEC2(g);
    EXPECT_EQ(text(70, 18, 4) == SJ("死亡"), c.drawn) << c.mode;
    EXPECT_EQ(g.game_state[gs::screen_mode], c.mode_after) << c.mode;
  }
}

// CCHEC2 rebuilds the party: the living member moves to the front, the dead one follows and the
// lost one (30000) is dropped. The panel draws only the 2 remaining rows, so row 20 keeps its old
// text.
TEST_F(PartyPanelTest, RowsAreDrawnInTheNewOrderAndLeftRowsKeepTheirPicture) {
  join(0, 20000, 0, 10);
  join(1, 1, 10, 10);
  join(2, 30000, 0, 10);
  h.rt.locate(0, 20);
  h.rt.print("OLD ROW");
  CCHEC2(g);
  EXPECT_EQ(g.party_table[pt::party_size], 2);
  EXPECT_EQ(text(3, 18, 7), "MEMBER1");
  EXPECT_EQ(text(3, 19, 7), "MEMBER0");
  EXPECT_EQ(text(0, 20, 7), "OLD ROW");
  EXPECT_EQ(bar_colour(1), kPalette[11]);
}

}  // namespace
}  // namespace kal
