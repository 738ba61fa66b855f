// Stand-in until the melee is built.
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
namespace kal {
void party_melee_attack(Game& g, Fight& f) { g.member_record(f.acting_index, mr::combat_command) = 0; }
void monster_turn(Game&, Fight&) {}
void member_dies(Game&, Fight&) {}
void extra_attack_phase(Game&, Fight&) {}
}  // namespace kal
