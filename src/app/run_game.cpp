#include "app/run_game.hpp"

#include "app/game.hpp"
#include "app/place.hpp"

namespace kal {

void run_game(Game& game) { run_places(game, Place::Demo); }

}  // namespace kal
