// Stand-ins of the spell procedures and effects until they are built.
#include "magic/spell_standins.hpp"

#include <string>

#include "game/game.hpp"
#include "ui/party_panel.hpp"

namespace kal {

void MIRACLE(Game& g) {
  for (int row = 7; row <= 21; ++row) g.rt.print_at(20, row, std::string(50, ' '));
  g.rt.fill_box(212, 192, 396, 401, 0, 0);
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
  CCHEC2(g);
}

void teleport_dispatch(Game&, SpellCast&) {}

}  // namespace kal
