#pragma once
// A 4 x 4 Windows bitmap of one palette colour (24 bits per pixel), as the
// game's pictures are read: a fixture picture whose stretched rectangle shows
// as that colour.
#include <cstdint>
#include <string>

#include "screen/frame.hpp"

namespace kal::testing {

inline std::string solid_bitmap(int colour) {
  const Rgb c = kPalette[static_cast<std::size_t>(colour)];
  std::string b = "BM";
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto le16 = [&](std::uint32_t v) {
    for (int i = 0; i < 2; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  le32(54 + 48);
  le32(0);
  le32(54);
  le32(40);
  le32(4);
  le32(4);
  le16(1);
  le16(24);
  le32(0);
  le32(48);
  le32(2835);
  le32(2835);
  le32(0);
  le32(0);
  for (int i = 0; i < 16; ++i) {
    b += static_cast<char>(c & 0xFF);
    b += static_cast<char>((c >> 8) & 0xFF);
    b += static_cast<char>((c >> 16) & 0xFF);
  }
  return b;
}

}  // namespace kal::testing
