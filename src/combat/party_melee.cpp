// One fight command of a party member: his blows at one monster, the chance
// of each to hit, the death blow tried on the first hit, the damage of every
// other hit, and the kill with its experience.
#include <cmath>
#include <string>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "rules/combat_values.hpp"
#include "rules/hit_chance.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int strength = 0;  // the current attribute 体力
constexpr double kills_limit = 1e12;
constexpr double kills_capped = 999999999999.0;

bool has_full_swings(double abilities) { return abilities > 9999; }
bool is_death_blow_class(double abilities) {
  return MOD(INT(abilities / 10), 10) == 1 && INT(abilities / 10000) == 1;
}

void describe_melee_item(Game& g, float item) {
  g.game_state[gs::item_code] = item;
  ICAL(g);
}

// The death blow, tried on the first hit: the best equipped death-blow item
// sets the value (each item that raises it draws for the multiplier 3), the
// death-blow class has a value of its own from its level. True when it
// strikes.
bool death_blow_strikes(Game& g, int slot, double level, bool death_blow_class) {
  double multiplier = 2;
  double value = 0;
  for (int k = 1; k <= 8; ++k) {
    const float item = g.field(slot, fld::item_slot(k));
    if (item == 0) continue;
    if (MOD(INT(g.field(slot, fld::item_flags(k)) / 1000.0), 10) != 1) continue;
    describe_melee_item(g, item);
    const int digit = MOD(INT(g.item_props[ip::bonus_code] / 100.0), 10);
    if (digit == 0) continue;
    const double v = INT(item / 200.0) + 10;
    if (v > value) {
      value = v;
      if (digit + 3 > fight_rnd(g) * 10) multiplier = 3;
    }
  }
  if (death_blow_class) {
    double v = INT(level / 200) + 15;
    if (v > 65) v = 65;
    if (v > value) value = v;
  } else if (value == 0) {
    return false;
  }
  if (fight_rnd(g) * 100 > value * multiplier / 2) return false;
  g.rt.print_at(24, 10, SJ("攻撃して致命傷を与えた"));
  return true;
}

// The monster (g, m) falls: the kill and its experience are credited and the
// group counts one monster less.
void kill_monster(Game& g, int slot, int grp, int m) {
  g.rt.print_at(26, 14, group_display_name(g, grp) + SJ(" は倒れた"));
  double& kills = g.character_wide(slot, wide::char_kills);
  kills += 1;
  if (kills > kills_limit) kills = kills_capped;
  g.adventure_totals[adv::fight_experience_pool] +=
      g.enemy_group_record(grp, egr::monster_exp_low) + 10000.0 * g.enemy_group_record(grp, egr::monster_exp_high);
  g.enemy_monster_state(grp, m, ems::monster_hp) = 0;
  float& count = g.enemy_group_count[grp];
  count = to_single(count - 1.0);
  if (count < 0) count = 0;
}

}  // namespace

