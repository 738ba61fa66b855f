/*
 * Tests the opening stages of floor generation and two helpers used on a floor change. reset_floor
 * walls in every cell and clears the marks. lay_start_cell then takes two draws from the floor's
 * stream for the start cell and writes that cell's coordinates into its edges.
 * end_nullification_zone steps the zone down. place_mystery_shop takes the shop's kind from the
 * floor number and the table value at the seed, and takes its cell from the game's Rng, drawing
 * again while the cell shares the party's column or row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "floor/floor_reset.hpp"
#include "state/rng.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

TEST(FloorReset, EveryCellWalledInEmptyAndUnmarked) {
  const auto table = test::filled_table(0.0f);
  Floor f;
  f.values.fill(777);
  FloorBuild b(f, *table, 5);
  // Values and marks start non-zero, so that the reset has to overwrite each cell.
  b.marks.fill(4);
  reset_floor(b);
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      ASSERT_EQ(f.at(x, y, layer::content), 0);
      ASSERT_EQ(f.at(x, y, layer::west), 1);
      ASSERT_EQ(f.at(x, y, layer::south), 1);
      ASSERT_EQ(f.at(x, y, layer::room), 0);
      ASSERT_EQ(b.mark_at(x, y), 0);
    }
  }
}

TEST(FloorReset, StartCellFromTwoDrawsCarriesItsOwnCoordinates) {
  auto table = test::filled_table(0.0f);
  (*table)[4] = 6000.0f;  // x 12
  (*table)[5] = 1500.0f;  // y 3
  test::WalledBuild w(*table, 5);  // the stream starts at index 4
  lay_start_cell(w.build);
  // 6000 becomes 0.6, and INT(0.6 * 20) is 12; 1500 becomes 0.15, and INT(0.15 * 20) is 3.
  EXPECT_EQ(w.floor.start_x, 12);
  EXPECT_EQ(w.floor.start_y, 3);
  EXPECT_EQ(w.floor.at(12, 3, layer::content), content::stairs_up);
  // The west edge holds x * 100 + 1 and the south edge y * 100 + 1, so x 12 gives 1201 and y 3
  // gives 301.
  EXPECT_EQ(w.floor.at(12, 3, layer::west), 1201);
  EXPECT_EQ(w.floor.at(12, 3, layer::south), 301);
  EXPECT_EQ(w.build.mark_at(12, 3), mark::corridor);
  EXPECT_EQ(w.build.x, 12);
  EXPECT_EQ(w.build.y, 3);
  EXPECT_EQ(w.build.stream.draws(), 2);
}

TEST(FloorReset, FloorOneStartsAtTheCornerAfterTwoDraws) {
  // Draws of 9999 would give (19, 19), so the corner shows that floor 1 ignores them; both draws
  // are still taken, and the edges stay plain walls of 1.
  const auto table = test::filled_table(9999.0f);
  test::WalledBuild w(*table, 1);
  lay_start_cell(w.build);
  EXPECT_EQ(w.floor.start_x, 0);
  EXPECT_EQ(w.floor.start_y, 0);
  EXPECT_EQ(w.floor.at(0, 0, layer::west), 1);
  EXPECT_EQ(w.floor.at(0, 0, layer::south), 1);
  EXPECT_EQ(w.build.stream.draws(), 2);
}

TEST(FloorReset, NullificationZoneEndsWithTheFloorChange) {
  struct Case {
    float before, after, steps_after;
  };
  // Steps start at 9: only an active zone (1) resets them.
  const Case cases[] = {{1, 0, 0}, {2, 1, 9}, {0, 0, 9}};
  for (const Case& c : cases) {
    auto t = std::make_unique<GameTables>();
    t->zone_state[zone::nullification] = c.before;
    t->game_state[gs::nullification_steps] = 9;
    end_nullification_zone(*t);
    EXPECT_EQ(t->zone_state[zone::nullification], c.after) << c.before;
    EXPECT_EQ(t->game_state[gs::nullification_steps], c.steps_after) << c.before;
  }
}

TEST(MysteryShop, KindFromFloorAndSeed) {
  struct Case {
    int floor;
    float r;  // the table value at the seed
    int kind;
  };
  // The kind is (floor + table value) MOD 10, with 7, 8 and 9 turned into 6. For example, 256 + 10
  // = 266 gives 6, and 1000 + 9004 = 10004 gives 4.
  const Case cases[] = {
      {255, 1.0f, 0},     // floors below 256 have no shop
      {256, 4.0f, 0},     // remainder 0
      {256, 5.0f, 1},     {256, 10.0f, 6}, {256, 1.0f, 6},  // 7 -> 6
      {256, 2.0f, 6},     {256, 3.0f, 6},  {1000, 9004.0f, 4},
  };
  for (const Case& c : cases) {
    auto table = test::filled_table(0.0f);
    (*table)[17] = c.r;
    Rng rng;
    // The party cell (-1, -1) cannot clash with any drawn cell, so the first try always stands.
    const MysteryShop shop = place_mystery_shop(*table, c.floor, 17.0f, rng, -1, -1);
    EXPECT_EQ(shop.kind, c.kind) << c.floor << " " << c.r;
  }
}

TEST(MysteryShop, CellDrawnFromTheGameGeneratorAwayFromTheParty) {
  auto table = test::filled_table(0.0f);
  (*table)[3] = 1234.0f;  // x = INT(12.34 + RND * 20) MOD 20, y = INT(123.4 + RND * 20) MOD 20
  Rng rng;
  // First try: x = INT(12.34 + 2.5) = 14 MOD 20, the party's column: drawn again.
  // Second try: x = INT(12.34 + 10) = 22 -> 2, y = INT(123.4 + 0.5) = 123 -> 3.
  rng.script({0.125f, 0.5f, 0.5f, 0.025f});
  // The party is at (14, 9).
  const MysteryShop shop = place_mystery_shop(*table, 300, 3.0f, rng, 14, 9);
  EXPECT_EQ(shop.x, 2);
  EXPECT_EQ(shop.y, 3);
  EXPECT_EQ(rng.draws(), 4u);
  EXPECT_TRUE(rng.script_done());
}

// Uses a real table, 2000 floors from 256 upwards and seeds from 1 to 1000.
TEST(MysteryShop, NeverInThePartysColumnOrRowAndTwoDrawsATry) {
  const RandomTable& table = test::labyrinth_table(0);
  Rng rng;
  for (int i = 0; i < 2000; ++i) {
    const std::size_t before = rng.draws();
    const MysteryShop shop = place_mystery_shop(table, 256 + i, static_cast<float>(1 + i % 1000), rng, 5, 7);
    ASSERT_NE(shop.x, 5);
    ASSERT_NE(shop.y, 7);
    ASSERT_EQ((rng.draws() - before) % 2, 0u);
  }
}

}  // namespace
}  // namespace kal
