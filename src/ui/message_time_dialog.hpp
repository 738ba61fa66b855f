#pragma once
// The combat's message time dialog: a grid of the values 0..99 and an
// unlimited button in the band of pixel rows 100..319 (text rows 6..17).
#include "game/game.hpp"

namespace kal {

// The message_wait a click at (x, y) chooses, or -1 when the click is ignored
// (outside the grid, on a cell's x outline, in a gap, or past value 99).
// The unlimited button, 556 <= x <= 622 and 295 <= y <= 319, gives 10000.
int message_wait_for_click(int x, int y);

// The message_wait a key chooses, or -1 when the key is ignored: "0" no
// pause, "9" unlimited, "1".."8" the square of the digit times 100.
int message_wait_for_key(int k);

// TCH: draws the dialog with the current value, waits until a value is
// chosen, stores it in message_wait, then erases the band: graphics
// (1, 100)-(639, 319) filled with colour 0, text rows 6..17 blank in columns
// 0..78. Leaves text colour 6 and the click event off.
void TCH(Game& g);

}  // namespace kal
