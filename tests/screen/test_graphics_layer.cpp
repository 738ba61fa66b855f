#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "screen/bitmap.hpp"
#include "screen/graphics_layer.hpp"

namespace kal {
namespace {

int count(const GraphicsLayer& g, Rgb c) {
  int n = 0;
  for (Rgb p : g.pixels().px) n += p == c;
  return n;
}

TEST(GraphicsLayer, LineDrawsBothEndPointsInEveryDirection) {
  struct Case { int x1, y1, x2, y2, pixels; };
  const Case cases[] = {
      {10, 10, 20, 10, 11}, {20, 10, 10, 10, 11},  // horizontal, both ways
      {5, 5, 5, 0, 6},                             // vertical, upwards
      {0, 0, 9, 3, 10},                            // shallow: one pixel per column
      {3, 9, 0, 0, 10},                            // steep, backwards: one per row
      {7, 7, 7, 7, 1},                             // a single point
  };
  for (const Case& c : cases) {
    GraphicsLayer g;
    g.line(c.x1, c.y1, c.x2, c.y2, 15);
    EXPECT_EQ(g.pixels().at(c.x1, c.y1), kPalette[15]);
    EXPECT_EQ(g.pixels().at(c.x2, c.y2), kPalette[15]);
    EXPECT_EQ(count(g, kPalette[15]), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST(GraphicsLayer, DashedLineDrawsFourAndSkipsFour) {
  GraphicsLayer g;
  g.line(1, 376, 638, 376, 14, true);
  std::string pattern;
  for (int x = 1; x <= 17; ++x) pattern += g.pixels().at(x, 376) == kPalette[14] ? '#' : '.';
  EXPECT_EQ(pattern, "####....####....#");
  EXPECT_EQ(count(g, kPalette[14]), 320);
}

TEST(GraphicsLayer, LinesAreClippedAndWildCoordinatesAreCheap) {
  GraphicsLayer g;
  g.line(-100, 50, 700, 50, 9);
  EXPECT_EQ(count(g, kPalette[9]), 640);
  GraphicsLayer h;
  h.line(INT_MIN, 100, INT_MAX, 100, 9);  // must neither overflow nor step 4 billion times
  EXPECT_EQ(count(h, kPalette[9]), 640);
  h.line(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX, 9);  // nowhere near the picture
  EXPECT_EQ(count(h, kPalette[9]), 640);
  h.pset(-1, 0, 9);
  h.pset(640, 431, 9);
  h.pset(0, 432, 9);
  EXPECT_EQ(count(h, kPalette[9]), 640);
}

TEST(GraphicsLayer, BoxesIncludeTheirCornersInAnyCornerOrder) {
  const int corners[][4] = {{10, 20, 30, 40}, {30, 40, 10, 20}, {30, 20, 10, 40}, {10, 40, 30, 20}};
  for (const auto& c : corners) {
    GraphicsLayer g;
    g.box(c[0], c[1], c[2], c[3], 15);
    EXPECT_EQ(count(g, kPalette[15]), 2 * 21 + 2 * 19);
    for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}}) EXPECT_EQ(g.pixels().at(x, y), kPalette[15]);
    EXPECT_EQ(g.pixels().at(20, 30), kPalette[0]);

    GraphicsLayer f;
    f.fill_box(c[0], c[1], c[2], c[3], 15, 1);
    EXPECT_EQ(count(f, kPalette[15]), 2 * 21 + 2 * 19);
    EXPECT_EQ(count(f, kPalette[1]), 19 * 19);
    EXPECT_EQ(f.pixels().at(11, 21), kPalette[1]);
    EXPECT_EQ(f.pixels().at(9, 20), kPalette[0]);
  }
}

TEST(GraphicsLayer, FillBoxPartlyOffScreenIsClipped) {
  GraphicsLayer g;
  g.fill_box(-10, -10, 639 + 10, 5, 3, 3);
  EXPECT_EQ(count(g, kPalette[3]), 640 * 6);
}

TEST(GraphicsLayer, PaintFillsUpToTheBorderAndNotBeyond) {
  GraphicsLayer g;
  g.pset(0, 0, 5);  // outside the box: must stay
  g.box(100, 100, 200, 150, 15);
  g.pset(150, 120, 4);  // another colour inside is painted over
  g.paint(150, 125, 2, 15);
  EXPECT_EQ(count(g, kPalette[2]), 99 * 49);
  EXPECT_EQ(g.pixels().at(0, 0), kPalette[5]);
  EXPECT_EQ(g.pixels().at(99, 125), kPalette[0]);
  EXPECT_EQ(g.pixels().at(150, 120), kPalette[2]);
}

TEST(GraphicsLayer, PaintDoesNotLeakThroughADiagonalGap) {
  // A diamond drawn with diagonal lines: its pixels touch only at corners.
  GraphicsLayer g;
  g.line(50, 10, 90, 50, 15);
  g.line(90, 50, 50, 90, 15);
  g.line(50, 90, 10, 50, 15);
  g.line(10, 50, 50, 10, 15);
  g.paint(50, 50, 13, 15);
  EXPECT_EQ(g.pixels().at(50, 50), kPalette[13]);
  EXPECT_EQ(g.pixels().at(0, 0), kPalette[0]);
  EXPECT_EQ(g.pixels().at(639, 431), kPalette[0]);
  EXPECT_EQ(g.pixels().at(20, 20), kPalette[0]);  // outside, beyond the diagonal
  // Painting outside does not get in either.
  g.paint(0, 0, 10, 15);
  EXPECT_EQ(g.pixels().at(50, 50), kPalette[13]);
  EXPECT_EQ(g.pixels().at(20, 20), kPalette[10]);
}

TEST(GraphicsLayer, PaintCoversTheWholeScreenAndHandlesDegenerateStarts) {
  GraphicsLayer g;
  // A comb of vertical lines makes a long serpentine region: many seeds.
  for (int x = 2; x < 640; x += 2) g.line(x, x % 4 == 0 ? 0 : 1, x, x % 4 == 0 ? 430 : 431, 15);
  g.paint(0, 0, 4, 15);
  EXPECT_EQ(count(g, kPalette[0]), 0);
  g.paint(2, 5, 6, 15);  // starting on the border: nothing
  g.paint(-1, 5, 6, 15);  // outside: nothing
  EXPECT_EQ(count(g, kPalette[6]), 0);
  g.paint(0, 0, 4, 15);  // already the fill colour: ends
  GraphicsLayer h;
  h.paint(320, 200, 7, 7);  // border colour nowhere: the whole picture
  EXPECT_EQ(count(h, kPalette[7]), 640 * 432);
}

TEST(GraphicsLayer, PaintComparesTrueColoursOfPictures) {
  // A picture in a near-blue that is not palette blue, framed in blue:
  // painting up to blue fills the picture and stops at the frame.
  GraphicsLayer g;
  Bitmap b;
  b.width = 1;
  b.height = 1;
  b.px = {0x0000FE};
  g.draw_bitmap(b, 1, 1, 29, 19);
  g.box(0, 0, 30, 20, 3);
  g.paint(5, 5, 2, 3);
  EXPECT_EQ(count(g, kPalette[2]), 29 * 19);
  EXPECT_EQ(count(g, 0x0000FE), 0);
  EXPECT_EQ(g.pixels().at(31, 5), kPalette[0]);
}

TEST(GraphicsLayer, BitmapIsStretchedIntoTheRectangleNearestNeighbour) {
  Bitmap b;
  b.width = 2;
  b.height = 2;
  b.px = {0x112233, 0x445566, 0x778899, 0xAABBCC};
  GraphicsLayer g;
  g.draw_bitmap(b, 13, 14, 10, 10);  // any corner order, corners inclusive: 4 x 5 pixels
  EXPECT_EQ(g.pixels().at(10, 10), 0x112233u);
  EXPECT_EQ(g.pixels().at(11, 11), 0x112233u);
  EXPECT_EQ(g.pixels().at(12, 10), 0x445566u);
  EXPECT_EQ(g.pixels().at(13, 14), 0xAABBCCu);
  EXPECT_EQ(g.pixels().at(10, 12), 0x112233u);  // rows 0..2 of 5 take source row 0
  EXPECT_EQ(g.pixels().at(10, 13), 0x778899u);
  EXPECT_EQ(g.pixels().at(14, 10), 0u);
  EXPECT_EQ(g.pixels().at(10, 15), 0u);
  // Shrunk and mostly off the picture: no crash, the visible part drawn.
  g.draw_bitmap(b, -1000, -1000, 0, 0);
  EXPECT_EQ(g.pixels().at(0, 0), 0xAABBCCu);
}

}  // namespace
}  // namespace kal
