#pragma once
// The two message time dialogs: a grid of the values 0..99 and an unlimited
// button ("無限"), plus the keys "0".."9" on a quadratic scale. Both store
// their choice in message_wait (in units of 100: a grid cell n gives 100 n)
// and leave saved_message_wait alone; the next save copies it over.
//
//   TCH                  combat: the band of pixel rows 100..319 (text rows
//                        6..17), rows of cells 25 pixels apart from y 170;
//   message_time_dialog  the labyrinth entrance and the settings menu: the
//                        lower screen (text rows 8..23, pixels from y 140),
//                        rows of cells 36 pixels apart from y 222.
//
// Cell n stands in row INT(n / 17), column n MOD 17; its outline spans
// x 16 + 36 column .. 46 + 36 column and 24 pixels down from its row's top;
// the unlimited button takes the places of the two cells after 99. A click
// counts strictly inside a cell's x outline, anywhere in its row's band of y
// (the gap below a row belongs to that row).
#include "game/game.hpp"

namespace kal {

// The message_wait a click at (x, y) chooses in TCH, or -1 when the click is
// ignored (outside the grid, on a cell's x outline, in a gap, or past value
// 99). The unlimited button, 556 <= x <= 622 and 295 <= y <= 319, gives 10000.
int message_wait_for_click(int x, int y);

// The same for message_time_dialog: the grid spans y 222..426, the unlimited
// button 556 <= x <= 622 and 402 <= y <= 426.
int message_time_dialog_click(int x, int y);

// The message_wait a key chooses, or -1 when the key is ignored: "0" no
// pause, "9" unlimited, "1".."8" the square of the digit times 100.
int message_wait_for_key(int k);

// TCH: draws the dialog with the current value, waits until a value is
// chosen, stores it in message_wait, then erases the band: graphics
// (1, 100)-(639, 319) filled with colour 0, text rows 6..17 blank in columns
// 0..78. Leaves text colour 6 and the click event off.
void TCH(Game& g);

// message_time_dialog: blanks text rows 8..23 (columns 0..78) and the box
// (30,140)-(639,431), draws the grid, the question (column 12 of row 8, text
// colour 7) and the current value (column 56 of row 8, text colour 6), waits
// for one accepted key or click and stores it in message_wait; then fills
// (13,140)-(630,431) with colour 0 and blanks text rows 8..10. The caller
// draws its own screen anew. Leaves text colour 6.
void message_time_dialog(Game& g);

}  // namespace kal
