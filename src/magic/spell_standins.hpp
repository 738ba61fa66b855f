#pragma once
// The spell procedures and effects built later; until then these stand in:
// MIRACLE runs only its closing steps. The magic school's effect types 14
// and up return at once, so that the cast ends at spell_exit with no effect;
// the floor-map viewer runs the map key's stand-in.
namespace kal {
class Game;
struct SpellCast;
void MIRACLE(Game& g);

void teleport_dispatch(Game& g, SpellCast& c);
// SPL with map_view_request above 0: the viewer, which ends SPL itself
// (no spell_exit, spell_multiplier left as it was).
void map_floor_choice(Game& g);
}  // namespace kal
