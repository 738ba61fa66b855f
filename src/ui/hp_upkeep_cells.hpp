#pragma once
// CCHEC on the screen: the HP upkeep of every member once per step in the
// labyrinth and per combat round (rules/hp_upkeep.hpp), then the HP cells of
// the party panel.
namespace kal {

class Game;

// Runs the upkeep, then in screen modes 0 and 1 prints the HP cells of each
// position's panel row (rows 18..23): "#########@" with the HP and " /", the
// maximum and the trend mark printed last over the blank. Leaves the text
// colour at 6.
void CCHEC(Game& g);

}  // namespace kal
