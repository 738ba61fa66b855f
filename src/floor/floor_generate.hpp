#pragma once
// The generation of one floor: a function of the labyrinth's fixed random
// table and the floor number alone. It sets up the floor's random stream,
// draws the carver's first facing, resets the grid, lays the start cell,
// carves the corridors and places the features. It touches no game state:
// the floor build (FLREAD) wraps it with the explored-cell work, the mystery
// shop, the spell-nullification step and the party's placement, and the map
// viewer, the benchmark and the inspection tool call it for any floor.
#include "floor/floor_build.hpp"

namespace kal {

// Generates floor `floor` (1..30000) from `table` (a temporary floor passes
// its fresh table). Raises error 9 for a floor outside 1..30000. `stats`,
// when given, receives the counts of the rare carving events.
void generate_floor(const RandomTable& table, int floor, Floor& out, FloorBuildStats* stats = nullptr);
Floor generate_floor(const RandomTable& table, int floor);

// Copies a generated floor into floor_map and its room marks (layer 3) into
// floor_room_map.
void store_floor(const Floor& floor, GameTables& tables);

}  // namespace kal
