// The text of a catalogue entry page: the answers at column 60 level by
// level, the notice, the number and the type rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/catalogue_page.hpp"
#include "state/monster_words.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

// The tables are heap-held and filled with the monster words once. Each page call overwrites the
// labyrinth number, deepest floor and exploration digits, so an earlier call leaves nothing behind
// in those fields.
struct EntryPages : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  EntryPages() { fill_monster_words(*t); }

  // The page's pieces by (row, column), in UTF-8.
  std::map<std::pair<int, int>, std::string> page(int n, double deepest, double digits = 0, double ln = 0) {
    std::map<std::pair<int, int>, std::string> at;
    t->global_record(gr::labyrinth_number) = static_cast<float>(ln);
    t->party_table[pt::deepest_floor] = static_cast<float>(deepest);
    t->global_record(gr::exploration_digits) = static_cast<float>(digits);
    const CatalogueEntryText e = catalogue_entry_text(*t, n);
    for (const PageText& p : e.pieces) {
      // emplace refuses a second piece at the same row and column, so a piece printed twice at one
      // place fails here instead of silently replacing the first.
      EXPECT_TRUE(at.emplace(std::pair{p.row, p.col}, utf8_from_sjis(p.sjis)).second) << "printed twice";
    }
    return at;
  }
  // The answers of rows first..last at column 60 ("" where nothing is printed).
  std::vector<std::string> answers(int n, double deepest, double digits = 0, double ln = 0, int first = 0,
                                   int last = 23) {
    auto at = page(n, deepest, digits, ln);
    std::vector<std::string> out;
    // A row with no piece at column 60 yields an empty string, so a missing answer differs from
    // any printed one; the count check keeps operator[] from inserting entries.
    for (int row = first; row <= last; ++row) out.push_back(at.count({row, 60}) ? at[{row, 60}] : "");
    return out;
  }
  std::string answer(int n, double deepest, int row, double digits = 0, double ln = 0) {
    // Reads a single row by calling answers with both first and last set to it.
    return answers(n, deepest, digits, ln, row, row)[0];
  }
  // The answers of rows first..last at a given level.
  std::vector<std::string> at_level(int n, int level, int first, int last) {
    std::map<std::pair<int, int>, std::string> at;
    for (const PageText& p : catalogue_entry_text_at_level(*t, n, level).pieces)
      at[{p.row, p.col}] = utf8_from_sjis(p.sjis);
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) out.push_back(at.count({row, 60}) ? at[{row, 60}] : "");
    return out;
  }
};

using Rows = std::vector<std::string>;

TEST_F(EntryPages, TheDemonAtEveryLevel) {
  // For monster 48, deepest floors 97, 73, 49, 16 and 10 give detail levels 5, 4, 3, 2 and 1. Each
  // step down turns more answers into "？" or into bands such as " 20 以上".
  EXPECT_EQ(answers(48, 97), (Rows{" 2890 ", " 20  ～  110 ", "Ｎｏ", "レベル 7 ", " 1 ", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ",
                                  "Ｎｏ", "Ｎｏ", "Ｎｏ", " 1 レベル", "Ｙｅｓ", "Ｎｏ", "Ｎｏ", "毎ラウンド 1 ", " 90 %",
                                  "-7 ", " 9  ～  14 ", " 20 ", "Ｙｅｓ", "Ｙｅｓ", "Ｙｅｓ", " 3  ～  9 "}));
  EXPECT_EQ(answers(48, 73), (Rows{" 2890 ", " 20 以上", "Ｎｏ", "レベル 7 ", " 1 ", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ", "Ｎｏ",
                                  "Ｎｏ", "Ｎｏ", " 1 レベル", "Ｙｅｓ", "Ｎｏ", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ", "-7 ",
                                  " 9 以上", "１０以上", "Ｙｅｓ", "？", "？", " 3  ～  9 "}));
  EXPECT_EQ(answers(48, 49), (Rows{" 2890 ", " 20 以上", "Ｎｏ", "レベル 7 ", "？", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ", "Ｎｏ",
                                  "Ｎｏ", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ", "Ｎｏ", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ", "－９以上", "？",
                                  "？", "Ｙｅｓ", "？", "？", "？"}));
  // At level 2 the experience is only the band "１０００以上", and every row from 12 on is hidden.
  EXPECT_EQ(answers(48, 16), (Rows{"１０００以上", "？", "Ｎｏ", "Ｙｅｓ", "？", "Ｎｏ", "Ｙｅｓ", "Ｙｅｓ", "Ｎｏ", "Ｎｏ",
                                  "Ｎｏ", "Ｙｅｓ", "？", "？", "？", "？", "？", "？", "？", "？", "？", "？", "？", "？"}));
  // At level 1 only rows 0, 2 and 3 carry an answer.
  EXPECT_EQ(answers(48, 10), (Rows{"１０００以上", "？", "Ｎｏ", "Ｙｅｓ", "？", "？", "？", "？", "？", "？", "？", "？",
                                  "？", "？", "？", "？", "？", "？", "？", "？", "？", "？", "？", "？"}));
}

