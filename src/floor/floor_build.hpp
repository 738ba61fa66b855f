#pragma once
// The working state of one floor build: the floor being written, its random
// stream, the carver's marks and position, the neighbourhood the carver
// surveys after a door step and the teleporter targets. It lives for one
// build only; every table starts at 0.
#include <array>
#include <cstdint>

#include "floor/floor_encoding.hpp"
#include "floor/floor_stream.hpp"

namespace kal {

// carve_marks values: 0 uncarved; 1 a corridor cell (the start cell, an open
// step, the first cell of a later corridor, a room's outlet); 2 the cell a
// later corridor's closing door leads into; 4 a room cell of a carving
// pattern; 5 a cell entered through a door in the middle of a corridor.
namespace mark {
inline constexpr int uncarved = 0;
inline constexpr int corridor = 1;
inline constexpr int joined = 2;
inline constexpr int room = 4;
inline constexpr int door_cell = 5;
}  // namespace mark

// Counts of the rare carving events of one build, for checks and tools.
struct FloorBuildStats {
  int door_steps = 0;
  std::array<int, 4> patterns{};  // [1..3]: rooms carved with pattern k
  int outlets = 0;                // rooms left through an outlet cell
  int fallback_ends = 0;          // rooms whose outlet search failed
  int restarts_used = 0;          // later corridors started
  int shut_room_cells = 0;        // room cells (4, 5) no open edge joins to a corridor
};

// Marks are 16-bit so that writing one does not, as a byte store would, make
// the compiler assume that any other value of the build may have changed.
using CarveMark = std::uint16_t;

struct FloorBuild {
  FloorBuild(Floor& f, const RandomTable& table, int floor_number)
      : floor(f), table(table), stream(table, floor_number), number(floor_number) {
    floor.floor_number = floor_number;
  }

  Floor& floor;
  const RandomTable& table;
  FloorStream stream;
  int number;  // F

  std::array<CarveMark, floor_size * floor_size> marks{};
  CarveMark& mark_at(int x, int y) { return marks[static_cast<std::size_t>(x * floor_size + y)]; }

  // The carver.
  int x = 0, y = 0, facing = 0;
  bool ahead_carved = false, right_carved = false, left_carved = false;

  // neighbourhood_cells and neighbourhood_marks, entries 1..14 (0 unused).
  std::array<int, 15> near_x{}, near_y{}, near_mark{};

  std::array<bool, floor_size * floor_size> teleport_targets{};

  FloorBuildStats stats;
};

}  // namespace kal
