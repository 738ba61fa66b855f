#include "labyrinth/floor_corridors.hpp"

#include <array>

#include "labyrinth/floor_carver.hpp"
#include "labyrinth/floor_patterns.hpp"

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

// One corridor, until the carver is shut in on three sides (or a room's
// outlet search fails).
void walk_corridor(FloorBuild& b) {
  // The choices are taken without branches on the random numbers: a branch
  // per step that the processor cannot foresee costs more than the rest of
  // the step. Products are exact (single-precision d times a whole number).
  for (;;) {
    look_ahead(b);
    const bool ahead = b.ahead_carved, right = b.right_carved, left_side = b.left_carved;
    if (ahead & right & left_side) return;
    // The turn number, drawn only when the cell ahead is uncarved: turn when
    // d * 10 > 6 and a side is free (a carved cell ahead always turns). The
    // side number, drawn only when the right is free: left when d * 10 > 5
    // and the left is free, else right; with the right carved, left.
    const float d_turn = b.stream.draw_if(!ahead);
    const bool turn = ahead | ((static_cast<double>(d_turn) * 10.0 > 6.0) & !(right & left_side));
    const float d_side = b.stream.draw_if(turn & !right);
    const bool left = right | ((static_cast<double>(d_side) * 10.0 > 5.0) & !left_side);
    b.facing = (b.facing + static_cast<int>(turn) * (1 + 2 * static_cast<int>(left))) % 4;
    // An open step, or a door step when the number is exactly 0.
    if (static_cast<double>(b.stream.draw()) * 100.0 > 0.0) {
      carve_step(b, wall::open, mark::corridor);
      continue;
    }
    carve_step(b, wall::door, mark::door_cell);
    ++b.stats.door_steps;
    if (!widen_into_room(b)) return;
  }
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
    const int x = int_of_product(b.stream.draw(), 20);
    const int y = int_of_product(b.stream.draw(), 20);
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
