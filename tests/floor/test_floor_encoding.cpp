/*
 * Pins down how floor values and edges are encoded: each value splits into a code (the last two
 * decimal digits) and a parameter (the rest), see_edge turns an edge code and a direction into
 * what is seen, and Floor stores every edge once, so a cell's east and north edges are the west
 * and south layers of its neighbours, wrapping at the 20-cell border.
 */
#include <gtest/gtest.h>

#include "floor/floor_encoding.hpp"

namespace kal {
namespace {

TEST(FloorEncoding, CodeAndParameterSplitAndSet) {
  EXPECT_EQ(value_code(1016), 16);
  EXPECT_EQ(value_param(1016), 10);
  // with_code keeps the parameter, so 10 x 100 + 2 gives 1002; with_param keeps the code, so 3 x
  // 100 + 16 gives 316.
  EXPECT_EQ(with_code(1016, 2), 1002);
  EXPECT_EQ(with_param(1016, 3), 316);
  EXPECT_EQ(value_param(214), 2);  // a fountain with number 2
  EXPECT_EQ(value_code(105), 5);   // a nullification cell that starts no zone
}

TEST(FloorEncoding, EdgeSightByCodeAndDirection) {
  using S = EdgeSight;
  struct Case {
    int code;
    S north, east, south, west;  // seen in direction 0, 1, 2, 3
  };
  // Codes 4 to 15 form three groups of four (door, open, hidden) that apply to one side only, with
  // walls on the other three; within each group the sides run east, west, north, south. Codes
  // above 16 read as walls all round.
  const Case cases[] = {
      {0, S::open, S::open, S::open, S::open},       {16, S::open, S::open, S::open, S::open},
      {1, S::wall, S::wall, S::wall, S::wall},       {2, S::door, S::door, S::door, S::door},
      {3, S::hidden, S::hidden, S::hidden, S::hidden},
      {4, S::wall, S::door, S::wall, S::wall},       {5, S::wall, S::wall, S::wall, S::door},
      {6, S::door, S::wall, S::wall, S::wall},       {7, S::wall, S::wall, S::door, S::wall},
      {8, S::wall, S::open, S::wall, S::wall},       {9, S::wall, S::wall, S::wall, S::open},
      {10, S::open, S::wall, S::wall, S::wall},      {11, S::wall, S::wall, S::open, S::wall},
      {12, S::wall, S::hidden, S::wall, S::wall},    {13, S::wall, S::wall, S::wall, S::hidden},
      {14, S::hidden, S::wall, S::wall, S::wall},    {15, S::wall, S::wall, S::hidden, S::wall},
      {17, S::wall, S::wall, S::wall, S::wall},      {99, S::wall, S::wall, S::wall, S::wall},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(see_edge(c.code, 0), c.north) << c.code;
    EXPECT_EQ(see_edge(c.code, 1), c.east) << c.code;
    EXPECT_EQ(see_edge(c.code, 2), c.south) << c.code;
    EXPECT_EQ(see_edge(c.code, 3), c.west) << c.code;
  }
}

TEST(FloorEncoding, EdgesAreSharedAcrossTheWrap) {
  Floor f;
  // The west edge of (0, 3) is the east edge of (19, 3).
  EXPECT_EQ(&f.edge(0, 3, 3), &f.at(0, 3, layer::west));
  EXPECT_EQ(&f.edge(19, 3, 1), &f.at(0, 3, layer::west));
  // The south edge of (6, 0) is the north edge of (6, 19).
  EXPECT_EQ(&f.edge(6, 0, 2), &f.at(6, 0, layer::south));
  EXPECT_EQ(&f.edge(6, 19, 0), &f.at(6, 0, layer::south));
  // Inside the grid: the north edge of (4, 7) is the south edge of (4, 8).
  EXPECT_EQ(&f.edge(4, 7, 0), &f.at(4, 8, layer::south));
  EXPECT_EQ(&f.edge(4, 7, 1), &f.at(5, 7, layer::west));
}

TEST(FloorEncoding, CellStepsWrap) {
  // cell_ahead gives the neighbour for each cell index and direction. Stepping east from x = 19
  // lands on x = 0, and stepping south from y = 0 lands on y = 19.
  EXPECT_EQ(cell_ahead[cell_index(19, 7)][1].cell, cell_index(0, 7));
  EXPECT_EQ(cell_ahead[cell_index(0, 7)][3].cell, cell_index(19, 7));
  EXPECT_EQ(cell_ahead[cell_index(4, 19)][0].y, 0);
  EXPECT_EQ(cell_ahead[cell_index(4, 0)][2].y, 19);
}

}  // namespace
}  // namespace kal
