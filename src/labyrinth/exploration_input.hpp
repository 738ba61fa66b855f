#pragma once
// Where the party stands between two steps: one command by key or by a left
// click on the exploration screen, its label shown in the middle of the view,
// and the hand-over to the step, the turn, the camp or the map.
#include "game/place.hpp"

namespace kal {

class Game;

// The commands, in the order their keys are looked up.
enum class ExplorationCommand { none, forward, turn_right, turn_left, turn_around, door, camp, walk, map };

// The command of key k (a single byte; cursor keys 28..31). The map keys
// count only while the map has uses left.
ExplorationCommand exploration_command(int k, bool map_usable);

// The key a left click at (x, y) stands for, or key::none where no zone is
// (the bottom right corner while the map has no use left). The screen is cut
// at x 199/200 and 440/441 and y 139/140 and 290/291; the centre is split
// along its diagonals, a point on a diagonal counting as above it.
int exploration_click_key(int x, int y, bool map_usable);

// The packed position turned by k quarter turns to the right (1 right,
// 2 around, 3 left); x and y unchanged.
float turned_position(float p, int k);

// exploration_input: waits for a command (the automatic walk presses forward
// by itself without waiting) and goes where it leads.
Place exploration_input(Game& g);

}  // namespace kal
