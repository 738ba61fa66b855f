#pragma once
// The adventurers' guild: character creation, the roster list with renaming,
// deletion, change of class and change of registration order, the experience
// table and the class requirements page.
#include "game/game.hpp"

namespace kal {

// TRAIN: runs the guild's screens from its menu until the player chooses
// "0   街に戻る". Everything it changes lies in the roster and party tables;
// the tune and the town's redraw are the caller's.
void TRAIN(Game& g);

}  // namespace kal
