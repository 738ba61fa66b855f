#pragma once
// The melee attack of a monster's turn and the effect line its messages
// share; monster_turn (monster_turn.cpp) dispatches to it.
#include "combat/fight.hpp"

namespace kal {

class Game;

// The attack of monster acting_index of group acting_row - 1 on the member
// at position action_target (roster slot work_index): its attacks and their
// damage, the special effects and the protecting items, the level drain,
// death, poison, paralysis and stoning, the party panel's HP.
void monster_melee_attack(Game& g, Fight& f);

// Text row 14 blanked for 45 columns from column 24, text colour 3, the
// cursor at column 24 of row 14.
void clear_effect_line(Game& g);

}  // namespace kal
