/*
 * Tests SETUMEI, the page of selectable classes. ClassPage names every class and sets the ability
 * digits, attribute minimums and forbidden alignments of classes 0 and 1; the tests then read the
 * drawn rows and the prompt wait. The wait ends on a key or a click, leaves click events off,
 * records in mouse_clicked whether a click ended it, and swaps its prompt text at idle 5000.
 */
#include <gtest/gtest.h>

#include <map>

#include "state/class_table.hpp"
#include "ui/class_page.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::UiFixture;

struct ClassPage : UiFixture {
  ClassPage() {
    for (int c = 0; c < class_count; ++c) g.class_names[c] = "CLASS" + std::to_string(c);
    g.class_names[1] = SJ("戦士");
    // Class 0: combat and thief skill, minimums 0 and 9, only neutral allowed.
    g.class_table(0, cls::ability_digits) = 10011;
    // Minimum 0 is drawn as "＊" and 9 as " 9" in class 0's row.
    g.class_table(0, cls::attribute_minimum(0)) = 0;
    g.class_table(0, cls::attribute_minimum(1)) = 9;
    g.class_table(0, cls::attribute_minimum(7)) = 15;
    g.class_table(0, cls::alignment_forbidden(1)) = 1;
    g.class_table(0, cls::alignment_forbidden(2)) = 0;
    g.class_table(0, cls::alignment_forbidden(3)) = 1;
    // Class 1: holy spells only.
    g.class_table(1, cls::ability_digits) = 1001;
    // All three alignments allowed, so three Ｏ are drawn under 善 中立 悪.
    for (int a = 1; a <= 3; ++a) g.class_table(1, cls::alignment_forbidden(a)) = 0;
  }
};

TEST(ClassPage, DrawsTitleHeadersAndClassRows) {
  ClassPage f;
  // The key is due at the first wait, so SETUMEI draws the page and returns.
  f.backend.key('x', 1);
  SETUMEI(f.g);
  struct Case {
    int col, row;
    std::string text;
  } cases[] = {
      {1, 1, "選択可能なクラス"},
      {17, 3, "戦"}, {17, 4, "闘"}, {17, 5, "技"}, {17, 6, "能"},
      {21, 3, "神"}, {25, 3, "魔"}, {29, 3, "盗"}, {29, 6, "能"},
      {43, 3, "必要能力値"}, {37, 5, "体"}, {37, 6, "力"}, {58, 5, "魅"}, {58, 6, "力"},
      {5, 5, "名称"}, {64, 4, "選択可能な性格"}, {65, 6, "善　中立　悪"},
      // Class 0.
      {0, 8, " 1  CLASS0"}, {17, 8, "Ｏ  "}, {21, 8, "    "}, {25, 8, "    "}, {29, 8, "Ｏ"},
      {37, 8, "＊  9"}, {58, 8, "15"}, {65, 8, "     Ｏ     "},
      // Class 1.
      {0, 9, " 2  戦士"}, {17, 9, "    Ｏ      "}, {65, 9, "Ｏ   Ｏ   Ｏ"},
  };
  // Class c is drawn on row 8 + c with the number c + 1, as " 1  CLASS0" and " 2  戦士".
  for (const Case& c : cases) EXPECT_EQ(f.text_like(c.col, c.row, c.text), c.text) << c.row << ":" << c.col;
  EXPECT_EQ(f.colour(1, 1), 7);
  EXPECT_EQ(f.colour(17, 3), 6);
  EXPECT_EQ(f.colour(0, 8), 6);
  EXPECT_EQ(f.text(32, 20, 17), "Click Left Button");
  EXPECT_EQ(f.colour(32, 20), 4);
  EXPECT_EQ(f.rt.text().colour(), 4);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 0);
  EXPECT_FALSE(f.rt.click_events_on());
  EXPECT_EQ(f.rt.inkey(), key::none);  // the key was consumed
}

TEST(ClassPage, WaitAlternatesAtRowTwentyAndEndsOnAClick) {
  ClassPage f;
  std::map<long, std::string> seen;
  f.backend.on_pump = [&](long idle) {
    // Idle counts 4999 and 5000 fall on either side of the prompt switch.
    if (idle == 4999 || idle == 5000) seen[idle] = f.text(32, 20, 17);
  };
  // The click ends the wait just after the switch and sets mouse_clicked to 1.
  f.backend.press(10, 10, 5001);
  SETUMEI(f.g);
  EXPECT_EQ(seen[4999], "Click Left Button");
  EXPECT_EQ(seen[5000], "   Hit Any Key   ");
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 1);
  EXPECT_FALSE(f.rt.click_events_on());
}

TEST(ClassPage, AKeyWaitingAlreadyEndsTheWaitBeforeAnyPrompt) {
  ClassPage f;
  // A key already waiting ends the wait before row 20 gets its prompt.
  f.backend.key(key::enter);
  SETUMEI(f.g);
  EXPECT_TRUE(f.row_blank(20));
}

}  // namespace
}  // namespace kal
