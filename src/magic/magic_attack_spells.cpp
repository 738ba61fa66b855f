// The magic school's attack effects: damage by fire, cold, explosion and
// lightning (types 1 to 4), annihilation (type 5) and death (type 6).
#include <algorithm>
#include <string>

#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/magic_school.hpp"
#include "magic/magic_targets.hpp"
#include "rules/item_properties.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr float fire = 1;
inline constexpr float cold = 2;
inline constexpr float blast = 3;
inline constexpr float resists_element_above = 9999;
inline constexpr double monster_spell_from = 190;
inline constexpr float struck_up_to_status = 18000;
inline constexpr float attack_dead = 20000;
inline constexpr int monster_colour = tcol::magenta;
inline constexpr int death_margin_cap = 20;

float monster_type(const Game& g, int grp) {
  return static_cast<float>(INT(g.enemy_group_record(grp, egr::monster_type_code) / 1000.0));
}

std::string damage_line(const std::string& name, const std::string& amount) {
  return name + SJ(" は ") + amount + SJ(" のダメージ");
}

// The fire and cold resistances of a monster kind halve its own element
// and raise the other by a fifth; explosion and lightning are halved only by
// a group resisting both.
float elemental_damage(const Game& g, int grp, float effect, float d) {
  const bool fire_res = g.enemy_group_record(grp, egr::fire_resistance) > resists_element_above;
  const bool cold_res = g.enemy_group_record(grp, egr::cold_resistance) > resists_element_above;
  if (effect == fire && fire_res) d = to_single(INT(d / 2.0 + 1));
  if (effect == cold && cold_res) d = to_single(INT(d / 2.0 + 1));
  if (effect == fire && cold_res) d = to_single(INT(d * 1.2));
  if (effect == cold && fire_res) d = to_single(INT(d * 1.2));
  if (effect == blast && fire_res && cold_res) d = to_single(INT(d / 2.0 + 1));
  return d;
}

void damage_monsters(Game& g, SpellCast& c) {
  const float sides = g.spell_table(c.cast_spell, spl::value);
  const float count = g.spell_table(c.cast_spell, spl::count);
  walk_monsters(
      g, c, true,
      [&](int) {
        g.rt.print_at(24, 12, std::string(45, ' '));
        return true;
      },
      [&](int m) {
        const int grp = c.effect_index;
        clear_spell_line(g);
        if (resists_spell_roll(g, grp, m, 100)) {
          report_monster_resisted(g, c);
        } else {
          float d = to_single(spell_dice(g, count, sides));
          d = to_single(static_cast<double>(d) * g.game_state[gs::spell_multiplier]);
          d = elemental_damage(g, grp, c.cast_effect, d);
          const std::string& name = target_group_name(g, c);
          g.rt.print_at(24, 10, damage_line(name, number_print(d)));
          strike_monster(g, c, g.enemy_monster_state(grp, m, ems::monster_hp), d, name);
        }
        TMWAIT(g);
        clear_spell_area(g);
        return true;
      });
}

// Each equipped item that protects against fire or cold takes a third off
// its own element and adds a tenth to the other.
double protected_damage(Game& g, int slot, float effect, double d) {
  for (int k = 1; k <= 8; ++k) {
    if (MOD(INT(g.character_fields(slot, fld::item_flags(k)) / 1000.0), 10) != 1) continue;
    g.game_state[gs::item_code] = g.character_fields(slot, fld::item_slot(k));
    ICAL(g);
    const float flags = g.item_props[ip::protection_digits];
    const bool fire_guard = MOD(flags, 10) == 1;
    const bool cold_guard = MOD(INT(flags / 10.0), 10) == 1;
    if (effect == fire && fire_guard) d = INT(d * 2 / 3);
    if (effect == cold && fire_guard) d = INT(d * 1.1);
    if (effect == fire && cold_guard) d = INT(d * 1.1);
    if (effect == cold && cold_guard) d = INT(d * 2 / 3);
  }
  return d;
}

