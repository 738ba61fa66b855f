/*
 * Generates an enemy group's monster record from its number n and the labyrinth number ln.
 * Experience, level, armour class and hit-point dice come from n and its kind, the kind row adds
 * its cells, agility follows the type the row set, and every attack grows with n and the ability
 * factor. Draws come in a fixed order: one for the hit-point base, then one per attack bonus.
 * generate_monster_record stores the record in slot g and names it through MNAME.
 */
#include "rules/monster_records.hpp"

#include <array>

#include "rules/monster_names.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"

namespace kal {

namespace {

void check_number(int n) {
  if (n < 0 || n > 29999) raise_error(err::subscript, "monster number out of range");
}

// The agility die of each monster_type 0..14.
constexpr std::array<int, 15> agility_dice = {6, 6, 6, 8, 5, 7, 6, 6, 7, 5, 6, 7, 6, 6, 8};

}  // namespace

int monster_kind(int n) {
  check_number(n);
  return n % monster_kind_count;
}

std::int32_t monster_experience(int n) {
  const std::int32_t k = monster_kind(n);
  // Example: n = 120 (kind 20) gives 1210 * 3 = 3630, while n = 0 gives 10, which is raised to the
  // floor of 30.
  const std::int32_t x = (k * 60 + 10) * (1 + n / 50);
  return x < 30 ? 30 : x;
}

int monster_level(int n) {
  const int k = monster_kind(n);
  // Example: n = 1046 (kind 46) starts at 17 and adds 1 for the thousand, giving 18 * 21 + 1 =
  // 379.
  int level = k > 43 ? k - 29 : 1 + k / 4;
  level += n / 1000;
  return level * (n / 50 + 1) + 1;
}

int monster_ac(int n) {
  const int k = monster_kind(n);
  if (k == 49) return 10 - n;
  return 10 - (k / 3 + 1) * (n / 25);
}

MonsterHpDice monster_hp_dice(int n, double ln, int roll) {
  const int k = monster_kind(n);
  MonsterHpDice dice{};
  dice.sides = to_single(n / 50 + k / 5 + n / 1000 + ln + 1);
  dice.count = to_single(n / 600 + k / 5 + 1);
  dice.base = to_single((roll + INT(ln / 16) + 1) * (n / 50) + n / 5 + 1);
  if (k == 49) {
    dice.count = to_single(double{dice.count} * 3);
    dice.base = to_single(double{dice.base} * 2);
  }
  return dice;
}

int agility_die(int monster_type) {
  if (monster_type < 0 || monster_type >= static_cast<int>(agility_dice.size()))
    raise_error(err::subscript, "monster type out of range");
  return agility_dice[static_cast<std::size_t>(monster_type)];
}

int monster_agility_dice(int n) {
  check_number(n);
  return n / 12000 + 1;
}

double monster_agility_bonus(int n, double ln, int die) {
  check_number(n);
  return n < 5000 ? n / 500 + die / 7 + INT(ln / 64) + 8 : (n - 5000) / 5000 + die / 7 + INT(ln / 64) + 16;
}

float monster_agility_code(int n, double ln, int monster_type) {
  const int die = agility_die(monster_type);
  double bonus = monster_agility_bonus(n, ln, die);
  // Example: n = 100, ln = 0 and die 8 give bonus 0 + 1 + 0 + 8 = 9 and code 1000 + 9 + 800 =
  // 1809.
  if (bonus > 99) bonus = 99;
  return to_single(monster_agility_dice(n) * 1000 + bonus + die * 100);
}

MonsterRecord monster_record(int n, double ln, Rng& rng) {
  MonsterRecord r{};
  const std::int32_t exp = monster_experience(n);
  r[egr::monster_exp_low] = static_cast<float>(exp % 10000);
  r[egr::monster_exp_high] = static_cast<float>(exp / 10000);
  r[egr::monster_level] = static_cast<float>(monster_level(n));
  r[egr::monster_ac] = static_cast<float>(monster_ac(n));
  // The random part of the hit-point base is the first draw.
  const int roll = to_int32(INT(static_cast<double>(rng.rnd()) * 5));
  const MonsterHpDice dice = monster_hp_dice(n, ln, roll);
  r[egr::hp_dice_sides] = dice.sides;
  r[egr::hp_dice_count] = dice.count;
  r[egr::hp_dice_base] = dice.base;
  // The row must be applied before the agility code, because the agility code reads the type code
  // the row writes. A type-0 row leaves that field at 0.
  const int factor = apply_monster_kind_row(n, r);
  r[egr::agility_code] = monster_agility_code(n, ln, monster_type_of(to_int32(r[egr::monster_type_code])));
  // attack_scaling: every attack grows alike; only the bonus draws.
  const double dice_added = INT(static_cast<double>(n) * factor / 50) + 1;
  const double sides_added = INT(static_cast<double>(n) * factor / 500) + 1;
  for (int k = 1; k <= 8; ++k) {
    const int i = egr::attack_dice(k);
    r[i] = to_single(double{r[i]} + dice_added);
    r[i + 1] = to_single(double{r[i + 1]} + sides_added);
    r[i + 2] = to_single(double{r[i + 2]} + n / 10 + INT(static_cast<double>(rng.rnd()) * 5) + 1);
  }
  return r;
}

void generate_monster_record(GameTables& tables, Rng& rng, int g, int n) {
  tables.enemy_group_source[g] = static_cast<float>(n);
  const MonsterRecord r = monster_record(n, tables.global_record(gr::labyrinth_number), rng);
  for (int f = 0; f < egr::field_count; ++f) tables.enemy_group_record(g, f) = r[f];
  // MNAME reads these two cells, so they are set just before it is called.
  tables.game_state[gs::name_monster_number] = static_cast<float>(n);
  tables.game_state[gs::name_group] = static_cast<float>(g);
  MNAME(tables);
}

void set_monster_spell_slots(GameTables& tables, int g, int m, int d, int f) {
  // Any other count leaves the state as it was.
  if (d < 1 || d > 8) return;
  int low = 0;   // levels 1..4
  int high = 0;  // levels 5..8
  int place = 1;
  for (int k = 1; k <= d; ++k) {
    (k <= 4 ? low : high) += (d - k + 2) * place;
    place = k == 4 ? 1 : place * 10;
  }
  tables.enemy_monster_state(g, m, f) = static_cast<float>(low);
  if (d >= 5) tables.enemy_monster_state(g, m, f + 1) = static_cast<float>(high);
}

}  // namespace kal
