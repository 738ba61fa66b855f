#pragma once
// The two help pages of the camp: the exploration controls (click areas,
// commands and keys) and the effects of the chest traps. Each ends in its own
// key-or-click wait, independent of the message time.
#include "game/game.hpp"

namespace kal {

// The row of each page's alternating prompt (column 32).
inline constexpr int controls_prompt_row = 23;
inline constexpr int traps_prompt_row = 20;

// The closing wait of both pages: text colour 4, then the key-or-click wait
// with the alternating prompt at (32, row). The key is dropped.
void help_page_wait(Game& g, int prompt_row);

// HYOJI8: the controls page. Leaves the text colour at 4.
void HYOJI8(Game& g);

// HYOJI9: the trap page. Leaves the text colour at 4.
void HYOJI9(Game& g);

}  // namespace kal
