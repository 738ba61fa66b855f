#pragma once
// Moving characters between roster slots: deleting one (the later ones close
// up) and exchanging two. A character's data is fields 0..83 and 85 of its
// row, its six wide values and its name; field 84 (global_record) stays in
// its row. The party's member values and the caster slots of the light,
// protection and identify effects follow the characters to their new slots.
#include "state/game_tables.hpp"

namespace kal {

// Removes the character of slot c: slots c+1..19 move down one, slot 19 is
// emptied; member values above c + 1 are lowered by one and the character's
// own party position is closed up (party_size drops by one). An effect that
// the deleted character cast ends (0; the end of the protection also clears
// every member's ac_modifier); effects of casters in later slots follow them.
void delete_roster_character(GameTables& t, int c);

// Exchanges the characters of slots c and p (c == p changes nothing). The
// old member values of positions 1..party_size are left in game_state cells
// 2.. as the copy the fix was judged on; each position keeps its character.
void exchange_roster_characters(GameTables& t, int c, int p);

}  // namespace kal
