#include "floor/floor_corridors.hpp"

#include <array>

#include "floor/floor_carver.hpp"
#include "floor/floor_patterns.hpp"

namespace kal {

namespace {

// The room cell next to each ring entry (0 the carver's cell) and the turn
// of the new facing out through it (0 ahead, 1 right, 2 back, 3 left).
struct Outlet {
  int room_entry;
  int turn;
};
constexpr std::array<Outlet, 15> outlets{{
    {0, 0},                                        // unused
    {0, 1}, {3, 1}, {0, 0}, {3, 3}, {0, 3},        // 1, 2, (3 is never an outlet), 4, 5
    {1, 2}, {1, 1}, {2, 1}, {2, 0}, {3, 0},        // 6..10
    {4, 0}, {4, 3}, {5, 3}, {5, 2},                // 11..14
}};

// The outlet candidate of pattern p for the number d.
int outlet_candidate(int p, float d) {
  switch (p) {
    case 1: return int_of_product(d, 9) + 6;
    case 2: return int_of_product(d, 7) + 4;
    default: {
      const int j = int_of_product(d, 7) + 8;
      return j < 10 ? j - 7 : j;
    }
  }
}

// The room cell the carver falls back to when no outlet was found.
int fallback_room_cell(int p, float d) {
  switch (p) {
    case 1: return int_of_product(d, 5) + 1;
    case 2: return int_of_product(d, 3) + 1;
    default: return int_of_product(d, 3) + 3;
  }
}

// Leaves the room of pattern p through an uncarved cell of its ring, with a
// door between it and the room (up to 100 numbers, one a try). Returns false
// when no try found one: the carver then stands on a room cell picked by one
// more number, and the corridor has come to its end.
bool leave_room(FloorBuild& b, int p) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int k = outlet_candidate(p, b.stream.draw());
    const int ox = b.near_x[k], oy = b.near_y[k];
    if (b.mark_at(ox, oy) != mark::uncarved) continue;
    const Outlet& o = outlets[static_cast<std::size_t>(k)];
    const int rx = o.room_entry == 0 ? b.x : b.near_x[o.room_entry];
    const int ry = o.room_entry == 0 ? b.y : b.near_y[o.room_entry];
    b.facing = (b.facing + o.turn) % 4;
    // The edge a step from the room cell into the outlet would cross.
    std::int32_t& edge = b.floor.edge(rx, ry, b.facing);
    edge = with_code(edge, wall::door);
    b.x = ox;
    b.y = oy;
    b.mark_at(ox, oy) = mark::corridor;
    ++b.stats.outlets;
    return true;
  }
  const int e = fallback_room_cell(p, b.stream.draw());
  b.x = b.near_x[e];
  b.y = b.near_y[e];
  ++b.stats.fallback_ends;
  return false;
}

// After a door step: maybe widen the spot into a room. Returns false when
// the corridor ended inside the room.
bool widen_into_room(FloorBuild& b) {
  fill_neighbourhood(b);
  const auto& m = b.near_mark;
  if (m[3] > 0) return true;
  // Each pattern's number is drawn when its turn comes, whether the marks
  // allow the pattern or not.
  if (b.stream.draw() * 10.0 > 6.0 && m[1] == 0 && m[2] == 0 && m[4] == 0 && m[5] == 0) {
    carve_pattern(b, 1);
    ++b.stats.patterns[1];
    return leave_room(b, 1);
  }
  if (b.stream.draw() * 10.0 > 6.0 && m[1] == 0 && m[2] == 0) {
    carve_pattern(b, 2);
    ++b.stats.patterns[2];
    return leave_room(b, 2);
  }
  if (b.stream.draw() * 10.0 > 6.0 && m[4] == 0 && m[5] == 0) {
    carve_pattern(b, 3);
    ++b.stats.patterns[3];
    return leave_room(b, 3);
  }
  return true;
}

// The walk's conditions as bounds on the table value (see least_value_where).
constexpr float turn_from = least_value_where([](float d) { return static_cast<double>(d) * 10.0 > 6.0; });
constexpr float left_from = least_value_where([](float d) { return static_cast<double>(d) * 10.0 > 5.0; });
constexpr float open_from = least_value_where([](float d) { return static_cast<double>(d) * 100.0 > 0.0; });
// For the whole table values: turn from 6000, left from 5001, open from 1.
static_assert(turn_from > 5999.0f && turn_from <= 6000.0f);
static_assert(left_from > 5000.0f && left_from <= 5001.0f);
static_assert(open_from > 0.0f && open_from <= 1.0f);

