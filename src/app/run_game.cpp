/*
 * Starts the place loop at StartUp and turns an UnhandledError into a GameError whose message
 * names its code and location.
 */
#include "app/run_game.hpp"

#include <string>

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "app/place_loop.hpp"
#include "state/game_error.hpp"

namespace kal {

void run_game(Game& game) {
  try {
    run_places(game, Place::StartUp);
  } catch (const UnhandledError& e) {
    throw GameError(e.code, "error " + std::to_string(e.code) + " at location " + std::to_string(e.location));
  }
}

}  // namespace kal
