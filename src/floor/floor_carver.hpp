#pragma once
// The carver's two elementary moves. Neither draws from the random stream.
// They run for every cell carved, so they are inline.
#include "floor/floor_build.hpp"

namespace kal {

// carve_step: moves the carver one cell ahead, gives the crossed edge
// `wall_code` (keeping its parameter), empties the entered cell's content
// (keeping its parameter) when it was uncarved, and marks it `step_mark`.
// look_ahead: whether the cells ahead, to the right and to the left are
// carved.

// carve_step for a carver at `cell` facing `f` that is not kept in the
// build: returns the step to the entered cell.
inline CellStep carve_step_from(FloorBuild& b, int cell, int f, int wall_code, int step_mark) {
  const CellStep next = cell_ahead[static_cast<std::size_t>(cell)][static_cast<std::size_t>(f)];
  // The crossed edge: facing north or east it is the new cell's south or
  // west edge, facing south or west the old cell's.
  // (Arithmetic rather than a branch on the random facing.)
  const int edge_cell = cell + (next.cell - cell) * static_cast<int>(f < 2);
  const int edge_layer = layer::south - (f & 1);
  std::int32_t& edge = b.floor.values[static_cast<std::size_t>(edge_cell * floor_layers + edge_layer)];
  edge = with_code(edge, wall_code);
  CarveMark& m = b.marks[static_cast<std::size_t>(next.cell)];
  std::int32_t& v = b.floor.values[static_cast<std::size_t>(next.cell * floor_layers + layer::content)];
  v -= value_code(v) * static_cast<int>(m == mark::uncarved);  // content code 0, parameter kept
  m = static_cast<CarveMark>(step_mark);
  return next;
}

inline void carve_step(FloorBuild& b, int wall_code, int step_mark) {
  const CellStep next = carve_step_from(b, cell_index(b.x, b.y), b.facing, wall_code, step_mark);
  b.x = next.x;
  b.y = next.y;
}

inline void look_ahead(FloorBuild& b) {
  const auto& steps = cell_ahead[static_cast<std::size_t>(cell_index(b.x, b.y))];
  auto carved = [&](int f) { return b.marks[static_cast<std::size_t>(steps[static_cast<std::size_t>(f)].cell)] != mark::uncarved; };
  b.ahead_carved = carved(b.facing);
  b.right_carved = carved((b.facing + 1) % 4);
  b.left_carved = carved((b.facing + 3) % 4);
}

}  // namespace kal
