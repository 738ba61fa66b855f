/*
 * Provides a castle_screen that draws nothing and returns at once to the town.
 */
#include "town/facility_places.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

Place castle_screen(Game&) { return Place::Town; }

}  // namespace kal
