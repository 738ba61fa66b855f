#pragma once
// The settings menu of the pub and the camp: eight entries in the lower part
// of the screen, each leading back to the menu drawn anew; only "0" leaves.
//
//   1 message time          message_time_dialog
//   2 discard confirmation  discard_confirm_off    YES 0, NO 1
//   3 typed names           option_digits (whole)  YES 1, NO 0
//   4 short shop list       simple_shop_display    YES 1, NO 0
//   5 screen mode           screen_mode            0 overlay, 1 party first, 2 labyrinth first
//   6 monster pictures      pictures_off           YES 0, NO 1
//   7 keep explored maps    explored_save_off      YES 0, NO 1
//   8 music files           WAVC, then HYOJI5 (missing while music_off is 1)
//
// The options take effect at once; save_game packs the ones that are kept
// into option_digits (explored_save_off is not kept).
#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

// The return button and the outline of entry k (1..8); both are click zones.
inline constexpr PixelRect settings_return_button{560, 296, 621, 426};
PixelRect settings_entry_box(int k);

// The entry a click at (x, y) chooses, 0 for the return button, -1 for none.
int settings_click(const Game& g, int x, int y);
// The entry a key chooses, 0 to leave (the key "0" and every key that is not
// a digit), -1 for none ("9", and "8" while music_off is 1).
int settings_key(const Game& g, int k);

// The screen mode a click chooses (x 200..488 and y from 361: below 384
// overlay, above 408 labyrinth first, else party first), or -1.
int screen_mode_click(int x, int y);

// settings_menu: a subroutine; both callers draw their own screen afterwards.
void settings_menu(Game& g);

}  // namespace kal
