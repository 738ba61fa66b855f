#include "floor/floor_encoding.hpp"

namespace kal {

EdgeSight see_edge(int wall_code, int direction) {
  // The one-way and half-door codes come in groups of four, one per
  // direction in the order east, west, north, south (d = 1, 3, 0, 2).
  static constexpr std::array<int, 4> group_direction{1, 3, 0, 2};
  switch (wall_code) {
    case wall::open:
    case wall::passage:
      return EdgeSight::open;
    case wall::door:
      return EdgeSight::door;
    case wall::hidden:
      return EdgeSight::hidden;
    default:
      break;
  }
  if (wall_code >= 4 && wall_code <= 15) {
    const int group = (wall_code - 4) / 4;  // 0 door, 1 open, 2 hidden
    if (group_direction[(wall_code - 4) % 4] != direction) return EdgeSight::wall;
    if (group == 0) return EdgeSight::door;
    if (group == 1) return EdgeSight::open;
    return EdgeSight::hidden;
  }
  return EdgeSight::wall;
}

}  // namespace kal
