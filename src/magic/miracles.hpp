#pragma once
// MIRACLE: one miracle on the party or the monsters of the fight, by
// miracle_choice:
//   1 every living monster banished (their experience to the pool, the
//     kills to the caster, roster slot INT(spell_target / 100)),
//   2 the party's armour class lowered by 50, 3 status cured, 4 hit points
//     restored, 5 spell points restored, 6 the monsters' spells sealed,
//   7 one dead member revived (the revival menu), 8 one floor up (2000; on
//     floor 1 as 9), 9 back to town (2500), 10 the maximum HP of the member
//     at miracle_member raised by 10..20, 11..18 nothing, 19 + c the member
//     at miracle_member changes to class c.
// In town 1, 2, 6, 8 and 9 do nothing. A number no caller passes (below 1
// outside town, above 26) and miracle 10 or a change of class for a position
// outside the party do nothing either. Every call ends with the common end:
// rows 7..21 from column 20 and the revival buttons' area blanked, the party
// panel drawn once (screen_mode 2 -> 5, CCHEC2). spell_request changes only
// on a move (2000, 2500).
namespace kal {

class Game;

void MIRACLE(Game& g);

}  // namespace kal
