#include "floor/floor_features.hpp"

#include <array>
#include <bit>

namespace kal {

namespace {

constexpr int cells = floor_size * floor_size;

// The cell events pass when d * n <= K + c (K = F / 1000, 0..30). That
// holds exactly for the table values below a bound (see
// least_value_where), kept per K so that no division waits on the draw.
constexpr float passes_below(int n, int threshold) {
  return least_value_where([n, threshold](float d) { return !(static_cast<double>(d) * n <= threshold); });
}
struct EventBounds {
  float spinner, fixed_fight, darkness, nullification, teleporter, pit;
};
constexpr int deepest_k = deepest_floor_number / 1000;
constexpr auto event_bounds = [] {
  std::array<EventBounds, deepest_k + 1> t{};
  for (int k = 0; k <= deepest_k; ++k) {
    t[static_cast<std::size_t>(k)] = {passes_below(60, k + 30), passes_below(40, k + 10), passes_below(100, k + 70),
                                      passes_below(35, k + 5),  passes_below(60, k + 20), passes_below(50, k + 10)};
  }
  return t;
}();
// 2000 gives 0.2000000030 in single precision: no pit at K = 0.
static_assert(event_bounds[0].pit > 1999.0f && event_bounds[0].pit <= 2000.0f);

// The layer of the counter r: south edges when r is odd, west edges when even.
int layer_of(int r) { return r % 2 == 1 ? layer::south : layer::west; }

// The choices below are written as selections rather than branches where
// they follow the random numbers: the processor cannot foresee them.

// When the value has code `from`, it gets code `to`.
void recode_at(std::int32_t& v, int from, int to) { v += (to - from) * static_cast<int>(value_code(v) == from); }

// When the edge in `l` of the drawn cell has code `from`, it gets code `to`.
void recode_edge(FloorBuild& b, int l, int from, int to) {
  const FloorStream::Cell c = b.stream.draw_cell();
  recode_at(b.floor.at(c.x, c.y, l), from, to);
}

// When `placed`, draws a cell; when its content code is 0 it gets `code`,
// keeping the parameter.
void place_on_empty(FloorBuild& b, bool placed, int code) {
  const FloorStream::Cell c = b.stream.draw_cell_if(placed);
  std::int32_t& v = b.floor.at(c.x, c.y, layer::content);
  v += code * static_cast<int>(placed & (value_code(v) == content::empty));
}

// Walls into doors, passages and one-way walls.
void open_walls(FloorBuild& b) {
  for (int r = 1; r <= 20; ++r) {
    const int l = layer_of(r);
    recode_edge(b, l, wall::plain, wall::door);
    recode_edge(b, l, wall::plain, wall::passage);
    if (b.number < 100) continue;
    // Both cells are drawn on every round; each serves only two rounds of four.
    const FloorStream::Cell s = b.stream.draw_cell();
    if (r % 2 == 1) {
      recode_at(b.floor.at(s.x, s.y, layer::south), wall::plain, r % 4 == 1 ? wall::one_way_north : wall::one_way_south);
    }
    const FloorStream::Cell w = b.stream.draw_cell();
    if (r % 2 == 0) {
      recode_at(b.floor.at(w.x, w.y, layer::west), wall::plain, r % 4 == 0 ? wall::one_way_east : wall::one_way_west);
    }
  }
}

// More doors.
void add_doors(FloorBuild& b) {
  for (int r = 1; r <= 30; ++r) {
    const int l = layer_of(r);
    const int other = l == layer::south ? layer::west : layer::south;
    recode_edge(b, l, wall::open, wall::door);
    recode_edge(b, other, wall::open, wall::door);
    recode_edge(b, l, wall::plain, wall::door);
    recode_edge(b, l, wall::plain, wall::passage);
  }
}

// The cell events of every floor: spinners, fixed fights, darkness, spell
// nullification, teleporters and pits.
void place_cell_events(FloorBuild& b, int k) {
  const EventBounds& below = event_bounds[static_cast<std::size_t>(k)];
  for (int i = 0; i < 10; ++i) {
    place_on_empty(b, b.stream.value() < below.spinner, content::spinner);
    place_on_empty(b, b.stream.value() < below.fixed_fight, content::fixed_fight);
  }
  for (int i = 0; i < 5; ++i) {
    if (b.number >= 10 && b.stream.value() < below.darkness) {
      const FloorStream::Cell c = b.stream.draw_cell();
      if (c.x != 0 && c.x != 19 && c.y != 0 && c.y != 19) {
        for (int x = c.x - 1; x <= c.x + 1; ++x) {
          for (int y = c.y - 1; y <= c.y + 1; ++y) {
            std::int32_t& v = b.floor.at(x, y, layer::content);
            if (value_code(v) == content::empty) v = with_code(v, content::darkness);
          }
        }
      }
    }
    if (b.number >= 500) place_on_empty(b, b.stream.value() < below.nullification, content::nullification);
    if (b.number >= 100 && b.stream.value() < below.teleporter) {
      const FloorStream::Cell c = b.stream.draw_cell();
      std::int32_t& v = b.floor.at(c.x, c.y, layer::content);
      if (value_code(v) == content::empty) {
        v = content::teleporter;
        const int tx = int_of_product(b.stream.draw(), 20);
        std::int32_t& west = b.floor.at(c.x, c.y, layer::west);
        west = with_param(west, tx);
        const int ty = int_of_product(b.stream.draw(), 20);
        std::int32_t& south = b.floor.at(c.x, c.y, layer::south);
        south = with_param(south, ty);
        b.teleport_targets[static_cast<std::size_t>(tx * floor_size + ty)] = true;
      }
    }
  }
  for (int i = 0; i < 10; ++i) {
    place_on_empty(b, b.stream.value() < below.pit, content::pit);
  }
}

// The sides of every cell (index x * 20 + y), a bit per side in the order
// west, east, south, north: `joints` marks the edges of code 0, which join
// two cells into one room or area (a passage, 16, does not), `walls` the
// edges of code 1, which shut a cell in for rock. No edge changes between
// the room marks and the exit doors.
using SideBits = std::array<std::uint16_t, cells>;
struct Sides {
  SideBits joints{};
  SideBits walls{};
};

constexpr std::array<std::array<int, 4>, cells> make_neighbours() {
  std::array<std::array<int, 4>, cells> n{};
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      n[static_cast<std::size_t>(x * floor_size + y)] = {wrap20(x - 1) * floor_size + y, wrap20(x + 1) * floor_size + y,
                                                         x * floor_size + wrap20(y - 1), x * floor_size + wrap20(y + 1)};
    }
  }
  return n;
}
constexpr auto neighbours = make_neighbours();

