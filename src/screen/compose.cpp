#include "screen/compose.hpp"

#include <algorithm>
#include <cstdint>

#include "screen/fonts.hpp"
#include "screen/graphics_layer.hpp"
#include "screen/text_layer.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

void draw_glyph(Frame& out, const GlyphMask& g, int x0, int y0, Rgb rgb) {
  const int h = std::min(g.height, kScreenHeight - y0);
  const int w = std::min(g.width, kScreenWidth - x0);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* a = &g.alpha[static_cast<std::size_t>(y) * g.width];
    Rgb* dst = &out.px[static_cast<std::size_t>(y0 + y) * kScreenWidth + x0];
    for (int x = 0; x < w; ++x) {
      if (a[x] >= 128) dst[x] = rgb;
    }
  }
}

}  // namespace

void compose(const GraphicsLayer& g, const TextLayer& t, Fonts& fonts, Frame& out) {
  out.px = g.pixels().px;
  for (int row = 0; row < kTextRows; ++row) {
    const int y0 = row * kCellHeight;
    for (int col = 0; col < kTextColumns; ++col) {
      const TextCell& c = t.cell(col, row);
      if (c.byte == ' ') continue;  // blanks show the graphics beneath
      unsigned code = c.byte;
      if (is_sjis_lead(c.byte)) {
        // A lead byte with its trail in the next cell is one full-width
        // glyph; a lone lead byte (last column, or no valid trail) is a blank cell.
        if (col + 1 >= kTextColumns || !is_sjis_trail(t.cell(col + 1, row).byte)) continue;
        code = (code << 8) | t.cell(col + 1, row).byte;
      }
      draw_glyph(out, fonts.text_glyph(code), col * kCellWidth, y0, kTextColours[c.colour & 7u]);
      if (code >= 0x100) ++col;
    }
  }
}

}  // namespace kal
