#pragma once
// The first stages of a floor build: the grid reset and the start cell (both
// part of the fixed floor), and the two stages that depend on the game's
// state: the end of a spell-nullification zone and the mystery shop, whose
// kind follows from the floor and the floor seed and whose cell is drawn from
// the clock-seeded generator on every build.
#include "floor/floor_build.hpp"

namespace kal {

class Rng;

// Every cell empty with a plain wall on its west and south edges and no room
// mark; no carve marks.
void reset_floor(FloorBuild& b);

// Draws the start cell (two numbers, also on floor 1, where it is (0, 0)),
// lays the stairs up with its own x and y as the parameters of its edges,
// marks it and puts the carver on it.
void lay_start_cell(FloorBuild& b);

// The spell-nullification step of a floor change: an active zone (1) ends
// and its steps are reset; a zone loaded from the save (2) stays active (1)
// until the next floor change.
void end_nullification_zone(GameTables& tables);

struct MysteryShop {
  int kind = 0;  // 0 no shop, 1..6
  int x = 0;
  int y = 0;
};

// The mystery shop of floor `floor` (1..30000): its kind from the floor and
// the table value at the floor seed (zone_state cell 1), its cell drawn from
// `rng` (2 draws a try) until both its column and its row differ from the
// party's cell (party_x, party_y).
MysteryShop place_mystery_shop(const RandomTable& table, int floor, float floor_seed, Rng& rng, int party_x,
                               int party_y);

}  // namespace kal
