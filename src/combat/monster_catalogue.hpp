#pragma once
// The monster catalogue: every monster variant the roster has defeated, forty
// to a page, with a page of values for each.
#include "game/game.hpp"

namespace kal {

// KIROKU: shows the catalogue until the player leaves it (click events are
// off then). It writes only name_monster_number, name_group (0) and group
// 0's names through MNAME; the caller redraws its own screen afterwards. Only
// a picture that cannot be loaded or drawn is caught here (its page shows
// the placeholder); any other error goes on to the caller's handler.
void KIROKU(Game& g);

}  // namespace kal
