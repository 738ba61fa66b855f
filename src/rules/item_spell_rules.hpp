#pragma once
// The spell an item carries (a scroll, by ICAL's cell 11) as the character
// menu casts it outside combat: which spells may be cast where, at whom, and
// how strong. These tests are looser than a cast from a member's own spells:
// some spells whose cast would be refused pass here and only show their
// line.
#include "state/game_tables.hpp"

namespace kal {

// Whether the item's spell s (1..60) may be cast, in town or in the
// labyrinth, by its effect type E (spell_table column 2):
//   holy with E 4..12 or 17, and magic with E below 14: never;
//   in town: no holy spell of E 3..17 and no magic spell at all.
bool item_spell_allowed(const GameTables& t, int spell, bool in_town);

// Whom the item's spell is aimed at, first rule that holds:
//   user: a magic spell, E 13..17, or E below 4 with target scope 1;
//   none: a holy spell with E above 5 or target scope 3;
//   chooser: every other spell (the player chooses a member).
enum class ItemSpellTarget { user, none, chooser };
ItemSpellTarget item_spell_target(const GameTables& t, int spell);

// The multiplier an item casts its spell with: with n = (item - 1) MOD 10000
// and the scroll selector v = INT(n / 20) MOD 50, 1 for the selectors whose
// spell takes no multiplier, else INT(n / 1000) + 1 (1..10).
int item_spell_multiplier(float item);

}  // namespace kal
