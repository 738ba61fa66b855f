#include "labyrinth/standins.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

Place mystery_shop(Game& g) {
  g.zone_state[zone::floor_seed] = to_single(1 + INT(g.rng.rnd() * 1000.0));
  g.game_state[gs::mystery_shop_kind] = 0;
  return Place::ReturnToExploration;
}

}  // namespace kal