TEST_F(EntryPages, LabelsNameNumberAndTypeRows) {
  auto at = page(48, 97);
  EXPECT_EQ((at[{1, 1}]), "DEMON");
  EXPECT_EQ((at[{0, 44}]), "経験値");
  EXPECT_EQ((at[{14, 44}]), "交渉可能");
  EXPECT_EQ((at[{23, 44}]), "出現数");
  // Below level 6 the number and type rows at column 15 are not printed at all.
  for (const int row : {17, 19, 20}) EXPECT_EQ(at.count({row, 15}), 0u) << row;
  // Exploration digits 1 give level 6, which adds the type rows and the number, printed as one
  // more than the entry index (48 shows as 49).
  at = page(48, 97, 1);
  EXPECT_EQ((at[{17, 15}]), "No.  49 ");
  EXPECT_EQ((at[{19, 15}]), "ＴＹＰＥ");
  EXPECT_EQ((at[{20, 15}]), "悪魔");
  EXPECT_EQ((at[{1, 60}]), " 20  ～  110 ");
}

TEST_F(EntryPages, LevelZeroIsTheNameAndTheNoticeOnly) {
  // Deepest floor 9 is level 0; comparing the whole map proves that nothing but the name and the
  // two notice lines is printed.
  const auto at = page(48, 9);
  const std::map<std::pair<int, int>, std::string> expected = {
      {{1, 1}, "DEMON"}, {{10, 44}, "現在のキャラクターレベルでは"}, {{12, 44}, "詳細を見ることはできない"}};
  EXPECT_EQ(at, expected);
}

TEST_F(EntryPages, OrcRowsOfDefenceAtLevelsThreeToFive) {
  // Across levels 3, 4 and 5, the orc's rows 17 to 23 move from bands to exact figures; level 6
  // adds nothing to these rows.
  EXPECT_EQ(at_level(0, 3, 17, 23), (Rows{"－９以上", "？", "？", "Ｎｏ", "？", "？", "？"}));
  EXPECT_EQ(at_level(0, 4, 17, 23), (Rows{" 10 ", " 9 以上", "１０未満", "Ｎｏ", "？", "？", " 2  ～  6 "}));
  EXPECT_EQ(at_level(0, 5, 17, 23), (Rows{" 10 ", " 9  ～  14 ", " 2 ", "Ｎｏ", "Ｎｏ", "Ｎｏ", " 2  ～  6 "}));
  EXPECT_EQ(at_level(0, 6, 17, 23), at_level(0, 5, 17, 23));
  // Row 1 shows only a lower bound at level 3, and a full range (here 2 to 2) at level 5.
  EXPECT_EQ(at_level(0, 3, 0, 1), (Rows{" 30 ", " 2 以上"}));
  EXPECT_EQ(at_level(0, 5, 0, 1), (Rows{" 30 ", " 2  ～  2 "}));
  EXPECT_EQ(at_level(7, 5, 17, 23), (Rows{" 10 ", " 9  ～  13 ", " 3 ", "Ｙｅｓ", "Ｙｅｓ", "Ｙｅｓ", " 4  ～  8 "}));
  EXPECT_EQ(at_level(48, 1, 0, 3), (Rows{"１０００以上", "？", "Ｎｏ", "Ｙｅｓ"}));
}

TEST_F(EntryPages, BandsOfArmourClassAndLevel) {
  struct Case {
    int n, level, row;
    const char* shown;
  };
  // Row 17 shows a band at level 3 and its exact value from level 4, row 19 a band at level 4 and
  // its exact value at level 5, and row 0 is banded at levels 1 and 2. Band edges step by powers
  // of ten.
  const Case cases[] = {
      {450, 3, 17, "－９以上"},           {112, 3, 17, "－１０以下"},       {277, 3, 17, "－１００以下"},
      {2527, 3, 17, "－１０００以下"},    {17889, 3, 17, "－１００００以下"}, {49, 4, 17, "-39 "},
      {29999, 5, 17, "-29989 "},          {28, 4, 19, "１０未満"},          {32, 4, 19, "１０以上"},
      {674, 4, 19, "１０以上"},           {440, 4, 19, "１００以上"},       {5512, 4, 19, "１０００以上"},
      {15147, 4, 19, "１００００以上"},   {29999, 5, 19, " 29401 "},         {0, 1, 0, "１０００未満"},
      {29999, 2, 0, "１０００００以上"},
  };
  for (const Case& c : cases) EXPECT_EQ(at_level(c.n, c.level, c.row, c.row)[0], c.shown) << c.n;
}

