#pragma once
// Glyphs for both layers: the gothic face in the text cells, the Mincho face
// for graphic text. Glyphs are rendered once, without anti-aliasing, as masks
// and cached, so that a full screen of text composes quickly and every drawn
// pixel is exactly the text's colour.
#include <cstdint>
#include <memory>
#include <vector>

namespace kal {

struct GlyphMask {
  // The glyph's cell: 8 (half-width) or 16 (full-width) wide times the x
  // scale; 18 high for the text layer, 16 times the y scale for graphic text
  // (a graphic glyph reaching below the font's descent, such as a Mincho "g",
  // keeps that row: its mask is one row taller than the cell).
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // width * height, 0 or 255; drawn where >= 128
};

class Fonts {
 public:
  Fonts();  // loads the fonts; throws std::runtime_error when they are missing
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // code: a single byte (< 0x100) or a Shift-JIS double-byte code (lead << 8 | trail).
  // A code that is no character, or that the font lacks, gives a blank mask of
  // its cell. The references stay valid for the life of the Fonts.
  const GlyphMask& text_glyph(unsigned code);  // 8x18 or 16x18 cell, glyph one pixel down
  // 8xs x 16ys or 16xs x 16ys; scales are held to 1..32.
  const GlyphMask& graphic_glyph(unsigned code, int xs, int ys);

  // The process-wide instance (fonts are loaded once).
  static Fonts& shared();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kal
