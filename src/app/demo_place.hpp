#pragma once
#include "app/place.hpp"

namespace kal {
class Game;
// A small screen that exercises the runtime until the start-up is built:
// keys are echoed, clicks shown, "L" reads a line, "0" ends.
Place demo_place(Game& game);
}  // namespace kal
