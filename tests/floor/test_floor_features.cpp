#include <gtest/gtest.h>

#include <memory>

#include "floor/floor_features.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

// A walled-in floor on a table of 9999 everywhere: every drawn cell is
// (19, 19) and no event passes its test on the upper floors.
struct Prepared {
  // A stairs-down cell at (10, 10) lets the stage run past the exit doors.
  explicit Prepared(int floor) : table(test::filled_table(9999.0f)), number(floor) {}
  // Builds after the table has been adjusted.
  test::WalledBuild& build() {
    if (!w) {
      w = std::make_unique<test::WalledBuild>(*table, number);
      if (stairs) w->floor.at(10, 10, layer::content) = content::stairs_down;
    }
    return *w;
  }
  void draw(int n, float value) { test::set_draw(*table, number, n, value); }
  std::unique_ptr<RandomTable> table;
  int number;
  bool stairs = true;
  std::unique_ptr<test::WalledBuild> w;
};

int count_content(const Floor& f, int code) {
  int n = 0;
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) n += f.content_code(x, y) == code;
  }
  return n;
}

// Deeper floors run more of the placement; every number drawn for a
// feature is used up, placed or not.
TEST(FloorFeatures, DrawsByDepth) {
  struct Case {
    int floor;
    long draws;
  };
  const Case cases[] = {
      {2, 350},     // walls 20 x 2 cells, doors 30 x 4 cells, 10 x 2 spinners and fights, 10 pits
      {9, 350},     {10, 355},    // darkness from floor 10
      {99, 355},    {100, 440},   // one-way walls (two more cells a round) and teleporters
      {499, 440},   {500, 445},   // spell nullification
      {2999, 445},  {3000, 449},  // fog, light, smell (its number only) and power
      {4999, 449},  {5000, 450},  // dizziness
      {10000, 453}, // the fog passes here (2 more numbers), and the fountain
  };
  for (const Case& c : cases) {
    Prepared p(c.floor);
    place_floor_features(p.build().build);
    EXPECT_EQ(p.build().build.stream.draws(), c.draws) << c.floor;
  }
}

TEST(FloorFeatures, FloorThirtyThousandStopsWithoutStairsDown) {
  Prepared p(30000);
  p.stairs = false;
  p.build().floor.at(10, 10, layer::content) = content::final_cell;
  place_floor_features(p.build().build);
  // Spinners, fights, darkness and nullification pass at K = 30, and their
  // cells are drawn; the stage then ends at the exit doors.
  EXPECT_EQ(p.build().build.stream.draws(), 160 + 240 + 60 + 35 + 10);
  for (int code : {40, 41, 42, 43, 44, 14}) EXPECT_EQ(count_content(p.build().floor, code), 0) << code;
}

TEST(FloorFeatures, TableValueTwoThousandPlacesNoPit) {
  for (float v : {2000.0f, 1999.0f}) {
    Prepared p(2);
    p.draw(340, v);  // the first pit try
    place_floor_features(p.build().build);
    EXPECT_EQ(count_content(p.build().floor, content::pit), v == 2000.0f ? 0 : 1) << v;
    if (v == 1999.0f) {
      EXPECT_EQ(p.build().floor.content_code(19, 19), content::pit);
    }
  }
}

TEST(FloorFeatures, TableValueThreeThousandPlacesNoFogOnFloorThreeThousand) {
  for (float v : {3000.0f, 2999.0f}) {
    Prepared p(3000);
    p.draw(445, v);
    place_floor_features(p.build().build);
    EXPECT_EQ(count_content(p.build().floor, content::poison_fog), v == 3000.0f ? 0 : 1) << v;
  }
}

TEST(FloorFeatures, DeepEventsReplaceSpellNullificationOnly) {
  for (int before : {105, 4}) {
    Prepared p(3000);
    p.draw(445, 0.0f);
    p.build().floor.at(19, 19, layer::content) = before;
    place_floor_features(p.build().build);
    EXPECT_EQ(p.build().floor.at(19, 19, layer::content), before == 105 ? 140 : 4);
  }
}

TEST(FloorFeatures, TeleporterTargetNeverBecomesRock) {
  Prepared p(1500);
  p.draw(422, 0.0f);     // the first teleporter try passes
  p.draw(423, 1000.0f);  // its cell (2, 2)
  p.draw(424, 1000.0f);
  p.draw(425, 1500.0f);  // its target (3, 3)
  p.draw(426, 1500.0f);
  // Rock is decided by the table directly: element 150 + 20 x + y at most 3300.
  (*p.table)[150 + 20 * 3 + 3] = 0.0f;
  (*p.table)[150 + 20 * 5 + 5] = 0.0f;
  place_floor_features(p.build().build);
  const Floor& f = p.build().floor;
  EXPECT_EQ(f.at(2, 2, layer::content), content::teleporter);
  EXPECT_EQ(f.at(2, 2, layer::west), 301);  // target x 3, the wall kept
  EXPECT_EQ(f.at(2, 2, layer::south), 301);  // target y 3
  EXPECT_EQ(f.content_code(3, 3), content::empty);
  EXPECT_EQ(f.content_code(5, 5), content::rock);
  EXPECT_EQ(count_content(f, content::rock), 1);
  // The two target numbers were drawn because it was placed.
  EXPECT_EQ(p.build().build.stream.draws(), 449);
}

