#pragma once
// The floor-map viewer, inside SPL. It is opened three ways:
//   map_view_request 1  the map key of the labyrinth: the party's floor
//   map_view_request 2  the MEMORY spell used at once: with 2 charges or more
//                       (outside the bonus labyrinth) the choice of this floor
//                       or another floor already reached, read from its
//                       group's explored-cell file and built apart
//   map_view_request 0  a spell of the map effect (type 17) cast outside
//                       combat: the party's position only, or its floor
// and shows the map (the bonus floor inside the bonus labyrinth), the
// location text, the detail offer and the closing wait.
//
// Charges (memory_charges) with a request above 0: 1 at the end, 3 more for
// the detail view, 1 more after another floor was built; a cancelled floor
// prompt and a failed read take none; the map spells none.
//
// Viewing never changes the party's floor: floor_map, floor_room_map, the
// mystery shop, the nullification zone, explored_archive (unless its digits
// are damaged), deepest_floor, current_floor and party_position stay as they
// were, and nothing is drawn from the game's generator.
namespace kal {

class Game;
struct SpellCast;

// The map effect of a spell (type 17) cast by a member outside combat. It
// returns to SPL, which ends the cast at spell_exit.
void map_viewer_entry(Game& g, SpellCast& c);

// SPL with map_view_request above 0. SPL returns right after it: no
// spell_exit; map_view_request is 0 again and, unless the floor prompt was
// cancelled, the screen is cleared.
void map_floor_choice(Game& g);

}  // namespace kal
