#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screen/compose.hpp"
#include "screen/fonts.hpp"
#include "screen/graphics_layer.hpp"
#include "screen/text_layer.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, pixels = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// Where pixels of colour `c` lie within a rectangle of a frame.
Ink ink_in(const Frame& f, Rgb c, int x0, int y0, int x1, int y1) {
  Ink k;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (f.at(x, y) != c) continue;
      k.left = std::min(k.left, x), k.right = std::max(k.right, x);
      k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
      ++k.pixels;
    }
  }
  return k;
}

Ink mask_ink(const GlyphMask& m) {
  Ink k;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      if (m.alpha[static_cast<std::size_t>(y) * m.width + x] < 128) continue;
      k.left = std::min(k.left, x), k.right = std::max(k.right, x);
      k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
      ++k.pixels;
    }
  }
  return k;
}

Frame composed(const GraphicsLayer& g, const TextLayer& t) {
  Frame f;
  compose(g, t, Fonts::shared(), f);
  return f;
}

TEST(Compose, TextIsDrawnOverTheGraphicsWithoutABackground) {
  GraphicsLayer g;
  g.fill_box(0, 0, 639, 431, 1, 1);
  TextLayer t;
  t.locate(2, 1);
  t.set_colour(6);
  t.print("W" + SJ("漢"));
  const Frame f = composed(g, t);
  // Inside the text's cells: only the graphics colour and the text colour.
  int yellow = 0;
  for (int y = 18; y < 36; ++y) {
    for (int x = 16; x < 40; ++x) {
      ASSERT_TRUE(f.at(x, y) == kPalette[1] || f.at(x, y) == kTextColours[6]) << x << "," << y;
      yellow += f.at(x, y) == kTextColours[6];
    }
  }
  EXPECT_GT(yellow, 40);
  // The full-width glyph uses its whole 16-pixel cell, drawn one pixel down.
  const Ink kanji = ink_in(f, kTextColours[6], 24, 18, 39, 35);
  EXPECT_GT(kanji.right, 31);
  EXPECT_GE(kanji.top, 19);
  // Nothing outside the three cells changed.
  Frame outside = f;
  for (int y = 18; y < 36; ++y)
    for (int x = 16; x < 40; ++x) outside.at(x, y) = kPalette[1];
  EXPECT_EQ(outside, g.pixels());
}

TEST(Compose, PrintingBlanksErasesTextButNeverGraphics) {
  GraphicsLayer g;
  g.fill_box(30, 10, 200, 60, 15, 4);
  g.line(0, 20, 639, 20, 13);
  TextLayer t;
  t.locate(3, 1);
  t.print("HELLO " + SJ("世界"));
  ASSERT_NE(composed(g, t), g.pixels());
  t.locate(3, 1);
  t.print(std::string(10, ' '));
  EXPECT_EQ(composed(g, t), g.pixels());
}

TEST(Compose, ALoneLeadByteIsABlankCell) {
  GraphicsLayer g;
  TextLayer t;
  t.locate(79, 0);
  t.print(SJ("漢"));  // the trail byte is cut off at the edge
  t.locate(10, 2);
  t.print("\x88" "1");  // a lead byte followed by a byte that cannot be a trail byte
  TextLayer only_one;
  only_one.locate(11, 2);
  only_one.print("1");
  const Frame f = composed(g, t);
  EXPECT_EQ(f, composed(g, only_one));
  EXPECT_GT(ink_in(f, kTextColours[7], 88, 36, 95, 53).pixels, 0);  // the "1" still shows
}

TEST(Compose, EveryDrawnPixelIsExactlyTheTextColour) {
  GraphicsLayer g;
  TextLayer t;
  for (int row = 0; row < kTextRows; ++row) {
    t.set_colour(1 + row % 7);
    t.locate(0, row);
    t.print("Aa" + SJ("あ亜ア") + "\xB1");  // half-width katakana too
  }
  const Frame f = composed(g, t);
  for (int y = 0; y < kScreenHeight; ++y) {
    const Rgb want = kTextColours[1 + (y / kCellHeight) % 7];
    for (int x = 0; x < 10 * kCellWidth; ++x) ASSERT_TRUE(f.at(x, y) == 0 || f.at(x, y) == want) << x << "," << y;
  }
}

