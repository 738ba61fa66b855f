#pragma once
// The spell procedures and effects built later; until then these stand in:
// MRCH chooses nothing; MIRACLE runs only its closing steps; SPM changes
// nothing. The effects SPL hands a spell to (the magic school, the holy
// protection and damage, status and utility spells)
// return at once, so that the cast ends at spell_exit with no effect; the
// floor-map viewer runs the map key's stand-in.
namespace kal {
class Game;
struct SpellCast;
void MRCH(Game& g);
void MIRACLE(Game& g);
void SPM(Game& g);

void magic_school_entry(Game& g, SpellCast& c);
void holy_protection_effects(Game& g, SpellCast& c);
void holy_status_effects(Game& g, SpellCast& c);
// SPL with map_view_request above 0: the viewer, which ends SPL itself
// (no spell_exit, spell_multiplier left as it was).
void map_floor_choice(Game& g);
}  // namespace kal
