// The groups on the battlefield: the set-up's reset, the party's measures,
// the reward class, the group sizes and the monsters of a group.
#include <string>

#include "combat/encounter_setup.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"

namespace kal {

namespace {

// One die of `sides` sides (1 when sides is 0).
double die(Game& g, double sides) { return INT(fight_rnd(g) * sides + 1); }

// Clears the fight tables and marks every group unidentified, unless the party has an identify
// effect active, which identifies all four groups and their starting slots. It also copies the
// party order and zeroes each member's drained levels, bonuses and extra attack target.
void reset_tables(Game& g, Fight& f) {
  g.initiative_table.fill(0);
  g.enemy_monster_agility.fill(0);
  for (int slot = 0; slot < 4; ++slot) {
    g.enemy_group_count[slot] = 0;
    g.enemy_group_unidentified[slot] = 1;
  }
  if (g.party_table[pt::identify_effect] != 0) {
    for (int slot = 0; slot < 4; ++slot) {
      g.enemy_group_unidentified[slot] = 0;
      f.starting_group_identified[slot] = 1;
    }
  }
  for (int p = 0; p < max_party_size; ++p) {
    g.saved_party_order[p] = g.party_table[p + 1];
    for (int k : {mr::drained_levels, mr::damage_bonus, mr::hit_bonus, mr::extra_attack_target})
      g.member_record(p, k) = 0;
  }
  for (int slot = 0; slot < 4; ++slot)
    for (int m = 0; m < 9; ++m)
      for (int k = 0; k < ems::field_count; ++k) g.enemy_monster_state(slot, m, k) = 0;
}

// Takes the highest level, knowledge and luck over members 1 to party size. Level comes from the
// member's roster slot, knowledge and luck from row p-1. With no members, all three stay 0.
void measure_party(Game& g, Fight& f) {
  f.party_best_level = 0;
  f.party_best_knowledge = 0;
  f.party_best_luck = 0;
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const double level = g.character_wide(party_member_slot(g, p), wide::char_level);
    if (level > f.party_best_level) f.party_best_level = level;
    const float knowledge = g.member_record(p - 1, mr::current_attribute(attribute_knowledge));
    if (knowledge > f.party_best_knowledge) f.party_best_knowledge = knowledge;
    const float luck = g.member_record(p - 1, mr::current_attribute(attribute_luck));
    if (luck > f.party_best_luck) f.party_best_luck = luck;
  }
}

void settle_reward_class(const Game& g, Fight& f) {
  // A class above 3 is cut to 3 and kept, skipping the level checks.
  if (f.reward_class > 3) {
    f.reward_class = 3;
    return;
  }
  // Example: fight_floor 5 and best level 7 turn class 3 into 2 (7 < 9); since 7 is not below 7,
  // it stays 2.
  if (f.party_best_level < f.fight_floor + 4 && f.reward_class > 1) f.reward_class = 2;
  if (f.party_best_level < f.fight_floor + 2) f.reward_class = 1;
  if (g.game_state[gs::mirror_fight] == 1) f.reward_class = 3;
}

// Rounds up: 7 becomes 4 and 4 becomes 2.
void halve(Game& g, int slot) { g.enemy_group_count[slot] = to_single(INT((g.enemy_group_count[slot] + 1) / 2.0)); }

void halve_for_weak_party(Game& g, const Fight& f) {
  const double size = party_size(g);
  // On floor 1 group 0 can be halved twice. Example: six members, best level 3 and count 9 give 9
  // → 5 here, then 5 → 3 in the loop below (3 < 1 * 6 + 1).
  if (f.fight_floor == 1 && f.party_best_level < size + 1 && g.enemy_group_count[0] > 3) halve(g, 0);
  for (int slot = 0; slot < 4; ++slot)
    if (f.fight_floor < 5 && f.party_best_level < f.fight_floor * size + 1 && g.enemy_group_count[slot] > 3)
      halve(g, slot);
}

void draw_frames(Game& g) {
  Runtime& rt = g.rt;
  rt.box(200, 140, 440, 260, 0);
  rt.print_at(29, 10, std::string(20, ' '));
  rt.box(50, 14, 600, 93, 15);
  rt.box(0, 320, 639, 431, 15);
  rt.line(1, 376, 638, 376, 14, true);
}

}  // namespace