TEST(Fonts, TextGlyphCellsAndUnknownCodes) {
  Fonts& fonts = Fonts::shared();
  const GlyphMask& a = fonts.text_glyph('A');
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.height, 18);
  EXPECT_EQ(&a, &fonts.text_glyph('A'));  // cached
  const unsigned kanji = 0x8ABF;  // 漢
  EXPECT_EQ(fonts.text_glyph(kanji).width, 16);
  EXPECT_GT(mask_ink(fonts.text_glyph(kanji)).pixels, 20);
  EXPECT_GE(mask_ink(a).top, 1);  // one pixel down in the cell
  // No character: blank masks of the right cell.
  for (unsigned code : {0x01u, 0x8220u, 0xF040u /* user-defined area */}) {
    const GlyphMask& m = fonts.text_glyph(code);
    EXPECT_EQ(m.width, code < 0x100 ? 8 : 16);
    EXPECT_EQ(mask_ink(m).pixels, 0) << std::hex << code;
  }
}

TEST(GraphicText, ScalesStretchTheGlyphCellAndTheGlyph) {
  Fonts& fonts = Fonts::shared();
  struct Case { unsigned code; int xs, ys; };
  for (const Case c : {Case{'A', 2, 1}, Case{0x82A0, 2, 1}, Case{'A', 1, 2}, Case{0x82A0, 3, 3}}) {
    const GlyphMask& one = fonts.graphic_glyph(c.code, 1, 1);
    const GlyphMask& big = fonts.graphic_glyph(c.code, c.xs, c.ys);
    EXPECT_EQ(big.width, one.width * c.xs);
    EXPECT_GE(big.height, 16 * c.ys);
    const Ink i1 = mask_ink(one), i2 = mask_ink(big);
    // The drawn glyph grows with each scale (hinting moves edges by a pixel or two).
    EXPECT_NEAR(i2.width(), i1.width() * c.xs, 2 * c.xs) << c.code << " " << c.xs << "x" << c.ys;
    EXPECT_NEAR(i2.height(), i1.height() * c.ys, 2 * c.ys) << c.code << " " << c.xs << "x" << c.ys;
  }
}

TEST(GraphicText, IsTransparentAndAdvancesByCells) {
  GraphicsLayer g;
  g.fill_box(0, 0, 639, 100, 1, 1);
  g.text(100, 20, "AB", 13, 2, 1, Fonts::shared());
  const Frame& f = g.pixels();
  const Ink a = ink_in(f, kPalette[13], 100, 20, 115, 35), b = ink_in(f, kPalette[13], 116, 20, 131, 35);
  EXPECT_GT(a.pixels, 0);
  EXPECT_GT(b.pixels, 0);
  EXPECT_EQ(ink_in(f, kPalette[13], 0, 0, 639, 100).pixels, a.pixels + b.pixels);  // within the two cells
  EXPECT_EQ(ink_in(f, kPalette[1], 0, 0, 639, 100).pixels + a.pixels + b.pixels, 640 * 101);
  // Clipped at every edge without harm.
  g.text(630, 425, SJ("漢字"), 13, 4, 4, Fonts::shared());
  g.text(-20, -10, SJ("漢字"), 13, 1, 1, Fonts::shared());
}

TEST(GraphicText, TownMenuSaveEntryFitsItsBox) {
  // The town menu draws this at x 320 inside a button whose box starts at x 348.
  GraphicsLayer g;
  g.text(320, 200, SJ("#   ＳＡＶＥせずにプログラムを終了する"), 13, 1, 1, Fonts::shared());
  const Frame& f = g.pixels();
  const Ink hash = ink_in(f, kPalette[13], 320, 200, 327, 215);
  EXPECT_GT(hash.pixels, 0);
  EXPECT_EQ(ink_in(f, kPalette[13], 328, 200, 351, 215).pixels, 0);  // three blanks, and the gap to the box
  const Ink s = ink_in(f, kPalette[13], 352, 200, 367, 215);
  EXPECT_GT(s.pixels, 0);
  EXPECT_GT(s.left, 348);
  // Each full-width character takes 16 pixels: 17 of them after the 4 half-width ones.
  EXPECT_GT(ink_in(f, kPalette[13], 352 + 16 * 16, 200, 352 + 17 * 16 - 1, 215).pixels, 0);
  EXPECT_EQ(ink_in(f, kPalette[13], 352 + 17 * 16, 200, 639, 215).pixels, 0);
}

TEST(GraphicText, ALoneLeadByteTakesAHalfWidthBlank) {
  GraphicsLayer g, h;
  g.text(0, 0, "\x88" "1", 15, 1, 1, Fonts::shared());
  h.text(8, 0, "1", 15, 1, 1, Fonts::shared());
  EXPECT_EQ(g.pixels(), h.pixels());
}

}  // namespace
}  // namespace kal
