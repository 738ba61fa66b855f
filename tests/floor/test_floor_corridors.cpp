#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "floor/floor_carver.hpp"
#include "floor/floor_corridors.hpp"
#include "floor/floor_generate.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

// Floor 1 of labyrinth 0, carved by hand from its first five numbers.
TEST(Corridors, HandTraceOfFloorOneOfTheFirstLabyrinth) {
  const RandomTable& table = test::labyrinth_table(0);
  ASSERT_EQ(table[0], 740.0f);
  ASSERT_EQ(table[1], 9264.0f);
  ASSERT_EQ(table[2], 891.0f);
  ASSERT_EQ(table[3], 1858.0f);
  ASSERT_EQ(table[4], 1422.0f);

  Floor f;
  FloorBuild b(f, table, 1);
  b.stream.draw();  // the first facing: north on floor 1, the number is discarded
  reset_floor(b);
  lay_start_cell(b);  // 9264 and 891 are drawn, the start is (0, 0)
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 0);
  b.facing = 0;
  carve_step(b, wall::open, mark::corridor);  // the opening step
  EXPECT_EQ(f.at(0, 1, layer::south), 0);
  look_ahead(b);
  EXPECT_FALSE(b.ahead_carved || b.right_carved || b.left_carved);
  EXPECT_EQ(b.stream.draw(), floor_number_of(1858.0f));  // 0.1858 * 10 is not above 6: straight on
  EXPECT_EQ(b.stream.draw(), floor_number_of(1422.0f));  // above 0 after * 100: an open step
  carve_step(b, wall::open, mark::corridor);
  EXPECT_EQ(b.y, 2);

  // The whole carving: the corridor runs on to (0, 3), then west to (19, 3) and (18, 3).
  Floor g;
  FloorBuild c(g, table, 1);
  c.stream.draw();
  reset_floor(c);
  lay_start_cell(c);
  c.facing = 0;
  carve_corridors(c);
  const int path[][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {19, 3}, {18, 3}};
  for (const auto& p : path) EXPECT_NE(c.mark_at(p[0], p[1]), 0) << p[0] << "," << p[1];
  EXPECT_EQ(g.at(0, 2, layer::south), 0);
  EXPECT_EQ(g.at(0, 3, layer::south), 0);
  EXPECT_EQ(g.at(0, 3, layer::west), 0);   // (0, 3) to (19, 3) across the border
  EXPECT_EQ(g.at(19, 3, layer::west), 0);  // (19, 3) to (18, 3)
  EXPECT_EQ(g.at(0, 0, layer::content), content::stairs_up);
}

// A build whose every cell is carved except `open_cells`, the carver on
// (5, 4) facing north. Its opening step goes to (5, 5).
struct ShutBuild {
  ShutBuild(const RandomTable& table, int number, std::initializer_list<std::pair<int, int>> open_cells)
      : w(table, number) {
    w.build.marks.fill(mark::corridor);
    for (const auto& [x, y] : open_cells) w.build.mark_at(x, y) = 0;
    w.build.x = 5;
    w.build.y = 4;
    w.build.facing = 0;
  }
  test::WalledBuild w;
};

TEST(Corridors, RestartPicksCostTwoNumbersOnCarvedCellsAndThreeOnUncarved) {
  // Nothing to carve: the first corridor ends after its opening step and
  // every pick lands on a carved cell.
  const auto nines = test::filled_table(9999.0f);
  ShutBuild all(*nines, 2, {});
  carve_corridors(all.w.build);
  EXPECT_EQ(all.w.build.stream.draws(), 200);
  EXPECT_EQ(all.w.floor.exit_x, 5);
  EXPECT_EQ(all.w.floor.exit_y, 5);
  EXPECT_EQ(all.w.floor.at(5, 5, layer::content), content::stairs_down);
  EXPECT_EQ(all.w.floor.at(5, 5, layer::west), 501);  // its own x on the west edge
  EXPECT_EQ(all.w.floor.at(5, 5, layer::south), 500);  // its own y on the (opened) south edge

  // One uncarved cell, (5, 5) picked first: the pick takes three numbers,
  // the corridor ends at once and its closing door leads east (facing 1).
  const auto quarters = test::filled_table(2500.0f);  // x = y = 5, facing INT(0.25 * 4) = 1
  ShutBuild one(*quarters, 2, {{7, 7}});
  one.w.build.x = 9;  // opening step to (9, 10), away from (7, 7)
  one.w.build.y = 9;
  one.w.build.mark_at(5, 5) = 0;
  carve_corridors(one.w.build);
  EXPECT_EQ(one.w.build.stream.draws(), 3 + 99 * 2);
  EXPECT_EQ(one.w.build.mark_at(5, 5), mark::corridor);
  EXPECT_EQ(one.w.build.mark_at(6, 5), mark::joined);
  EXPECT_EQ(one.w.floor.at(6, 5, layer::west), wall::door);
  EXPECT_EQ(one.w.build.mark_at(7, 7), 0);
}