// Reset comes first and measuring before the reward class, because settle_reward_class reads the
// best level. A mad member's group 0 is rolled and always identified, and it is never halved. In a
// mirror fight no size is rolled here.
void prepare_groups(Game& g, Fight& f) {
  reset_tables(g, f);
  measure_party(g, f);
  settle_reward_class(g, f);
  if (g.game_state[gs::mad_member] > 0) {
    roll_group_size(g, f, 0);
    g.enemy_group_unidentified[0] = 0;
  } else {
    if (g.game_state[gs::mirror_fight] == 0) roll_group_size(g, f, 0);
    halve_for_weak_party(g, f);
  }
  draw_frames(g);
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
}

void roll_group_size(Game& g, Fight& f, int slot) {
  // Identifies the group with chance 2 × knowledge / 60: knowledge 15 gives one in two, and 30 or
  // more always succeeds. It also marks the group's starting slot, when it has one (above -1).
  if (fight_rnd(g) * 60 < 2.0 * f.party_best_knowledge) {
    g.enemy_group_unidentified[slot] = 0;
    if (f.group_starting_slot[slot] > -1) f.starting_group_identified[f.group_starting_slot[slot]] = 1;
  }
  const double a = g.enemy_group_record(slot, egr::appearing_code);
  // The appearing code's digits: units are a fixed count, tens the number of dice, hundreds their
  // sides. Example: 326 gives 6 + 2d3, which is 8 to 12, capped at 9.
  const int u = MOD(a, 10), t = MOD(INT(a / 10), 10), h = MOD(INT(a / 100), 10);
  double count = u;
  for (int i = 0; i < t; ++i) count += die(g, h);
  if (count > 9) count = 9;
  g.enemy_group_count[slot] = to_single(count);
}

void draw_group_line(Game& g, int slot) {
  Runtime& rt = g.rt;
  rt.colour(7);
  rt.print_at(10, slot + 1, number_print(slot + 1));
  rt.colour(6);
  // The name index is the unidentified flag: 0 picks the identified name, 1 the other.
  rt.print_at(14, slot + 1, g.enemy_group_names(slot, to_int32(g.enemy_group_unidentified[slot])));
  rt.print_at(54, slot + 1, number_print(g.enemy_group_count[slot]));
}

void create_group_monsters(Game& g, Fight&, int slot) {
  draw_group_line(g, slot);
  const auto rec = [&](int k) { return static_cast<double>(g.enemy_group_record(slot, k)); };
  const int count = to_int32(g.enemy_group_count[slot]);
  for (int m = 0; m < count; ++m) {
    const double c = rec(egr::agility_code);
    double agility = MOD(c, 100);
    // Agility code digits: the last two are the base, the hundreds digit gives the sides,
    // thousands and up the dice. Example: 3612 gives 12 + 3d6, which is 15 to 30.
    const double agility_dice = INT(c / 1000), agility_sides = MOD(INT(c / 100), 10);
    for (double i = 0; i < agility_dice; ++i) agility += die(g, agility_sides);
    g.enemy_monster_agility(slot, m) = to_single(agility);
    double hp = rec(egr::hp_dice_base);
    const double hp_dice = rec(egr::hp_dice_count), hp_sides = rec(egr::hp_dice_sides);
    for (double i = 0; i < hp_dice; ++i) hp += die(g, hp_sides);
    // Current HP starts equal to the rolled maximum.
    g.enemy_monster_state(slot, m, ems::monster_max_hp) = to_single(hp);
    g.enemy_monster_state(slot, m, ems::monster_hp) = to_single(hp);
    g.enemy_monster_state(slot, m, ems::monster_current_ac) = to_single(rec(egr::monster_ac));
    g.enemy_monster_state(slot, m, ems::monster_spell_resistance) = to_single(MOD(rec(egr::monster_type_code), 1000));
    const double digits = rec(egr::attack_digits);
    // The attack digits' thousands digit gives the holy spell level and the hundreds digit the
    // magic level; a 0 leaves that school's casts unset.
    const int holy = MOD(INT(digits / 1000), 10), magic = MOD(INT(digits / 100), 10);
    if (holy != 0) set_monster_spell_slots(g, slot, m, holy, ems::holy_casts);
    if (magic != 0) set_monster_spell_slots(g, slot, m, magic, ems::magic_casts);
  }
}

}  // namespace kal
