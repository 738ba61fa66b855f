/*
 * Fixes the screen's size and colours: 80 columns of 8-pixel cells make 640 pixels, and 24 rows of
 * 18 make 432. Frame holds that many Rgb values row by row, row 0 first.
 */
#pragma once
// The composed 640 x 432 picture and the game's colours.
#include <array>
#include <cstdint>
#include <vector>

namespace kal {

using Rgb = std::uint32_t;  // 0x00RRGGBB

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 432;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 24;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 18;

// Graphics colours 0..15.
inline constexpr std::array<Rgb, 16> kPalette = {
    0x000000, 0x808080, 0x000080, 0x0000FF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
    0x008000, 0x00FF00, 0x008080, 0x00FFFF, 0x808000, 0xFFFF00, 0xC0C0C0, 0xFFFFFF};

// Text colours 0..7.
inline constexpr std::array<Rgb, 8> kTextColours = {
    0x000000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};

struct Frame {
  std::vector<Rgb> px = std::vector<Rgb>(kScreenWidth * kScreenHeight, 0);
  // No bounds check: x must be 0..639 and y 0..431.
  Rgb at(int x, int y) const { return px[static_cast<std::size_t>(y) * kScreenWidth + x]; }
  Rgb& at(int x, int y) { return px[static_cast<std::size_t>(y) * kScreenWidth + x]; }
  // The defaulted equality compares every pixel, so two frames match only when their pictures are
  // identical.
  bool operator==(const Frame&) const = default;
};

}  // namespace kal
