#pragma once
// The encoding of a floor: 20 by 20 cells that wrap around at the edges, each
// with four layers of whole numbers p * 100 + c (c the code 0..99, p the
// parameter).
//
//   layer 0  the cell's content code
//   layer 1  the cell's west edge  (shared with the cell at x - 1)
//   layer 2  the cell's south edge (shared with the cell at y - 1)
//   layer 3  the room mark: 0 none, 1 a room whose fight is still due, 2 fought
//
// x runs east and y north; facing 0 is north (ahead is y + 1), 1 east, 2
// south, 3 west. Every edge is stored once: the east edge of (x, y) is layer 1
// of (x + 1, y) and its north edge layer 2 of (x, y + 1), both modulo 20.
//
// `Floor` is the value the generator writes; the game's floor_map holds the
// same numbers in single precision.
#include <array>
#include <cstdint>

namespace kal {

inline constexpr int floor_size = 20;
inline constexpr int floor_layers = 4;
inline constexpr int deepest_floor_number = 30000;

namespace layer {
inline constexpr int content = 0;
inline constexpr int west = 1;
inline constexpr int south = 2;
inline constexpr int room = 3;
}  // namespace layer

// Content codes (layer 0).
namespace content {
inline constexpr int empty = 0;
inline constexpr int rock = 1;
inline constexpr int pit = 3;
inline constexpr int spinner = 4;
inline constexpr int nullification = 5;
inline constexpr int darkness = 6;
inline constexpr int stairs_up = 7;    // the start cell
inline constexpr int stairs_down = 8;  // the exit cell
inline constexpr int teleporter = 9;
inline constexpr int fight_kind_4 = 10;  // never generated
inline constexpr int fountain = 14;
inline constexpr int swamp = 17;        // never generated
inline constexpr int room_fight = 20;   // never generated
inline constexpr int fixed_fight = 21;
inline constexpr int poison_fog = 40;
inline constexpr int light = 41;
inline constexpr int smell = 42;
inline constexpr int power = 43;
inline constexpr int dizziness = 44;
inline constexpr int final_cell = 50;  // floor 30000's exit
}  // namespace content

// Wall codes (layers 1 and 2).
namespace wall {
inline constexpr int open = 0;
inline constexpr int plain = 1;
inline constexpr int door = 2;
inline constexpr int hidden = 3;
inline constexpr int one_way_east = 8;    // west edges: passable eastwards only
inline constexpr int one_way_west = 9;    // west edges: westwards only
inline constexpr int one_way_north = 10;  // south edges: northwards only
inline constexpr int one_way_south = 11;  // south edges: southwards only
inline constexpr int passage = 16;        // open, but not a room joint
}  // namespace wall

// Values are never negative, so plain (unsigned) division splits them.
constexpr int value_code(int v) { return static_cast<int>(static_cast<unsigned>(v) % 100u); }
constexpr int value_param(int v) { return static_cast<int>(static_cast<unsigned>(v) / 100u); }
constexpr int with_code(int v, int code) { return v - value_code(v) + code; }
constexpr int with_param(int v, int param) { return param * 100 + value_code(v); }

// How the party sees an edge looked at in direction d (0 north .. 3 west).
enum class EdgeSight { door = 0, hidden = 1, open = 2, wall = 3 };
EdgeSight see_edge(int wall_code, int direction);

// One step in facing f (0..3).
inline constexpr std::array<int, 4> facing_dx{0, 1, 0, -1};
inline constexpr std::array<int, 4> facing_dy{1, 0, -1, 0};
constexpr int wrap20(int v) { return v < 0 ? v + floor_size : (v >= floor_size ? v - floor_size : v); }

// Cells numbered x * 20 + y, and the cell one step from each in each facing.
constexpr int cell_index(int x, int y) { return x * floor_size + y; }
struct CellStep {
  std::int16_t cell;
  std::int8_t x;
  std::int8_t y;
};
inline constexpr auto cell_ahead = [] {
  std::array<std::array<CellStep, 4>, floor_size * floor_size> t{};
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      for (int f = 0; f < 4; ++f) {
        const int nx = wrap20(x + facing_dx[static_cast<std::size_t>(f)]);
        const int ny = wrap20(y + facing_dy[static_cast<std::size_t>(f)]);
        t[static_cast<std::size_t>(cell_index(x, y))][static_cast<std::size_t>(f)] = {
            static_cast<std::int16_t>(cell_index(nx, ny)), static_cast<std::int8_t>(nx), static_cast<std::int8_t>(ny)};
      }
    }
  }
  return t;
}();

struct Floor {
  // values[(x * 20 + y) * 4 + layer]
  std::array<std::int32_t, floor_size * floor_size * floor_layers> values{};

  int floor_number = 0;
  // The start cell (stairs up) and the first corridor's end: the stairs down,
  // or on floor 30000 the final cell, which the game does not record.
  int start_x = 0, start_y = 0;
  int exit_x = 0, exit_y = 0;

  static constexpr int index(int x, int y, int l) { return (x * floor_size + y) * floor_layers + l; }
  std::int32_t& at(int x, int y, int l) { return values[index(x, y, l)]; }
  std::int32_t at(int x, int y, int l) const { return values[index(x, y, l)]; }

  int content_code(int x, int y) const { return value_code(at(x, y, layer::content)); }
  int room_mark(int x, int y) const { return value_code(at(x, y, layer::room)); }

  // The edge of cell (x, y) on its side in direction d: north is layer 2 of
  // (x, y + 1), east layer 1 of (x + 1, y), south and west its own layers.
  // (Computed without a branch on d: the carver's facing is random.)
  std::int32_t& edge(int x, int y, int d) {
    const int ex = x + (d == 1), ey = y + (d == 0);
    return at(ex == floor_size ? 0 : ex, ey == floor_size ? 0 : ey, d % 2 == 0 ? layer::south : layer::west);
  }
  std::int32_t edge(int x, int y, int d) const { return const_cast<Floor&>(*this).edge(x, y, d); }

  // The final cell of floor 30000 is not a stairs cell and is not recorded.
  bool exit_is_stairs() const { return floor_number != deepest_floor_number; }

  bool operator==(const Floor&) const = default;
};

}  // namespace kal
