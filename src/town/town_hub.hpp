#pragma once
// The town: the game's outer loop. The whole town screen (banner, party panel
// with levels), the town tune, and the town menu with its ten entries: the
// pub, shop, hotel, temple and castle (1..5), the guild (6), a new expedition
// (7), resuming an expedition saved inside the labyrinth (8), save and quit
// (9) and quit without saving ("#").
//
// The menu shows which entries can be taken and ignores everything else in
// silence: an ignored key or click, or a refused choice, goes back to the wait
// with nothing redrawn and the tune still playing. An accepted choice closes
// the town tune (also when music is off) and leaves the town.
#include "game/place.hpp"
#include "state/game_tables.hpp"

namespace kal {

class Game;

// The menu's choice numbers; "#" counts as 10.
inline constexpr int town_choice_quit = 10;

// A character counts as free for the pub when its status is 1 or 1001 and it
// is in town (left floor below 1); party members count too. This is looser
// than the pub's own list (status exactly 1, not in the party) on purpose.
bool free_for_pub(const GameTables& t, int slot);
bool anyone_free_for_pub(const GameTables& t);

// How the menu draws its entries (true: buttons and text colour 6; false: no
// buttons, text colour 2). Entries 6, 9 and "#" are always usable.
struct TownMenuLook {
  bool pub = false;         // 1
  bool facilities = false;  // 2..5
  bool labyrinth = false;   // 7
  bool resume = false;      // 8
};
TownMenuLook town_menu_look(const GameTables& t);

// Whether the menu takes choice 1..10. Drawing and acceptance differ on
// purpose: 2..5 do not need anyone free for the pub, 7 needs roster slot 0 in
// use, 8 needs a party.
bool town_choice_accepted(const GameTables& t, int choice);

// The choice of a click at pixel (x, y), 0 for none. The bounds are
// exclusive: rows 99 < y < 135, 135 < y < 171 ... 243 < y < 279; x above 315
// is the right column (6..9, its fifth row is nothing); x below 40 or above
// 620 is nothing, except inside the "#" box 348 < x < 626, 248 < y < 272.
int town_menu_click_choice(double x, double y);
// The choice of a key: "1".."9" give 1..9, "#" gives 10, anything else 0.
int town_menu_key_choice(int key);

// town_hub: clears the screen, draws the banner at its top step, the party
// panel's frame and, with a party, its rows, levels and heading; then
// start_town_music (town/town_music.hpp).
Place town_hub(Game& g);

// town_menu: the prompt, the ten entries and the hint, over the screen as it is.
void draw_town_menu(Game& g);
// town_menu_input: waits until an accepted choice, closes the town tune and
// goes where the choice leads.
Place town_menu_input(Game& g);

// guild_visit: the guild tune (no file test), the guild, the tune closed, the town.
Place guild_visit(Game& g);

// labyrinth_entrance: clears the screen, text colour 6, the entrance screen.
Place labyrinth_entrance(Game& g);

}  // namespace kal
