#include <gtest/gtest.h>

#include "ui/message_time_dialog.hpp"
#include "../support/glyph_probe.hpp"
#include "message_time_clicks.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::UiFixture;

TEST(MessageTimeDialog, ClicksChooseTheCellStrictlyInsideItsXOutline) {
  struct Case {
    int x, y, wait;
  } cases[] = {
      {31, 182, 0},       // cell 0
      {139, 200, 2000},   // cell 20: one second
      {17, 170, 0},       // a y outline counts
      {17, 194, 0},       // ...at both edges
      {17, 195, 1700},    // the next row's outline
      {16, 182, -1},      // x outline
      {46, 182, -1},      // the other x outline
      {49, 182, -1},      // the gap between two cells
      {53, 182, 100},     // cell 1
      {31, 300, 8500},    // last row, first cell
      {540, 319, 9900},   // last row, cell 99
      {555, 300, -1},     // the gap left of the unlimited button
      {556, 295, 10000},  // unlimited, on the places of 100 and 101
      {622, 319, 10000},
      {600, 294, 8400},   // above the button: row 4
      {15, 182, -1},      // outside the grid
      {623, 300, -1},
      {31, 169, -1},
      {31, 320, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(message_wait_for_click(c.x, c.y), c.wait) << c.x << "," << c.y;
}

TEST(MessageTimeDialog, KeysZeroToNine) {
  struct Case {
    int key, wait;
  } cases[] = {{'0', 0},    {'1', 100},  {'2', 400},  {'3', 900}, {'7', 4900}, {'8', 6400},     {'9', 10000},
               {'a', -1},   {'+', -1},   {'-', -1},   {key::enter, -1},       {key::right, -1}, {' ', -1}};
  for (const Case& c : cases) EXPECT_EQ(message_wait_for_key(c.key), c.wait) << c.key;
}

struct DrawnDialog {
  std::string current;
  Rgb outline_corner = 0, outline_far = 0, face = 0, button_outline = 0;
  bool title_drawn = false;
};

// Runs TCH with message_wait `before`, looking at the screen while it waits.
DrawnDialog run_dialog(UiFixture& f, float before) {
  f.g.game_state[gs::message_wait] = before;
  DrawnDialog d;
  f.backend.on_pump = [&](long idle) {
    if (idle != 1) return;
    d.current = f.text(66, 6, 13);
    d.outline_corner = f.px(16, 170);
    d.outline_far = f.px(46, 194);
    d.face = f.px(18, 192);
    d.button_outline = f.px(622, 319);
    for (int x = 96; x < 400 && !d.title_drawn; ++x)
      for (int y = 100; y < 118; ++y) d.title_drawn = d.title_drawn || f.px(x, y) == kPalette[15];
  };
  TCH(f.g);
  return d;
}

TEST(MessageTimeDialog, DrawsTheGridAndTheCurrentValue) {
  UiFixture f;
  f.backend.key('4', 2);
  const DrawnDialog d = run_dialog(f, 777);
  EXPECT_EQ(d.current, "(現在  7 )   ");
  EXPECT_EQ(d.outline_corner, kPalette[15]);
  EXPECT_EQ(d.outline_far, kPalette[15]);
  EXPECT_EQ(d.face, kPalette[1]);
  EXPECT_EQ(d.button_outline, kPalette[15]);
  EXPECT_TRUE(d.title_drawn);
  EXPECT_EQ(f.g.game_state[gs::message_wait], 1600);

  UiFixture g;
  g.backend.key('9', 2);
  EXPECT_EQ(run_dialog(g, 10000).current, "(現在 無限)  ");
}

TEST(MessageTimeDialog, IgnoredInputWaitsOnThenTheChoiceErasesTheBand) {
  UiFixture f;
  f.rt.locate(0, 18);
  f.rt.print("below the band");
  f.backend.press(46, 182, 3);  // on an outline: ignored
  f.backend.key('a', 6);        // not a digit: ignored
  f.backend.press(139, 200, 9);
  run_dialog(f, 0);
  EXPECT_EQ(f.g.game_state[gs::message_wait], 2000);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 1);
  EXPECT_FALSE(f.rt.click_events_on());
  EXPECT_EQ(f.rt.text().colour(), 6);
  for (int r = 6; r <= 17; ++r) EXPECT_TRUE(f.row_blank(r, 0, 78)) << r;
  EXPECT_EQ(f.text(0, 18, 14), "below the band");
  for (auto [x, y] : {std::pair{16, 170}, {18, 192}, {622, 319}, {1, 100}, {639, 319}})
    EXPECT_EQ(f.px(x, y), kPalette[0]) << x << "," << y;
}

// The dialog of the entrance and the settings menu: the same values a row
// of cells lower and 36 pixels apart.
TEST(MessageTimeDialog, LowerDialogClicks) {
  for (const auto& c : testing::message_time_clicks)
    EXPECT_EQ(message_time_dialog_click(c.x, c.y), c.wait) << c.x << "," << c.y;
  struct Case {
    int x, y, wait;
  } more[] = {
      {46, 230, -1},     // cell 0's right outline
      {100, 401, 7000},  // the gap above the last row belongs to row 4
      {100, 221, -1},    // above the grid
      {100, 427, -1},    // below it
      {556, 402, 10000}, // "無限" from its corner
      {622, 426, 10000},
      {623, 410, -1},
      {555, 410, -1},    // between cell 99 and "無限"
      {586, 300, -1},    // above "無限": cell 49's right outline
      {540, 419, 9900},
  };
  for (const Case& c : more) EXPECT_EQ(message_time_dialog_click(c.x, c.y), c.wait) << c.x << "," << c.y;
}

struct DialogLook {
  std::string row8, value;
  int question_colour = -1, value_colour = -1;
  bool cell0_outline = false, cell0_face = false, unlimited = false;
  bool label_0 = false, label_10 = false, label_99 = false, unlimited_label = false, help = false;
};

// Runs message_time_dialog with message_wait `before` and the key `k`,
// looking at the screen while it waits.
DialogLook run_lower_dialog(float before, int k, UiFixture& f) {
  testing::GlyphProbe glyphs;
  f.g.game_state[gs::message_wait] = before;
  DialogLook d;
  f.backend.on_pump = [&](long idle) {
    if (idle != 1) return;
    const Frame& p = f.rt.graphics().pixels();
    d.row8 = f.row(8);
    d.value = f.text(56, 8, 10);
    d.question_colour = f.colour(12, 8);
    d.value_colour = f.colour(56, 8);
    d.cell0_outline = f.px(16, 222) == kPalette[15] && f.px(46, 246) == kPalette[15];
    d.cell0_face = f.px(17, 223) == kPalette[1] && f.px(45, 245) == kPalette[1];
    d.unlimited = f.px(556, 402) == kPalette[15] && f.px(622, 426) == kPalette[15] && f.px(557, 403) == kPalette[1];
    // Labels below 10 stand 4 pixels further right.
    d.label_0 = glyphs.shows(p, 20, 225, " 0", 13);
    d.label_10 = glyphs.shows(p, 16 + 36 * 10, 225, " 10", 13);
    d.label_99 = glyphs.shows(p, 16 + 36 * 14, 225 + 36 * 5, " 99", 13);
    d.unlimited_label = glyphs.shows(p, 573, 405, SJ("無限"), 13);
    d.help = glyphs.shows(p, 128, 172, SJ("20 で 1 秒  （「無限」では Click するまで停止）"), 13) &&
             glyphs.shows(p, 32, 198, SJ("[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"), 13);
  };
  f.backend.key(k, 2);
  message_time_dialog(f.g);
  return d;
}

TEST(MessageTimeDialog, LowerDialogDrawsTheGridQuestionAndCurrentValue) {
  UiFixture f;
  const DialogLook d = run_lower_dialog(777, '5', f);
  EXPECT_EQ(d.row8, testing::row_of({{12, SJ("メッセージ表示時間はいくらにしますか ?")}, {56, SJ("(現在  7 )")}}));
  EXPECT_EQ(d.question_colour, 7);
  EXPECT_EQ(d.value_colour, 6);
  EXPECT_TRUE(d.cell0_outline);
  EXPECT_TRUE(d.cell0_face);
  EXPECT_TRUE(d.unlimited);
  EXPECT_TRUE(d.label_0);
  EXPECT_TRUE(d.label_10);
  EXPECT_TRUE(d.label_99);
  EXPECT_TRUE(d.unlimited_label);
  EXPECT_TRUE(d.help);
  EXPECT_EQ(f.g.game_state[gs::message_wait], 2500);

  UiFixture u;
  EXPECT_EQ(run_lower_dialog(10000, '8', u).row8,
            testing::row_of({{12, SJ("メッセージ表示時間はいくらにしますか ?")}, {56, SJ("(現在 無限)")}}));
  EXPECT_EQ(u.g.game_state[gs::message_wait], 6400);
  UiFixture z;
  EXPECT_EQ(run_lower_dialog(0, '9', z).value, "(現在  0 )");
  EXPECT_EQ(z.g.game_state[gs::message_wait], 10000);
}

TEST(MessageTimeDialog, LowerDialogClearsItsAreaAndLeavesTheSavedValue) {
  UiFixture f;
  f.g.party_table[pt::saved_message_wait] = 2000;
  f.rt.fill_box(0, 0, 639, 431, 12, 12);  // the caller's screen
  f.rt.locate(0, 7);
  f.rt.print("above the dialog");
  f.backend.key(key::enter, 2);  // ignored
  f.backend.key('a', 4);         // ignored
  f.backend.key('0', 6);
  f.g.game_state[gs::message_wait] = 500;
  message_time_dialog(f.g);
  EXPECT_EQ(f.g.game_state[gs::message_wait], 0);
  EXPECT_EQ(f.g.party_table[pt::saved_message_wait], 2000);
  EXPECT_TRUE(f.backend.done());
  EXPECT_EQ(f.text(0, 7, 16), "above the dialog");
  for (int r = 8; r <= 23; ++r) EXPECT_TRUE(f.row_blank(r, 0, 78)) << r;
  // Opened over (30,140)-(639,431), closed over (13,140)-(630,431).
  struct Probe {
    int x, y, colour;
  } probes[] = {{12, 300, 12}, {13, 300, 0}, {29, 140, 0}, {13, 139, 12}, {639, 431, 0}, {635, 139, 12}};
  for (const Probe& p : probes) EXPECT_EQ(f.px(p.x, p.y), kPalette[p.colour]) << p.x << "," << p.y;
}

}  // namespace
}  // namespace kal
