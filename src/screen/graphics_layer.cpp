#include "screen/graphics_layer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "screen/bitmap.hpp"
#include "screen/fonts.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// Colour numbers outside 0..15 wrap around the palette.
Rgb palette(int c) { return kPalette[static_cast<unsigned>(c) & 15u]; }

bool inside(long long x, long long y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

// The dashed style: 4 pixels drawn, 4 skipped, counted from the first end point.
constexpr int kDashOn = 4, kDashPeriod = 8;

// Coordinates beyond this range are clipped geometrically before a line is
// stepped, so that a wild coordinate never costs millions of steps.
constexpr long long kNear = 1 << 15;

// Clips the segment to a rectangle a pixel larger than the picture
// (Liang-Barsky); false when nothing of it is near the picture.
bool clip_far_line(long long& x1, long long& y1, long long& x2, long long& y2) {
  const double lo_x = -1, hi_x = kScreenWidth, lo_y = -1, hi_y = kScreenHeight;
  const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(x1) - lo_x, hi_x - static_cast<double>(x1),
                       static_cast<double>(y1) - lo_y, hi_y - static_cast<double>(y1)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // The clipped ends lie within the enlarged rectangle: the rounding is safe.
  const double ax = static_cast<double>(x1), ay = static_cast<double>(y1);
  x1 = std::llround(ax + t0 * dx);
  y1 = std::llround(ay + t0 * dy);
  x2 = std::llround(ax + t1 * dx);
  y2 = std::llround(ay + t1 * dy);
  return true;
}

}  // namespace

void GraphicsLayer::clear() { std::fill(frame_.px.begin(), frame_.px.end(), Rgb{0}); }

void GraphicsLayer::pset(int x, int y, int colour) {
  if (inside(x, y)) frame_.at(x, y) = palette(colour);
}

void GraphicsLayer::line(int x1, int y1, int x2, int y2, int colour, bool dashed) {
  const Rgb rgb = palette(colour);
  long long ax = x1, ay = y1, bx = x2, by = y2;
  const auto far = [](long long v) { return v < -kNear || v > kNear; };
  if ((far(ax) || far(ay) || far(bx) || far(by)) && !clip_far_line(ax, ay, bx, by)) return;
  // Bresenham, both end points drawn.
  const long long dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  long long e = dx + dy;
  for (long long i = 0;; ++i) {
    if ((!dashed || i % kDashPeriod < kDashOn) && inside(ax, ay))
      frame_.at(static_cast<int>(ax), static_cast<int>(ay)) = rgb;
    if (ax == bx && ay == by) break;
    const long long e2 = 2 * e;
    if (e2 >= dy) {
      e += dy;
      ax += sx;
    }
    if (e2 <= dx) {
      e += dx;
      ay += sy;
    }
  }
}

namespace {

// A filled rectangle, corners inclusive, clipped.
void fill_rect(Frame& f, long long x1, long long y1, long long x2, long long y2, Rgb rgb) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max<long long>(x1, 0);
  y1 = std::max<long long>(y1, 0);
  x2 = std::min<long long>(x2, kScreenWidth - 1);
  y2 = std::min<long long>(y2, kScreenHeight - 1);
  for (long long y = y1; y <= y2; ++y) {
    for (long long x = x1; x <= x2; ++x) f.at(static_cast<int>(x), static_cast<int>(y)) = rgb;
  }
}

}  // namespace

void GraphicsLayer::box(int x1, int y1, int x2, int y2, int colour) {
  const Rgb rgb = palette(colour);
  fill_rect(frame_, x1, y1, x2, y1, rgb);
  fill_rect(frame_, x1, y2, x2, y2, rgb);
  fill_rect(frame_, x1, y1, x1, y2, rgb);
  fill_rect(frame_, x2, y1, x2, y2, rgb);
}

void GraphicsLayer::fill_box(int x1, int y1, int x2, int y2, int colour, int fill_colour) {
  fill_rect(frame_, x1, y1, x2, y2, palette(fill_colour));
  box(x1, y1, x2, y2, colour);
}

void GraphicsLayer::paint(int x, int y, int fill_colour, int border_colour) {
  if (!inside(x, y)) return;
  const Rgb fill = palette(fill_colour), border = palette(border_colour);
  if (frame_.at(x, y) == border) return;
  // Scanline fill with an explicit stack of seeds; a pixel is filled once,
  // which also ends the fill when the region already has the fill colour.
  std::vector<std::uint8_t> done(frame_.px.size(), 0);
  const auto open = [&](int px, int py) {
    const std::size_t i = static_cast<std::size_t>(py) * kScreenWidth + px;
    return !done[i] && frame_.px[i] != border;
  };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int l = sx, r = sx;
    while (l > 0 && open(l - 1, sy)) --l;
    while (r < kScreenWidth - 1 && open(r + 1, sy)) ++r;
    for (int i = l; i <= r; ++i) {
      done[static_cast<std::size_t>(sy) * kScreenWidth + i] = 1;
      frame_.at(i, sy) = fill;
    }
    // Only directly adjacent pixels of the rows above and below continue the
    // region (4-connected): a diagonal gap in a border does not leak.
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kScreenHeight) continue;
      bool in_run = false;
      for (int i = l; i <= r; ++i) {
        if (open(i, ny)) {
          if (!in_run) seeds.emplace_back(i, ny);
          in_run = true;
        } else {
          in_run = false;
        }
      }
    }
  }
}

void GraphicsLayer::text(int x, int y, std::string_view sjis, int colour, int xs, int ys, Fonts& fonts) {
  const Rgb rgb = palette(colour);
  long long pen = x;
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(sjis[i]);
    unsigned code = b;
    if (is_sjis_lead(b) && i + 1 < sjis.size() && is_sjis_trail(static_cast<std::uint8_t>(sjis[i + 1]))) {
      code = (static_cast<unsigned>(b) << 8) | static_cast<std::uint8_t>(sjis[++i]);
    }
    // A lone lead byte gives a blank half-width cell.
    const GlyphMask& g = fonts.graphic_glyph(code, xs, ys);
    for (int gy = 0; gy < g.height; ++gy) {
      const long long py = static_cast<long long>(y) + gy;
      if (py < 0 || py >= kScreenHeight) continue;
      for (int gx = 0; gx < g.width; ++gx) {
        const long long px = pen + gx;
        if (px >= 0 && px < kScreenWidth && g.alpha[static_cast<std::size_t>(gy) * g.width + gx] >= 128)
          frame_.at(static_cast<int>(px), static_cast<int>(py)) = rgb;
      }
    }
    pen += g.width;
    if (pen >= kScreenWidth) break;
  }
}

void GraphicsLayer::draw_bitmap(const Bitmap& bmp, int x1, int y1, int x2, int y2) {
  if (bmp.width <= 0 || bmp.height <= 0 ||
      bmp.px.size() != static_cast<std::size_t>(bmp.width) * static_cast<std::size_t>(bmp.height))
    return;
  long long l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  const long long w = r - l + 1, h = b - t + 1;
  // Nearest neighbour: destination pixel i of w takes source pixel i * width / w.
  for (long long py = std::max<long long>(t, 0); py <= std::min<long long>(b, kScreenHeight - 1); ++py) {
    const long long sy = (py - t) * bmp.height / h;
    const Rgb* src = &bmp.px[static_cast<std::size_t>(sy) * bmp.width];
    for (long long px = std::max<long long>(l, 0); px <= std::min<long long>(r, kScreenWidth - 1); ++px) {
      frame_.at(static_cast<int>(px), static_cast<int>(py)) = src[(px - l) * bmp.width / w];
    }
  }
}

}  // namespace kal
