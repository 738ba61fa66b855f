#pragma once
// The camp's adventure record screen: the four totals of the whole game so
// far, RANKING.TXT, the monster catalogue and the play-time record.
#include "game/game.hpp"

namespace kal {

// adventure_record_screen: counts the totals, draws the screen and answers
// its buttons; returns when the player goes back to the camp, whose top then
// draws the camp afresh.
void adventure_record_screen(Game& g);

}  // namespace kal
