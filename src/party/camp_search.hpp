#pragma once
// Two camp entries that leave to a page of their own: the search for the
// characters left behind on the party's cell, and the chest-trap page.
#include <vector>

#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

// The roster slots, in slot order, of the characters outside the party whose
// stored floor is entry_floor and whose stored cell has the party's x and y
// (the facing and the status are not looked at).
std::vector<int> left_characters_here(const Game& g);

// The buttons of the search's two screens (bounds included).
inline constexpr PixelRect search_add_button{180, 176, 344, 209};
inline constexpr PixelRect search_leave_button{384, 176, 532, 209};
inline constexpr PixelRect search_back_button{440, 28, 520, 62};
// Row k (1..) of the list covers exactly the pixel band of text row k + 4.
constexpr PixelRect search_row_button(int k) { return {172, 18 * k + 72, 308, 18 * k + 89}; }

// search_left_characters: reports how many were found and lets the player
// add them one at a time (each joins last) until the party has six or none
// is left; "0" on either screen leaves the rest where they are. Returns to
// the camp's top, at once with six members.
void search_left_characters(Game& g);

// camp_trap_page: HYOJI9, then the camp's top.
void camp_trap_page(Game& g);

}  // namespace kal
