#include "town/facility_places.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

Place shop_screen(Game&) { return Place::Town; }
Place hotel_screen(Game&) { return Place::Town; }
Place temple_screen(Game&) { return Place::Town; }
Place castle_screen(Game&) { return Place::Town; }

void SPELL(Game&) {}

void settings_menu(Game&) {}

}  // namespace kal
