// Stand-in until the melee is built. Until the party can strike, every
// monster falls at the end of the first round's countdown, so that each
// fight is still won after one round.
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
namespace kal {
void party_melee_attack(Game& g, Fight& f) { g.member_record(f.acting_index, mr::combat_command) = 0; }
void monster_turn(Game&, Fight&) {}
void member_dies(Game&, Fight&) {}
void extra_attack_phase(Game& g, Fight&) {
  for (int slot = 0; slot < 4; ++slot)
    for (int m = 0; m < 9; ++m) g.enemy_monster_state(slot, m, ems::monster_hp) = 0;
}
}  // namespace kal
