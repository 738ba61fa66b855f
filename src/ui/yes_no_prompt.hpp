#pragma once
// The YES/NO prompt below a question the caller has already drawn.
#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

// 'Y' for "Y", "y", "5" and "+", 'N' for "N", "n", "0" and "-", 0 for any
// other key.
int yes_no_key(int k);

// The two buttons and their click zones (the outlines, borders included).
inline constexpr PixelRect yes_button{220, 360, 308, 401};
inline constexpr PixelRect no_button{332, 360, 420, 401};

// yes_no_prompt: draws the YES and NO buttons (labels "ＹＥＳ" at (240,372) and
// "ＮＯ" at (360,372)) and waits until a click on one of them or a yes or no
// key answers; clicks elsewhere (the gap x 309..331 included) and other keys
// are ignored. The answer, 'Y' or 'N', is left in input_key. Nothing is
// erased: the caller redraws.
void yes_no_prompt(Game& g);

}  // namespace kal
