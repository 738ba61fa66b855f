#pragma once
// The camp: the party rests inside the labyrinth and reaches everything that
// is neither walking nor fighting. Every expedition opens it before its first
// step, and the camp key opens it while exploring.
//
// Each pass through its top clears the screen, starts the camp tune, lists
// the party (HYOJI5) under thirteen buttons and waits for one choice:
//   0 resume (two buttons)      1 character menu    2 party order
//   3 disband                   4 search the cell   5 spell reference
//   6 save and quit (in the bonus labyrinth: leave it; in Expert Mode: give up)
//   7 trap reference            8 settings          9 adventure record
//   A help page of the controls                     # quit without saving
// Every sub-screen that does not end the camp comes back to the top.
#include <optional>

#include "game/game.hpp"
#include "game/place.hpp"

namespace kal {

// What a key or a click chooses at the camp's wait.
namespace camp {
inline constexpr int none = -1;  // nothing: the wait starts again
inline constexpr int help = 11;  // "A": the help page of the controls
inline constexpr int quit_unsaved = 10;
}  // namespace camp

// The choice 0..10, camp::help or camp::none of a key: the letters first,
// then the digits "1" to "9" by their value; "#" is the only key for 10.
int camp_key_choice(int key);
// The choice of a click at (x, y): strict rectangles that do not all follow
// the buttons (the first resume button's starts at x 8, where its label does).
int camp_click_choice(int x, int y);

// Draws the camp's titles and entries (greyed by party_size,
// bonus_labyrinth_floor; entry 6's label by expert_mode and the bonus
// labyrinth) over what is on the screen.
void draw_camp_entries(Game& g);

// camp_menu: returns nothing when the party goes on exploring (the screen
// cleared, the camp tune closed), or the place a way out of the camp leads
// to: town_hub (the party sent to town from the character menu, or
// disbanded) or log_play_end (saved and quit, or quit without saving).
std::optional<Place> camp_menu(Game& g);

}  // namespace kal
