#pragma once
// The game's standard button: an outline in palette colour 15 around a face
// of colour 1.
#include "screen/runtime.hpp"

namespace kal {

// A rectangle (x1, y1)-(x2, y2) in graphics pixels, both corners included: a
// button's outline and, in most screens, its click zone.
struct PixelRect {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Draws the outline (x1,y1)-(x2,y2) in colour 15, then fills the box one
// pixel inside it with colour 1. Any label is drawn by the caller afterwards.
void draw_button(Runtime& rt, int x1, int y1, int x2, int y2);
void draw_button(Runtime& rt, const PixelRect& r);

}  // namespace kal
