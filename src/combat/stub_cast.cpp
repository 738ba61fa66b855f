// Stand-in until the party's casts are built.
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
namespace kal {
ActionEnd party_cast_resolution(Game& g, Fight& f) {
  g.member_record(f.acting_index, mr::combat_command) = 0;
  return ActionEnd::countdown_done;
}
}  // namespace kal
