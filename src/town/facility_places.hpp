#pragma once
// The places the town leads to that are not built yet.
// Each one shows nothing and comes back at once, to where the finished screen
// returns, leaving the tables as the finished screen would on its plainest
// way through. Remove each one when its screen is built.
#include "game/place.hpp"

namespace kal {

class Game;

// The town facilities: they end by going to the town.
Place castle_screen(Game& g);

}  // namespace kal
