// Arbitrary bytes as a monster picture, loaded by the runtime from the game
// directory as the screens load one and drawn stretched into every rectangle
// the game draws pictures into: the load raises error 63 or gives a picture;
// a drawing changes no pixel outside its rectangle; the picture is freed.
// The same bytes go through the PNG reader of the shots, which either fills
// the frame or says no and leaves it as it was.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "screen/png.hpp"
#include "state/game_error.hpp"

namespace {

using namespace kal;

struct Rect {
  int x1, y1, x2, y2;
};

// x, y, width, height of each place a picture is drawn.
constexpr int places[][4] = {
    {70, 70, 192, 192},    // the catalogue's entry page
    {195, 80, 250, 180},   // the chest, a picture
    {40, 100, 150, 108},   // the chest, the small picture
    {5, 104, 96, 96},      // the group pictures of a fight
    {537, 104, 96, 96},
    {5, 210, 96, 96},
    {537, 210, 96, 96},
    {272, 128, 96, 96},    // the encounter's pictures
    {224, 80, 192, 192},
    {0, 0, 96, 96},        // the labyrinth entrance
    {97, 0, 96, 96},
    {446, 0, 96, 96},
    {543, 0, 96, 96},
};

// Whether `after` equals `before` everywhere outside r.
bool same_outside(const Frame& before, const Frame& after, const Rect& r) {
  const auto row = [](const Frame& f, int y) { return f.px.data() + static_cast<std::size_t>(y) * kScreenWidth; };
  for (int y = 0; y < kScreenHeight; ++y) {
    const Rgb* a = row(before, y);
    const Rgb* b = row(after, y);
    if (y < r.y1 || y > r.y2) {
      if (std::memcmp(a, b, kScreenWidth * sizeof(Rgb)) != 0) return false;
      continue;
    }
    if (std::memcmp(a, b, static_cast<std::size_t>(r.x1) * sizeof(Rgb)) != 0) return false;
    const int right = r.x2 + 1;
    if (std::memcmp(a + right, b + right, static_cast<std::size_t>(kScreenWidth - right) * sizeof(Rgb)) != 0)
      return false;
  }
  return true;
}

void draw_everywhere(Runtime& rt) {
  rt.fill_box(0, 0, kScreenWidth - 1, kScreenHeight - 1, 3, 3);
  static Frame before;
  before = rt.graphics().pixels();
  for (const auto& p : places) {
    const Rect r{p[0], p[1], p[0] + p[2] - 1, p[1] + p[3] - 1};
    rt.picture_draw(r.x1, r.y1, r.x2, r.y2);
    fuzz::require(same_outside(before, rt.graphics().pixels(), r));
    before = rt.graphics().pixels();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::GameRig rig;
  Runtime& rt = rig.rt;
  rig.put("5KAL.BMP", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    rt.picture_load("C:\\KAL\\..\\5kal.bmp");
    fuzz::require(false);  // ".." never leaves the game directory
  } catch (const GameError& e) {
    fuzz::require(e.code() == err::file_not_found);
  }
  bool loaded = false;
  try {
    rt.picture_load("C:\\5kal.bmp");
    loaded = true;
  } catch (const GameError& e) {
    fuzz::require(e.code() == err::file_not_found);
  }
  fuzz::require(rt.picture_loaded() == loaded);
  if (loaded) draw_everywhere(rt);
  rt.picture_free();
  fuzz::require(!rt.picture_loaded());

  // The shots' PNG reader.
  static Frame frame;  // one for every run: a fresh one costs more than most decodes
  constexpr Rgb kUntouched = 0xFF000000;  // no colour a picture can hold
  frame.px[0] = kUntouched;
  if (decode_png(std::vector<std::uint8_t>(data, data + size), frame)) {
    for (const Rgb c : frame.px) fuzz::require(c <= 0xFFFFFF);
  } else {
    fuzz::require(frame.px[0] == kUntouched);
  }
  return 0;
}
