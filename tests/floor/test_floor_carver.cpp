#include <gtest/gtest.h>

#include "floor/floor_carver.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

class CarverTest : public ::testing::Test {
 protected:
  CarverTest() : table(test::filled_table(0.0f)), w(*table, 2) {}
  void place(int x, int y, int facing) {
    w.build.x = x;
    w.build.y = y;
    w.build.facing = facing;
  }
  std::unique_ptr<RandomTable> table;
  test::WalledBuild w;
};

TEST_F(CarverTest, StepsWrapAndWriteTheCrossedEdge) {
  struct Case {
    int x, y, facing;
    int to_x, to_y;
    int edge_x, edge_y, edge_layer;  // the edge that gets the code
  };
  const Case cases[] = {
      {4, 19, 0, 4, 0, 4, 0, layer::south},   // north across the top: the south edge of row 0
      {4, 0, 2, 4, 19, 4, 0, layer::south},   // south across the bottom: the old cell's south edge
      {19, 7, 1, 0, 7, 0, 7, layer::west},    // east across the right side
      {0, 7, 3, 19, 7, 0, 7, layer::west},    // west across the left side: the old cell's west edge
      {5, 5, 0, 5, 6, 5, 6, layer::south},
      {5, 5, 3, 4, 5, 5, 5, layer::west},
  };
  for (const Case& c : cases) {
    w.floor.values.fill(1);
    w.build.marks.fill(0);
    place(c.x, c.y, c.facing);
    carve_step(w.build, wall::door, mark::door_cell);
    EXPECT_EQ(w.build.x, c.to_x);
    EXPECT_EQ(w.build.y, c.to_y);
    EXPECT_EQ(w.floor.at(c.edge_x, c.edge_y, c.edge_layer), wall::door) << c.x << "," << c.y << " f" << c.facing;
    int changed = 0;
    for (int v : w.floor.values) changed += v != 1;
    // The edge and the entered cell's content (1 -> 0, an uncarved cell).
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(w.build.mark_at(c.to_x, c.to_y), mark::door_cell);
  }
}

TEST_F(CarverTest, StepKeepsParametersOfEdgeAndContent) {
  w.floor.at(3, 4, layer::south) = 1201;  // a start cell's edge parameter
  w.floor.at(3, 4, layer::content) = 105;
  place(3, 3, 0);
  carve_step(w.build, wall::open, mark::corridor);
  EXPECT_EQ(w.floor.at(3, 4, layer::south), 1200);
  EXPECT_EQ(w.floor.at(3, 4, layer::content), 100);
}

TEST_F(CarverTest, StepIntoACarvedCellKeepsItsContentAndReplacesItsMark) {
  w.floor.at(6, 5, layer::content) = content::stairs_down;
  w.build.mark_at(6, 5) = mark::room;
  place(5, 5, 1);
  carve_step(w.build, wall::door, mark::joined);
  EXPECT_EQ(w.floor.at(6, 5, layer::content), content::stairs_down);
  EXPECT_EQ(w.build.mark_at(6, 5), mark::joined);
  EXPECT_EQ(w.floor.at(6, 5, layer::west), wall::door);
}

TEST_F(CarverTest, LookAheadTestsTheThreeCellsOfTheFacing) {
  struct Case {
    int facing;
    int ax, ay, rx, ry, lx, ly;
  };
  const Case cases[] = {
      {0, 5, 6, 6, 5, 4, 5},
      {1, 6, 5, 5, 4, 5, 6},
      {2, 5, 4, 4, 5, 6, 5},
      {3, 4, 5, 5, 6, 5, 4},
  };
  for (const Case& c : cases) {
    for (int which = 0; which < 3; ++which) {
      w.build.marks.fill(0);
      const int mx[] = {c.ax, c.rx, c.lx}, my[] = {c.ay, c.ry, c.ly};
      w.build.mark_at(mx[which], my[which]) = 2;
      w.build.mark_at(5, 5) = 1;  // the carver's own cell is not tested
      place(5, 5, c.facing);
      look_ahead(w.build);
      EXPECT_EQ(w.build.ahead_carved, which == 0) << c.facing;
      EXPECT_EQ(w.build.right_carved, which == 1) << c.facing;
      EXPECT_EQ(w.build.left_carved, which == 2) << c.facing;
    }
  }
}

TEST_F(CarverTest, LookAheadWrapsAndIgnoresTheCellBehind) {
  w.build.mark_at(0, 7) = 1;
  w.build.mark_at(18, 7) = 1;  // behind
  place(19, 7, 1);
  look_ahead(w.build);
  EXPECT_TRUE(w.build.ahead_carved);
  EXPECT_FALSE(w.build.right_carved);
  EXPECT_FALSE(w.build.left_carved);
}

}  // namespace
}  // namespace kal
