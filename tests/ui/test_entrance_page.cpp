// The labyrinth entrance page: the key help, the click-area miniature and the
// buttons, with and without Expert Mode.
#include <gtest/gtest.h>

#include <string>

#include "screen/png.hpp"
#include "ui/entrance_page.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

struct EntrancePageTest : ::testing::Test, testing::UiFixture {
  Frame draw(float deepest) {
    rt.cls();
    g.party_table[pt::deepest_floor] = deepest;
    HYOJI7(g);
    Frame f;
    EXPECT_TRUE(decode_png(encode_png(rt.compose_frame()), f));
    return f;
  }
  static bool any_lit(const Frame& f, int x1, int y1, int x2, int y2, Rgb c) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (f.at(x, y) == c) return true;
    return false;
  }
};

TEST_F(EntrancePageTest, KeyHelpText) {
  draw(0);
  struct Line {
    int row, col, colour;
    const char* text;
  } lines[] = {
      {15, 19, 4, "移動中に使用する Ｋｅｙ"},
      {15, 65, 4, "MOUSE使用時の"},
      {16, 63, 4, "画面上Click位置"},
      {17, 1, 6, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"},
      {19, 1, 6, "４･Ｌ･←　左を向く　 ２･Ｂ･↓　後を向く   ６･Ｒ･→　右を向く"},
      {21, 1, 6, "１･Ｚ･＝　休息する   ３･Ｍ　地図を見る（呪文使用時のみ）"},
      {23, 7, 6, "（ ５･Ｙ･＋  Ｙｅｓ　　０･Ｎ･－　Ｎｏ ）"},
  };
  for (const Line& l : lines) {
    const int len = static_cast<int>(sjis_from_utf8(l.text).size());
    EXPECT_EQ(text(l.col, l.row, len), l.text) << l.row;
    EXPECT_EQ(colour(l.col, l.row), l.colour) << l.row;
    EXPECT_EQ(text(l.col + len, l.row, 1), " ") << l.row;
  }
  EXPECT_EQ(sjis_from_utf8(lines[3].text).size(), 60u);  // each "･" is one byte
  EXPECT_EQ(rt.text().colour(), 6);
  for (int r = 0; r < 15; ++r) EXPECT_TRUE(row_blank(r)) << r;
}

TEST_F(EntrancePageTest, ButtonsAndMiniature) {
  const Frame f = draw(20);
  struct Probe {
    int x, y, colour;
  } probes[] = {
      // PLAY button: outline corners, inside, just outside
      {248, 200, 15}, {396, 200, 15}, {248, 250, 15}, {396, 250, 15}, {249, 201, 1}, {395, 249, 1},
      {247, 200, 0}, {397, 250, 0}, {248, 199, 0}, {248, 251, 0},
      // message-time button
      {66, 212, 15}, {178, 238, 15}, {67, 213, 1}, {177, 237, 1}, {65, 212, 0},
      // the miniature: outer outlines, area borders, corridor
      {499, 306, 15}, {629, 399, 15}, {500, 307, 11}, {628, 398, 11}, {540, 320, 11}, {588, 390, 11},
      {520, 338, 11}, {610, 368, 11}, {564, 353, 11}, {503, 312, 15}, {508, 350, 15}, {559, 349, 15},
  };
  for (const Probe& p : probes) EXPECT_EQ(f.at(p.x, p.y), kPalette[p.colour]) << p.x << "," << p.y;
  EXPECT_TRUE(any_lit(f, 232, 216, 396, 233, kPalette[13]));   // one-line PLAY label
  EXPECT_FALSE(any_lit(f, 249, 201, 395, 215, kPalette[13]));  // no two-line label above it
  EXPECT_FALSE(any_lit(f, 472, 204, 584, 246, kPalette[15]));  // no Expert Mode button
  EXPECT_FALSE(any_lit(f, 412, 120, 639, 199, kPalette[7]));   // no rules
  EXPECT_TRUE(any_lit(f, 512, 315, 527, 330, kPalette[11]));   // letter "G", double width
}

TEST_F(EntrancePageTest, ExpertModeFromFloor21) {
  const Frame f = draw(21);
  struct Probe {
    int x, y, colour;
  } probes[] = {{472, 204, 15}, {584, 246, 15}, {473, 205, 1}, {583, 245, 1}, {471, 204, 0}, {248, 200, 15}};
  for (const Probe& p : probes) EXPECT_EQ(f.at(p.x, p.y), kPalette[p.colour]) << p.x << "," << p.y;
  EXPECT_TRUE(any_lit(f, 272, 208, 396, 223, kPalette[13]));  // "ＰＬＡＹ開始" over "Normal Mode"
  EXPECT_TRUE(any_lit(f, 412, 120, 639, 199, kPalette[7]));   // the rules
  EXPECT_TRUE(expert_mode_offered(g));
}

TEST_F(EntrancePageTest, StaysInsideItsAreas) {
  for (float deepest : {0.0f, 20.0f, 21.0f, 200.0f}) {
    const Frame f = draw(deepest);
    // The graphics lie at or below pixel row 120; the monster pictures above stay free.
    Frame graphics_only = rt.graphics().pixels();
    EXPECT_FALSE(any_lit(graphics_only, 0, 0, 639, 119, kPalette[13])) << deepest;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < kScreenWidth; x += 7) ASSERT_EQ(graphics_only.at(x, y), kPalette[0]) << x << "," << y;
    // Blanking the two rectangles the entrance clears leaves only the key help and the miniature.
    for (const PixelRect& r : {entrance_buttons_area, expert_rules_area}) rt.fill_box(r.x1, r.y1, r.x2, r.y2, 0, 0);
    for (int y = 120; y < 300; ++y)
      for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(rt.graphics().pixels().at(x, y), kPalette[0]) << x << "," << y;
  }
  EXPECT_EQ(draw(0), draw(20));
}

TEST(EntranceButtons, ClickRectanglesIncludeTheBorder) {
  struct Case {
    int x, y;
    bool play;
  } cases[] = {{248, 200, true}, {396, 250, true}, {247, 225, false}, {397, 225, false},
               {300, 199, false}, {300, 251, false}};
  for (const Case& c : cases) EXPECT_EQ(play_button.contains(c.x, c.y), c.play) << c.x << "," << c.y;
}

}  // namespace
}  // namespace kal
