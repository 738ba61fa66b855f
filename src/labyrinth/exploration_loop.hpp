#pragma once
// The spine of an expedition: the places every step, turn, floor change and
// fight passes through. exploration_input (exploration_input.hpp) leads to a
// move, a turn, the map or the camp; these lead to step_top, which leads
// through cell_event_dispatch to a cell's event, a fight or encounter_roll,
// and from there back to exploration_input.
//
// step_taken decides whether the dispatch treats the party's cell as just
// entered: the forward, walk, door and camp commands and the expedition start
// set it, the dispatch clears it on an ordinary floor before the cell acts.
// So a turn, a map view, an arrival by the stairs or a teleporter and the
// return from a fight neither repeat the cell's event nor roll again.
#include "game/place.hpp"
#include "labyrinth/cell_events.hpp"
#include "state/game_tables.hpp"

namespace kal {

class Game;

// exploration_screen: clears the screen, then as the second entry.
Place exploration_screen(Game& g);
// The second entry (behind the clear): the party panel unless screen_mode is
// 2, the labyrinth tune unless music is off, then step_top.
Place exploration_screen_panel(Game& g);

// step_top: empties the keyboard; a party without an able member goes to
// party_wiped (inside the bonus labyrinth its state is cleared first, so the
// next expedition starts on ordinary floors); draws the view frame, reads
// the party's cell and marks it explored; then the mystery shop or the
// lifting offer, or cell_event_dispatch.
Place step_top(Game& g);

// cell_event_dispatch: the spinner and the dizziness, the teleporter, the
// redraw, the swamp message and the cell's event or the encounter roll.
// Inside the bonus labyrinth only its exit acts.
Place cell_event_dispatch(Game& g);

// encounter_roll: no fight while no_encounter_steps is above 0; a room fight
// on a room mark 1; else a random fight by chance; else the walk goes on.
Place encounter_roll(Game& g);

// return_to_exploration: the position numbers and the message area wiped,
// the screen redrawn, then the input (no step top, no roll).
Place return_to_exploration(Game& g);

// Whether a member at positions 1..party_size can act (status 1 or 1001).
bool party_can_act(const GameTables& t);

// Marks cell (x, y) of floor `floor` explored in explored_archive, or in
// explored_floor while the bonus labyrinth is entered; a set digit stays.
void mark_explored(GameTables& t, int floor, int x, int y);
bool is_explored(const GameTables& t, int floor, int x, int y);

// Where the step loop goes on after a cell event.
Place place_after_cell_event(const CellEventEnd& end);

}  // namespace kal
