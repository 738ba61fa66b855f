/*
 * Checks generate_floor over many floors of seven labyrinth tables. check_floor walks a finished
 * Floor and returns the first broken rule as text, and check_labyrinth runs it on the floors where
 * placement changes plus a stride through the rest. The other tests cover repeatability, the
 * refused floor numbers, the counters in FloorBuildStats and the copy store_floor makes into
 * GameTables.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "floor/floor_generate.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

// What every generated floor must satisfy. Returns a description of the
// first fault, empty when none. `rock_spared` counts teleporter targets
// that would otherwise have become rock.
std::string check_floor(const RandomTable& table, const Floor& f, int& rock_spared) {
  const int F = f.floor_number;
  auto fault = [&](const std::string& what, int x, int y) {
    return "floor " + std::to_string(F) + ": " + what + " at " + std::to_string(x) + "," + std::to_string(y);
  };
  // First pass: mark each teleporter target, read from the parameters of the teleporter's west (x)
  // and south (y) layers, so the second pass can tell which walled cells were spared rock.
  std::array<bool, floor_size * floor_size> target{};
  int up = 0, down = 0, final_cells = 0;
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      for (int l = 0; l < floor_layers; ++l) {
        if (f.at(x, y, l) < 0) return fault("negative value", x, y);
      }
      if (f.content_code(x, y) == content::teleporter) {
        target[static_cast<std::size_t>(cell_index(value_param(f.at(x, y, layer::west)), value_param(f.at(x, y, layer::south))))] = true;
      }
    }
  }
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      const int v = f.at(x, y, layer::content);
      const int code = value_code(v);
      // A cell is walled when all four edges have code 1, whatever their parameters. The east and
      // north edges are read through edge() from the neighbours.
      const bool walled = value_code(f.at(x, y, layer::west)) == 1 && value_code(f.edge(x, y, 1)) == 1 &&
                          value_code(f.at(x, y, layer::south)) == 1 && value_code(f.edge(x, y, 0)) == 1;
      const bool is_target = target[static_cast<std::size_t>(cell_index(x, y))];
      // Content codes, parameters and the floors they start on.
      int from = 1;
      switch (code) {
        case content::empty: case content::spinner: case content::fixed_fight: case content::pit: break;
        case content::stairs_up: ++up; break;
        case content::stairs_down: ++down; break;
        case content::final_cell: ++final_cells; break;
        case content::darkness: from = 10; break;
        case content::teleporter: from = 100; break;
        case content::nullification: from = 500; break;
        case content::rock:
          from = 1500;
          // Rock is limited to x and y up to 18, so column and row 19 never hold it.
          if (x > 18 || y > 18) return fault("rock outside the rock rows", x, y);
          if (!walled) return fault("rock without four walls", x, y);
          if (is_target) return fault("rock on a teleporter target", x, y);
          break;
        case content::poison_fog: case content::light: case content::power: from = 3000; break;
        case content::dizziness: from = 5000; break;
        case content::smell: case content::fountain: from = 10000; break;
        default: return fault("unknown content " + std::to_string(v), x, y);
      }
      if (F < from) return fault("content " + std::to_string(code) + " too high up", x, y);
      // Codes 40 to 44 and the fountain must not appear on the deepest floor.
      if (F == deepest_floor_number && ((code >= 40 && code <= 44) || code == content::fountain)) return fault("deep event on the last floor", x, y);
      const int param = value_param(v);
      // Fountains need a parameter of 1 to 4, dizziness at most 4, and every other content exactly
      // 0; for example, 214 passes as a fountain with parameter 2.
      if (code == content::fountain ? (param < 1 || param > 4) : code == content::dizziness ? param > 4 : param != 0) {
        return fault("content parameter " + std::to_string(v), x, y);
      }
      // Re-derives the rock rule. From floor 1500, an empty walled cell within the rock rows
      // becomes rock when table[F / 10 + 20 x + y] is at most F / 5 + 3000. On floor 1500 that
      // compares element 150 + 20 x + y with 3300. Only a teleporter target may escape this, and
      // each escape is counted.
      if (F >= 1500 && code == content::empty && walled && x <= 18 && y <= 18 &&
          table[F / 10 + 20 * x + y] <= F / 5 + 3000) {
        if (!is_target) return fault("walled-in cell left without rock", x, y);
        ++rock_spared;
      }
      // Edges: codes the generator writes, parameters only on start, exit and teleporter cells.
      for (int l : {layer::west, layer::south}) {
        const int e = f.at(x, y, l);
        const int ec = value_code(e);
        const bool west = l == layer::west;
        // Edges may hold codes 0, 1, 2 and 16. From floor 100, west layers may also hold 8 or 9,
        // and south layers 10 or 11.
        const bool allowed = ec == 0 || ec == 1 || ec == 2 || ec == 16 ||
                             (F >= 100 && (west ? (ec == 8 || ec == 9) : (ec == 10 || ec == 11)));
        if (!allowed) return fault("edge code " + std::to_string(e), x, y);
        // Only stairs and teleporter cells may give their edge layers a parameter. Stairs use it
        // for their own coordinates; teleporters use it for their target.
        const bool carries = code == content::stairs_up || code == content::stairs_down || code == content::teleporter;
        if (!carries && value_param(e) != 0) return fault("edge parameter " + std::to_string(e), x, y);
      }
      if (code == content::stairs_up || code == content::stairs_down) {
        if (value_param(f.at(x, y, layer::west)) != x || value_param(f.at(x, y, layer::south)) != y) {
          return fault("stairs without their own coordinates", x, y);
        }
      }
      // From floor 2036, none of the exit's four edges may have code 0 or 16.
      if (code == content::stairs_down && F >= 2036) {
        for (int d = 0; d < 4; ++d) {
          const int ec = value_code(f.edge(x, y, d));
          if (ec == 0 || ec == 16) return fault("open edge around the exit", x, y);
        }
      }
      if (f.at(x, y, layer::room) != 0 && f.at(x, y, layer::room) != 1) return fault("room mark", x, y);
    }
  }
  // Whole-floor counts: exactly one stairs up, on the start cell. The exit holds either one stairs
  // down, or on the deepest floor one final cell and no stairs down.
  if (up != 1) return fault("stairs up " + std::to_string(up), 0, 0);
  if (f.content_code(f.start_x, f.start_y) != content::stairs_up) return fault("start cell", f.start_x, f.start_y);
  if (F == deepest_floor_number) {
    if (down != 0 || final_cells != 1) return fault("last floor's exit", 0, 0);
    if (f.at(f.exit_x, f.exit_y, layer::content) != content::final_cell) return fault("final cell", f.exit_x, f.exit_y);
  } else {
    if (down != 1 || final_cells != 0) return fault("stairs down " + std::to_string(down), 0, 0);
    if (f.at(f.exit_x, f.exit_y, layer::content) != content::stairs_down) return fault("exit cell", f.exit_x, f.exit_y);
  }
  if (F == 1) {
    if (f.start_x != 0 || f.start_y != 0) return fault("floor 1 start", f.start_x, f.start_y);
    // The south layer of (0, 1) is the north edge of the start cell (0, 0), and its value must be
    // exactly 0, code and parameter.
    if (f.at(0, 1, layer::south) != 0) return fault("floor 1 opening", 0, 1);
  }
  return {};
}

// Whole-floor checks over a spread of floors: every boundary where the
// placement changes, the tiers of the stream and a stride through the rest.
// (The inspection tool's "floors" subcommand serves the check of all
// 30,000 floors in a Release build; see CheckEveryFloorOfLabyrinth below.)
void check_labyrinth(int labyrinth, int stride, int& rock_spared) {
  const RandomTable& table = test::labyrinth_table(labyrinth);
  Floor f;
  auto check = [&](int floor) {
    generate_floor(table, floor, f);
    const std::string fault = check_floor(table, f, rock_spared);
    ASSERT_TRUE(fault.empty()) << "labyrinth " << labyrinth << ", " << fault;
  };
  // Each pair straddles a depth where a rule in check_floor or a tier boundary changes, such as
  // 1499 and 1500 for rock, or 2035 and 2036 for the exit doors.
  for (int floor : {1, 2, 9, 10, 99, 100, 499, 500, 1499, 1500, 2035, 2036, 2999, 3000, 3999, 4000, 4001,
                    4999, 5000, 8000, 8001, 9999, 10000, 28000, 28001, 29999, 30000}) {
    check(floor);
  }
  // The stride starts at 1 + labyrinth, so each table is sampled at different floors; with stride
  // 1 every floor is checked.
  for (int floor = 1 + labyrinth; floor <= deepest_floor_number; floor += stride) check(floor);
}

TEST(GenerateFloor, WholeFloorInvariantsOverASpreadOfFloors) {
  int rock_spared = 0;
  // Labyrinth 0 is sampled every 13 floors and the other six every 97, which keeps the run short.
  check_labyrinth(0, 13, rock_spared);
  for (int labyrinth = 1; labyrinth <= 6; ++labyrinth) check_labyrinth(labyrinth, 97, rock_spared);
  EXPECT_GT(rock_spared, 0);  // the teleporter rule is met on real floors
}

// All 30,000 floors of the first seven labyrinths: too slow for the
// sanitizer build, run it in a Release build with
//   test_labyrinth --gtest_also_run_disabled_tests --gtest_filter='*EveryFloor*'
TEST(GenerateFloor, DISABLED_CheckEveryFloorOfLabyrinth) {
  int rock_spared = 0;
  for (int labyrinth = 0; labyrinth <= 6; ++labyrinth) check_labyrinth(labyrinth, 1, rock_spared);
  EXPECT_GT(rock_spared, 0);
  // The rare paths: door steps only where the table yields 0.
  const RandomTable& table = test::labyrinth_table(0);
  // The counts below are fixed for table 0 and pin each rare path to the floor where it first
  // fires.
  int door_floors = 0, first_door = 0;
  std::array<int, 4> first_pattern{};
  int first_fallback = 0;
  Floor f;
  for (int floor = 1; floor <= deepest_floor_number; ++floor) {
    FloorBuildStats s;
    generate_floor(table, floor, f, &s);
    // The post-increment compares the count before adding one, so first_door keeps the first floor
    // that had a door step.
    if (s.door_steps > 0 && door_floors++ == 0) first_door = floor;
    // Only patterns 1 to 3 are tracked; index 0 is never read.
    for (int p = 1; p <= 3; ++p) {
      if (s.patterns[static_cast<std::size_t>(p)] > 0 && first_pattern[static_cast<std::size_t>(p)] == 0) {
        first_pattern[static_cast<std::size_t>(p)] = floor;
      }
    }
    if (s.fallback_ends > 0 && first_fallback == 0) first_fallback = floor;
  }
  EXPECT_EQ(door_floors, 2324);
  EXPECT_EQ(first_door, 2879);
  EXPECT_EQ(first_pattern[1], 9599);
  EXPECT_EQ(first_pattern[2], 9245);
  EXPECT_EQ(first_pattern[3], 3068);
  EXPECT_EQ(first_fallback, 6471);
  for (int labyrinth = 1; labyrinth <= 6; ++labyrinth) {
    const RandomTable& t = test::labyrinth_table(labyrinth);
    int first_room = 0;
    for (int floor = 1; floor <= deepest_floor_number && first_room == 0; ++floor) {
      FloorBuildStats s;
      generate_floor(t, floor, f, &s);
      if (s.shut_room_cells > 0) first_room = floor;
    }
    // Labyrinths 1 to 4 must never produce a shut room, while labyrinth 6 must first have one on
    // floor 26.
    if (labyrinth <= 4) {
      EXPECT_EQ(first_room, 0) << labyrinth;
    }
    if (labyrinth == 6) {
      EXPECT_EQ(first_room, 26);
    }
  }
}

TEST(GenerateFloor, RoomsOfTheSeventhLabyrinthStartOnFloor26) {
  const RandomTable& table = test::labyrinth_table(6);
  Floor f;
  for (int floor = 1; floor <= 26; ++floor) {
    FloorBuildStats s;
    generate_floor(table, floor, f, &s);
    // Shut room cells must appear on floor 26 and on none of floors 1 to 25.
    EXPECT_EQ(s.shut_room_cells > 0, floor == 26) << floor;
  }
  // Labyrinths 1 to 4 have no 0 in their tables: no door step, no room.
  for (int labyrinth = 1; labyrinth <= 4; ++labyrinth) {
    for (float v : test::labyrinth_table(labyrinth)) ASSERT_NE(v, 0.0f) << labyrinth;
  }
}

TEST(GenerateFloor, SameFloorTwiceIsIdentical) {
  const RandomTable& table = test::labyrinth_table(0);
  // Generating into b, prefilled with 99, must match the returning overload, which shows every
  // value is overwritten; the next floor number must give a different floor.
  const Floor a = generate_floor(table, 12345);
  Floor b;
  b.values.fill(99);
  generate_floor(table, 12345, b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, generate_floor(table, 12346));
}

TEST(GenerateFloor, RefusesFloorsOutsideTheLabyrinth) {
  const RandomTable& table = test::labyrinth_table(0);
  Floor f;
  // Each of these numbers lies outside floors 1 to 30000 and must throw GameError with
  // err::subscript; reaching ADD_FAILURE means nothing was thrown.
  for (int floor : {0, -1, 30001}) {
    try {
      generate_floor(table, floor, f);
      ADD_FAILURE() << floor;
    } catch (const GameError& e) {
      EXPECT_EQ(e.code(), err::subscript);
    }
  }
}

TEST(GenerateFloor, StoreCopiesTheMapAndTheRoomMarks) {
  const Floor f = generate_floor(test::labyrinth_table(0), 77);
  auto tables = std::make_unique<GameTables>();
  store_floor(f, *tables);
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      // Every layer value and the room mark must arrive unchanged as a float.
      for (int l = 0; l < floor_layers; ++l) ASSERT_EQ(tables->floor_map(x, y, l), static_cast<float>(f.at(x, y, l)));
      ASSERT_EQ(tables->floor_room_map(x, y), static_cast<float>(f.room_mark(x, y)));
    }
  }
}

}  // namespace
}  // namespace kal
