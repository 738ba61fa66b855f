/*
 * Decides which enemy groups, monsters and party members a spell's effect reaches, from the spell
 * table's target scope and the tens and units digits of cast_target. It also holds the resistance
 * roll and the name and line helpers that the effect messages share.
 */
#include "magic/magic_targets.hpp"

#include "game/fight_state.hpp"
#include "game/game.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {
inline constexpr int targets_monster_colour = tcol::magenta;
}  // namespace

float spell_scope(const Game& g, const SpellCast& c) { return g.spell_table(c.cast_spell, spl::target_scope); }

bool spell_takes_group(const Game& g, const SpellCast& c, int grp) {
  if (g.enemy_group_source[grp] < 0) return false;
  // Scope 3 or more takes every group that has a source. Below that, only the group in
  // cast_target's tens digit is taken, so target 23 aims at group 2.
  return spell_scope(g, c) >= 3 || grp == to_int32(INT(c.cast_target / 10.0));
}

bool spell_takes_monster(const Game& g, const SpellCast& c, int grp, int m, bool one_monster_test) {
  if (g.enemy_monster_state(grp, m, ems::monster_hp) < 1) return false;
  // Monsters with HP below 1 are always skipped. Under scope 1, with the test on, only the units
  // digit counts, so target 23 takes monster 3 of its group.
  return !one_monster_test || spell_scope(g, c) != 1 || m == MOD(c.cast_target, 10);
}

bool monster_spell_takes_member(const Game& g, const SpellCast& c, int p, float status_above) {
  if (spell_scope(g, c) == 1 && p != c.cast_target) return false;
  if (g.character_fields(party_member_slot(g, p), fld::status_code) > status_above) return false;
  return p != mad_member_position(g, c);
}

bool resists_spell_roll(Game& g, int grp, int m, double scale) {
  // With scale 100, a draw of 0.4 gives 40, so a resistance of 50 resists and one of 40 does not.
  return g.enemy_monster_state(grp, m, ems::monster_spell_resistance) > static_cast<double>(g.rng.rnd()) * scale;
}

const std::string& target_group_name(const Game& g, const SpellCast& c) {
  return group_display_name(g, c.effect_index);
}

const std::string& target_member_name(const Game& g, const SpellCast& c) {
  return g.character_names[party_member_slot(g, c.effect_index)];
}

void start_member_line(Game& g) {
  clear_spell_line(g);
  g.rt.colour(targets_monster_colour);
}

}  // namespace kal