Sides find_sides(const Floor& f) {
  // First the codes of each cell's own two edges, then each cell's four
  // sides gathered from its own edges and those of its east and north
  // neighbours (no cell is written twice).
  std::array<std::uint8_t, cells> west_open{}, south_open{}, west_plain{}, south_plain{};
  for (int c = 0; c < cells; ++c) {
    const int west = value_code(f.values[static_cast<std::size_t>(c * floor_layers + layer::west)]);
    const int south = value_code(f.values[static_cast<std::size_t>(c * floor_layers + layer::south)]);
    west_open[static_cast<std::size_t>(c)] = west == wall::open;
    south_open[static_cast<std::size_t>(c)] = south == wall::open;
    west_plain[static_cast<std::size_t>(c)] = west == wall::plain;
    south_plain[static_cast<std::size_t>(c)] = south == wall::plain;
  }
  Sides s;
  for (int c = 0; c < cells; ++c) {
    const auto& n = neighbours[static_cast<std::size_t>(c)];
    const auto east = static_cast<std::size_t>(n[1]), north = static_cast<std::size_t>(n[3]);
    const auto i = static_cast<std::size_t>(c);
    s.joints[i] = static_cast<std::uint16_t>(west_open[i] | west_open[east] << 1 | south_open[i] << 2 | south_open[north] << 3);
    s.walls[i] = static_cast<std::uint16_t>(west_plain[i] | west_plain[east] << 1 | south_plain[i] << 2 | south_plain[north] << 3);
  }
  return s;
}

void set_room_mark(Floor& f, int c) {
  std::int32_t& v = f.at(c / floor_size, c % floor_size, layer::room);
  v = with_code(v, 1);
}

