#pragma once
// The start of the program, run once: the start line of the play log, then
// the text table file and the save read while the title banner climbs the
// screen (steps 23, 21 ... 3), every table built, the saved settings
// restored, and on into the town. Click events stay off throughout (the data
// error screen and the error handler's waits switch them on for themselves).
// Nothing draws a random number before the labyrinth's fixed random table.
#include "game/place.hpp"

namespace kal {

class Game;

// The town hub normally; the program's end after the data error screen.
Place start_up(Game& g);

}  // namespace kal
