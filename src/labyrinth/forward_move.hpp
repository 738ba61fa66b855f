#pragma once
// The step forward: the wall ahead decides whether the party may pass; a
// passed wall carries the upkeep of every step (the previous position kept,
// the encounter-free steps counted down, the HP upkeep, the light counted
// down) and moves the party one cell, wrapping at the floor's edges.
#include "game/place.hpp"
#include "state/game_tables.hpp"

namespace kal {

class Game;

// move_forward: the forward key, the walk key and the automatic walk. Only an
// open wall ahead is passed (then step_top); a door, a hidden passage or a
// wall is refused (then exploration_input).
Place move_forward(Game& g);

// move_through_door: the door key. A door or a hidden passage ahead is passed;
// an open edge does nothing (exploration_input at once); a wall is refused.
Place move_through_door(Game& g);

// clear_message_box: the wipe of the cell events' message area: a black
// outline (200,140)-(440,260) and 50 blanks from column 19 on rows 8..13.
void clear_message_box(Game& g);

// light_effect after one step: an amount of 1..998 goes down by one, and the
// whole effect (caster included) ends when nothing is left; 0 and 999 stay.
float light_after_step(float light);

// The packed position one cell ahead in its facing, wrapping modulo 20.
float position_ahead(float p);

// The per-step upkeep and the move itself, as a passed wall runs them.
void take_step(Game& g);

}  // namespace kal
