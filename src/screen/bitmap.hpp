#pragma once
// Windows BMP pictures.
#include <cstdint>
#include <span>
#include <vector>

#include "screen/frame.hpp"

namespace kal {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<Rgb> px;  // top row first
};

// Decodes a BMP file's bytes; anything that is not a whole, supported BMP
// raises error 63.
Bitmap decode_bmp(std::span<const std::uint8_t> bytes);

// SDL surfaces made by the window and the picture decoder and not yet freed.
long live_sdl_surfaces();
// Counts a surface made (true) or freed (false).
void count_sdl_surface(bool made);

}  // namespace kal