void party_melee_attack(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int row = f.acting_index;
  const int slot = f.actor_slot;
  const int grp = f.work_index;
  const int m = MOD(g.member_record(row, mr::combat_target), 10);
  const double level = g.character_wide(slot, wide::char_level);
  const double abilities = g.class_table(MOD(g.field(slot, fld::character_identity_code), 100), cls::ability_digits);
  const bool death_blow_class = is_death_blow_class(abilities);
  const float weapon = g.member_record(row, mr::equipped_item(item_kind::weapon));
  auto monster = [&](int field) -> float& { return g.enemy_monster_state(grp, m, field); };

  rt.print_at(24, 8, g.character_names[slot] + SJ(" は ") + group_display_name(g, grp) + SJ(" を"));
  describe_melee_item(g, weapon);

  // The blows: the weapon's swings, at most INT(L / 10) + 1, two fewer
  // without full swings, at least one.
  const double swings = INT(g.item_props[ip::swing_sides_code] / 1000.0);
  const double by_level = INT(level / 10) + 1;
  double blows = swings < by_level ? swings : by_level;
  if (!has_full_swings(abilities)) blows -= 2;
  if (blows < 1) blows = 1;

  double penalty = f.on_swamp == 1 ? 20 : 0;
  if (has_full_swings(abilities)) penalty -= 5;
  if (monster(ems::monster_condition) > 0) penalty -= 20;

  double dice = MOD(g.item_props[ip::dice_regen_code], 100);
  double sides = MOD(g.item_props[ip::swing_sides_code], 1000);
  double item_bonus = MOD(g.item_props[ip::bonus_code], 100);
  if (weapon < 1) {
    dice = 1;
    item_bonus = 0;
    sides = death_blow_class ? 8 : 2;
  }

  // The bane digit of the target's type in item_props cells 8..10.
  const int type = to_int32(INT(g.enemy_group_record(grp, egr::monster_type_code) / 1000.0));
  const int bane_cell = ip::first_monster_type_digits + to_int32(INT(type / 5.0));
  const double bane_weight = std::pow(10.0, MOD(14 - type, 5));

  const double armour = monster(ems::monster_current_ac);
  const double str = g.member_record(row, mr::current_attribute(strength));
  const double hit_bonus = g.member_record(row, mr::hit_bonus);
  float chance;
  if (level < 100) {
    chance = party_hit_chance_simple(level, armour, str, hit_bonus, penalty);
  } else {
    const double r = fight_rnd(g) * 1000;
    chance = level < 1000 && level < r ? party_hit_chance_simple(level, armour, str, hit_bonus, penalty)
                                       : party_hit_chance_high(level, armour, str, hit_bonus, penalty);
  }

  const double damage_bonus = g.member_record(row, mr::damage_bonus);
  float hits = 0;
  bool death_blow_tried = false;
  bool killed_by_death_blow = false;
  for (int blow = 1; blow <= blows; ++blow) {
    const double roll = INT(fight_rnd(g) * 100 + 1);
    if (roll > 95 || chance < 0) continue;
    if (roll >= 6 && roll > chance) continue;
    if (!death_blow_tried) {
      death_blow_tried = true;
      if (death_blow_strikes(g, slot, level, death_blow_class)) {
        killed_by_death_blow = true;
        break;
      }
    }
    hits += 1;
    f.blow_damage = to_int32(item_bonus + damage_bonus);
    for (int d = 1; d <= dice; ++d) f.blow_damage = to_int32(f.blow_damage + INT(fight_rnd(g) * sides + 1));
    describe_melee_item(g, weapon);
    if (MOD(INT(g.item_props[bane_cell] / bane_weight), 10) != 0) f.blow_damage = to_int32(f.blow_damage * 2.0);
    f.melee_damage_total = to_int32(static_cast<double>(f.melee_damage_total) + f.blow_damage);
  }

  if (killed_by_death_blow) {
    kill_monster(g, slot, grp, m);
  } else {
    if (monster(ems::monster_condition) > 0) f.melee_damage_total = to_int32(f.melee_damage_total * 2.0);
    rt.print_at(26, 10, number_print(static_cast<float>(blows)) + SJ(" 回攻撃して "));
    if (hits == 0) {
      rt.print_at(30, 12, SJ("はずれた !"));
    } else {
      rt.print(number_print(hits) + SJ(" 回命中"));
      rt.print_at(28, 12, number_print(f.melee_damage_total) + SJ(" のダメージを与えた"));
      float& hp = monster(ems::monster_hp);
      if (static_cast<double>(f.melee_damage_total) >= hp) {
        hp = 0;
        kill_monster(g, slot, grp, m);
      } else {
        hp = to_single(hp - static_cast<double>(f.melee_damage_total));
      }
    }
  }

  TMWAIT(g);
  rt.colour(6);
  g.member_record(row, mr::combat_command) = 0;
}

}  // namespace kal
