/*
 * Builds one floor from the random table and floor number by running, in this order, the range
 * check, the stream setup, the first-facing draw, the grid reset, the start cell, the corridor
 * carving and the feature placement, all on `out`; store_floor copies a result into the game's
 * single-precision maps.
 */
#include "floor/floor_generate.hpp"

#include "floor/floor_carver.hpp"
#include "floor/floor_corridors.hpp"
#include "floor/floor_features.hpp"
#include "floor/floor_reset.hpp"

namespace kal {

void generate_floor(const RandomTable& table, int floor, Floor& out, FloorBuildStats* stats) {
  if (floor < 1 || floor > deepest_floor_number) raise_error(err::subscript, "floor number out of range");
  FloorBuild b(out, table, floor);
  // The carver's first facing: always drawn, north on floor 1.
  const float d = b.stream.draw();
  const int first_facing = floor == 1 ? 0 : int_of_product(d, 4);
  reset_floor(b);
  lay_start_cell(b);
  b.facing = first_facing;
  carve_corridors(b);
  place_floor_features(b);
  // The counts are copied only after feature placement has added its own.
  if (stats != nullptr) *stats = b.stats;
}

Floor generate_floor(const RandomTable& table, int floor) {
  Floor f;
  generate_floor(table, floor, f);
  return f;
}

void store_floor(const Floor& floor, GameTables& tables) {
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      for (int l = 0; l < floor_layers; ++l) tables.floor_map(x, y, l) = static_cast<float>(floor.at(x, y, l));
      // The room marks go both to floor_map layer 3 and to floor_room_map.
      tables.floor_room_map(x, y) = static_cast<float>(floor.at(x, y, layer::room));
    }
  }
}

}  // namespace kal
