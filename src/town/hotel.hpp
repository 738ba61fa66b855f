#pragma once
// The hotel: one member at a time rests by the week in one of five rooms,
// paying from his own gold; every paid week refills his spell points and the
// rooms above the lobby add HP until it is full or the gold runs short.
#include "game/place.hpp"

namespace kal {

class Game;

// hotel_screen: the tune, the member who rests (a party of one at once), the
// room choice and the stay. "0" in the member chooser, and with a party of
// one "0" or the lobby, close the tune and go to the town; otherwise the
// hotel starts over at its entry.
Place hotel_screen(Game& g);

// The room a click at (x, y) on the room choice names: 1..5, 0 to leave, or
// -1 for no button.
int hotel_room_click(double x, double y);

}  // namespace kal
