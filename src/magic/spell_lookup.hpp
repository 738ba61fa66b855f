#pragma once
// SPK: a position of the spell list turned into the spell to cast.
namespace kal {
struct GameTables;
// Reads current_character, spell_school (0 or 1) and spell_choice (the
// position, from 1); leaves in spell_choice the spell at that position, or 0
// when there is none, its level has no points left, or a spell that costs a
// level is chosen below the class's level for it.
void SPK(GameTables& t);
}  // namespace kal
