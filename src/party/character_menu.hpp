#pragma once
// CHARA, the character menu: one party member's sheet with a menu of eight
// operations below it (spells, gold, items), from the pub or from the camp.
#include "game/game.hpp"

namespace kal {

// The acting member is party position INT(mouse_y / 1000) when mouse_y is
// above 999 (the pub names it; entry 0 then ends the call at once); otherwise
// the only member of a party of one, or the member chosen on the member
// chooser after "誰を見ますか ?　" (the camp: "0" there ends the call,
// "7 行動再開" ends it with camp_exit_request 2, and entry 0 of the menu
// clears the screen, draws HYOJI5 and comes back to that choice, or ends the
// call in a party of one). current_character names the last acting member.
void CHARA(Game& g);

}  // namespace kal
