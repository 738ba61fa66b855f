#pragma once
// The carver's neighbourhood and its three room patterns.
//
// After a door step the carver surveys fourteen cells placed around it in its
// own frame (right, ahead):
//
//    ahead +2:          11  10   9
//    ahead +1:     12    4   3   2    8
//    ahead  0:     13    5   C   1    7
//    ahead -1:          14  (·)  6
//
// C is the carver's cell and (·) the cell it came from. Entries 1..5 with C
// form pattern 1 (three wide, two deep), 1..3 with C pattern 2 (two by two to
// the front right), 3..5 with C pattern 3 (front left). Entries 6..14 ring
// pattern 1, 4..10 ring pattern 2, and 1, 2, 10..14 ring pattern 3: the room's
// outlet is picked from its ring.
#include "floor/floor_build.hpp"

namespace kal {

// The offset of entry e (1..14) in the carver's frame.
struct FrameOffset {
  int right;
  int ahead;
};
FrameOffset neighbourhood_offset(int entry);

// fill_neighbourhood: the cells and current marks of entries 1..14 for the
// carver's cell and facing.
void fill_neighbourhood(FloorBuild& b);

// carve_pattern_1/2/3: marks the pattern's entries as room cells (4) and
// opens every edge inside its block, keeping the parameters. The
// neighbourhood must be filled for the carver's cell and facing.
void carve_pattern(FloorBuild& b, int pattern);

}  // namespace kal
