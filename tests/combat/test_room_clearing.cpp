// The room clearing of a won fight: the guarded cell made plain, the marks
// of its room turned from 1 to 2 across open edges only, never around the
// floor's edge.
#include <gtest/gtest.h>

#include <memory>

#include "combat/fight.hpp"
#include "floor/floor_encoding.hpp"
#include "state/game_tables.hpp"

namespace kal {
namespace {

struct RoomClearingTest : ::testing::Test {
  std::unique_ptr<GameTables> tables = std::make_unique<GameTables>();
  GameTables& t = *tables;
  float& at(int x, int y, int l) { return t.floor_map(x, y, l); }
  void stand(int x, int y) { t.party_table[pt::party_position] = static_cast<float>(20000 + 100 * x + y); }
};

TEST_F(RoomClearingTest, GuardedCellBecomesPlain) {
  at(4, 4, layer::content) = 1520;
  at(4, 4, layer::west) = 300;
  at(4, 4, layer::south) = 402;
  at(4, 4, layer::room) = 500;
  stand(4, 4);
  clear_room_encounters(t);
  EXPECT_EQ(at(4, 4, layer::content), 0);
  EXPECT_EQ(at(4, 4, layer::west), 0);
  EXPECT_EQ(at(4, 4, layer::south), 2);
  EXPECT_EQ(at(4, 4, layer::room), 2);
}

TEST_F(RoomClearingTest, SpreadsAcrossOpenEdgesOnly) {
  // Row y = 5: cells 0..6 and 19 of mark 1 (with parameters); all edges
  // open but the west edges of x = 4 (a door, code 2), 5 (code 3) and 6
  // (code 16). The column x = 1 goes on north across open edges to y = 7,
  // beyond a wall code 16 at y = 8.
  for (int x : {0, 1, 2, 3, 4, 5, 6, 19}) at(x, 5, layer::room) = 301;
  at(4, 5, layer::west) = 102;
  at(5, 5, layer::west) = 3;
  at(6, 5, layer::west) = 216;
  for (int y = 6; y <= 8; ++y) at(1, y, layer::room) = 1;
  at(1, 8, layer::south) = 16;
  // Layer 3 only: the marks copied at the floor build stay as they were.
  t.floor_room_map(2, 5) = 301;
  stand(2, 5);
  clear_room_encounters(t);
  for (int x : {0, 1, 2, 3}) EXPECT_EQ(at(x, 5, layer::room), 302) << x;
  for (int x : {4, 5, 6}) EXPECT_EQ(at(x, 5, layer::room), 301) << x;
  EXPECT_EQ(at(19, 5, layer::room), 301);  // no way round the edge from x = 0
  EXPECT_EQ(at(1, 6, layer::room), 2);
  EXPECT_EQ(at(1, 7, layer::room), 2);
  EXPECT_EQ(at(1, 8, layer::room), 1);
  EXPECT_EQ(t.floor_room_map(2, 5), 301);
}

TEST_F(RoomClearingTest, MarksOtherThanOneStay) {
  at(3, 3, layer::room) = 2;
  at(4, 3, layer::room) = 1;
  at(5, 3, layer::room) = 3;
  at(6, 3, layer::room) = 1;
  stand(3, 3);
  clear_room_encounters(t);
  EXPECT_EQ(at(4, 3, layer::room), 1);  // the party's mark is not 1: no spreading
  stand(6, 3);
  clear_room_encounters(t);
  EXPECT_EQ(at(6, 3, layer::room), 2);
  EXPECT_EQ(at(5, 3, layer::room), 3);
}

TEST_F(RoomClearingTest, BonusLabyrinthReadsItsOwnPosition) {
  at(7, 7, layer::room) = 1;
  at(2, 2, layer::room) = 1;
  stand(2, 2);
  t.game_state[gs::bonus_labyrinth_floor] = 30;
  t.game_state[gs::bonus_labyrinth_position] = 707;
  clear_room_encounters(t);
  EXPECT_EQ(at(7, 7, layer::room), 2);
  EXPECT_EQ(at(2, 2, layer::room), 1);
}

}  // namespace
}  // namespace kal
