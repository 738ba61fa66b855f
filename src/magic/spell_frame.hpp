#pragma once
// SPL: the one procedure that carries out a spell. The caller writes
// spell_request (s outside combat, s + 100 a member's or an item's cast in
// combat, s + 200 a monster's), spell_target and spell_multiplier; SPL shows
// the cast line, stops a cast that is lost, sealed or silenced, hands the
// spell to its effect and ends at spell_exit. spell_request keeps its code
// unless the effect left 1000, 2000 or 2500 in it.
namespace kal {

class Game;
struct Fight;

// `fight` is the fight a cast in combat belongs to (its monsters slain by a
// spell raise the group's start level); nullptr outside combat.
void SPL(Game& g, Fight* fight = nullptr);

// How many times a monster of level L casts a spell that takes a
// multiplier outside the mirror fight: INT(L / 30) + 1 below 100,
// INT(L / 15) below 1000, INT((L - 1000) / 20) + 70 above, at most 999.
int monster_level_multiplier(double level);

}  // namespace kal
