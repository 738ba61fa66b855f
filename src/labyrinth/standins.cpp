/*
 * The camp clears the screen and returns nothing, so exploration continues.
 */
#include "labyrinth/standins.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

std::optional<Place> camp_menu(Game& g) {
  g.rt.cls();
  return std::nullopt;
}

}  // namespace kal
