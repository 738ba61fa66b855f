#pragma once
// The labyrinth entrance: which labyrinth the party enters and the number of
// the adventure, the key and click help with the buttons (ui/entrance_page),
// and a row of four monster pictures that keeps changing while the screen
// waits. The message time can be changed here; Normal play, or Expert Mode
// once the party has been below floor 20, starts the expedition.

#include "game/place.hpp"

namespace kal {

class Game;

// The left edges of the four picture places (all at y 0, 96 pixels square).
inline constexpr int entrance_picture_x[4] = {0, 97, 446, 543};

// labyrinth_entrance_screen: draws the whole screen and waits. Leads to
// expedition_start with expert_mode set, or draws itself again after the
// message time dialog.
//
// The pictures: the first four places are filled on four passes of the wait
// without reading the clock, the first place again at once, then one place
// in turn each time the units digit of the clock's seconds changes. Each
// picture draws one random number. The first picture that fails to load
// switches the pictures off for good (pictures_off 1), silently.
Place labyrinth_entrance_screen(Game& g);

}  // namespace kal