TEST(FloorFeatures, RockNeedsFourPlainWalls) {
  Prepared p(1500);
  for (int y = 0; y < floor_size; ++y) (*p.table)[150 + 20 * 5 + y] = 0.0f;  // column 5 may become rock
  test::WalledBuild& w = p.build();
  test::set_edge_code(w.floor, 5, 1, 3, wall::door);           // (5, 1): west edge
  test::set_edge_code(w.floor, 5, 2, 1, wall::passage);        // (5, 2): east edge
  test::set_edge_code(w.floor, 5, 3, 2, wall::one_way_north);  // (5, 3): south edge
  test::set_edge_code(w.floor, 5, 4, 0, wall::open);           // (5, 4) and (5, 5)
  place_floor_features(w.build);
  for (int y = 0; y < floor_size; ++y) {
    // Row 19 never becomes rock.
    const bool rock = y == 0 || (y >= 6 && y <= 18);
    EXPECT_EQ(w.floor.content_code(5, y), rock ? content::rock : content::empty) << y;
  }
}

TEST(FloorFeatures, ExitDoorsFromFloor2036) {
  for (int floor : {2035, 2036}) {
    Prepared p(floor);
    Floor& f = p.build().floor;
    f.at(10, 10, layer::west) = 0;
    f.at(10, 10, layer::south) = 16;
    f.at(11, 10, layer::west) = 500;  // open, with a parameter
    f.at(10, 11, layer::south) = 1;
    place_floor_features(p.build().build);
    const bool doors = floor == 2036;
    EXPECT_EQ(f.at(10, 10, layer::west), doors ? 2 : 0);
    EXPECT_EQ(f.at(10, 10, layer::south), doors ? 2 : 16);
    EXPECT_EQ(f.at(11, 10, layer::west), doors ? 502 : 500);
    EXPECT_EQ(f.at(10, 11, layer::south), 1);
  }
}

TEST(FloorFeatures, FountainNumberAndDizziness) {
  struct Case {
    float n_value, check_value;
    int fountain, dizziness;
  };
  const Case cases[] = {
      {2500.0f, 9999.0f, 214, 244},  // n = 2
      {5000.0f, 2000.0f, 0, 344},    // n = 3 needs a further number below 0.2
      {5000.0f, 1999.0f, 314, 344},
  };
  for (const Case& c : cases) {
    Prepared p(10000);
    p.draw(451, 0.0f);  // the fountain passes
    p.draw(452, 1000.0f);
    p.draw(453, 1000.0f);  // at (2, 2)
    p.draw(454, c.n_value);
    p.draw(455, c.check_value);
    p.draw(456, 0.0f);  // the dizziness passes
    p.draw(457, 1500.0f);
    p.draw(458, 1500.0f);  // at (3, 3)
    place_floor_features(p.build().build);
    EXPECT_EQ(p.build().floor.at(2, 2, layer::content), c.fountain);
    EXPECT_EQ(p.build().floor.at(3, 3, layer::content), c.dizziness);
  }
}

void open_line(Floor& f, int y, int x0, int x1) {
  for (int x = x0; x < x1; ++x) test::set_edge_code(f, x, y, 1, wall::open);
}

TEST(FloorFeatures, SmallAreasGetRoomMarks) {
  Prepared p(2);
  Floor& f = p.build().floor;
  open_line(f, 5, 2, 8);    // 7 cells: (2..8, 5)
  open_line(f, 10, 2, 9);   // 8 cells: (2..9, 10)
  open_line(f, 12, 2, 9);   // 8 cells split by a passage into 4 and 4
  test::set_edge_code(f, 5, 12, 1, wall::passage);
  open_line(f, 15, 17, 19);  // 8 cells across the border: (17..19, 15) and (0..4, 15)
  test::set_edge_code(f, 19, 15, 1, wall::open);
  open_line(f, 15, 0, 4);
  place_floor_features(p.build().build);
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      const bool big = (y == 10 && x >= 2 && x <= 9) || (y == 15 && (x >= 17 || x <= 4));
      ASSERT_EQ(f.at(x, y, layer::room), big ? 0 : 1) << x << "," << y;
    }
  }
}

TEST(FloorFeatures, RoomsOpenToACorridorLoseTheirMarks) {
  Prepared p(2);
  Floor& f = p.build().floor;
  FloorBuild& b = p.build().build;
  // Two 3 x 3 rooms; the second opens at its far corner (12, 4) onto a
  // corridor of 5 cells going north, so that it holds 14 cells in all.
  for (int rx : {2, 10}) {
    for (int x = rx; x < rx + 3; ++x) {
      for (int y = 2; y < 5; ++y) {
        b.mark_at(x, y) = x == rx && y == 2 ? mark::door_cell : mark::room;
        if (x > rx) test::set_edge_code(f, x, y, 3, wall::open);
        if (y > 2) test::set_edge_code(f, x, y, 2, wall::open);
      }
    }
  }
  for (int y = 5; y < 10; ++y) {
    b.mark_at(12, y) = mark::corridor;
    test::set_edge_code(f, 12, y, 2, wall::open);
  }
  place_floor_features(b);
  for (int x = 2; x < 5; ++x) {
    for (int y = 2; y < 5; ++y) EXPECT_EQ(f.at(x, y, layer::room), 1) << x << "," << y;  // shut: 9 cells marked
  }
  for (int x = 10; x < 13; ++x) {
    for (int y = 2; y < 5; ++y) EXPECT_EQ(f.at(x, y, layer::room), 0) << x << "," << y;  // eroded
  }
}

}  // namespace
}  // namespace kal
