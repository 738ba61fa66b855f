// The help pages of the camp: the controls page with its click areas and key
// hints, the trap page, and the closing wait of both.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screen/png.hpp"
#include "ui/help_pages.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

const std::string click = "Click Left Button";
const std::string hit = "   Hit Any Key   ";

struct HelpPagesTest : ::testing::Test, testing::UiFixture {
  HelpPagesTest() {
    for (int t = 0; t < 15; ++t) g.trap_names[t] = "TRAP" + std::to_string(t);
  }
  // Runs a page that a key ends after `polls` empty polls.
  void run(void (*page)(Game&), long polls = 3, int k = 'x') {
    backend.key(k, polls);
    page(g);
  }
};

TEST_F(HelpPagesTest, ControlsPage) {
  rt.print("old");
  run(HYOJI8);
  struct Hint {
    int row, col;
    const char* text;
  } hints[] = {
      {6, 2, "(Hit G or 7 or / Key)"},  {8, 29, "(Hit F or 8 or ↑ Key)"}, {6, 57, "(Hit P or 9 or * Key)"},
      {14, 4, "(Hit L or 4 or ← Key)"}, {21, 29, "(Hit B or 2 or ↓ Key)"}, {14, 55, "(Hit R or 6 or → Key)"},
      {23, 2, "(Hit Z or 1 or = Key)"}, {23, 59, "(Hit M or 3 Key)"},
  };
  for (const Hint& h : hints) {
    const int len = static_cast<int>(sjis_from_utf8(h.text).size());
    EXPECT_EQ(text(h.col, h.row, len), h.text);
    EXPECT_EQ(colour(h.col, h.row), 5) << h.text;
  }
  EXPECT_EQ(text(32, 23, 17), click);
  EXPECT_EQ(colour(32, 23), 4);
  EXPECT_EQ(rt.text().colour(), 4);
  EXPECT_TRUE(row_blank(0));

  const Frame f = shot();
  struct Probe {
    int x, y, colour;
  } probes[] = {
      // the exploration view
      {5, 17, 15}, {635, 413, 15}, {302, 197, 15}, {338, 233, 15}, {32, 300, 15}, {608, 21, 15},
      {176, 71, 15}, {464, 359, 15}, {248, 200, 15}, {356, 251, 15}, {126, 21, 15}, {514, 409, 15},
      // the click-area borders, drawn over the view
      {200, 1, 11}, {200, 140, 11}, {440, 431, 11}, {1, 140, 11}, {639, 290, 11}, {320, 215, 11},
      {200, 141, 0}, {0, 140, 0}, {4, 17, 0},
  };
  for (const Probe& p : probes) EXPECT_EQ(f.at(p.x, p.y), kPalette[p.colour]) << p.x << "," << p.y;
  bool name_drawn = false;  // "直進する" at (36, 52), double height and width
  for (int y = 52; y < 84; ++y)
    for (int x = 36; x < 164; ++x) name_drawn = name_drawn || rt.graphics().pixels().at(x, y) == kPalette[11];
  EXPECT_TRUE(name_drawn);
}

TEST_F(HelpPagesTest, TrapPage) {
  g.trap_names[7] = "";
  rt.colour(6);
  run(HYOJI9);
  const int traps[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14};
  const char* effects[] = {
      "罠の解除を試みた者が毒に侵される", "罠の解除を試みた者がダメージを受ける", "全員が少しのダメージを受ける",
      "何人かが毒に侵される", "何人かがダメージを受ける", "魔法呪文の使い手が麻痺･石化する",
      "神聖呪文の使い手が麻痺･石化する", "盗賊技能の使い手が麻痺･石化する", "何人かがアイテムを失う",
      "何人かが呪文の残りが減少する", "誰か１人の能力値が減少する", "誰か１人が霊魂となる",
  };
  for (int i = 0; i < 12; ++i) {
    const int r = 5 + i;
    const std::string name = g.trap_names[traps[i]];
    EXPECT_EQ(text(9, r, 7), name + std::string(7 - name.size(), ' ')) << r;
    EXPECT_EQ(text(39, r, 41), effects[i] + std::string(41 - sjis_from_utf8(effects[i]).size(), ' ')) << r;
    EXPECT_EQ(colour(39, r), 6);
  }
  EXPECT_TRUE(row_blank(4));
  EXPECT_TRUE(row_blank(17));
  EXPECT_EQ(text(32, 20, 17), click);
  EXPECT_EQ(colour(32, 20), 4);
  EXPECT_EQ(rt.text().colour(), 4);
}

TEST_F(HelpPagesTest, TrapNamesKeepTheCallersColour) {
  rt.colour(2);
  run(HYOJI9);
  EXPECT_EQ(colour(9, 5), 2);
  EXPECT_EQ(colour(39, 5), 6);
}

TEST_F(HelpPagesTest, EveryKeyEndsTheWaitAndIsDropped) {
  for (int k : {int{key::enter}, 28, 29, 30, 31, int{' '}, int{'a'}, int{'0'}}) {
    g.game_state[gs::message_wait] = 0;  // the pages wait whatever the message time
    run(HYOJI9, 5, k);
    EXPECT_EQ(g.game_state[gs::mouse_clicked], 0) << k;
    EXPECT_FALSE(rt.click_events_on()) << k;
    EXPECT_EQ(rt.inkey(), key::none) << k;  // consumed
  }
}

TEST_F(HelpPagesTest, ClickEndsTheWait) {
  g.game_state[gs::mouse_clicked] = 1;  // an old click does not end it
  backend.press(320, 100, 50);
  HYOJI8(g);
  EXPECT_GE(backend.idle_polls, 50);
  EXPECT_EQ(g.game_state[gs::mouse_clicked], 1);
  EXPECT_EQ(g.game_state[gs::mouse_x], 320);
  EXPECT_EQ(g.game_state[gs::mouse_y], 100);
  EXPECT_FALSE(rt.click_events_on());
}

TEST_F(HelpPagesTest, ClickBeforeTheWaitIsIgnored) {
  backend.press(10, 10);
  rt.pump();  // delivered while click events are off: dropped
  run(HYOJI9, 20);
  EXPECT_EQ(g.game_state[gs::mouse_clicked], 0);
}

// The prompt seen at the pump after n empty polls is the one of count n.
TEST_F(HelpPagesTest, PromptAlternatesOnEachPagesRow) {
  struct Page {
    void (*draw)(Game&);
    int row;
  } pages[] = {{HYOJI8, controls_prompt_row}, {HYOJI9, traps_prompt_row}};
  const std::map<long, std::string> expected = {
      {4999, click}, {5000, hit}, {29999, hit}, {30000, click}, {30001, click}, {35000, click}, {35001, hit}};
  for (const Page& p : pages) {
    backend.idle_polls = 0;
    std::map<long, std::string> seen;
    backend.on_pump = [&](long idle) {
      if (expected.count(idle)) seen[idle] = text(32, p.row, 17);
    };
    backend.give_up_after = 40000;
    run(p.draw, 35002);
    EXPECT_EQ(seen, expected) << p.row;
  }
}

}  // namespace
}  // namespace kal
