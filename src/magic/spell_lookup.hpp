#pragma once
// SPK: a position of the spell list turned into the spell to cast, and the
// order of the list that both the list (SPS) and SPK count in.
#include <string_view>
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

// A spell's name typed in full: the first of spells 1..60 whose name in
// spell_names equals `line` byte for byte, when roster slot `slot` knows it
// (any digit but 0) and has at least 1 point at its level; otherwise 0. The
// list's level test for a spell that costs levels is not made.
int typed_spell_number(const GameTables& t, int slot, std::string_view line);
}  // namespace kal
