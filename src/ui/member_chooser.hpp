#pragma once
// The member chooser: one button per party member (two columns of three), a
// "0" button that backs out and a "7" button that shares the gold or, in the
// camp, ends the camp; and the gold sharing itself.
#include "game/game.hpp"

namespace kal {

// What a press at (x, y) means to a chooser laid out from pixel row t for a
// party of `size`: a marching position 1..size, or one of the values below.
namespace chooser {
inline constexpr int ignored = -1;
inline constexpr int back = 0;
inline constexpr int seven = 7;  // the "7" button
}  // namespace chooser
int chooser_click(double x, double y, double t, int size);

// HYOJI2: draws the buttons from pixel row T = member_choice (the member at
// chooser_mark as a colour-5 label only) and waits for a digit key or a
// click. Returns with member_choice = the chosen position, or 0 for "0" and
// for "7" in the camp (camp_exit_request 1 on entry becomes 2); a chosen
// member sets camp_exit_request to 0. Outside the camp "7" calls GDD and
// waits again. Leaves text colour 6, the buttons on screen and the click
// event off.
void HYOJI2(Game& g);

// GDD: shares the party's gold: each member gets INT(total / n), and the
// first (total MOD n) in marching order one more; the total stays the same.
// An empty party is left alone.
void GDD(GameTables& t);

}  // namespace kal
