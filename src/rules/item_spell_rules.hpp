#pragma once
// How strong the spell an item carries (a scroll, by ICAL's cell 11) is when
// the character menu casts it; which spells an item may cast where, and at
// whom, are item_spell_usable and item_spell_route of rules/cast_rules.hpp.
#include "state/game_tables.hpp"

namespace kal {

// The multiplier an item casts its spell with: with n = (item - 1) MOD 10000
// and the scroll selector v = INT(n / 20) MOD 50, 1 for the selectors whose
// spell takes no multiplier, else INT(n / 1000) + 1 (1..10).
int item_spell_multiplier(float item);

}  // namespace kal