TEST(Corridors, FloorThirtyThousandEndsInTheFinalCellWithoutParameters) {
  const auto nines = test::filled_table(9999.0f);
  ShutBuild b(*nines, 30000, {});
  carve_corridors(b.w.build);
  EXPECT_EQ(b.w.floor.at(5, 5, layer::content), content::final_cell);
  EXPECT_EQ(b.w.floor.at(5, 5, layer::west), 1);
  EXPECT_EQ(b.w.floor.at(5, 5, layer::south), 0);
  EXPECT_FALSE(b.w.floor.exit_is_stairs());
}

// Door step into (5, 6), then a room of pattern `p` around it with every
// ring cell carved except `outlet` (entry number, 0 for none).
struct RoomCase {
  int pattern;
  int outlet;
};

// The outlet entries in the carver's frame (right, ahead), the room cell
// next to each (0 the carver's cell) and the turn of the new facing.
struct OutletRule {
  int right, ahead, room_entry, turn;
};
const OutletRule outlet_rules[15] = {
    {},           {1, 0, 0, 1},  {1, 1, 3, 1},  {},             {-1, 1, 3, 3}, {-1, 0, 0, 3},
    {1, -1, 1, 2}, {2, 0, 1, 1}, {2, 1, 2, 1},  {1, 2, 2, 0},   {0, 2, 3, 0},  {-1, 2, 4, 0},
    {-2, 1, 4, 3}, {-2, 0, 5, 3}, {-1, -1, 5, 2},
};
const int frame_right[6] = {0, 1, 1, 0, -1, -1}, frame_ahead[6] = {0, 0, 1, 1, 1, 0};

// A table value giving candidate k of pattern p.
float candidate_value(int p, int k) {
  if (p == 1) return static_cast<float>((k - 6) * 1111 + 556);
  if (p == 2) return static_cast<float>((k - 4) * 1428 + 714);
  const int i = k < 10 ? k - 1 : k - 8;  // j = INT(d * 7) + 8
  return static_cast<float>(i * 1428 + 714);
}

struct RoomRun {
  std::unique_ptr<RandomTable> table;
  std::unique_ptr<ShutBuild> b;
};

// Facing north from (5, 5): right is +x, ahead +y.
RoomRun run_room(int p, int outlet) {
  RoomRun r;
  r.table = test::filled_table(9999.0f);
  RandomTable& t = *r.table;
  // Index 0, the turn number: 0 goes straight on, even where an outlet
  // leaves a side of (5, 5) free. Index 1, the step number: 0, a door step.
  t[0] = 0.0f;
  t[1] = 0.0f;
  int n = 2;
  for (int skipped = 1; skipped < p; ++skipped) t[n++] = 0.0f;  // the earlier patterns refused
  n++;  // the step that carves pattern p: 9999
  if (outlet != 0) t[n] = candidate_value(p, outlet);
  std::vector<std::pair<int, int>> open{{5, 6}};
  const int first[4] = {0, 1, 1, 3}, last[4] = {0, 5, 3, 5};
  for (int e = first[p]; e <= last[p]; ++e) open.push_back({5 + frame_right[e], 6 + frame_ahead[e]});
  if (outlet != 0) open.push_back({5 + outlet_rules[outlet].right, 6 + outlet_rules[outlet].ahead});
  r.b = std::make_unique<ShutBuild>(t, 1, std::initializer_list<std::pair<int, int>>{});  // read from index 0
  for (const auto& [x, y] : open) r.b->w.build.mark_at(x, y) = 0;
  carve_corridors(r.b->w.build);
  return r;
}

