/*
 * Reads a fight's tables: a roster slot's party position, the mad member's position, a group's
 * shown name and a member's HP in the panel. The mad member is kept by roster slot, so each call
 * finds his current position again after any reordering.
 */
#include "game/fight_state.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"

namespace kal {

int position_of_slot(const GameTables& t, int slot) {
  const int size = party_size(t);
  for (int p = 1; p <= size && p <= max_party_size; ++p)
    if (party_member_slot(t, p) == slot) return p;
  return 0;
}

int mad_position(const GameTables& t, const Fight& f) {
  if (!(t.game_state[gs::mad_member] > 0) || f.mad_member_slot < 0) return 0;
  return position_of_slot(t, f.mad_member_slot);
}

const std::string& group_display_name(const GameTables& t, int g) {
  return t.enemy_group_names(g, to_int32(t.enemy_group_unidentified[g]));
}

void show_member_hp(Game& g, int p) {
  g.rt.print_at(45, 17 + p, print_using("#########", {g.character_wide(party_member_slot(g, p), wide::char_hp)}));
}

}  // namespace kal
