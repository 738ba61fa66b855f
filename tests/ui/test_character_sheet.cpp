/*
 * Tests the character sheet that LOOK draws for the character in roster slot 3: the text of each
 * row, the whereabouts and status words, the armour class from items or level, the regeneration
 * mark and the known-spell columns. Sheet fills slot 3 and makes it the current character. Its
 * join adds slot 0 first, so slot 3 becomes member row 1, which lets the tests check that LOOK
 * writes member_ac only for that row. sheet_armour_class and CCHEC3 are compared because they
 * count a bag differently.
 */
#include <gtest/gtest.h>

#include "rules/combat_values.hpp"
#include "state/encodings.hpp"
#include "state/item_words.hpp"
#include "state/spell_table.hpp"
#include "ui/character_sheet.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::add_member;
using testing::equipped;
using testing::give_item;
using testing::identified;
using testing::UiFixture;

// Items of the game's list used below.
inline constexpr float armour_ac3 = 10;
inline constexpr float bag = 17;
inline constexpr float cursed_armour_ac3 = 312;
inline constexpr float regen_2 = 159;
inline constexpr float cursed_regen_2 = 139;

// Every test uses slot 3, so the heading shows "No.  4", the slot plus one.
constexpr int slot = 3;

struct Sheet : UiFixture {
  // With 3102 the sheet shows class name 2, race name 3 and alignment Ｇ; the tests use 3106 for
  // class 6.
  explicit Sheet(float identity = 3102) {
    fill_item_words(g);
    g.character_names[slot] = "KALDERON";
    g.class_names[2] = SJ("僧侶");
    g.class_names[6] = SJ("忍者");
    g.race_names[3] = SJ("ホビット");
    g.character_fields(slot, fld::status_code) = 1;
    g.character_fields(slot, fld::character_identity_code) = identity;
    // Attribute 0 shows as "体力 10" and attribute 7 as "魅力  9" in row 3.
    testing::set_attributes(g, slot, {10, 11, 12, 13, 14, 15, 16, 9});
    g.character_wide(slot, wide::char_level) = 12;
    g.character_wide(slot, wide::char_hp) = 35;
    g.character_wide(slot, wide::char_max_hp) = 40;
    g.character_wide(slot, wide::char_experience) = 1234;
    g.character_wide(slot, wide::char_gold) = 567;
    g.character_wide(slot, wide::char_kills) = 89;
    g.game_state[gs::current_character] = slot;
  }
  // The character joins as the second member (row 1 of member_record).
  void join(float floor = 0) {
    // Slot 0 joins first with default values, so slot 3 lands in member_record row 1.
    add_member(g, 0);
    add_member(g, slot, g.character_fields(slot, fld::status_code),
               g.character_fields(slot, fld::character_identity_code));
    // The floor is set after joining; Whereabouts uses it to choose between 街にいる and 迷宮内.
    g.party_table[pt::current_floor] = floor;
  }
};

