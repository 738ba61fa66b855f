#pragma once
// The spell procedures built later; until then this stands in: the
// floor-map viewer runs the map key's stand-in.
namespace kal {
class Game;
// SPL with map_view_request above 0: the viewer, which ends SPL itself
// (no spell_exit, spell_multiplier left as it was).
void map_floor_choice(Game& g);
}  // namespace kal
