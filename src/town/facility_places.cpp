#include "town/facility_places.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

Place hotel_screen(Game&) { return Place::Town; }
Place temple_screen(Game&) { return Place::Town; }
Place castle_screen(Game&) { return Place::Town; }

void CHARA(Game& g) {
  const float y = g.game_state[gs::mouse_y];
  if (y > 999) g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, to_int32(INT(y / 1000))));
}

void SPELL(Game&) {}

}  // namespace kal
