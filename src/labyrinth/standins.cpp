#include "labyrinth/standins.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

std::optional<Place> camp_menu(Game& g) {
  g.rt.cls();
  return std::nullopt;
}

Place mystery_shop(Game& g) {
  g.zone_state[zone::floor_seed] = to_single(1 + INT(g.rng.rnd() * 1000.0));
  g.game_state[gs::mystery_shop_kind] = 0;
  return Place::ReturnToExploration;
}

void map_view(Game& g) {
  g.rt.cls();
  g.game_state[gs::memory_charges] -= 1;
  g.game_state[gs::map_view_request] = 0;
}

}  // namespace kal
