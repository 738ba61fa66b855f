#pragma once
// The spell procedures and effects built later; until then these stand in:
// MIRACLE runs only its closing steps. The effects SPL
// hands a spell to (the magic school's types 14 up, the holy cures and
// revival) return at once, so that the cast ends at spell_exit with no
// effect; the floor-map viewer runs the map key's stand-in.
namespace kal {
class Game;
struct SpellCast;
void MIRACLE(Game& g);

void holy_cure_effects(Game& g, SpellCast& c);
void teleport_dispatch(Game& g, SpellCast& c);
// SPL with map_view_request above 0: the viewer, which ends SPL itself
// (no spell_exit, spell_multiplier left as it was).
void map_floor_choice(Game& g);
}  // namespace kal