TEST(CharacterSheet, DrawsEveryRowOfACharacterOutsideTheParty) {
  Sheet s;
  // With nothing equipped the base is 10, so modifier 2 gives the ＡＣ 8 shown in row 2.
  s.g.character_fields(slot, fld::ac_modifier) = 2;
  // The point 3 prints at row 10, its maximum 5 at row 12 with "/" on row 11 between them; maximum
  // 12 of the other group ends at column 79.
  s.g.character_fields(slot, fld::spell_points(0, 1)) = 3;
  s.g.character_fields(slot, fld::max_spell_points(0, 1)) = 5;
  s.g.character_fields(slot, fld::max_spell_points(1, 8)) = 12;
  // Slot 3 is no member, so row 0 must keep 99.
  s.g.member_record(0, mr::member_ac) = 99;
  // Text left on row 22 must be wiped by LOOK, since rows 13 to 23 are checked blank.
  s.rt.locate(0, 22);
  s.rt.print("old");
  LOOK(s.g);
  struct Expect {
    int col, row;
    std::string text;
  } cases[] = {
      {2, 0, "Character  No.  4 "}, {29, 0, "Name   KALDERON"}, {62, 0, "街にいる"},
      {2, 1, "クラス   僧侶"},      {24, 1, "レベル   12 "},      {49, 1, "性格   Ｇ"},
      {62, 1, "種族   ホビット"},   {2, 2, "ＨＰ　        35 / 40 "}, {38, 2, "ＡＣ      8 "},
      {62, 2, "正常"},              {2, 3, "体力 10"},           {72, 3, "魅力  9"},
      {2, 5, "経験値  1234 "},     {26, 5, "所持金  567 "},     {50, 5, "倒したモンスター  89 "},
      {40, 11, "ＭＰ"},             {0, 10, "   3"},             {3, 11, "/"},
      {0, 12, "   5"},              {76, 12, "  12"},            {79, 11, "/"},
  };
  for (const Expect& e : cases) EXPECT_EQ(s.text_like(e.col, e.row, e.text), e.text) << e.row << ":" << e.col;
  EXPECT_TRUE(s.row_blank(4));  // no current attributes outside the party
  for (int r = 13; r <= 23; ++r) EXPECT_TRUE(s.row_blank(r)) << r;
  EXPECT_EQ(s.colour(2, 0), 7);
  // The sheet leaves the text colour at 7 afterwards.
  EXPECT_EQ(s.rt.text().colour(), 7);
  EXPECT_EQ(s.g.member_record(0, mr::member_ac), 99);  // the first member's row is not his
}

TEST(CharacterSheet, MemberShowsCurrentAttributesAndStoresTheArmourClass) {
  Sheet s;
  s.join();
  // Equipped armour worth 3 takes the armour class from 10 to 7, which LOOK also stores in member
  // row 1.
  give_item(s.g, slot, 1, armour_ac3, identified + equipped);
  // Members get current attributes in parentheses on row 4; other characters leave that row blank.
  s.g.member_record(1, mr::current_attribute(0)) = 7;
  s.g.member_record(1, mr::current_attribute(7)) = 23;
  s.g.member_record(0, mr::member_ac) = 99;
  LOOK(s.g);
  EXPECT_EQ(s.text(6, 4, 4), "( 7)");
  EXPECT_EQ(s.text(76, 4, 4), "(23)");
  EXPECT_EQ(s.text_like(38, 2, "ＡＣ      7 "), "ＡＣ      7 ");
  EXPECT_EQ(s.g.member_record(1, mr::member_ac), 7);
  EXPECT_EQ(s.g.member_record(0, mr::member_ac), 99);
  EXPECT_EQ(s.text(2, 6, 1), "*");  // the item list of the slot
}

TEST(CharacterSheet, Whereabouts) {
  struct Case {
    bool member;
    float floor, status, left_floor;
    std::string word;
  } cases[] = {
      {true, 0, 1, 5, "街にいる"},    {true, 2, 1, 0, "迷宮内"},      {false, 0, 20000, 3, "迷宮内"},
      {false, 0, 20000, 0, "街にいる"}, {false, 0, 101, 3, "        "}, {false, 0, 30000, 3, "        "},
      {true, 2, 30000, 3, "        "},
  };
  // A member reads 街にいる on floor 0 and 迷宮内 on a nonzero floor, whatever its left floor. A
  // non-member with 20000 goes by its left floor. Statuses 101 and 30000 blank the word, even for
  // a member on floor 2.
  for (const Case& c : cases) {
    Sheet s;
    s.g.character_fields(slot, fld::status_code) = c.status;
    s.g.character_fields(slot, fld::character_left_floor) = c.left_floor;
    if (c.member) s.join(c.floor);
    LOOK(s.g);
    EXPECT_EQ(s.text_like(62, 0, c.word), c.word)
        << c.member << " " << c.floor << " " << c.status << " " << c.left_floor;
  }
}

