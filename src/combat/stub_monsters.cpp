// Stand-in until the monsters' plans and special actions are built.
#include "combat/rounds.hpp"
namespace kal {
void monster_planning(Game&, Fight&) {}
void monster_casts_spell(Game&, Fight&) {}
void monster_breathes(Game&, Fight&) {}
void monster_calls_companions(Game&, Fight&) {}
void monster_flees(Game&, Fight&) {}
void monster_gazes(Game&, Fight&) {}
void monster_wake_check(Game&, Fight&) {}
}  // namespace kal
