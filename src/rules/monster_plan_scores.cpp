/*
 * Scores the options a monster group weighs when it plans: a melee estimate from its first attack
 * and special powers, and, for each spell, a gate plus a worth. monster_spell_score first rules
 * the spell in or out. It checks the learn code, the mirror copy's points, the school's admitted
 * effect types and level, and, outside the mirror fight, the casts left. It then prices the spell
 * by effect type. Damage scales with the group's monster level, or in the mirror fight with the
 * capped point multiplier.
 */
#include "rules/monster_plan_scores.hpp"

#include <algorithm>

#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

constexpr int holy = 0;
constexpr int magic = 1;

double record(const GameTables& t, int g, int field) { return t.enemy_group_record(g, field); }

int plan_spell_level(const GameTables& t, int s) { return MOD(t.spell_table(s, spl::level), 10); }
int effect_type(const GameTables& t, int s) { return to_int32(t.spell_table(s, spl::effect_type)); }
// Spells 1..30 are holy and 31..60 are magic.
int school_of(int s) { return s <= 30 ? holy : magic; }

// The highest spell level of a school the group casts: the thousands digit
// of attack_digits for the holy school, the hundreds digit for the magic one.
int school_level(const GameTables& t, int g, int school) {
  return digit(record(t, g, egr::attack_digits), school == holy ? 3 : 2);
}

// The casts left at level l of a school: one digit of monster_cast_digits.
int casts_left(const GameTables& t, int g, int m, int school, int l) {
  // Levels 1..4 sit in one field and 5..8 in the next, one digit each. Level 6 reads digit 1 of
  // the second field, matching how set_monster_spell_slots lays them out.
  const int field = (school == holy ? ems::holy_casts : ems::magic_casts) + (l >= 5 ? 1 : 0);
  return digit(t.enemy_monster_state(g, m, field), MOD(l - 1, 4));
}

// The effect types each school lets a monster plan with.
bool type_admitted(int school, int type) {
  if (school == holy) return type >= 5 && type <= 10;
  // The magic school admits only effect types 0..3, 7 and 9.
  return !(type == 4 || type == 5 || type == 6 || type == 8 || type > 9);
}

double level_factor(const GameTables& t, int g) {
  const double level = record(t, g, egr::monster_level);
  if (level > 1000) return 100;
  if (level > 100) return 10;
  return 1;
}

}  // namespace

std::int32_t melee_estimate(const GameTables& t, int g) {
  // Example: dice 2, sides 8, bonus 3 and attack digit 2 give 4, then 8, then 11, then INT(11 * 2
  // / 2) = 11.
  std::int32_t M = to_int32(MOD(record(t, g, egr::attack_sides(1)), 1000) / 2.0);
  M = to_int32(static_cast<double>(M) * MOD(record(t, g, egr::attack_dice(1)), 1000));
  M = to_int32(static_cast<double>(M) + MOD(record(t, g, egr::attack_bonus(1)), 1000));
  M = to_int32(INT(static_cast<double>(M) * MOD(record(t, g, egr::attack_digits), 10) / 2));
  // k runs from 1 to 5: one more each for stoning and death blow, and two more for drain.
  int k = 1;
  if (record(t, g, egr::stoning) > 9999) k += 1;
  if (record(t, g, egr::death_blow) > 9999) k += 1;
  if (record(t, g, egr::monster_drain) > 0) k += 2;
  return to_int32(static_cast<double>(M) * k);
}

int spell_weight(const GameTables& t, int s) { return t.spell_table(s, spl::target_scope) == 1 ? 1 : 3; }

bool is_damage_spell(const GameTables& t, int s) {
  const int type = effect_type(t, s);
  return school_of(s) == holy ? type == 6 : type >= 0 && type <= 3;
}

double spell_power(const GameTables& t, int s) {
  return static_cast<double>(t.spell_table(s, spl::value)) * t.spell_table(s, spl::count) * spell_weight(t, s);
}

SpellScore monster_spell_score(const GameTables& t, Rng& rng, int g, int m, int s, int casters) {
  SpellScore result;
  // A last learn-code digit of 0 leaves the spell out: it is not admitted and scores 0.
  if (MOD(t.spell_table(s, spl::learn_code), 10) == 0) return result;
  const int l = plan_spell_level(t, s);
  const int school = school_of(s);
  const bool mirror = t.game_state[gs::mirror_fight] == 1;
  float multiplier = 0;
  if (mirror) {
    const float points = t.enemy_group_mp(g, school, l - 1);
    if (points < 1) return result;
    // The multiplier is the group's points at this level, capped at 100. It is capped further at
    // 10 when the copied character's field is below 100, and at 1 when that field is below 10.
    multiplier = std::min(points, 100.0f);
    const int copied = to_int32(t.game_state[gs::mirror_member(g)]);
    const float most = t.character_fields(copied, fld::spell_points(school, l) + 8);
    if (most < 100) multiplier = std::min(multiplier, 10.0f);
    if (most < 10) multiplier = std::min(multiplier, 1.0f);
  }
  const int type = effect_type(t, s);
  if (!type_admitted(school, type) || l > school_level(t, g, school)) return result;
  if (!mirror && casts_left(t, g, m, school, l) == 0) return result;
  result.admitted = true;

  const double w = spell_weight(t, s);
  const double P4 = t.spell_table(s, spl::value), P5 = t.spell_table(s, spl::count);
  const double damage_scale = mirror ? static_cast<double>(multiplier) : level_factor(t, g);
  double score = 0;  // holy effect types 5 and 7 are worth nothing
  if (school == holy) {
    switch (type) {
      case 6:
        // A value of 99 scores a flat 80 per weight instead of its product.
        score = P4 == 99 ? 80 * w : P4 * P5 * w * damage_scale;
        break;
      case 8:
        score = 10 * w;
        break;
      case 9:
        score = 12 * w;
        break;
      case 10:
        if (mirror) {
          const double a = rng.rnd();
          const double b = rng.rnd();
          // Two draws in this order give 1000..1999 per weight.
          score = INT(a * 500 + b * 500 + 1000) * w;
        } else {
          score = static_cast<double>(casters) * 6 * w;
        }
        break;
      default:
        break;
    }
  } else if (type >= 0 && type <= 3) {
    score = P4 * P5 * w * damage_scale;
  } else if (type == 7) {
    score = (20 + P4) * w;
  } else if (type == 9) {
    score = 8 * w;
  }
  result.score = to_int32(score);
  return result;
}

}  // namespace kal