TEST(CharacterSheet, ArmourClassCountsEveryEquippedSlot) {
  struct Case {
    float identity, level, item, flags, ac;
  } cases[] = {
      {3102, 1, 0, 0, 10},                                     // nothing equipped
      {3102, 1, armour_ac3, identified + equipped, 7},         //
      {3102, 1, armour_ac3, identified, 10},                   // carried only
      {3102, 1, cursed_armour_ac3, identified + equipped, 11},  // a cursed item adds INT(3 / 10) + 1
      {3106, 250, bag, identified + equipped, 10},              // a bag counts as equipped
      {3106, 50, 0, 0, 9},                                      // class 6 bare-handed
      {3106, 250, 0, 0, 7},
      {3106, 10000, 0, 0, -91},
      {3106, 10001, 0, 0, -91},
      {3106, 11000, 0, 0, -92},
      {3106, 1000000, 0, 0, -1081},
      {3106, 1000001, 0, 0, -991},
      {3106, 41090000, 0, 0, -5000},
      {3106, 1e12, 0, 0, -5000},
      {3106, 1, armour_ac3, identified + equipped, 7},  // class 6 with armour uses the items
  };
  // Equipped items lower the base of 10 by their value; carried-only ones do not count. For 3106
  // with nothing worn the result follows the level: 50 gives 9, 250 gives 7, 10000 gives -91, and
  // the two largest levels both give -5000.
  for (const Case& c : cases) {
    Sheet s(c.identity);
    s.g.character_wide(slot, wide::char_level) = c.level;
    give_item(s.g, slot, 4, c.item, c.flags);
    EXPECT_EQ(sheet_armour_class(s.g, slot), c.ac) << c.identity << " " << c.level << " " << c.item;
  }
}

TEST(CharacterSheet, KeepsItsOwnArmourClassForABagWhereCombatValuesDiffer) {
  Sheet s(3106);
  s.join(1);
  s.g.character_wide(slot, wide::char_level) = 250;
  give_item(s.g, slot, 2, bag, identified + equipped);
  // CCHEC3 stores 7 for this bag-carrying member and LOOK then overwrites it with 10, so whichever
  // runs last decides the stored value.
  CCHEC3(s.g);
  EXPECT_EQ(s.g.member_record(1, mr::member_ac), 7);
  LOOK(s.g);
  EXPECT_EQ(s.g.member_record(1, mr::member_ac), 10);
  EXPECT_EQ(s.text_like(38, 2, "ＡＣ      10 "), "ＡＣ      10 ");
}

TEST(CharacterSheet, RegenerationMarkOfEveryCarriedItem) {
  struct Case {
    float first, second;
    std::string mark;
  } cases[] = {{regen_2, 0, "+"}, {cursed_regen_2, 0, "-"}, {regen_2, cursed_regen_2, " "}, {0, 0, " "}};
  // One regeneration item shows "+", one cursed item shows "-", and both together leave a blank
  // between HP 35 and the slash.
  for (const Case& c : cases) {
    Sheet s;
    give_item(s.g, slot, 1, c.first, identified);
    // An empty second slot gets flags 0, so only real items are marked identified.
    give_item(s.g, slot, 2, c.second, c.second == 0 ? 0 : identified);
    LOOK(s.g);
    EXPECT_EQ(s.text(17, 2, 3), "5" + c.mark + "/") << c.first << " " << c.second;
  }
}

TEST(CharacterSheet, StatusWords) {
  struct Case {
    float status;
    std::string at59;  // columns 59..66
  } cases[] = {
      {1, "   正常 "},    {1001, "   毒   "}, {1100, "毒 麻痺 "}, {11000, "毒 石化 "}, {11, "        "},
      {1011, "   毒   "}, {0, "        "},   {20000, "   死亡 "}, {25000, "   霊魂 "}, {30000, "   消失 "},
  };
  // Columns 59 to 66 hold one or two words. A second condition moves 毒 to the left edge, as with
  // 1100 and 11000; 11 and 0 give nothing.
  for (const Case& c : cases) {
    Sheet s;
    s.g.character_fields(slot, fld::status_code) = c.status;
    LOOK(s.g);
    EXPECT_EQ(s.text(59, 2, 8), c.at59) << c.status;
  }
}

