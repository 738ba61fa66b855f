#pragma once
// What the target and multiplier choice and the spell command share beyond
// their places in rounds.hpp.
#include "combat/fight.hpp"

namespace kal {

class Game;
struct GameTables;

// The asked member's member_record row and roster slot.
int asked_row(const Fight& f);
int asked_slot(const GameTables& t, const Fight& f);

// True while the asked member's combat_command holds an item use (item slot
// x 10 + 4, 14..84). Going back from the level-cost question, the party
// member choice or the multiplier then abandons the command
// (cancel_spell_command): the school choice would offer every known spell,
// which the item's resolution casts free of points.
bool using_an_item(const GameTables& t, const Fight& f);

// The level-cost question taken down: (180, 190)-(450, 246) black, 34
// blanks at column 23 of row 8.
void clear_level_cost_question(Game& g);

}  // namespace kal
