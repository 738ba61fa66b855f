// A monster's melee attack on one member: its attacks and their damage (a
// copy of the mirror fight strikes with its member's weapon), the special
// effects of a turn with a hit, the items that protect against them, the
// level drain, death, poison, paralysis and stoning.
#include <string>

#include "combat/encounter_setup.hpp"
#include "combat/monster_melee.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_learning.hpp"
#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"
#include "rules/hit_chance.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int health = 1;  // current attributes 健康 and 幸運
constexpr int melee_luck = 6;
constexpr float melee_guard_command = 5;
constexpr float most_attacks = 8;
constexpr float mirror_attacks = 10;
constexpr int drain_message_ticks = 30;  // 300 ms

bool ability(const GameTables& t, int grp, int field) { return t.enemy_group_record(grp, field) > 9999; }

void describe_item(Game& g, float item) {
  g.game_state[gs::item_code] = item;
  ICAL(g);
}

// What lands of the special attacks in one turn.
struct Effects {
  float drain = 0;
  bool poison = false;
  bool paralysis = false;
  bool stoning = false;
  bool death_blow = false;
};

// The six draws of a turn with a hit, one per test whatever the group's
// abilities: drain (against luck), poison, paralysis and stoning (against
// the resistance 2 x health + luck of an able member, 0 otherwise), and the
// two of the death blow.
Effects roll_effects(Game& g, int grp, int row, float status, double level) {
  Effects e;
  const double member_luck = g.member_record(row, mr::current_attribute(melee_luck));
  const double resistance = able(status) ? 2.0 * g.member_record(row, mr::current_attribute(health)) + member_luck : 0;
  const float drain = g.enemy_group_record(grp, egr::monster_drain);
  if (fight_rnd(g) * 110 > member_luck && drain > 0) e.drain = drain;
  e.poison = fight_rnd(g) * 110 > resistance && ability(g, grp, egr::poison);
  e.paralysis = fight_rnd(g) * 110 > resistance && ability(g, grp, egr::paralysis);
  e.stoning = fight_rnd(g) * 110 > resistance && ability(g, grp, egr::stoning);
  const double r1 = fight_rnd(g);
  const double r2 = fight_rnd(g);
  e.death_blow = ability(g, grp, egr::death_blow) && r1 * 1000 < level + 100 && r2 * 10 > 9;
  return e;
}

// The equipped items of roster slot s cancel a drain, poison and stoning.
void apply_protection(Game& g, int s, Effects& e) {
  for (int k = 1; k <= 8; ++k) {
    const float item = g.field(s, fld::item_slot(k));
    if (item == 0 || MOD(INT(g.field(s, fld::item_flags(k)) / 1000.0), 10) != 1) continue;
    describe_item(g, item);
    const float digits = g.item_props[ip::protection_digits];
    if (digits > 9999) e.drain = 0;
    if (MOD(INT(digits / 100.0), 10) == 1) e.poison = false;
    if (MOD(INT(digits / 1000.0), 10) != 0) e.stoning = false;
  }
}

// One hit of attack k: an ordinary group rolls the attack's dice; a copy of
// the mirror fight strikes with the weapon and damage bonus of the member it
// copies, read from his row wherever he stands now (nothing when he has left
// the party).
double hit_damage(Game& g, int grp, int k, bool mirror) {
  double damage;
  double dice;
  double sides;
  if (mirror) {
    const int p = position_of_slot(g, to_int32(g.game_state[gs::mirror_member(grp)]));
    const float weapon = p > 0 ? g.member_record(p - 1, mr::equipped_item(item_kind::weapon)) : 0;
    const float bonus = p > 0 ? g.member_record(p - 1, mr::damage_bonus) : 0;
    describe_item(g, weapon);
    damage = MOD(g.item_props[ip::bonus_code], 100) + static_cast<double>(bonus);
    dice = MOD(g.item_props[ip::dice_regen_code], 100);
    sides = MOD(g.item_props[ip::swing_sides_code], 1000);
  } else {
    damage = MOD(g.enemy_group_record(grp, egr::attack_bonus(k)), 10000);
    dice = MOD(g.enemy_group_record(grp, egr::attack_dice(k)), 10000);
    sides = MOD(g.enemy_group_record(grp, egr::attack_sides(k)), 10000);
  }
  for (int d = 1; d <= dice; ++d) damage += INT(fight_rnd(g) * sides) + 1;
  return damage;
}

