#pragma once
// The character sheet: everything about one roster character on text rows
// 0..20 in text colour 7. The caller prints its own menu on rows 21..23.
#include "game/game.hpp"

namespace kal {

// The armour class the sheet shows before ac_modifier, from the items of
// roster slot c: 10 minus the AC of every equipped slot, any equipped slot (a
// bag too) counting as armour; a cursed item of AC value a adds INT(a / 10)
// + 1 instead. A class-6 character with nothing equipped uses the
// bare-handed value of his level. Calls ICAL once per slot.
float sheet_armour_class(GameTables& t, int c);

// LOOK: clears the screen and draws the sheet of roster slot
// current_character. For a party member it stores the armour class above
// into member_ac of his member_record row (this may differ from CCHEC3's,
// which ignores a bag). Leaves text colour 7; item_code, item_props and
// item_name_out hold what the last item call left.
void LOOK(Game& g);

}  // namespace kal
