#include "floor/floor_patterns.hpp"

#include <array>

namespace kal {

namespace {

constexpr std::array<FrameOffset, 15> offsets{{
    {0, 0},                                                // unused
    {1, 0},  {1, 1},  {0, 1},  {-1, 1}, {-1, 0},           // 1..5: the pattern-1 block
    {1, -1}, {2, 0},  {2, 1},  {1, 2},  {0, 2},  {-1, 2},  // 6..11
    {-2, 1}, {-2, 0}, {-1, -1},                            // 12..14
}};

// One inner edge of a block: from the cell of `entry` (0 the carver's own)
// in the direction `turn` relative to the facing (0 ahead, 1 right, 2 back,
// 3 left).
struct InnerEdge {
  int entry;
  int turn;
};

struct Pattern {
  int first_room_entry;
  int last_room_entry;
  int edge_count;
  std::array<InnerEdge, 7> edges;
};

constexpr std::array<Pattern, 4> patterns{{
    {0, -1, 0, {}},
    // carver-right, carver-left, carver-front, right-front right,
    // front right-front, front-front left, front left-left
    {1, 5, 7, {{{0, 1}, {0, 3}, {0, 0}, {1, 0}, {2, 3}, {3, 3}, {4, 2}}}},
    // carver-right, right-front right, front right-front, front-carver
    {1, 3, 4, {{{0, 1}, {1, 0}, {2, 3}, {3, 2}}}},
    // carver-front, front-front left, front left-left, left-carver
    {3, 5, 4, {{{0, 0}, {3, 3}, {4, 2}, {5, 1}}}},
}};

}  // namespace

FrameOffset neighbourhood_offset(int entry) { return offsets[static_cast<std::size_t>(entry)]; }

void fill_neighbourhood(FloorBuild& b) {
  // The right step and the ahead step of each facing, in map terms.
  const int f = b.facing;
  const int rx = facing_dx[(f + 1) % 4], ry = facing_dy[(f + 1) % 4];
  const int ax = facing_dx[f], ay = facing_dy[f];
  for (int e = 1; e <= 14; ++e) {
    const FrameOffset o = offsets[static_cast<std::size_t>(e)];
    const int x = wrap20(b.x + o.right * rx + o.ahead * ax);
    const int y = wrap20(b.y + o.right * ry + o.ahead * ay);
    b.near_x[e] = x;
    b.near_y[e] = y;
    b.near_mark[e] = b.mark_at(x, y);
  }
}

void carve_pattern(FloorBuild& b, int pattern) {
  const Pattern& p = patterns[static_cast<std::size_t>(pattern)];
  for (int e = p.first_room_entry; e <= p.last_room_entry; ++e) b.mark_at(b.near_x[e], b.near_y[e]) = mark::room;
  for (int i = 0; i < p.edge_count; ++i) {
    const InnerEdge& ie = p.edges[static_cast<std::size_t>(i)];
    const int x = ie.entry == 0 ? b.x : b.near_x[ie.entry];
    const int y = ie.entry == 0 ? b.y : b.near_y[ie.entry];
    std::int32_t& edge = b.floor.edge(x, y, (b.facing + ie.turn) % 4);
    edge = with_code(edge, wall::open);
  }
}

}  // namespace kal