TEST_F(EntryPages, ExperienceAndHitPoints) {
  struct Case {
    int n;
    double deepest, digits, ln;
    int row;
    const char* shown;
  };
  // Deepest floor 1 with digits 1 is level 6. Monster 1234 shows a higher range at labyrinth 16
  // than at 0 (304 to 823 against 280 to 655), and deepest floors 16 and 1000 with no digits fall
  // back to bands.
  const Case cases[] = {
      {29999, 1, 1, 0, 0, " 1770000 "},
      {29999, 1, 1, 0, 1, " 13375  ～  130916 "},
      {49, 1, 1, 0, 1, " 50  ～  320 "},
      {49, 16, 0, 0, 0, "１０００以上"},
      {1234, 1, 1, 0, 1, " 280  ～  655 "},
      {1234, 1, 1, 16, 1, " 304  ～  823 "},
      {1234, 1000, 0, 0, 0, "１００００以上"},
      {150, 1, 1, 0, 0, " 40 "},
      {50, 1, 1, 0, 0, " 30 "},
      // The hit points are singles: six significant digits, E form from 10^6.
      {29999, 1, 1, 3454, 1, " 270945  ～  999844 "},
      {29999, 1, 1, 3455, 1, " 270945  ～  1.00002E+06 "},
      {29999, 1, 1, 5056, 1, " 391943  ～  1.4044E+06 "},
      {29999, 10001, 0, 13183, 1, " 999329 以上"},
      {29999, 10001, 0, 13184, 1, " 1.00053E+06 以上"},
      {0, 1, 1, 16777216, 1, " 2  ～  1.67772E+07 "},
  };
  // Each expected string includes its padding spaces, so every case also pins the spacing of the
  // answer.
  for (const Case& c : cases) EXPECT_EQ(answer(c.n, c.deepest, c.row, c.digits, c.ln), c.shown) << c.n;
}

TEST_F(EntryPages, SpellRowsAtTheSwitchOvers) {
  // Rows 2 and 3 from level 3 (digit 1: level 6).
  struct Case {
    int n;
    const char* holy;
    const char* magic;
  };
  const Case cases[] = {
      {465, "Ｎｏ", "レベル 6 "},      {515, "Ｎｏ", "レベル 8 "},      {469, "レベル 7 ", "Ｎｏ"},
      {519, "Ｎｏ", "レベル 8 "},      {973, "レベル 7 ", "レベル 7 "}, {1023, "レベル 8 ", "レベル 8 "},
      {476, "Ｎｏ", "レベル 8 "},      {526, "Ｎｏ", "レベル 8 "},      {29961, "Ｎｏ", "Ｎｏ"},
  };
  for (const Case& c : cases) EXPECT_EQ(answers(c.n, 1, 1, 0, 2, 3), (Rows{c.holy, c.magic})) << c.n;
  // Rows 4, 11 and 15 print the same figures as the catalogue values for these monsters: attack
  // digits 8 for 29961, drain 178 and regeneration 1798 for 29998, and regeneration 5991 for
  // 29999.
  EXPECT_EQ(answer(29961, 1, 4, 1), " 8 ");
  EXPECT_EQ(answer(29998, 1, 11, 1), " 178 レベル");
  EXPECT_EQ(answer(29998, 1, 15, 1), "毎ラウンド 1798 ");
  EXPECT_EQ(answer(29999, 1, 15, 1), "毎ラウンド 5991 ");
}

TEST_F(EntryPages, ZeroAnswersNoAndKindsWithoutTypeAreWarriors) {
  // These kinds print 戦士 in the type row and "Ｎｏ" in rows 11 and 16, where a zero value is
  // answered "Ｎｏ" rather than as a figure.
  for (const int kind : {0, 3, 5, 11, 21, 22, 29, 32}) {
    auto at = page(kind, 1, 1);
    EXPECT_EQ((at[{20, 15}]), "戦士") << kind;
    EXPECT_EQ((at[{16, 60}]), "Ｎｏ") << kind;
    EXPECT_EQ((at[{11, 60}]), "Ｎｏ") << kind;
  }
  EXPECT_EQ(answer(11, 1, 15, 1), "Ｎｏ");
  // A non-zero value in row 16 prints as a percentage, here 150 for monster 49.
  EXPECT_EQ(answer(49, 1, 16, 1), " 150 %");
  // The five kinds that never negotiate answer "Ｎｏ", every other "Ｙｅｓ".
  for (int kind = 0; kind < 50; ++kind) {
    // Row 14 is checked for every kind from 0 to 49.
    const bool never = kind == 17 || kind == 18 || kind == 20 || kind == 46 || kind == 48;
    EXPECT_EQ(answer(kind, 1, 14, 1), never ? "Ｎｏ" : "Ｙｅｓ") << kind;
  }
}

TEST_F(EntryPages, TheNameIsWholeWithTheLabyrinthNumber) {
  // With labyrinth number 0 the long name stands alone; labyrinth 5056 appends 5057, one more than
  // the number, and the name is not cut.
  EXPECT_EQ((page(13330, 1)[{1, 1}]), "SUPER SILVER TERRIBLE POLTERGEIST KNIGHT");
  EXPECT_EQ((page(13330, 1, 0, 5056)[{1, 1}]), "SUPER SILVER TERRIBLE POLTERGEIST KNIGHT 5057");
}

}  // namespace
}  // namespace kal
