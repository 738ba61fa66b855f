#pragma once
// item_list_routine: the item list of the character in current_character for
// the town's item services. It clears the screen and lists the character's
// slots one row each: list number at column 18, "*" at 21 for an equipped
// item, the name at 22 (the unidentified name when the identified digit is 0,
// "BROKEN ITEM" for a broken item) and, in the paid modes, half the base
// price ("###########" at column 64, text colour 6). It changes none of the
// character's data and returns the number of rows listed (0..8).
//
// Modes (item_list_mode):
//   0 uncursing       every non-empty slot, a button on every row
//   1 identification  unidentified items only, a button on every row
//   2 show only       every non-empty slot on rows 3, 5, ...: no buttons,
//                     prices, header or gold line
//   3 selling         every non-empty slot; unidentified or equipped items in
//                     text colour 2 without a button
// In modes 0, 1 and 3 row c (0..7) stands on text row 2c + 5 with its button
// (162, 36c + 85)-(500, 36c + 113); the header is on row 3 when a row was
// listed, and "所持金    " with the gold at (49, 22) in text colour 7.
namespace kal {

class Game;

namespace item_list_mode {
inline constexpr int uncurse = 0;
inline constexpr int identify = 1;
inline constexpr int show_only = 2;
inline constexpr int sell = 3;
}  // namespace item_list_mode

int item_list_routine(Game& g, int mode);

// The list number (1..count) a click at (x, y) hits in modes 0, 1 and 3, or 0:
// x 162..500 and y 36k + 49..36k + 77, bounds included.
int item_list_click_row(double x, double y, int count);

// The back button of the item services: its outline and face, and "0   戻る"
// in yellow at column 19, row 22.
void draw_item_list_back_button(Game& g);
// The wait of the item lists: the list number 1..count chosen by a digit key
// or a click on its row, or 0 for "0" or the back button (162..238 by
// 385..425); everything else is passed over.
int item_list_choice(Game& g, int count);

}  // namespace kal
