#pragma once
// The graphics layer: 640 x 432 RGB pixels, drawn with the 16 palette colours
// (pictures bring any colour). Coordinates outside the picture are clipped.
#include <string_view>

#include "screen/frame.hpp"

namespace kal {

struct Bitmap;
class Fonts;

class GraphicsLayer {
 public:
  void clear();  // all black
  void pset(int x, int y, int colour);
  // Both end points drawn; dashed draws the game's dash pattern.
  void line(int x1, int y1, int x2, int y2, int colour, bool dashed = false);
  void box(int x1, int y1, int x2, int y2, int colour);  // outline, corners inclusive, any corner order
  void fill_box(int x1, int y1, int x2, int y2, int colour, int fill_colour);
  // Fills the 4-connected region around (x, y) up to pixels of the border colour.
  void paint(int x, int y, int fill_colour, int border_colour);
  // Graphic text with its cell's top left at (x, y), scaled, drawn transparently.
  void text(int x, int y, std::string_view sjis, int colour, int xs, int ys, Fonts& fonts);
  // A picture stretched into the rectangle (x1, y1)-(x2, y2), corners inclusive.
  void draw_bitmap(const Bitmap& bmp, int x1, int y1, int x2, int y2);

  const Frame& pixels() const { return frame_; }
  Frame& pixels() { return frame_; }

 private:
  Frame frame_;
};

}  // namespace kal
