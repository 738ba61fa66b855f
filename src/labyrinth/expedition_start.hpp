#pragma once
// The start of an expedition, new or resumed, once the entrance screen has
// set expert_mode: the entrance's choices wiped, a new floor seed (one
// draw), the party's floor built, a new party put on floor 1's start cell
// facing north and the adventure counted, then the camp before the first
// step. When the camp returns, the exploration screen follows; the party's
// cell then acts as just entered (on floor 1 the stairs question).
#include "game/place.hpp"

namespace kal {

class Game;

// The most adventures the count keeps.
inline constexpr double max_adventure_count = 99999999;

Place expedition_start(Game& g);

}  // namespace kal
