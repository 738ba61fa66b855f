#pragma once
// SPK: a position of the spell list turned into the spell to cast, and the
// order of the list that both the list (SPS) and SPK count in.
#include <vector>

namespace kal {
struct GameTables;

// The spells of a school (0 holy 1..30, 1 magic 31..60) that roster slot
// `slot` has in his list, in list order: by level 1..8, within a level by
// number. A spell is listed when its learn code marks it learnable (units
// digit and learn chance above 0) and the character's known digit for it is
// not 0 (any digit counts, not only 1).
std::vector<int> listed_spells(const GameTables& t, int slot, int school);

// Reads current_character, spell_school (0 or 1) and spell_choice (the
// position, from 1); leaves in spell_choice the spell at that position, or 0
// when there is none, its level has less than 1 point left, or a spell that
// costs a level is chosen below the class's level for it.
void SPK(GameTables& t);
}  // namespace kal
