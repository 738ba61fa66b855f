// SPELL: the list page of all sixty spells, the choice of a school by key or
// click, the two pages of each school with their descriptions, the page
// wait, and the cuts of long names.
#include <string>
#include <vector>

#include "../town/town_test_support.hpp"
#include "magic/spell_reference.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

// Every spell gets a name of the form N<number>, so each row of every page is predictable. A test
// that needs to check how long names are cut overrides just the name it needs.
struct SpellPages : TownFixture {
  SpellPages() {
    fill_spell_table(g);
    // Only indices 1 to 60 are written, so index 0 keeps whatever the fixture left there.
    for (int s = 1; s <= 60; ++s) g.spell_names[s] = "N" + std::to_string(s);
  }
  // Unlike at(), this returns all 80 cells, trailing blanks included, which is why blank rows are
  // compared with blanks_80.
  std::string row_text(int row) const { return text(0, row, 80); }
  // The line from `col` up to the last non-blank cell of the row.
  std::string at(int col, int row) const {
    std::string t = text(col, row, 80 - col);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
};

// A full 80-cell row of spaces, compared with row_text for rows that must stay wholly blank.
const std::string blanks_80(80, ' ');

TEST(SpellReference, ListPageShowsEverySpellAndLeavesWithZero) {
  SpellPages m;
  Game& g = m.g;
  // 21 bytes: 18 kept, the last over the first column of spell 31's number
  g.spell_names[16] = SJ("ABCDEFGHIJKLMNOPQRSTU");
  g.spell_names[46] = SJ("ABCDEFGHIJKLMNOPQ炎の矢");  // the 18th byte is a lead byte: 17 kept
  bool looked = false;
  m.look_before_next([&] {
    looked = true;
    EXPECT_EQ(m.row_text(0), "                神聖呪文                                魔法呪文" + std::string(16, ' '));
    EXPECT_EQ(m.colour(16, 0), 7);
    // Row 2 holds spells 1, 16, 31 and 46 at columns 0, 20, 40 and 60, and row 16 holds 15, 30, 45
    // and 60. Each column therefore lists 15 spells.
    EXPECT_EQ(m.at(0, 2), " 1 N1               16 ABCDEFGHIJKLMNOPQR1 N31              46 ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(m.at(0, 16), "15 N15              30 N30              45 N45              60 N60");
    // In each column, cells col+1 and col+2 (the number's digits) are colour 7. The name starting
    // at col+3 is colour 6.
    for (const int col : {0, 20, 40, 60}) {
      EXPECT_EQ(m.colour(col + 1, 2), 7) << col;
      EXPECT_EQ(m.colour(col + 2, 2), 7) << col;
      EXPECT_EQ(m.colour(col + 3, 2), 6) << col;
    }
    EXPECT_EQ(m.row_text(17), blanks_80);
    // The prompt starts at column 25 of row 19. Rows 17 and 21 to 23 around it must stay blank.
    EXPECT_EQ(m.at(0, 19), std::string(25, ' ') + "どちらの呪文を見ますか ?");
    EXPECT_EQ(m.colour(25, 19), 7);
    for (const int row : {21, 22, 23}) EXPECT_EQ(m.row_text(row), blanks_80) << row;
    // The three buttons: an outline of colour 15, a face of colour 1 and
    // the labels in colour 13.
    for (const int x : {170, 324, 478}) {
      // Each button's outline is checked at its top-left corner (x, 380) and its bottom-right
      // corner (x + 116, 430). That gives 117 by 51 pixels, the same bounds the click cases probe.
      EXPECT_EQ(m.px(x, 380), kPalette[15]) << x;
      EXPECT_EQ(m.px(x + 116, 430), kPalette[15]) << x;
      EXPECT_EQ(m.px(x + 4, 384), kPalette[1]) << x;
    }
    // Only the presence of at least one colour-13 pixel in each box is checked, not the glyphs
    // themselves.
    EXPECT_TRUE(m.any_pixel(156, 396, 166, 411, 13));
    EXPECT_TRUE(m.any_pixel(196, 396, 260, 411, 13));
    EXPECT_TRUE(m.any_pixel(350, 396, 414, 411, 13));
    EXPECT_TRUE(m.any_pixel(464, 396, 474, 411, 13));
    EXPECT_TRUE(m.any_pixel(520, 396, 552, 411, 13));
  });
  // The look above is registered before this key, and the SPELL call below runs it when it waits
  // for that key. The list page is therefore seen while it waits.
  m.key('0');
  SPELL(g);
  EXPECT_TRUE(looked);
  // all_taken confirms SPELL consumed every queued input, so no key was skipped or left over.
  EXPECT_TRUE(m.all_taken());
  // Leaving with '0' does not clear the list page from the screen.
  EXPECT_EQ(m.at(25, 19), "どちらの呪文を見ますか ?") << "the list page stays";
  EXPECT_FALSE(m.backend.clicks_on);
}

TEST(SpellReference, KeysAndClicksOfTheListPage) {
  enum Outcome { Holy, Magic, Ignored, Leaves };
  struct Case {
    const char* what;
    int key;  // 0: the click
    int x, y;
    Outcome outcome;
  };
  // Clicks count inside y 380 to 430. Holy takes x 170 to 286, magic 324 to 440 and leave 478 to
  // 594. The gaps 287 to 323 and 441 to 477, and anything outside these ranges, are ignored.
  const Case cases[] = {
      {"1", '1', 0, 0, Holy},
      {"2", '2', 0, 0, Magic},
      {"3", '3', 0, 0, Ignored},
      {"a letter", 'a', 0, 0, Ignored},
      {"enter", key::enter, 0, 0, Ignored},
      {"the holy button's left edge", 0, 170, 380, Holy},
      {"x 286", 0, 286, 430, Holy},
      {"x 287, the gap", 0, 287, 400, Ignored},
      {"x 323, the gap", 0, 323, 400, Ignored},
      {"x 324", 0, 324, 400, Magic},
      {"x 440", 0, 440, 400, Magic},
      {"x 441, the gap", 0, 441, 400, Ignored},
      {"x 477, the gap", 0, 477, 400, Ignored},
      {"x 478 leaves", 0, 478, 400, Leaves},
      {"x 594 leaves", 0, 594, 430, Leaves},
      {"x 595", 0, 595, 400, Ignored},
      {"x 169", 0, 169, 400, Ignored},
      {"above the band", 0, 200, 379, Ignored},
      {"below the band", 0, 200, 431, Ignored},
  };
  // A fresh fixture per case. The first, empty look covers the list page's wait before the case's
  // input. The second records row 0 at the wait after it.
  for (const Case& c : cases) {
    SpellPages m;
    std::string title = "not looked";
    m.look_before_next([] {});
    if (c.key != 0)
      m.key(c.key);
    else
      m.click(c.x, c.y);
    // For Holy or Magic the next wait shows the school page's title, and for an ignored input the
    // list page again. After Leaves there is no next wait, so title stays "not looked".
    m.look_before_next([&] { title = m.at(0, 0); });
    if (c.outcome == Holy || c.outcome == Magic) {
      // A key ends the school's first page and a click ends its second, returning to the list.
      m.key(' ');
      m.click(5, 5);  // a click anywhere ends a page wait
    }
    // After Leaves, SPELL has already returned, so no '0' is queued; all_taken would fail on an
    // unused key.
    if (c.outcome != Leaves) m.key('0');
    SPELL(m.g);
    EXPECT_TRUE(m.all_taken()) << c.what;
    const char* expected = c.outcome == Holy    ? "          神聖呪文"
                           : c.outcome == Magic ? "          魔法呪文"
                           : c.outcome == Leaves ? "not looked"
                                                 : "                神聖呪文                                魔法呪文";
    EXPECT_EQ(title, expected) << c.what;
  }
}

TEST(SpellReference, SchoolPagesDescribeEachSpell) {
  SpellPages m;
  Game& g = m.g;
  g.spell_names[1] = SJ("ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 26 bytes: 22 kept
  g.spell_names[2] = SJ("ABCDEFGHIJKLMNOPQRSTU炎");  // the 22nd byte is a lead byte: 21 kept
  g.spell_table(20, spl::effect_type) = 5;  // a type without a description
  std::vector<std::vector<std::string>> pages;
  // Each look stores rows 0 to 21 of the page, trimmed by at().
  const auto look = [&] {
    std::vector<std::string> rows;
    for (int row = 0; row <= 21; ++row) rows.push_back(m.at(0, row));
    pages.push_back(rows);
  };
  // '1' opens the holy school and each ' ' ends one of its two pages; '2' then does the same for
  // magic. Pages 0 and 1 are spells 1 to 15 and 16 to 30, pages 2 and 3 spells 31 to 45 and 46 to
  // 60.
  m.key('1');
  for (int i = 0; i < 2; ++i) {
    m.look_before_next(look);
    m.key(' ');
  }
  m.key('2');
  for (int i = 0; i < 2; ++i) {
    m.look_before_next(look);
    m.key(' ');
  }
  m.key('0');
  SPELL(g);
  EXPECT_TRUE(m.all_taken());
  // Exactly four looks: one per page, none on the list page between the schools.
  ASSERT_EQ(pages.size(), 4u);
  const std::string header = "     名称                  レベル  効果";
  EXPECT_EQ(pages[0][0], "          神聖呪文");
  EXPECT_EQ(pages[2][0], "          魔法呪文");
  for (const auto& p : pages) {
    EXPECT_EQ(p[1], "");
    EXPECT_EQ(p[2], header);
    EXPECT_EQ(p[18], "");
    EXPECT_EQ(p[21], "                                Click Left Button");
  }
  struct Row {
    int page, row;
    const char* line;
  };
  // A spell sits at row 3 plus its offset within the page; spell 20 on page 1 is row 3 + (20 − 16)
  // = 7. The name starts at column 5 and takes up to 22 bytes, the level is at column 27, and the
  // description starts at column 35.
  const Row rows[] = {
      {0, 3, "  1  ABCDEFGHIJKLMNOPQRSTUV1       ＨＰの回復(街でも使用可能)"},
      {0, 4, "  2  ABCDEFGHIJKLMNOPQRSTU 1       敵にダメージを与える(戦闘中)"},
      {0, 5, "  3  N3                    1       味方のＡＣを下げる(戦闘中)"},
      {0, 9, "  7  N7                    2       罠の種類を判別する(非戦闘時)"},
      {0, 17, " 15  N15                   4       敵にダメージを与える(戦闘中)"},
      // Page 2 stands on blanked rows: nothing of spell 1's longer name.
      {1, 3, " 16  N16                   4       状態の回復(街でも使用可能)"},
      {1, 4, " 17  N17                   4       味方のＡＣを下げる"},
      {1, 7, " 20  N20                   5"},
      {1, 16, " 29  N29                   8       状態の回復(街でも使用可能)"},
      {1, 17, " 30  N30                   8       敵の呪文抵抗力を減す(戦闘中)"},
      {2, 3, " 31  N31                   1       敵の状態を変える(戦闘中)"},
      {2, 5, " 33  N33                   1       位置を確認する(非戦闘時)"},
      {2, 7, " 35  N35                   2       敵のＡＣを増加させる(戦闘中)"},
      {2, 8, " 36  N36                   2       味方のＡＣを減少する(戦闘中)"},
      {2, 9, " 37  N37                   3       火炎でダメージを与える(戦闘中)"},
      {2, 10, " 38  N38                   3       爆発・電撃でダメージ(戦闘中)"},
      {2, 12, " 40  N40                   4       吹雪でダメージを与える(戦闘中)"},
      {2, 14, " 42  N42                   4       宝箱の罠を解除する(非戦闘時)"},
      {2, 15, " 43  N43                   5       敵を確実に消滅させる(戦闘中)"},
      {2, 16, " 44  N44                   5       吹雪でダメージを与える(戦闘中)"},
      {3, 4, " 47  N47                   6       敵を死亡させる(戦闘中)"},
      {3, 5, " 48  N48                   6       敵を確実に消滅させる(戦闘中)"},
      {3, 7, " 50  N50                   6       奇跡を起こす(使用するとレベル低下)"},
      {3, 8, " 51  N51                   7       テレポートする"},
      {3, 11, " 54  N54                   7       敵の特殊能力を無くす(戦闘中)"},
      {3, 12, " 55  N55                   7       味方の能力値を増す(一回の戦闘)"},
      {3, 14, " 57  N57                   8       敵の呪文から守る(戦闘中)"},
      {3, 15, " 58  N58                   8       壁を抜ける(非戦闘時・使用するとレベル低下)"},
      {3, 16, " 59  N59                   8       移動時にＭキーで５回ＭＡＰ表示(非戦闘時)"},
      {3, 17, " 60  N60                   8       敵を確実に消滅させる(戦闘中)"},
  };
  // Rows not listed are only checked through the per-page header, blank and prompt rows above.
  for (const Row& r : rows) EXPECT_EQ(pages[r.page][r.row], r.line) << r.page << "," << r.row;
  // Holy spells 5, 8 and 13 carry the suffix like 3.
  EXPECT_EQ(pages[0][7].substr(35), "味方のＡＣを下げる(戦闘中)");
  EXPECT_EQ(pages[0][10].substr(35), "味方のＡＣを下げる(戦闘中)");
  EXPECT_EQ(pages[0][15].substr(35), "味方のＡＣを下げる(戦闘中)");
}

TEST(SpellReference, ColoursOfASchoolPage) {
  SpellPages m;
  bool looked = false;
  m.key('2');
  m.look_before_next([&] {
    looked = true;
    EXPECT_EQ(m.colour(10, 0), 5) << "the title";
    EXPECT_EQ(m.colour(5, 2), 7) << "the header";
    EXPECT_EQ(m.colour(1, 3), 7) << "the number";
    EXPECT_EQ(m.colour(2, 3), 7);
    EXPECT_EQ(m.colour(5, 3), 6) << "the name";
    EXPECT_EQ(m.colour(27, 3), 6) << "the level";
    EXPECT_EQ(m.colour(35, 3), 6) << "the description";
    EXPECT_EQ(m.colour(32, 21), 4) << "the prompt";
  });
  // The space ends the magic school's first page, so the next look is on its second page, spells
  // 46 to 60.
  m.keys(" ");
  m.look_before_next([&] {
    // Spell 59's suffix stands at column 65.
    EXPECT_EQ(m.text(65, 16, 10), "(非戦闘時)");
    EXPECT_EQ(m.colour(65, 16), 6);
  });
  // The space ends the second page and '0' leaves from the list page it returns to.
  m.keys(" 0");
  SPELL(m.g);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(m.all_taken());
}

TEST(SpellReference, PromptCountRunsOnFromOnePageWaitToTheNext) {
  // The first page's wait takes 5999 empty polls ("   Hit Any Key   " at its
  // end); the second starts from there, not from "Click Left Button".
  SpellPages m;
  std::string first_prompt_of_page_2;
  // on_pump is called with the idle poll count. At 6001 the ' ' at 6000 has ended page 1, so page
  // 2's wait is running and its prompt at column 32 of row 21 can be read.
  m.backend.on_pump = [&](long idle) {
    if (idle == 6001) first_prompt_of_page_2 = m.text(32, 21, 17);
  };
  // Each key is queued to arrive at the given poll count. '1' opens the holy school and the two
  // spaces end its pages.
  m.backend.key('1', 1);
  m.backend.key(' ', 6000);
  m.backend.key(' ', 6002);
  m.backend.key('0', 6003);
  SPELL(m.g);
  EXPECT_TRUE(m.all_taken());
  EXPECT_EQ(first_prompt_of_page_2, "   Hit Any Key   ");
}

}  // namespace
}  // namespace kal::testing
