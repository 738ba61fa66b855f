#pragma once
// The temple: its menu, the cures and revivals of the whole roster, the
// removal of an item for half its price (uncursing) and the list of where
// every character is. Every service ends back at the menu; the menu's "0"
// closes the tune and goes to the town.
#include "game/place.hpp"

namespace kal {

class Game;

// temple_screen: the whole visit.
Place temple_screen(Game& g);

// The menu choice a click at (x, y) names: 1..3, 0 to leave, -1 for none.
int temple_menu_click(double x, double y);

// The values that live for one visit of the temple.
struct TempleVisit {
  // The whereabouts wait's prompt counter: it keeps its value from one wait
  // to the next and holds 1 when the temple is entered from the town.
  int prompt_counter = 1;
};

// The services behind the menu; each returns to the menu.
void temple_cure_list(Game& g);
void temple_uncurse(Game& g);
void temple_whereabouts(Game& g, TempleVisit& visit);

// The maroon frame of the temple's screens (the screen cleared first).
void draw_temple_frame(Game& g);

}  // namespace kal
