#pragma once
// The parts of the game the labyrinth hands over to that are not built yet:
// the camp and the mystery shop. Each returns as the
// finished one would on its plainest way through and shows no screen of its
// own. Remove each one when the real one is built.
#include <optional>

#include "game/place.hpp"

namespace kal {

class Game;

// camp_menu: the camp. Returns nothing when the party goes on exploring (the
// screen cleared), or the place a way out of the camp leads to.
std::optional<Place> camp_menu(Game& g);

}  // namespace kal
