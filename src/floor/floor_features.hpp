#pragma once
// The feature placement that turns a carved floor into a playable one: doors,
// passages and one-way walls, the cell events by depth, the room marks,
// rock in walled-in cells and the doors around the exit. Deeper floors run
// more of it: it stops after the room marks below floor 1500, after the rock
// below floor 2036, after the exit doors below floor 3000 (and on floor
// 30000, whose final cell is no stairs cell).
#include "floor/floor_build.hpp"

namespace kal {

// place_floor_features: runs on the carved floor, continuing its random
// stream. Reuses the carve marks as working marks.
void place_floor_features(FloorBuild& b);

}  // namespace kal