// Room erosion: a room cell (mark 4 or 5) joined through an edge of code 0 to a
// cell with a mark below 4 becomes a corridor cell (1), and so on until no
// room cell changes: in the end every room cell joined through edges of
// code 0, directly or through other room cells, to a cell that is no room
// cell is a corridor cell. Room cells are few, so the passes run over them
// alone.
void erode_open_rooms(FloorBuild& b, const SideBits& joints) {
  std::array<int, cells> rooms{};
  int count = 0;
  for (int c = 0; c < cells; ++c) {
    rooms[static_cast<std::size_t>(count)] = c;
    count += b.marks[static_cast<std::size_t>(c)] >= mark::room;
  }
  for (bool changed = count > 0; changed;) {
    changed = false;
    for (int i = 0; i < count; ++i) {
      const int c = rooms[static_cast<std::size_t>(i)];
      CarveMark& m = b.marks[static_cast<std::size_t>(c)];
      if (m < mark::room) continue;
      const int bits = joints[static_cast<std::size_t>(c)];
      const auto& n = neighbours[static_cast<std::size_t>(c)];
      for (int side = 0; side < 4; ++side) {
        if (((bits >> side) & 1) != 0 && b.marks[static_cast<std::size_t>(n[static_cast<std::size_t>(side)])] < mark::room) {
          m = mark::corridor;
          changed = true;
          break;
        }
      }
    }
  }
}

// The rooms still shut get room marks; the marks are cleared.
void mark_shut_rooms(FloorBuild& b) {
  for (int c = 0; c < cells; ++c) {
    CarveMark& m = b.marks[static_cast<std::size_t>(c)];
    if (m == mark::room || m == mark::door_cell) {
      set_room_mark(b.floor, c);
      ++b.stats.shut_room_cells;
    }
    m = 0;
  }
}

// When `set`, the room mark (code 1, parameter kept).
void set_room_mark_if(std::int32_t& v, bool set) { v += (1 - value_code(v)) * static_cast<int>(set); }

// Every area of at most 7 cells joined by edges of code 0 gets room
// marks. The areas are whole components, so a flood fill from each cell not
// yet reached finds them as the repeated passes do; the count is of added
// neighbours, so "below 7" means at most 7 cells.
//
// A cell without joints is an area of its own (half of all areas): it is
// marked at once. The floods start from the other cells, picked from a bit
// set in order, so no branch is taken per cell on whether it was reached.
void mark_small_areas(FloorBuild& b, const SideBits& joints) {
  constexpr int words = (cells + 63) / 64;
  std::array<std::uint64_t, words> joined{};
  for (int c = 0; c < cells; ++c) {
    const bool alone = joints[static_cast<std::size_t>(c)] == 0;
    set_room_mark_if(b.floor.values[static_cast<std::size_t>(c * floor_layers + layer::room)], alone);
    joined[static_cast<std::size_t>(c / 64)] |= static_cast<std::uint64_t>(!alone) << (c % 64);
  }
  std::array<int, cells + 1> area{};
  std::int32_t sink = 0;  // the target of the mark writes past an area's end
  for (int w = 0; w < words; ++w) {
    for (std::uint64_t rest = joined[static_cast<std::size_t>(w)]; rest != 0; rest &= rest - 1) {
      const int c0 = w * 64 + std::countr_zero(rest);
      if (b.marks[static_cast<std::size_t>(c0)] != 0) continue;
      int count = 0;
      area[0] = c0;
      b.marks[static_cast<std::size_t>(c0)] = 1;
      // The flood takes its steps without branching on the (random) joints
      // and marks: the neighbour is always written past the end of the
      // area, which grows only when the step is taken.
      for (int head = 0; head <= count; ++head) {
        const int c = area[static_cast<std::size_t>(head)];
        const int bits = joints[static_cast<std::size_t>(c)];
        const auto& n = neighbours[static_cast<std::size_t>(c)];
        for (int side = 0; side < 4; ++side) {
          const int nc = n[static_cast<std::size_t>(side)];
          CarveMark& m = b.marks[static_cast<std::size_t>(nc)];
          const int take = (bits >> side) & static_cast<int>(m == 0);
          m = static_cast<CarveMark>(m | take);
          area[static_cast<std::size_t>(count + 1)] = nc;
          count += take;
        }
      }
      // Always seven writes, the ones past the end to the sink.
      const bool small = count < 7;
      for (int i = 0; i < 7; ++i) {
        std::int32_t* v = i <= count ? &b.floor.values[static_cast<std::size_t>(area[static_cast<std::size_t>(i)] * floor_layers + layer::room)] : &sink;
        set_room_mark_if(*v, small);
      }
    }
  }
}

