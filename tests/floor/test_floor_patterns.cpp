/*
 * Checks the pattern stage of floor generation. fill_neighbourhood turns the build's cell and
 * facing into fourteen neighbouring cells and records their marks, and carve_pattern then opens
 * wall edges and marks room cells inside a pattern's block. Each test sets cell and facing with
 * place() and fills the neighbourhood before it carves. The expected cells come from
 * entry_offsets, indexed by entry and then facing, with coordinates wrapping on the 20-cell grid.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "floor/floor_patterns.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

using Offset = std::pair<int, int>;  // (dx east, dy north)

// The fourteen entries in map terms for facings 0..3.
const Offset entry_offsets[15][4] = {
    {},
    {{1, 0}, {0, -1}, {-1, 0}, {0, 1}},     {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}},
    {{0, 1}, {1, 0}, {0, -1}, {-1, 0}},     {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}},
    {{-1, 0}, {0, 1}, {1, 0}, {0, -1}},     {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}},
    {{2, 0}, {0, -2}, {-2, 0}, {0, 2}},     {{2, 1}, {1, -2}, {-2, -1}, {-1, 2}},
    {{1, 2}, {2, -1}, {-1, -2}, {-2, 1}},   {{0, 2}, {2, 0}, {0, -2}, {-2, 0}},
    {{-1, 2}, {2, 1}, {1, -2}, {-2, -1}},   {{-2, 1}, {1, 2}, {2, -1}, {-1, -2}},
    {{-2, 0}, {0, 2}, {2, 0}, {0, -2}},     {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}},
};

class PatternTest : public ::testing::Test {
 protected:
  // table is declared before w, and members are initialised in declaration order, so *table
  // already exists when w's build is constructed on it.
  PatternTest() : table(test::filled_table(0.0f)), w(*table, 2) {}
  // Only moves the build's cell and facing; the near_ arrays keep their old values until
  // fill_neighbourhood runs again.
  void place(int x, int y, int facing) {
    w.build.x = x;
    w.build.y = y;
    w.build.facing = facing;
  }
  std::unique_ptr<RandomTable> table;
  test::WalledBuild w;
};

TEST_F(PatternTest, NeighbourhoodFollowsTheFacing) {
  for (int f = 0; f < 4; ++f) {
    place(5, 5, f);
    fill_neighbourhood(w.build);
    // Entry 0 is unused, which is why its row of entry_offsets is empty. For example, facing 1
    // gives entry 8 the offset (1, -2), so from (5, 5) the test expects (6, 3).
    for (int e = 1; e <= 14; ++e) {
      EXPECT_EQ(w.build.near_x[e], 5 + entry_offsets[e][f].first) << "entry " << e << " facing " << f;
      EXPECT_EQ(w.build.near_y[e], 5 + entry_offsets[e][f].second) << "entry " << e << " facing " << f;
    }
  }
}

TEST_F(PatternTest, NeighbourhoodWrapsAtTheBorders) {
  struct Case {
    int x, y, facing, entry, ex, ey;
  };
  // Each case is a start cell, a facing, an entry and the expected cell. From (19, 19) at facing
  // 0, entry 7's offset (2, 0) gives x 21, which wraps to 1. From (0, 0) at facing 1, entry 7's
  // offset (0, -2) gives y -2, which wraps to 18.
  const Case cases[] = {
      {0, 0, 1, 1, 0, 19},  {0, 0, 1, 2, 1, 19},   {0, 0, 1, 3, 1, 0},    {0, 0, 1, 6, 19, 19},
      {0, 0, 1, 7, 0, 18},  {0, 0, 1, 14, 19, 1},  {19, 19, 0, 7, 1, 19}, {19, 19, 0, 9, 0, 1},
      {19, 19, 0, 10, 19, 1}, {19, 19, 0, 2, 0, 0}, {0, 0, 2, 7, 18, 0},  {0, 0, 2, 9, 19, 18},
      {0, 0, 2, 14, 1, 1},
  };
  for (const Case& c : cases) {
    place(c.x, c.y, c.facing);
    fill_neighbourhood(w.build);
    EXPECT_EQ(w.build.near_x[c.entry], c.ex) << c.entry;
    EXPECT_EQ(w.build.near_y[c.entry], c.ey) << c.entry;
  }
}

TEST_F(PatternTest, NeighbourhoodMarksAreThoseAtFillTime) {
  w.build.mark_at(6, 5) = 2;  // entry 1 facing north
  place(5, 5, 0);
  fill_neighbourhood(w.build);
  EXPECT_EQ(w.build.near_mark[1], 2);
  // Entry 3 at facing 0 is (5, 6), which is still unmarked when the neighbourhood is filled.
  EXPECT_EQ(w.build.near_mark[3], 0);
  carve_pattern(w.build, 3);  // marks entries 3..5 as room cells
  EXPECT_EQ(w.build.mark_at(5, 6), mark::room);
  // Carving made (5, 6) a room, yet near_mark[3] keeps the 0 it read at fill time.
  EXPECT_EQ(w.build.near_mark[3], 0);
}

// Offsets from the build cell whose west or south edge the pattern must open to 0; every other
// edge must stay 1.
struct PatternCase {
  int pattern, facing;
  std::vector<Offset> west, south;  // the edges opened
};

// Every pattern in every facing opens exactly the edges inside its block
// and marks exactly its room entries; the carver's own mark stays.
TEST_F(PatternTest, EachPatternOpensTheEdgesInsideItsBlock) {
  // Pattern 2 at facing 0, for example, opens the west edges of (1, 0) and (1, 1) and the south
  // edges of (1, 1) and (0, 1). These are the four inner edges of the 2 by 2 block formed by the
  // build cell and entries 1 to 3.
  const PatternCase cases[] = {
      {1, 0, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{1, 1}, {0, 1}, {-1, 1}}},
      {1, 1, {{1, -1}, {1, 0}, {1, 1}}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {1, 2, {{0, -1}, {1, -1}, {1, 0}, {0, 0}}, {{-1, 0}, {1, 0}, {0, 0}}},
      {1, 3, {{0, 1}, {0, -1}, {0, 0}}, {{0, 1}, {-1, 1}, {-1, 0}, {0, 0}}},
      {2, 0, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}},
      {2, 1, {{1, -1}, {1, 0}}, {{1, 0}, {0, 0}}},
      {2, 2, {{0, -1}, {0, 0}}, {{-1, 0}, {0, 0}}},
      {2, 3, {{0, 1}, {0, 0}}, {{0, 1}, {-1, 1}}},
      {3, 0, {{0, 1}, {0, 0}}, {{0, 1}, {-1, 1}}},
      {3, 1, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}},
      {3, 2, {{1, -1}, {1, 0}}, {{1, 0}, {0, 0}}},
      {3, 3, {{0, -1}, {0, 0}}, {{-1, 0}, {0, 0}}},
  };
  // Indexed by pattern: pattern 1 marks entries 1 to 5, pattern 2 marks entries 1 to 3, and
  // pattern 3 marks entries 3 to 5.
  const int first_room[4] = {0, 1, 1, 3}, last_room[4] = {0, 5, 3, 5};
  for (const PatternCase& c : cases) {
    // All cases share one fixture, so every layer is reset to 1 and every mark cleared; otherwise
    // an edge opened by an earlier case would read as 0.
    w.floor.values.fill(1);
    w.build.marks.fill(0);
    w.build.mark_at(5, 5) = mark::door_cell;
    place(5, 5, c.facing);
    fill_neighbourhood(w.build);
    carve_pattern(w.build, c.pattern);

    std::set<std::pair<Offset, int>> opened;
    for (const Offset& o : c.west) opened.insert({o, layer::west});
    for (const Offset& o : c.south) opened.insert({o, layer::south});
    for (int x = 0; x < floor_size; ++x) {
      for (int y = 0; y < floor_size; ++y) {
        for (int l : {layer::west, layer::south}) {
          // The block stays within one cell of (5, 5), so plain differences give the offsets with
          // no wrapping.
          const bool open = opened.count({{x - 5, y - 5}, l}) > 0;
          ASSERT_EQ(w.floor.at(x, y, l), open ? 0 : 1)
              << "pattern " << c.pattern << " facing " << c.facing << " cell " << x << "," << y << " layer " << l;
        }
        ASSERT_EQ(w.floor.at(x, y, layer::content), 1);
      }
    }
    std::set<Offset> rooms;
    for (int e = first_room[c.pattern]; e <= last_room[c.pattern]; ++e) rooms.insert(entry_offsets[e][c.facing]);
    for (int x = 0; x < floor_size; ++x) {
      for (int y = 0; y < floor_size; ++y) {
        const int expect = x == 5 && y == 5 ? mark::door_cell : rooms.count({x - 5, y - 5}) ? mark::room : 0;
        ASSERT_EQ(w.build.mark_at(x, y), expect) << "pattern " << c.pattern << " facing " << c.facing;
      }
    }
  }
}

TEST_F(PatternTest, PatternAcrossTheBottomBorderKeepsParameters) {
  // From (0, 0) at facing 1, pattern 2's entries 1 to 3 have the offsets (0, -1), (1, -1) and (1,
  // 0), which wrap to (0, 19), (1, 19) and (1, 0).
  place(0, 0, 1);
  w.floor.at(1, 0, layer::west) = 301;  // a parameter on an edge inside the block
  fill_neighbourhood(w.build);
  carve_pattern(w.build, 2);
  EXPECT_EQ(w.build.mark_at(0, 19), mark::room);
  EXPECT_EQ(w.build.mark_at(1, 19), mark::room);
  EXPECT_EQ(w.build.mark_at(1, 0), mark::room);
  EXPECT_EQ(w.floor.at(1, 19, layer::west), 0);
  // Opening this edge removed the wall's 1 and kept the rest of the value, so 301 becomes 300.
  EXPECT_EQ(w.floor.at(1, 0, layer::west), 300);
  EXPECT_EQ(w.floor.at(1, 0, layer::south), 0);
  EXPECT_EQ(w.floor.at(0, 0, layer::south), 0);  // (0, 0) joined with (0, 19)
}

}  // namespace
}  // namespace kal
