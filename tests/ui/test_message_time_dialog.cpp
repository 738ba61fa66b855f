#include <gtest/gtest.h>

#include "ui/message_time_dialog.hpp"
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

}  // namespace
}  // namespace kal