TEST(Corridors, EveryOutletOfEveryRoomGetsItsDoorAndFacing) {
  const std::vector<int> rings[4] = {{}, {6, 7, 8, 9, 10, 11, 12, 13, 14}, {4, 5, 6, 7, 8, 9, 10}, {1, 2, 10, 11, 12, 13, 14}};
  for (int p = 1; p <= 3; ++p) {
    for (int k : rings[p]) {
      RoomRun r = run_room(p, k);
      const Floor& f = r.b->w.floor;
      const FloorBuild& b = r.b->w.build;
      const OutletRule& o = outlet_rules[k];
      const int ox = 5 + o.right, oy = 6 + o.ahead;
      // The corridor goes on from the outlet cell, finds everything carved
      // and ends there: the outlet is the exit.
      EXPECT_EQ(f.exit_x, ox) << "pattern " << p << " outlet " << k;
      EXPECT_EQ(f.exit_y, oy) << "pattern " << p << " outlet " << k;
      EXPECT_EQ(b.facing, o.turn) << "pattern " << p << " outlet " << k;  // turned from north
      // The door lies between the outlet and the room cell next to it.
      const int rx = 5 + frame_right[o.room_entry], ry = 6 + frame_ahead[o.room_entry];
      const int edge = o.turn == 0 ? f.at(ox, oy, layer::south)
                       : o.turn == 1 ? f.at(ox, oy, layer::west)
                       : o.turn == 2 ? f.at(rx, ry, layer::south)
                                     : f.at(rx, ry, layer::west);
      EXPECT_EQ(value_code(edge), wall::door) << "pattern " << p << " outlet " << k;
      EXPECT_EQ(std::abs(ox - rx) + std::abs(oy - ry), 1);
      // Draws: turn and step numbers, one per pattern tried, one outlet try, 100 picks.
      EXPECT_EQ(b.stream.draws(), 2 + p + 1 + 200) << "pattern " << p << " outlet " << k;
      EXPECT_EQ(b.stats.patterns[static_cast<std::size_t>(p)], 1);
    }
  }
}

TEST(Corridors, ShutRoomEndsTheCorridorOnARoomCellAfter101Numbers) {
  for (int p = 1; p <= 3; ++p) {
    RoomRun r = run_room(p, 0);
    const FloorBuild& b = r.b->w.build;
    // The fall-back number is 9999: the last room cell of the pattern.
    const int last_entry[4] = {0, 5, 3, 5};
    EXPECT_EQ(r.b->w.floor.exit_x, 5 + frame_right[last_entry[p]]) << p;
    EXPECT_EQ(r.b->w.floor.exit_y, 6 + frame_ahead[last_entry[p]]) << p;
    EXPECT_EQ(b.stream.draws(), 2 + p + 101 + 200) << p;
    EXPECT_EQ(b.stats.fallback_ends, 1);
    EXPECT_EQ(b.facing, 0);
  }
}

TEST(Corridors, DoorStepWithTheCellAheadCarvedMakesNoRoom) {
  auto t = test::filled_table(9999.0f);
  (*t)[1] = 0.0f;
  ShutBuild b(*t, 1, {{5, 6}});  // read from index 0
  carve_corridors(b.w.build);
  EXPECT_EQ(b.w.build.stats.door_steps, 1);
  EXPECT_EQ(b.w.build.mark_at(5, 6), mark::door_cell);
  EXPECT_EQ(value_code(b.w.floor.at(5, 6, layer::south)), wall::door);
  // The turn and step numbers, then the walk ends; no pattern number is drawn.
  EXPECT_EQ(b.w.build.stream.draws(), 2 + 200);
}

// Rooms are rare: they need a table value of exactly 0. These floors of the
// first labyrinth are the first to take each path.
TEST(Corridors, RarePathsOnRealFloors) {
  const RandomTable& table = test::labyrinth_table(0);
  int zeros = 0;
  for (float v : table) zeros += v == 0.0f;
  EXPECT_EQ(zeros, 1);
  EXPECT_EQ(table[3842], 0.0f);
  struct Case {
    int floor;
    int door_steps_at_least, p1, p2, p3, fallback;  // -1: not checked
  };
  const Case cases[] = {
      {2879, 1, 0, 0, 0, 0},  {3068, 1, 0, 0, 1, 0}, {9245, 1, 0, 1, 0, -1},
      {9599, 1, 1, 0, 0, -1}, {6471, 1, -1, -1, -1, 1},
  };
  for (const Case& c : cases) {
    Floor f;
    FloorBuildStats s;
    generate_floor(table, c.floor, f, &s);
    EXPECT_GE(s.door_steps, c.door_steps_at_least) << c.floor;
    if (c.p1 >= 0) {
      EXPECT_EQ(s.patterns[1], c.p1) << c.floor;
      EXPECT_EQ(s.patterns[2], c.p2) << c.floor;
      EXPECT_EQ(s.patterns[3], c.p3) << c.floor;
    }
    if (c.fallback >= 0) {
      EXPECT_EQ(s.fallback_ends, c.fallback) << c.floor;
    }
  }
  // No door step below floor 2879 (a sample; the inspection tool checks all).
  for (int floor = 2800; floor < 2879; ++floor) {
    Floor f;
    FloorBuildStats s;
    generate_floor(table, floor, f, &s);
    ASSERT_EQ(s.door_steps, 0) << floor;
  }
}

}  // namespace
}  // namespace kal