void damage_members(Game& g, SpellCast& c) {
  const float sides = g.spell_table(c.cast_spell, spl::value);
  const float count = g.spell_table(c.cast_spell, spl::count);
  for (int p = 1; p <= party_size(g); ++p) {
    if (!monster_spell_takes_member(g, c, p, struck_up_to_status)) continue;
    c.effect_index = p;
    const int s = party_member_slot(g, p);
    start_member_line(g);
    double d = spell_dice(g, count, sides) * c.monster_multiplier;
    party_spell_resistance(g, c);
    if (c.member_resistance > static_cast<double>(g.rng.rnd()) * 100) {
      d = INT(d * 2 / 3);
    } else {
      d = protected_damage(g, s, c.cast_effect, d);
    }
    g.rt.print_at(24, 10, damage_line(target_member_name(g, c), number_print(d)));
    TMWAIT(g);
    double& hp = g.character_wide(s, wide::char_hp);
    hp -= std::min(d, hp);
    if (hp < 1) {
      g.field(s, fld::status_code) = attack_dead;
      g.rt.print_at(24, 12, std::string(30, ' '));
      g.rt.colour(monster_colour);
      g.rt.print_at(24, 12, target_member_name(g, c) + SJ(" は死んだ"));
      TMWAIT(g);
    }
    refresh_member_hp(g, c);
  }
}

// A monster vanishes: no fall, no HP left, one kill booked.
void annihilate(Game& g, SpellCast& c, int m) {
  g.enemy_monster_state(c.effect_index, m, ems::monster_hp) = 0;
  g.rt.print_at(26, 10, target_group_name(g, c) + SJ(" は消滅した"));
}

}  // namespace

void magic_damage_effect(Game& g, SpellCast& c) {
  if (g.game_state[gs::spell_request] > monster_spell_from) return damage_members(g, c);
  damage_monsters(g, c);
}

// Variant 1 (column 4) annihilates the monster type of column 5 past a
// halved resistance roll, variant 2 the monsters up to level 3 + 5 x the
// multiplier, variant 3 every living monster of the group while the
// multiplier pays 1, 3, 5 ... for them.
void magic_annihilate_effect(Game& g, SpellCast& c) {
  if (g.game_state[gs::mirror_fight] == 1) return;
  const float variant = g.spell_table(c.cast_spell, spl::value);
  const float p5 = g.spell_table(c.cast_spell, spl::count);
  float& multiplier = g.game_state[gs::spell_multiplier];
  double cost = 0;
  walk_monsters(
      g, c, variant != 3,
      [&](int) {
        cost = 1;
        return true;
      },
      [&](int m) {
        const int grp = c.effect_index;
        if (variant == 3) {
          annihilate(g, c, m);
          multiplier = to_single(multiplier - cost);
          cost += 2;
          count_slain_monster(g, c);
        } else {
          clear_spell_line(g);
          bool resists;
          if (variant == 1) {
            resists = resists_spell_roll(g, grp, m, 200);
            resists = resists || monster_type(g, grp) != p5;
          } else {
            resists = g.enemy_group_record(grp, egr::monster_level) > 8 + 5.0 * multiplier - 5;
          }
          if (resists) {
            report_monster_resisted(g, c);
          } else {
            annihilate(g, c, m);
            count_slain_monster(g, c);
          }
        }
        TMWAIT(g);
        return !(variant == 3 && multiplier - cost < 0);
      });
}

// Monsters of the immune type (column 4) never fall; the others escape
// by their spell resistance, then by 3 x their margin (at most 20) + 30
// percent.
void magic_death_effect(Game& g, SpellCast& c) {
  if (g.game_state[gs::mirror_fight] == 1) return;
  const float immune = g.spell_table(c.cast_spell, spl::value);
  walk_monsters(g, c, [&](int m) {
    const int grp = c.effect_index;
    clear_spell_line(g);
    bool resists = monster_type(g, grp) == immune;
    if (!resists) resists = resists_spell_roll(g, grp, m, 100);
    if (!resists) {
      monster_resist_margin(g, c);
      const int margin = std::min(c.resist_margin, death_margin_cap);
      resists = 3 * margin + 30 > static_cast<double>(g.rng.rnd()) * 100;
    }
    if (resists) {
      report_monster_resisted(g, c);
    } else {
      g.rt.print(target_group_name(g, c) + SJ(" は倒れた"));
      g.enemy_monster_state(grp, m, ems::monster_hp) = 0;
      count_slain_monster(g, c);
    }
    TMWAIT(g);
  });
}

}  // namespace kal
