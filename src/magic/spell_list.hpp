#pragma once
// SPS: the school question and the caster's spell list.
namespace kal {
class Game;
// Reads current_character, spell_school (the question's text row: 10 in
// combat, 16 in the character menu) and spell_list_row (one more than the
// list's first row). Asks for the school unless one school has no points at
// level 1, lists the known spells of the school (up to 30, four columns of
// eight, keys 1..9 and A..U) and returns spell_school 0 holy, 1 magic or 9
// back, and spell_list_row = the number of entries listed.
void SPS(Game& g);
}  // namespace kal