TEST(CharacterSheet, KillsMoveLeftPastElevenDigits) {
  struct Case {
    double kills;
    int col;
    std::string text;
  } cases[] = {{99999999999.0, 67, " 99999999999 "}, {100000000000.0, 66, " 100000000000 "}};
  // Up to eleven digits the kills start at column 67; a twelfth digit moves them to 66, while the
  // label stays at 50.
  for (const Case& c : cases) {
    Sheet s;
    s.g.character_wide(slot, wide::char_kills) = c.kills;
    LOOK(s.g);
    EXPECT_EQ(s.text_like(c.col, 5, c.text), c.text);
    EXPECT_EQ(s.text_like(50, 5, "倒したモンスター "), "倒したモンスター ");
  }
}

TEST(CharacterSheet, KnownSpellsStandLevelByLevelInColumnsOfEight) {
  Sheet s;
  for (int n = 1; n <= 60; ++n) {
    s.g.spell_table(n, spl::level) = 1;
    s.g.spell_names[n] = "SPELL" + std::to_string(n);
  }
  s.g.spell_table(3, spl::level) = 2;
  s.g.spell_table(31, spl::level) = 11;  // the level is the units digit
  s.g.spell_names[5] = SJ("ＡＢＣＤＥＦ");    // 12 bytes: cut to 10
  s.g.spell_names[31] = SJ("aＢＣＤＥＦ");    // a cut at 10 bytes would split a character
  // Learned out of order, yet spells 1 to 30 list from column 0 and later numbers from column 40,
  // each half level by level and then by number.
  for (int n : {3, 1, 5, 31, 40}) learn_spell(s.g, slot, n);
  LOOK(s.g);
  EXPECT_EQ(s.text(0, 13, 10), "SPELL1    ");
  // Twelve bytes are cut to the ten of ＡＢＣＤＥ, followed by a space.
  EXPECT_EQ(s.text(0, 14, 11), "ＡＢＣＤＥ ");
  EXPECT_EQ(s.text(0, 15, 10), "SPELL3    ");
  // "a" plus ＢＣＤＥ is nine bytes; taking Ｆ would split it, so the cut comes at nine and the gap is
  // padded.
  EXPECT_EQ(s.text(40, 13, 10), "aＢＣＤＥ ");
  EXPECT_EQ(s.text(40, 14, 10), "SPELL40   ");
  EXPECT_TRUE(s.row_blank(16));
}

TEST(CharacterSheet, ThirtyHolySpellsFillFourColumns) {
  Sheet s;
  for (int n = 1; n <= 30; ++n) {
    s.g.spell_table(n, spl::level) = 1;
    s.g.spell_names[n] = "H" + std::to_string(n);
    learn_spell(s.g, slot, n);
  }
  LOOK(s.g);
  struct Case {
    int col, row;
    std::string text;
  } cases[] = {{0, 13, "H1 "}, {0, 20, "H8 "}, {10, 13, "H9 "}, {20, 20, "H24"}, {30, 13, "H25"}, {30, 18, "H30"},
               {30, 19, "   "}};
  // Eight spells per ten-column column: H1 to H8 fill rows 13 to 20, H9 starts column 10, and H25
  // to H30 end at row 18 of column 30.
  for (const Case& c : cases) EXPECT_EQ(s.text(c.col, c.row, 3), c.text) << c.col << "," << c.row;
  // The later-number half, columns 40 to 79, stays empty.
  EXPECT_TRUE(s.row_blank(13, 40, 79));
}

}  // namespace
}  // namespace kal
