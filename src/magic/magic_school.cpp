/*
 * Sends a magic spell to its effect by type. The travel check comes before the combat check, so
 * types 14 and up run at any spell_request, and type 11 is the only lower type that passes outside
 * combat.
 */
#include "magic/magic_school.hpp"

#include "game/game.hpp"
#include "magic/spell_routines.hpp"
#include "magic/protection_spells.hpp"
#include "magic/travel_spells.hpp"

namespace kal {

namespace {
inline constexpr double outside_combat_below = 90;
inline constexpr float attribute_effect = 11;
inline constexpr float travel_effects_from = 14;

// Types 10 and 11 run the holy school's armour class (type 3) and
// attribute (type 4) effects with the magic spell's own row.
inline constexpr float holy_ac = 3;
inline constexpr float school_holy_attribute = 4;
// This overwrites cast_effect in the shared cast record, so anything reading it afterwards sees 3
// or 4, not 10 or 11.
void borrowed_holy_effect(Game& g, SpellCast& c, float holy_effect) {
  c.cast_effect = holy_effect;
  holy_protection_effects(g, c);
}
}  // namespace

void magic_school_entry(Game& g, SpellCast& c) {
  const float e = c.cast_effect;
  if (e >= travel_effects_from) return teleport_dispatch(g, c);
  // A spell_request below 90 counts as outside combat; for example, type 11 at 50 still reaches
  // the borrowed attribute effect.
  if (g.game_state[gs::spell_request] < outside_combat_below && e != attribute_effect) return;
  if (e <= 4) return magic_damage_effect(g, c);
  if (e == 5) return magic_annihilate_effect(g, c);
  if (e == 6) return magic_death_effect(g, c);
  if (e == 7) return magic_status_effect(g, c);
  if (e == 8) return magic_seal_effect(g, c);
  if (e == 9) return magic_ac_raise_effect(g, c);
  if (e == 10) return borrowed_holy_effect(g, c, holy_ac);
  if (e == 11) return borrowed_holy_effect(g, c, school_holy_attribute);
  if (e == 13) return magic_resistance_effect(g, c);
  // Type 12 does nothing.
}

}  // namespace kal