// One corridor, until the carver is shut in on three sides (or a room's
// outlet search fails).
void walk_corridor(FloorBuild& b) {
  // The choices are taken without branches on the random numbers: a branch
  // per step that the processor cannot foresee costs more than the rest of
  // the step. A step reads up to three numbers at the next three places of
  // the stream: they are fetched before the marks decide which of them are
  // drawn. The carver and the stream are kept in locals (written back
  // around the rare door step) so that the floor's stores do not make the
  // compiler reload them.
  FloorStream stream = b.stream;
  int cell = cell_index(b.x, b.y);
  int facing = b.facing;
  for (;;) {
    const auto& steps = cell_ahead[static_cast<std::size_t>(cell)];
    auto carved = [&](int f) { return b.marks[static_cast<std::size_t>(steps[static_cast<std::size_t>(f)].cell)] != mark::uncarved; };
    const bool ahead = carved(facing), right = carved((facing + 1) & 3), left_side = carved((facing + 3) & 3);
    const float v0 = stream.peek_value(0), v1 = stream.peek_value(1), v2 = stream.peek_value(2);
    if (ahead & right & left_side) break;
    // The turn number, drawn only when the cell ahead is uncarved (v0): turn
    // when d * 10 > 6 and a side is free (a carved cell ahead always turns).
    const bool turn = ahead | ((v0 >= turn_from) & !(right & left_side));
    // The side number, drawn only when the right is free (v0 or v1): left
    // when d * 10 > 5 and the left is free, else right; with the right
    // carved, left.
    const bool side_high = ahead ? v0 >= left_from : v1 >= left_from;
    const bool left = right | (side_high & !left_side);
    facing = (facing + static_cast<int>(turn) * (1 + 2 * static_cast<int>(left))) & 3;
    // The step number: an open step, or a door step when d * 100 is 0.
    const int drawn = static_cast<int>(!ahead) + static_cast<int>(turn & !right);
    const unsigned open_bits = static_cast<unsigned>(v0 >= open_from) | static_cast<unsigned>(v1 >= open_from) << 1 |
                               static_cast<unsigned>(v2 >= open_from) << 2;
    stream.skip(drawn + 1);
    if (((open_bits >> drawn) & 1u) != 0) {
      cell = carve_step_from(b, cell, facing, wall::open, mark::corridor).cell;
      continue;
    }
    b.stream = stream;
    b.x = cell / floor_size;
    b.y = cell % floor_size;
    b.facing = facing;
    carve_step(b, wall::door, mark::door_cell);
    ++b.stats.door_steps;
    const bool goes_on = widen_into_room(b);
    stream = b.stream;
    cell = cell_index(b.x, b.y);
    facing = b.facing;
    if (!goes_on) break;
  }
  b.stream = stream;
  b.x = cell / floor_size;
  b.y = cell % floor_size;
  b.facing = facing;
}

// The first corridor's last cell becomes the exit.
void lay_exit(FloorBuild& b) {
  b.floor.exit_x = b.x;
  b.floor.exit_y = b.y;
  if (b.number == deepest_floor_number) {
    b.floor.at(b.x, b.y, layer::content) = content::final_cell;
    return;
  }
  b.floor.at(b.x, b.y, layer::content) = content::stairs_down;
  std::int32_t& west = b.floor.at(b.x, b.y, layer::west);
  west = with_param(west, b.x);
  std::int32_t& south = b.floor.at(b.x, b.y, layer::south);
  south = with_param(south, b.y);
}

}  // namespace

void carve_corridors(FloorBuild& b) {
  carve_step(b, wall::open, mark::corridor);
  walk_corridor(b);
  lay_exit(b);
  for (int restart_count = 1; restart_count <= 100; ++restart_count) {
    const FloorStream::Cell c = b.stream.draw_cell();
    const int x = c.x, y = c.y;
    if (b.mark_at(x, y) != mark::uncarved) continue;  // a lost pick counts as well
    const float d = b.stream.draw();
    b.mark_at(x, y) = mark::corridor;
    b.facing = int_of_product(d, 4);
    b.x = x;
    b.y = y;
    ++b.stats.restarts_used;
    walk_corridor(b);
    // The closing door joins the corridor to the cell ahead.
    carve_step(b, wall::door, mark::joined);
  }
}

}  // namespace kal
