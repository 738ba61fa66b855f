#pragma once
// The monster catalogue: every monster variant the roster has defeated, forty
// to a page, with a page of values for each.
#include "game/game.hpp"

namespace kal {

// KIROKU: shows the catalogue until the player leaves it. Writes nothing the
// caller keeps; the caller redraws its own screen afterwards.
void KIROKU(Game& g);

}  // namespace kal
