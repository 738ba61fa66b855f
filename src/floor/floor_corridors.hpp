#pragma once
// The corridor carving: a guided random walk from the start cell. The carver
// looks at the cells ahead and beside it, goes straight on or turns, and
// opens every edge it crosses, entering only uncarved cells until its
// corridor ends. A step whose number is exactly 0 goes through a door, and
// the spot behind it may widen into a small room with a door out of it. The
// end of the first corridor is the exit (stairs down; the final cell on floor
// 30000). Then up to 100 restart picks start further corridors from uncarved
// cells, each joined by a door to what was carved before.
#include "floor/floor_build.hpp"

namespace kal {

// Runs from the opening step to the last restart pick. The carver must stand
// on the laid start cell with its first facing.
void carve_corridors(FloorBuild& b);

}  // namespace kal
