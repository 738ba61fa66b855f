#pragma once
// What the places of the command phase share beyond rounds.hpp.
#include "combat/fight.hpp"
#include "state/game_tables.hpp"

namespace kal {

// Whether the member loop asks the member at party position p for a
// command: not the member gone mad, HP at least 1 and status 1 or 1001.
bool member_is_asked(const GameTables& t, const Fight& f, int p);

}  // namespace kal
