#include "labyrinth/view_slots.hpp"

#include "floor/floor_encoding.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/game_error.hpp"

namespace kal {

namespace {

// Offsets reach at most 4 cells behind (x - d - 1 with d up to 3) and the
// packed x, y are at most 99, so (v + 20) % 20 lands in 0..19.
int wrap(int v) { return (v + floor_size) % floor_size; }

int code_at(const GameTables& t, int x, int y, int l) { return MOD(t.floor_map(wrap(x), wrap(y), l), 100); }

}  // namespace

void CALC(GameTables& t) {
  const int s = to_int32(t.game_state[gs::view_slot]);
  if (s < 0 || s >= view_slot_count) raise_error(err::subscript, "view slot out of range");
  const double p = t.game_state[gs::bonus_labyrinth_floor] != 0 ? t.game_state[gs::bonus_labyrinth_position]
                                                                 : t.party_table[pt::party_position];
  const Position pos = unpack_position(p);
  const int f = pos.facing;
  if (f < 0 || f > 3) raise_error(err::subscript, "facing out of range");

  // Forward step, and the left step (forward turned a quarter to the left).
  const int fx = facing_dx[static_cast<std::size_t>(f)], fy = facing_dy[static_cast<std::size_t>(f)];
  const int lx = -fy, ly = fx;
  const int d = s / 5, c = s % 5;

  int ax = pos.x + d * fx, ay = pos.y + d * fy;  // the near cell
  int bx = 0, by = 0;                            // the far cell
  int dir = f;                                   // direction from near to far
  switch (c) {
    case 0:
      bx = ax + fx, by = ay + fy;
      break;
    case 1:
      ax += lx, ay += ly;
      bx = ax + fx, by = ay + fy;
      break;
    case 2:
      ax -= lx, ay -= ly;
      bx = ax + fx, by = ay + fy;
      break;
    case 3:
      bx = ax + lx, by = ay + ly;
      dir = (f + 3) % 4;
      break;
    default:
      bx = ax - lx, by = ay - ly;
      dir = (f + 1) % 4;
      break;
  }

  // Each edge is stored once: north and east edges in the far cell, south
  // and west edges in the near cell.
  int w = 0;
  switch (dir) {
    case 0: w = code_at(t, bx, by, layer::south); break;
    case 1: w = code_at(t, bx, by, layer::west); break;
    case 2: w = code_at(t, ax, ay, layer::south); break;
    default: w = code_at(t, ax, ay, layer::west); break;
  }
  t.view_cells[s] = static_cast<float>(see_edge(w, dir));
  t.view_cells[view_beyond(s)] = static_cast<float>(code_at(t, bx, by, layer::content));
}

int classify_view_slot(GameTables& t, int s) {
  t.game_state[gs::view_slot] = static_cast<float>(s);
  CALC(t);
  return to_int32(t.view_cells[s]);
}

}  // namespace kal
