#pragma once
// The whole party has fallen in the labyrinth: the message "全員倒れてしまった !",
// the message pause, a key-or-click wait (keys typed before it are thrown
// away), then every member is marked dead (a status below 20000 becomes
// 20000) and recorded at the floor and position of the fall, the party is
// dissolved (party cells 0..13 and the member records cleared), the game is
// saved, the tune closed, and play goes on in town on a teal screen.
#include "game/place.hpp"

namespace kal {

class Game;

// Entered by a jump from the exploration loop; leads to the town's music
// entry (the town menu over the teal screen).
Place party_wiped(Game& g);

}  // namespace kal
