#pragma once
// The place loop: every place's function by its name, and the loop that runs
// them from the start of the program to its end.
#include "game/place.hpp"

namespace kal {

class Game;

Place run_place(Game& game, Place place);
// Runs places from `start` until Exit. An error that leaves a place (one that
// no file operation's handler took) shows the unexpected-error screen, which
// ends the run with UnhandledError (game/error_handler.hpp).
void run_places(Game& game, Place start);

}  // namespace kal
