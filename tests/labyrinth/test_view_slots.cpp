#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../floor/test_floor_support.hpp"
#include "floor/floor_encoding.hpp"
#include "floor/floor_generate.hpp"
#include "labyrinth/view_slots.hpp"
#include "state/encodings.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

enum { N, E, S, W };

struct Tables {
  std::unique_ptr<GameTables> owner = std::make_unique<GameTables>();
  GameTables& t = *owner;

  void place(int facing, int x, int y) { t.party_table[pt::party_position] = pack_position({facing, x, y}); }
  // Every edge of both layers holds `value`; every cell holds content 0.
  void all_edges(float value) {
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) {
        t.floor_map(x, y, layer::west) = value;
        t.floor_map(x, y, layer::south) = value;
        t.floor_map(x, y, layer::content) = 0;
      }
  }
  int see(int facing, int x, int y, int slot) {
    place(facing, x, y);
    return classify_view_slot(t, slot);
  }
  int beyond(int slot) const { return static_cast<int>(t.view_cells[view_beyond(slot)]); }
};

// Every wall code seen in every direction, through the front, side and
// column slots: a north-south direction reads layer 2, an east-west one layer
// 1, and a side slot looks in the facing turned left or right.
TEST(ViewSlots, EveryWallCodeInEveryDirection) {
  struct Case {
    float value;
    const char* seen;  // the class seen looking north, east, south, west
  };
  const Case cases[] = {
      {0, "2222"},    {1, "3333"},    {2, "0000"},    {3, "1111"},    {4, "3033"},    {5, "3330"},
      {6, "0333"},    {7, "3303"},    {8, "3233"},    {9, "3332"},    {10, "2333"},   {11, "3323"},
      {12, "3133"},   {13, "3331"},   {14, "1333"},   {15, "3313"},   {16, "2222"},   {17, "3333"},
      {18, "3333"},   {19, "3333"},   {99, "3333"},   {1502, "0000"}, {1503, "1111"}, {1600, "2222"},
      {1601, "3333"}, {-2, "3333"},   {1508, "3233"},
  };
  Tables f;
  for (const Case& c : cases) {
    f.all_edges(c.value);
    for (int d = 0; d < 4; ++d) {
      const int want = c.seen[d] - '0';
      const std::string at = "value " + std::to_string(c.value) + " direction " + std::to_string(d);
      EXPECT_EQ(f.see(d, 7, 7, 0), want) << at << " front";
      EXPECT_EQ(f.see(d, 7, 7, 11), want) << at << " left column, depth 2";
      EXPECT_EQ(f.see((d + 1) % 4, 7, 7, 3), want) << at << " left side";
      EXPECT_EQ(f.see((d + 3) % 4, 7, 7, 19), want) << at << " right side, depth 3";
    }
  }
}

// Which edge each slot reads and which cell lies beyond it: a floor walled
// everywhere with one open edge and one marked cell, for every facing, place
// and depth, from cells on and off the floor's edges.
TEST(ViewSlots, EachSlotReadsItsEdgeAndTheCellBeyond) {
  struct Row {
    int facing, place;
    int edge_dx, edge_dy, edge_layer;  // at depth 0; each depth adds one step ahead
    int far_dx, far_dy;
  };
  const Row rows[] = {
      {N, 0, 0, 1, 2, 0, 1},   {N, 1, -1, 1, 2, -1, 1}, {N, 2, 1, 1, 2, 1, 1},   {N, 3, 0, 0, 1, -1, 0},
      {N, 4, 1, 0, 1, 1, 0},   {E, 0, 1, 0, 1, 1, 0},   {E, 1, 1, 1, 1, 1, 1},   {E, 2, 1, -1, 1, 1, -1},
      {E, 3, 0, 1, 2, 0, 1},   {E, 4, 0, 0, 2, 0, -1},  {S, 0, 0, 0, 2, 0, -1},  {S, 1, 1, 0, 2, 1, -1},
      {S, 2, -1, 0, 2, -1, -1}, {S, 3, 1, 0, 1, 1, 0},  {S, 4, 0, 0, 1, -1, 0},  {W, 0, 0, 0, 1, -1, 0},
      {W, 1, 0, -1, 1, -1, -1}, {W, 2, 0, 1, 1, -1, 1}, {W, 3, 0, 0, 2, 0, -1},  {W, 4, 0, 1, 2, 0, 1},
  };
  const int starts[][2] = {{7, 12}, {19, 5}, {4, 0}, {0, 19}};
  Tables f;
  for (const Row& r : rows) {
    for (const auto& p : starts) {
      for (int d = 0; d < 4; ++d) {
        f.all_edges(wall::plain);
        const int ax = p[0] + d * facing_dx[r.facing], ay = p[1] + d * facing_dy[r.facing];
        const int ex = (ax + r.edge_dx + 40) % 20, ey = (ay + r.edge_dy + 40) % 20;
        const int bx = (ax + r.far_dx + 40) % 20, by = (ay + r.far_dy + 40) % 20;
        f.t.floor_map(ex, ey, r.edge_layer) = wall::open;
        f.t.floor_map(bx, by, layer::content) = 1250;  // parameter 12, code 50
        const int s = 5 * d + r.place;
        EXPECT_EQ(f.see(r.facing, p[0], p[1], s), wall_class::open)
            << "facing " << r.facing << " slot " << s << " from (" << p[0] << "," << p[1] << ")";
        EXPECT_EQ(f.beyond(s), 50) << "facing " << r.facing << " slot " << s;
      }
    }
  }
}

