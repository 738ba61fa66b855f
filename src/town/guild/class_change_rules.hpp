#pragma once
// A registered character starting over in another class.
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

// Class k is open to the character of `slot` when it is not its current
// class, every attribute reaches the class's minimum and the class is not
// closed to the character's alignment.
bool class_change_open(const GameTables& t, int slot, int k);

// The change to class k (already found open): identity code, experience 0,
// level 1; the level-1 point floor of 2 for a school the class has from level
// 1; the level-1 spell roll of each such school with the attribute as it was
// (spells already known still take their draw, the maximum is raised to
// MIN(candidates, 2)); the current level-1 points of both schools set to
// their maximums; the attributes back to the race's base values, of the item
// flags above them only the identified digit kept; current_character := slot.
// HP, gold, items, kills, status, known spells and the points of levels 2 to
// 8 stay.
void change_class(GameTables& t, Rng& rng, int slot, int k);

}  // namespace kal