// The drain of `amount` levels: the message shows the amount asked for; the
// level falls by at most what the member has. Returns false when the member
// is lost (no level left).
bool drain_levels(Game& g, int row, int s, float amount) {
  Runtime& rt = g.rt;
  const std::string& name = g.character_names[s];
  clear_effect_line(g);
  rt.print(name + SJ(" はレベルを ") + number_print(amount) + SJ(" 下げられた"));
  rt.pause(drain_message_ticks);
  TMWAIT(g);
  double& level = g.character_wide(s, wide::char_level);
  if (amount > level) amount = to_single(level);
  level -= amount;
  float& drained = g.member_record(row, mr::drained_levels);
  drained = to_single(drained + static_cast<double>(amount));
  double& hp = g.character_wide(s, wide::char_hp);
  double& max_hp = g.character_wide(s, wide::char_max_hp);
  if (level < 1) {
    g.member_record(row, mr::combat_command) = 0;
    hp = 0;
    max_hp = 0;
    g.character_wide(s, wide::char_experience) = 0;
    level = 0;
    g.field(s, fld::status_code) = 30000;
    clear_effect_line(g);
    rt.colour(3);
    rt.print(name + SJ(" は消失した !"));
    return false;
  }
  // The HP of the lost levels: the amount plus one roll of 0 .. die - 1 per
  // level, die the units digit of the class's HP code.
  const int die = MOD(g.class_table(MOD(g.field(s, fld::character_identity_code), 100), cls::hp_code), 10);
  float x = amount;
  for (int i = 1; i <= amount; ++i) x = to_single(x + INT(fight_rnd(g) * die));
  if (x > max_hp - 1) x = to_single(max_hp - 1);
  hp -= x;
  if (hp < 0) hp = 0;
  max_hp -= x;
  g.game_state[gs::current_character] = static_cast<float>(s);
  g.game_state[gs::spell_choice] = 1;
  SPM(g);
  return true;
}

// Poison, paralysis and stoning in that order, each message replacing the
// last on row 14. Returns whether the last message paused already.
bool apply_status_effects(Game& g, int row, int s, const Effects& e) {
  Runtime& rt = g.rt;
  const std::string& name = g.character_names[s];
  float& status = g.field(s, fld::status_code);
  bool paused = false;
  if (e.poison) {
    clear_effect_line(g);
    rt.print(name + SJ(" は毒に侵された"));
    status = to_single(MOD(status, 1000) + 1000.0 + INT(status / 10000.0) * 10000);
    paused = true;
    TMWAIT(g);
  }
  if (e.paralysis) {
    clear_effect_line(g);
    rt.print(name + SJ(" は麻痺した"));
    g.member_record(row, mr::combat_command) = 0;
    status = to_single(MOD(status, 100) + 100.0 + INT(status / 1000.0) * 1000);
    paused = true;
    TMWAIT(g);
  }
  if (e.stoning) {
    clear_effect_line(g);
    rt.print(name + SJ(" は石化した"));
    g.member_record(row, mr::combat_command) = 0;
    status = to_single(MOD(status, 10000) + 10000.0);
    paused = false;
  }
  return paused;
}

}  // namespace

void monster_melee_attack(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int grp = f.acting_row - 1;
  const int m = f.acting_index;
  const int t = f.action_target;
  const int row = t - 1;
  const int s = f.work_index;
  double& hp = g.character_wide(s, wide::char_hp);
  if (hp < 1) {
    rt.colour(6);
    return;
  }
  rt.colour(3);
  rt.print_at(24, 8, group_display_name(g, grp) + SJ(" は ") + g.character_names[s] + SJ(" を"));

  float attacks = to_single(MOD(g.enemy_group_record(grp, egr::attack_digits), 10));
  if (attacks > most_attacks) attacks = most_attacks;
  const float status = g.field(s, fld::status_code);
  double defence = g.member_record(row, mr::combat_command) == melee_guard_command ? 10 : 0;
  if (!able(status))
    defence -= 20;
  else if (status == 1001)
    defence -= 5;
  const double level = g.enemy_group_record(grp, egr::monster_level);
  const double ac = static_cast<double>(g.member_record(row, mr::member_ac)) - g.field(s, fld::ac_modifier);
  bool high_formula = false;
  if (level >= 100) {
    const double r = fight_rnd(g);
    high_formula = !(level < 1000 && r * 1000 > level);
  }
  const float chance = monster_hit_chance(level, ac, defence, high_formula);
  const bool mirror = g.game_state[gs::mirror_fight] > 0;
  if (mirror) attacks = mirror_attacks;

  float hits = 0;
  double total = 0;
  for (int k = 1; k <= attacks; ++k) {
    const double roll = INT(fight_rnd(g) * 100) + 1;
    if (roll >= 96 || (roll > 5 && roll > chance)) continue;
    hits += 1;
    total += hit_damage(g, grp, k, mirror);
  }

  Effects effects;
  bool report = true;
  if (hits > 0 && MOD(INT(g.enemy_monster_state(grp, m, ems::monster_seals) / 10.0), 10) != 1) {
    effects = roll_effects(g, grp, row, status, level);
    if (effects.death_blow) {
      rt.print_at(24, 10, SJ("攻撃して致命傷を与えた"));
      hp = 0;
      report = false;
    } else {
      apply_protection(g, s, effects);
    }
  }

  bool paused = false;
  if (report) {
    rt.print_at(26, 10, number_print(attacks) + SJ(" 回攻撃して"));
    if (hits == 0) {
      rt.print_at(30, 12, SJ("はずれた !"));
      TMWAIT(g);
      rt.colour(6);
      return;
    }
    rt.print_at(28, 12, number_print(total) + SJ(" のダメージを与えた"));
    if (total > hp) total = hp;
    hp -= total;
  }

  bool present = true;
  if (effects.drain > 0) present = drain_levels(g, row, s, effects.drain);
  if (present) {
    rt.colour(3);
    if (hp < 1) {
      g.member_record(row, mr::combat_command) = 0;
      member_dies(g, f);
    } else {
      paused = apply_status_effects(g, row, s, effects);
    }
  }
  rt.colour(6);
  show_member_hp(g, t);
  if (!paused) TMWAIT(g);
  rt.colour(6);
}

}  // namespace kal
