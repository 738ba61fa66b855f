#pragma once
// PNG encoding of a composed picture, for the headless runner's shots.
#include <cstdint>
#include <vector>

#include "screen/frame.hpp"

namespace kal {

std::vector<std::uint8_t> encode_png(const Frame& frame);
// Reads back what encode_png wrote (tests compare pictures through it): any
// 640 x 432 8-bit RGB or RGBA picture (alpha is dropped, not composited).
// False, leaving `out` untouched, for anything else or a damaged file.
bool decode_png(const std::vector<std::uint8_t>& bytes, Frame& out);

}  // namespace kal
