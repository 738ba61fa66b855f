/*
 * Sets up the first stages of a floor build and two floor-change steps. reset_floor clears the
 * grid and carve marks, and lay_start_cell then draws the start cell from the floor stream and
 * puts the carver on it. reset_floor must come first, or it would overwrite the stairs and edge
 * values the start cell gets. end_nullification_zone and place_mystery_shop work on game state
 * rather than on the fixed floor.
 */
#include "floor/floor_reset.hpp"

#include "state/rng.hpp"

namespace kal {

void reset_floor(FloorBuild& b) {
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      b.floor.at(x, y, layer::content) = content::empty;
      b.floor.at(x, y, layer::west) = wall::plain;
      b.floor.at(x, y, layer::south) = wall::plain;
      b.floor.at(x, y, layer::room) = 0;
    }
  }
  b.marks.fill(mark::uncarved);
}

void lay_start_cell(FloorBuild& b) {
  // Both draws are taken even on floor 1, where they are then discarded, so the stream stands at
  // the same place afterwards on every floor.
  int x0 = int_of_product(b.stream.draw(), 20);
  int y0 = int_of_product(b.stream.draw(), 20);
  if (b.number == 1) {
    x0 = 0;
    y0 = 0;
  }
  b.floor.start_x = x0;
  b.floor.start_y = y0;
  b.floor.at(x0, y0, layer::content) = content::stairs_up;
  b.mark_at(x0, y0) = mark::corridor;
  // The edges carry the cell's own coordinate in the hundreds: at (3, 7) the west edge becomes 300
  // + wall::plain and the south edge 700 + wall::plain.
  b.floor.at(x0, y0, layer::west) = x0 * 100 + wall::plain;
  b.floor.at(x0, y0, layer::south) = y0 * 100 + wall::plain;
  b.x = x0;
  b.y = y0;
}

void end_nullification_zone(GameTables& tables) {
  // Two tests in this order: the second sees the result of the first.
  if (tables.zone_state[zone::nullification] == 1.0f) {
    tables.zone_state[zone::nullification] = 0.0f;
    tables.game_state[gs::nullification_steps] = 0.0f;
  }
  if (tables.zone_state[zone::nullification] == 2.0f) tables.zone_state[zone::nullification] = 1.0f;
}

MysteryShop place_mystery_shop(const RandomTable& table, int floor, float floor_seed, Rng& rng, int party_x,
                               int party_y) {
  // For example, floor 300 with r = 4217 gives MOD(4517, 10) = 7, which is clamped to 6; below
  // floor 256 the kind is 0, yet a cell is still drawn.
  const double r = table[floor_seed];
  MysteryShop shop;
  shop.kind = MOD(floor + r, 10);
  if (shop.kind > 6) shop.kind = 6;  // remainders 7, 8 and 9 all give kind 6
  if (floor < 256) shop.kind = 0;
  do {
    // Each try takes two rng draws, and the table value shifts the column and row before the wrap
    // to 0..19.
    shop.x = MOD(INT(r / 100.0 + static_cast<double>(rng.rnd()) * 20.0), 20);
    shop.y = MOD(INT(r / 10.0 + static_cast<double>(rng.rnd()) * 20.0), 20);
  } while (shop.x == party_x || shop.y == party_y);
  return shop;
}

}  // namespace kal
