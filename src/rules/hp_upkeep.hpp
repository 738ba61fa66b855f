#pragma once
// HP upkeep: the regeneration and drain of carried items and poison, once per
// step in the labyrinth and per combat round (CCHEC), and the HP trend alone
// for the town's party lists (CCHEC5).
#include <array>

#include "state/game_tables.hpp"

namespace kal {

class Rng;

// The signed regeneration of a member's carried items: pos the sum of the
// positive ones, neg the sum of the negative ones (cursed items drain).
struct ItemRegeneration {
  double pos = 0;
  double neg = 0;
  double net() const { return pos + neg; }
};

// Sums the regeneration of the eight item slots of roster slot c. An empty
// slot is passed over; every other (a broken item included) goes through
// ICAL via item_code.
ItemRegeneration carried_regeneration(GameTables& t, int c);

// What one member's upkeep leaves for the panel's HP cells: the HP and the
// maximum after it, and the trend mark ("-" for a drain or poison, "+" for a
// net regeneration, "" otherwise).
struct HpUpkeepCells {
  double hp = 0;
  double max = 0;
  const char* mark = "";
};
using HpUpkeepRound = std::array<HpUpkeepCells, 6>;  // positions 1..6 at [0..5]

// The arithmetic of CCHEC (ui/hp_upkeep_cells.hpp draws its result): for every
// member, item regeneration and drain, poison (one draw per member, only when
// poison strikes), the cap at the maximum HP and death below 0 HP; hp_trend
// of every row. Returns the cells of positions 1..party_size.
HpUpkeepRound hp_upkeep_round(GameTables& t, Rng& rng);

// CCHEC5: hp_trend of every row from the items now carried; the dead, souls
// and lost get HP 0. Nothing else changes, nothing is drawn.
void CCHEC5(GameTables& t);

}  // namespace kal
