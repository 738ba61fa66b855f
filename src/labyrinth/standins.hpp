#pragma once
// The part of the game the labyrinth hands over to that is not built yet:
// the mystery shop. It returns as the finished one would on its plainest way
// through and shows no screen of its own. Remove it when the real one is
// built.
#include "game/place.hpp"

namespace kal {

class Game;

// mystery_shop: left at once as with its "0" key: a new floor seed
// (1 + INT(RND * 1000)), no shop on this floor; then return_to_exploration.
Place mystery_shop(Game& g);

}  // namespace kal
