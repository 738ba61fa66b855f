#include "magic/protection_spells.hpp"

#include <string>

#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_routines.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr float party_protection = 2;
inline constexpr float max_amount = 999;
inline constexpr int protection_agility = 4;  // attribute 4, 敏捷

// Whether the spell reaches the member at position p: the whole party for a
// scope of 3 or more, else only the target member.
bool reaches_member(Game& g, const SpellCast& c, float scope, int p) {
  return scope >= 3 || party_member_slot(g, p) == c.cast_target;
}

// The result line blanked and the cursor back at its start, in cyan.
void start_result_line(Game& g) {
  place_spell_cursor(g);
  g.rt.print(std::string(50, ' '));
  place_spell_cursor(g);
  g.rt.colour(5);
}

}  // namespace

void holy_protection_effects(Game& g, SpellCast& c) {
  if (c.cast_effect == 3) return armour_class_spell(g, c);
  if (c.cast_effect == 4) return attribute_raise_spell(g, c);
  if (c.cast_effect == 6) return holy_damage_spell(g, c);
}

void armour_class_spell(Game& g, SpellCast& c) {
  const float scope = g.spell_table(c.cast_spell, spl::target_scope);
  const float per_multiple = g.spell_table(c.cast_spell, spl::value);
  const float kind = g.spell_table(c.cast_spell, spl::count);
  // Outside combat only the lasting protection has a meaning.
  if (g.game_state[gs::spell_request] < 100 && kind < party_protection) return;
  float amount = to_single(static_cast<double>(per_multiple) * g.game_state[gs::spell_multiplier]);
  if (amount > max_amount) amount = max_amount;
  for (int p = 1; p <= party_size(g); ++p) {
    c.effect_index = p;
    if (!reaches_member(g, c, scope, p)) continue;
    const int s = party_member_slot(g, p);
    float& modifier = g.character_fields(s, fld::ac_modifier);
    if (kind == party_protection && modifier >= amount) continue;
    start_result_line(g);
    if (kind != party_protection) {
      float& ac = g.member_record(p - 1, mr::member_ac);
      ac = to_single(static_cast<double>(ac) - amount);
      g.rt.print(g.character_names[s] + SJ(" は AC が ") + number_print(amount) + SJ(" 低下した"));
      TMWAIT(g);
      continue;
    }
    // The later members' lines overwrite the first one's without a pause.
    g.rt.print(SJ("パーティーは AC が ") + number_print(to_single(static_cast<double>(amount) - modifier)) +
               SJ(" 低下した"));
    modifier = amount;
    g.party_table[pt::protection_effect] = to_single(c.cast_caster * 1000.0 + amount);
    if (p == 1) TMWAIT(g);
  }
}

void attribute_raise_spell(Game& g, SpellCast& c) {
  const float scope = g.spell_table(c.cast_spell, spl::target_scope);
  const float amount = g.spell_table(c.cast_spell, spl::value);
  const int k = to_int32(g.spell_table(c.cast_spell, spl::count)) - 1;
  for (int p = 1; p <= party_size(g); ++p) {
    c.effect_index = p;
    if (!reaches_member(g, c, scope, p)) continue;
    for (int field : {mr::attribute_modifier(k), mr::current_attribute(k)}) {
      float& v = g.member_record(p - 1, field);
      v = to_single(static_cast<double>(v) + amount);
    }
    // 敏捷 speeds the member up in this round's countdown as well.
    if (k == protection_agility) {
      float& initiative = g.initiative_table(0, p - 1);
      initiative = to_single(initiative + 2.0 * amount);
    }
    start_result_line(g);
    g.rt.print(g.character_names[party_member_slot(g, p)] + SJ(" は ") + g.attribute_names[k] + SJ("度が ") +
               number_print(amount) + SJ(" だけ増加した"));
    TMWAIT(g);
  }
}

}  // namespace kal
