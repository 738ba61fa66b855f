#include "screen/fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "screen/frame.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr const char* kGothicPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr const char* kMinchoPath = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
constexpr int kPointSize = 16;  // at 72 dpi: 16 px, advance 8 half-width and 16 full-width
constexpr int kMaxScale = 32;

bool double_byte(unsigned code) { return code >= 0x100; }

// The character a cell code stands for, or 0 for none (control bytes, a
// malformed pair, a code with no Unicode form).
char32_t character_of(unsigned code) {
  if (code < 0x20 || code == 0x7F) return 0;
  if (double_byte(code)) {
    if (code > 0xFFFF || !is_sjis_lead(static_cast<std::uint8_t>(code >> 8)) ||
        !is_sjis_trail(static_cast<std::uint8_t>(code & 0xFF)))
      return 0;
  }
  return unicode_from_sjis_code(code);
}

TTF_Font* open_font(const char* path) {
  TTF_Font* f = TTF_OpenFont(path, kPointSize);
  if (!f) throw std::runtime_error(std::string("cannot open font ") + path + ": " + TTF_GetError());
  // Monochrome hinting: glyphs come out the same on every run and machine
  // whatever FreeType's settings, and without grey edges.
  TTF_SetFontHinting(f, TTF_HINTING_MONO);
  return f;
}

// Renders one glyph into a mask of the given cell, the font's ascent line at
// row `top` of the cell. Pixels right of the cell are dropped; a glyph
// reaching lower than the cell makes the mask taller.
GlyphMask render(TTF_Font* font, char32_t ch, int cell_w, int cell_h, int top) {
  GlyphMask m;
  m.width = cell_w;
  m.height = cell_h;
  if (ch == 0 || ch > 0xFFFF || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch))) {
    m.alpha.assign(static_cast<std::size_t>(m.width) * m.height, 0);
    return m;
  }
  SDL_Surface* s = TTF_RenderGlyph32_Solid(font, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
  if (!s) {
    m.alpha.assign(static_cast<std::size_t>(m.width) * m.height, 0);
    return m;
  }
  m.height = std::max(cell_h, top + s->h);
  m.alpha.assign(static_cast<std::size_t>(m.width) * m.height, 0);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  // The solid rendering is 8-bit indexed: 0 background, anything else ink.
  const auto* pixels = static_cast<const std::uint8_t*>(s->pixels);
  const int w = std::min(s->w, cell_w);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (pixels[static_cast<std::size_t>(y) * s->pitch + x] != 0)
        m.alpha[static_cast<std::size_t>(y + top) * m.width + x] = 255;
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return m;
}

}  // namespace

struct Fonts::Impl {
  TTF_Font* gothic = nullptr;
  TTF_Font* mincho = nullptr;
  int mincho_xs = 1, mincho_ys = 1;
  // Text glyphs by cell code (single bytes and every double-byte code).
  std::vector<std::unique_ptr<GlyphMask>> text_cache = std::vector<std::unique_ptr<GlyphMask>>(0x10000);
  // Graphic glyphs by code and scales.
  std::unordered_map<std::uint64_t, GlyphMask> graphic_cache;
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
  if (!TTF_WasInit()) {
    // FreeType reads tuning properties from the environment when it starts;
    // they must not change the game's glyphs.
    unsetenv("FREETYPE_PROPERTIES");
  }
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  try {
    impl_->gothic = open_font(kGothicPath);
    impl_->mincho = open_font(kMinchoPath);
  } catch (...) {
    if (impl_->gothic) TTF_CloseFont(impl_->gothic);
    TTF_Quit();
    throw;
  }
}

Fonts::~Fonts() {
  TTF_CloseFont(impl_->gothic);
  TTF_CloseFont(impl_->mincho);
  TTF_Quit();
}

const GlyphMask& Fonts::text_glyph(unsigned code) {
  code &= 0xFFFF;
  auto& slot = impl_->text_cache[code];
  if (!slot) {
    const int w = double_byte(code) ? 2 * kCellWidth : kCellWidth;
    slot = std::make_unique<GlyphMask>(render(impl_->gothic, character_of(code), w, kCellHeight, 1));
  }
  return *slot;
}

const GlyphMask& Fonts::graphic_glyph(unsigned code, int xs, int ys) {
  code &= 0xFFFF;
  xs = std::clamp(xs, 1, kMaxScale);
  ys = std::clamp(ys, 1, kMaxScale);
  const std::uint64_t key = code | (static_cast<std::uint64_t>(xs) << 16) | (static_cast<std::uint64_t>(ys) << 24);
  auto it = impl_->graphic_cache.find(key);
  if (it != impl_->graphic_cache.end()) return it->second;
  if (xs != impl_->mincho_xs || ys != impl_->mincho_ys) {
    // Separate x and y scales: the same point size at stretched resolutions.
    TTF_SetFontSizeDPI(impl_->mincho, kPointSize, static_cast<unsigned>(72 * xs), static_cast<unsigned>(72 * ys));
    impl_->mincho_xs = xs;
    impl_->mincho_ys = ys;
  }
  const int w = (double_byte(code) ? 16 : 8) * xs;
  auto [pos, inserted] = impl_->graphic_cache.emplace(key, render(impl_->mincho, character_of(code), w, 16 * ys, 0));
  return pos->second;
}

Fonts& Fonts::shared() {
  static Fonts fonts;
  return fonts;
}

}  // namespace kal
