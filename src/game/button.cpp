/*
 * Draws the standard button as an outline box with a filled face one pixel inside it; the
 * rectangle overload only forwards its corners.
 */
#include "game/button.hpp"

#include "screen/colours.hpp"

namespace kal {

namespace {
constexpr int outline_colour = gcol::white;
constexpr int face_colour = gcol::gray;
}  // namespace

void draw_button(Runtime& rt, int x1, int y1, int x2, int y2) {
  rt.box(x1, y1, x2, y2, outline_colour);
  rt.fill_box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, face_colour, face_colour);
}

void draw_button(Runtime& rt, const PixelRect& r) { draw_button(rt, r.x1, r.y1, r.x2, r.y2); }

}  // namespace kal
