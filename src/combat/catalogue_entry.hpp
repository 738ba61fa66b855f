#pragma once
// The entry page of the monster catalogue: the kind's picture (or its
// placeholder), the variant's name and properties as far as the detail level
// reveals them, and the key-or-click wait that leads back to the list.
#include "game/game.hpp"

namespace kal {

// Shows monster n's page and waits for a key or a click. `wait_counter` is
// the prompt's poll count, kept across the pages of one catalogue visit.
// Writes name_monster_number, name_group (0) and group 0's names (MNAME).
void show_catalogue_entry(Game& g, int n, int& wait_counter);

// Draws the page without the wait: the picture unless pictures_off is 1, the
// placeholder when it is off or fails to load or draw (pictures_off is left
// as it is), then the text in yellow.
void draw_catalogue_entry(Game& g, int n);

}  // namespace kal