TEST(ViewSlots, OneWayWallsDependOnTheSideTheyAreSeenFrom) {
  Tables f;
  f.all_edges(wall::open);
  // Code 8 on the west edge of (6, 2): passable eastwards only.
  f.t.floor_map(6, 2, layer::west) = wall::one_way_east;
  EXPECT_EQ(f.see(E, 5, 2, 0), wall_class::open);
  EXPECT_EQ(f.see(N, 5, 2, 4), wall_class::open);  // the right side wall looks east
  EXPECT_EQ(f.see(W, 6, 2, 0), wall_class::wall);
  EXPECT_EQ(f.see(S, 6, 2, 4), wall_class::wall);  // the right side wall looks west
  // Code 6 is a north-only door: on a west edge it is a wall from everywhere.
  f.t.floor_map(6, 2, layer::west) = 6;
  EXPECT_EQ(f.see(E, 5, 2, 0), wall_class::wall);
  EXPECT_EQ(f.see(N, 5, 2, 4), wall_class::wall);
  EXPECT_EQ(f.see(W, 6, 2, 0), wall_class::wall);
  EXPECT_EQ(f.see(S, 6, 2, 4), wall_class::wall);
  EXPECT_EQ(f.see(E, 4, 2, 5), wall_class::wall);
  // Code 6 on a south edge: a door northwards, a wall southwards.
  f.t.floor_map(3, 4, layer::south) = 6;
  EXPECT_EQ(f.see(N, 3, 3, 0), wall_class::door);
  EXPECT_EQ(f.see(S, 3, 4, 0), wall_class::wall);
  // Code 10: open northwards, also as the right-hand column's front wall.
  f.t.floor_map(3, 4, layer::south) = wall::one_way_north;
  EXPECT_EQ(f.see(N, 3, 3, 0), wall_class::open);
  EXPECT_EQ(f.see(N, 2, 3, 2), wall_class::open);
  EXPECT_EQ(f.see(S, 3, 4, 0), wall_class::wall);
}

TEST(ViewSlots, TouchesOnlyItsTwoCellsAndFollowsTheBonusLabyrinth) {
  Tables f;
  f.all_edges(wall::plain);
  f.t.floor_map(3, 8, layer::south) = wall::door;    // north of (3, 7)
  f.t.floor_map(3, 8, layer::content) = 1006;        // darkness with a parameter
  f.t.floor_map(12, 12, layer::content) = -305;      // a negative content code stays negative
  for (int i = 0; i < 40; ++i) f.t.view_cells[i] = 77;

  f.t.game_state[gs::bonus_labyrinth_floor] = 4;
  f.t.game_state[gs::bonus_labyrinth_position] = pack_position({N, 3, 7});
  f.place(E, 12, 11);  // ignored inside the bonus labyrinth
  f.t.game_state[gs::view_slot] = 0;
  CALC(f.t);
  EXPECT_EQ(f.t.view_cells[0], wall_class::door);
  EXPECT_EQ(f.t.view_cells[20], 6);
  for (int i = 0; i < 40; ++i)
    if (i != 0 && i != 20) { EXPECT_EQ(f.t.view_cells[i], 77) << i; }

  f.t.game_state[gs::bonus_labyrinth_floor] = 0;
  f.t.game_state[gs::view_slot] = 0;
  f.place(N, 12, 11);
  CALC(f.t);
  EXPECT_EQ(f.t.view_cells[20], -5);
  EXPECT_EQ(f.t.view_cells[0], wall_class::wall);
}

TEST(ViewSlots, RefusesASlotOrFacingOutsideTheView) {
  Tables f;
  f.place(N, 3, 3);
  f.t.game_state[gs::view_slot] = 20;
  EXPECT_THROW(CALC(f.t), GameError);
  f.t.game_state[gs::view_slot] = -1;
  EXPECT_THROW(CALC(f.t), GameError);
  f.t.game_state[gs::view_slot] = 0;
  f.t.party_table[pt::party_position] = 40303;
  EXPECT_THROW(CALC(f.t), GameError);
}

// On generated floors the slots agree with one another and with the floor's
// own edge look-up: a side wall is the front wall after a turn, a column's
// front wall is the centre's front wall one cell aside, and a deeper slot is
// the same slot seen from cells ahead.
TEST(ViewSlots, SlotsAgreeOnGeneratedFloors) {
  Tables f;
  for (int number : {1, 2, 777, 30000}) {
    const Floor floor = generate_floor(test::labyrinth_table(0), number);
    store_floor(floor, f.t);
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y)
        for (int d = 0; d < 4; ++d) {
          const std::string at = "floor " + std::to_string(number) + " (" + std::to_string(x) + "," +
                                 std::to_string(y) + ") facing " + std::to_string(d);
          const int front = f.see(d, x, y, 0);
          ASSERT_EQ(front, static_cast<int>(see_edge(value_code(floor.edge(x, y, d)), d))) << at;
          const int ahead_x = (x + facing_dx[d] + 20) % 20, ahead_y = (y + facing_dy[d] + 20) % 20;
          ASSERT_EQ(f.beyond(0), floor.content_code(ahead_x, ahead_y)) << at;
          ASSERT_EQ(f.see((d + 1) % 4, x, y, 3), front) << at;
          ASSERT_EQ(f.see((d + 3) % 4, x, y, 4), front) << at;
          // From the cell to the right, this front wall is the left column's.
          const int rx = (x + facing_dy[d] + 20) % 20, ry = (y - facing_dx[d] + 20) % 20;
          ASSERT_EQ(f.see(d, rx, ry, 1), front) << at;
          // From three cells behind, it is the front wall at depth 3.
          const int bx = (x - 3 * facing_dx[d] + 20) % 20, by = (y - 3 * facing_dy[d] + 20) % 20;
          ASSERT_EQ(f.see(d, bx, by, 15), front) << at;
        }
  }
}

}  // namespace
}  // namespace kal