// Rock in walled-in cells, decided by the table directly (the stream does
// not move).
void place_rock(FloorBuild& b, const SideBits& walls) {
  const int base = b.number / 10;
  const double limit = b.number / 5 + 3000;
  for (int x = 0; x <= 18; ++x) {
    for (int y = 0; y <= 18; ++y) {
      // Four edges of code 1: west, east (layer 1 of x + 1), south, north
      // (layer 2 of y + 1).
      const std::size_t c = static_cast<std::size_t>(x * floor_size + y);
      std::int32_t& v = b.floor.at(x, y, layer::content);
      const int rock = static_cast<int>(walls[c] == 15) & static_cast<int>(value_code(v) == content::empty) &
                       static_cast<int>(!b.teleport_targets[c]) &
                       static_cast<int>(b.table[base + 20 * x + y] <= limit);
      v += content::rock * rock;  // the code was 0
    }
  }
}

// Doors on the open edges of the exit. False when there is no stairs
// down (floor 30000).
bool close_exit(FloorBuild& b) {
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      if (b.floor.content_code(x, y) != content::stairs_down) continue;
      for (int d : {3, 2, 1, 0}) {  // west, south, east, north
        std::int32_t& e = b.floor.edge(x, y, d);
        const int code = value_code(e);
        if (code == wall::open || code == wall::passage) e = with_code(e, wall::door);
      }
      return true;
    }
  }
  return false;
}

// One try each of the deep-floor events.
void place_deep_events(FloorBuild& b) {
  // d * 100 <= F / q, compared exactly as d * 100 * q <= F.
  const double f = b.number;
  auto try_event = [&](int q, int code, bool allowed) {
    const float d = b.stream.draw();
    if (!allowed || !(static_cast<double>(d) * 100.0 * q <= f)) return;
    const FloorStream::Cell c = b.stream.draw_cell();
    std::int32_t& v = b.floor.at(c.x, c.y, layer::content);
    const int code_now = value_code(v);
    if (code_now == content::empty || code_now == content::nullification) v = with_code(v, code);
  };
  try_event(100, content::poison_fog, true);
  try_event(200, content::light, true);
  try_event(250, content::smell, b.number >= 10000);
  try_event(300, content::power, true);
}

// The fountain (from floor 10000) and the dizziness cell (from floor 5000).
// A dizziness cell carries the fountain number drawn in the same build,
// else 0; nothing reads it.
void place_fountain_and_dizziness(FloorBuild& b) {
  int fountain_number = 0;
  if (b.number >= 10000 && int_of_product(b.stream.draw(), 500) <= 1) {
    const FloorStream::Cell c = b.stream.draw_cell();
    std::int32_t& v = b.floor.at(c.x, c.y, layer::content);
    if (value_code(v) == content::empty) {
      fountain_number = int_of_product(b.stream.draw(), 4) + 1;
      const float d = b.stream.draw();
      if (!(fountain_number == 3 && int_of_product(d, 10) > 1)) v = fountain_number * 100 + content::fountain;
    }
  }
  if (b.number >= 5000 && int_of_product(b.stream.draw(), 5) <= 1) {
    const FloorStream::Cell c = b.stream.draw_cell();
    std::int32_t& v = b.floor.at(c.x, c.y, layer::content);
    if (value_code(v) == content::empty) v = fountain_number * 100 + content::dizziness;
  }
}

}  // namespace

void place_floor_features(FloorBuild& b) {
  const int k = b.number / 1000;
  open_walls(b);
  add_doors(b);
  place_cell_events(b, k);
  // On floor 1 the edge north of the start cell (0, 0) is open, whatever
  // was made of it above.
  if (b.number == 1) b.floor.at(0, 1, layer::south) = 0;
  const Sides sides = find_sides(b.floor);
  // Room cells come only from door steps, which are rare: most floors have
  // none, and then there is nothing to erode or mark, only marks to clear.
  bool rooms = false;
  for (const CarveMark m : b.marks) rooms |= m >= mark::room;
  if (rooms) {
    erode_open_rooms(b, sides.joints);
    mark_shut_rooms(b);
  } else {
    b.marks.fill(0);
  }
  mark_small_areas(b, sides.joints);
  if (b.number < 1500) return;
  place_rock(b, sides.walls);
  if (b.number < 2036) return;
  if (!close_exit(b)) return;
  if (b.number < 3000) return;
  place_deep_events(b);
  place_fountain_and_dizziness(b);
}

}  // namespace kal
