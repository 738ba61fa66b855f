#pragma once
// What the cell events share: the message box in the middle of the view, its
// wipe, the party's cell and the party's size.

#include "labyrinth/cell_events.hpp"

namespace kal {

class Game;

namespace cell_event {

// The message box: a yellow outline (200,135)-(440,260) around a black box.
void draw_message_box(Game& g);

// The whole screen cleared and filled white, for the light and the smell.
void white_screen(Game& g);

// Reads keys without waiting until none is left.
void empty_keys(Game& g);

// The party's size, 0..6 (a stored size outside that range is kept inside it).
int party_size(const Game& g);

// The common end of the message events: clear_message_box, the exploration
// redraw, then the exploration input.
CellEventEnd end_at_input(Game& g);

}  // namespace cell_event
}  // namespace kal
