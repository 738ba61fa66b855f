#pragma once
// HP upkeep: the regeneration and drain of carried items and poison, once per
// step in the labyrinth and per combat round (CCHEC), and the HP trend alone
// for the town's party lists (CCHEC5).
#include "game/game.hpp"
#include "state/game_tables.hpp"

namespace kal {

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

// CCHEC: for every member, item regeneration and drain, poison (one draw per
// member, only when poison strikes), the cap at the maximum HP and death
// below 0 HP; hp_trend of every row; the HP cells of the panel (rows 18..23)
// in screen modes 0 and 1. Leaves the text colour at 6.
void CCHEC(Game& g);

// CCHEC5: hp_trend of every row from the items now carried; the dead, souls
// and lost get HP 0. Nothing else changes, nothing is drawn.
void CCHEC5(GameTables& t);

}  // namespace kal
