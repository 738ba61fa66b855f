#pragma once
// The base page of the pub: the roster characters free to join on the left,
// the current party on the right. The pub draws its menu, key labels and
// prompts on top.
#include <vector>

#include "game/game.hpp"
#include "state/game_tables.hpp"

namespace kal {

// The waiting characters in ascending roster slot order: status exactly 1,
// not left inside the labyrinth (left floor 0 or less) and in none of the six
// party cells, whatever party_size says. Entry N - 1 is shown on text row N;
// the pub's add step offers the same list.
std::vector<int> waiting_characters(const GameTables& t);

// Where the pub finds the page's rows.
constexpr int waiting_row(int n) { return n; }              // list position 1..20
constexpr int party_roster_row(int p) { return 2 * p + 4; }  // marching position 1..6

// HYOJI4: clears the screen and draws the page. Leaves the text colour at 4
// when there is a party, at 6 when there is none.
void HYOJI4(Game& g);

}  // namespace kal
