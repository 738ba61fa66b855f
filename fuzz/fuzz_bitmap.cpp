// Arbitrary bytes as a picture file, read both as a BMP and as a PNG. The BMP
// reader either gives a whole picture or raises the game's error 63; the PNG
// reader either fills the frame or says no and leaves it as it was. Nothing
// else may happen: no crash, no other exception, no leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "screen/bitmap.hpp"
#include "screen/png.hpp"
#include "state/game_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    const kal::Bitmap b = kal::decode_bmp(bytes);
    if (b.width <= 0 || b.height <= 0 ||
        b.px.size() != static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height))
      std::abort();
    for (const kal::Rgb c : b.px)
      if (c > 0xFFFFFF) std::abort();
  } catch (const kal::GameError& e) {
    if (e.code() != kal::err::file_not_found) std::abort();
  }

  // One frame for every run: a fresh one costs more than most decodes.
  static kal::Frame frame;
  constexpr kal::Rgb kUntouched = 0xFF000000;  // no colour a picture can hold
  frame.px[0] = kUntouched;
  if (kal::decode_png(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), frame)) {
    for (const kal::Rgb c : frame.px)
      if (c > 0xFFFFFF) std::abort();
  } else if (frame.px[0] != kUntouched) {
    std::abort();
  }
  return 0;
}
