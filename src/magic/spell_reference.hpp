#pragma once
// SPELL: the reference of the sixty spells, from the pub and the camp. The
// list page shows every spell's number and name and asks for a school; the
// school's thirty spells follow on two pages of fifteen, each row with the
// number, name, spell level and what the spell does; then the list page asks
// again. "0" or the back button leaves with the list page still drawn.
// Reads only spell_names and spell_table; changes no game state but the
// click cells.
namespace kal {
class Game;
void SPELL(Game& g);
}  // namespace kal
