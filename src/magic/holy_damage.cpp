// The holy damage spells (effect type 6): a member's cast on the monsters,
// a monster's cast on the party.
#include <algorithm>
#include <string>

#include "game/fight_state.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/protection_spells.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_routines.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// Column 4 of 99: the target is brought down to a few HP instead.
inline constexpr float brought_down = 99;
inline constexpr float beyond_harm = 18000;  // dead, soul and lost
inline constexpr float holy_dead = 20000;
inline constexpr int max_multiplier = 999;

double holy_draw(Game& g) { return static_cast<double>(g.rng.rnd()); }

// A member's cast: each living monster in scope rolls its resistance, then
// takes the damage or falls; one message and one pause per monster.
void strike_monsters(Game& g, SpellCast& c) {
  const float scope = g.spell_table(c.cast_spell, spl::target_scope);
  const float sides = g.spell_table(c.cast_spell, spl::value);
  const float count = g.spell_table(c.cast_spell, spl::count);
  for (int grp = 0; grp <= 3; ++grp) {
    c.effect_index = grp;
    if (g.enemy_group_source[grp] < 0) continue;
    if (scope < 3 && grp != INT(c.cast_target / 10.0)) continue;
    for (int m = 0; m <= 8; ++m) {
      float& hp = g.enemy_monster_state(grp, m, ems::monster_hp);
      if (hp < 1) continue;
      if (scope == 1 && m != MOD(c.cast_target, 10)) continue;
      g.rt.print_at(24, 12, std::string(40, ' '));
      clear_spell_line(g);
      if (holy_draw(g) * 100 < g.enemy_monster_state(grp, m, ems::monster_spell_resistance)) {
        report_monster_resisted(g, c);
      } else {
        float damage;
        if (sides == brought_down) {
          // The copies of the mirror fight cannot be brought down this way.
          if (g.game_state[gs::mirror_fight] == 1) return;
          const double r = INT(holy_draw(g) * count) + 1;
          damage = to_single(hp - r);
          if (damage < 0) damage = to_single(hp - 1.0);
        } else {
          damage = to_single(spell_dice(g, count, sides) * g.game_state[gs::spell_multiplier]);
        }
        const std::string& name = group_display_name(g, grp);
        g.rt.print(name + SJ(" は ") + number_print(damage) + SJ(" のダメージ"));
        strike_monster(g, c, hp, damage, name);
      }
      TMWAIT(g);
      clear_spell_area(g);
    }
  }
}

// How many times the casting monster's spell strikes: what the copy paid
// in the mirror fight, else the multiplier of its group's level.
int casting_multiplier(const Game& g, const SpellCast& c) {
  const int m = g.game_state[gs::mirror_fight] == 1
                    ? c.mirror_multiplier
                    : monster_level_multiplier(g.enemy_group_record(c.cast_caster, egr::monster_level));
  return std::min(m, max_multiplier);
}

// A monster's cast: the target member or every member still standing
// (stoned ones included) except the member gone mad, who is fought as the
// enemy; a member who resists takes two thirds.
void strike_party(Game& g, SpellCast& c) {
  const float scope = g.spell_table(c.cast_spell, spl::target_scope);
  const float sides = g.spell_table(c.cast_spell, spl::value);
  const float count = g.spell_table(c.cast_spell, spl::count);
  const int mad = c.fight ? mad_position(g, *c.fight) : 0;
  for (int p = 1; p <= party_size(g); ++p) {
    c.effect_index = p;
    const int s = party_member_slot(g, p);
    float& status = g.character_fields(s, fld::status_code);
    if (status > beyond_harm) continue;
    if (scope == 1 && p != c.cast_target) continue;
    if (p == mad) continue;
    clear_spell_line(g);
    g.rt.colour(3);
    double& hp = g.character_wide(s, wide::char_hp);
    double amount;
    if (sides == brought_down) {
      const double r = INT(holy_draw(g) * count) + 1;
      amount = hp - r;
      if (amount < 0) amount = hp - 1;
    } else {
      amount = spell_dice(g, count, sides) * casting_multiplier(g, c);
      party_spell_resistance(g, c);
      if (c.member_resistance > holy_draw(g) * 100) amount = INT(amount * 2 / 3);
      if (amount > hp) amount = hp;
    }
    hp -= amount;
    g.rt.print(g.character_names[s] + SJ(" は ") + number_print(amount) + SJ(" のダメージ"));
    TMWAIT(g);
    if (hp < 1) {
      status = holy_dead;
      g.rt.print_at(24, 12, std::string(30, ' '));
      g.rt.colour(3);
      g.rt.print_at(24, 12, g.character_names[s] + SJ(" は死んだ"));
      TMWAIT(g);
    }
    refresh_member_hp(g, c);
  }
}

}  // namespace

void holy_damage_spell(Game& g, SpellCast& c) {
  if (g.game_state[gs::spell_request] > 190) return strike_party(g, c);
  strike_monsters(g, c);
}

}  // namespace kal
