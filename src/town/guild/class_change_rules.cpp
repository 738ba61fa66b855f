/*
 * Checks and performs a change of class for a registered character. class_change_open compares the
 * target with the current class, then applies the shared eligibility test. change_class first
 * rewrites the class digits and resets experience and level. It then applies the point floor of
 * both schools before the spell roll of both, so a roll can lift a maximum only where the floor
 * left it below the number of candidates. The roll also reads the attribute before it is reset,
 * because the attributes are rebuilt from the race base only after both rolls.
 */
#include "town/guild/class_change_rules.hpp"

#include <algorithm>

#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"
#include "town/guild/class_eligibility.hpp"

namespace kal {

namespace {

// The lookups for one spell school: the class field that holds its start level, the attribute that
// gives the learn bonus, and its first spell number (its 30 spells start there).
struct School {
  int ability_place;  // digit of class_ability_digits
  int start_level_field;
  int attribute;
  int first_spell;
};
// Index 0 is the holy school (spells 1..30, attribute 3) and index 1 is the magic school (spells
// 31..60, attribute 2). The school argument of the helpers indexes both this array and the fld
// spell-point fields.
constexpr School schools[2] = {{3, cls::holy_start_level, 3, 1}, {2, cls::magic_start_level, 2, 31}};

bool school_from_level_1(const GameTables& t, int k, const School& s) {
  return digit(t.class_table(k, cls::ability_digits), s.ability_place) > 0 &&
         t.class_table(k, s.start_level_field) == 1;
}

// Acts only for a class that casts the school from exactly level 1. A level-1 maximum below 2 is
// raised to 2, and the current points with it; a higher maximum stays as it is.
void point_floor(GameTables& t, int slot, int k, int school) {
  if (!school_from_level_1(t, k, schools[school])) return;
  float& maximum = t.character_fields(slot, fld::max_spell_points(school, 1));
  if (maximum < 2) {
    maximum = 2;
    t.character_fields(slot, fld::spell_points(school, 1)) = 2;
  }
}

void spell_roll(GameTables& t, Rng& rng, int slot, int k, int school) {
  const School& s = schools[school];
  float& maximum = t.character_fields(slot, fld::max_spell_points(school, 1));
  // Unlike point_floor, a start level of 0 also qualifies here.
  if (digit(t.class_table(k, cls::ability_digits), s.ability_place) != 0 &&
      t.class_table(k, s.start_level_field) <= 1) {
    const double bonus = (attribute_value(t.character_fields(slot, fld::attribute(s.attribute))) - 10) * 2.0;
    int n = 0;
    for (int spell = s.first_spell; spell < s.first_spell + 30; ++spell) {
      // There is no learnable test on the learn code here, so every spell of level 0 or 1 counts
      // as a candidate.
      if (MOD(t.spell_table(spell, spl::level), 10) > 1) continue;
      ++n;
      const double r = static_cast<double>(rng.rnd()) * 100;
      // The learn chance is the three digits above the units. For example, code 305 gives
      // INT(30.5) MOD 1000 = 30; with attribute 12 the bonus is 4, so the spell is learnt when RND
      // × 100 ≤ 34.
      if (r <= MOD(INT(t.spell_table(spell, spl::learn_code) / 10.0), 1000) + bonus) learn_spell(t, slot, spell);
    }
    n = std::min(n, 2);
    if (n > maximum) maximum = static_cast<float>(n);
  }
  // This line runs even when the class has no such school, so the current level-1 points always
  // end equal to the maximum.
  t.character_fields(slot, fld::spell_points(school, 1)) = maximum;
}

}  // namespace

bool class_change_open(const GameTables& t, int slot, int k) {
  const float code = t.character_fields(slot, fld::character_identity_code);
  if (identity_class(code) == k) return false;
  return class_eligibility_test(t, slot, identity_alignment(code), k);
}

void change_class(GameTables& t, Rng& rng, int slot, int k) {
  float& code = t.character_fields(slot, fld::character_identity_code);
  // Keeps every digit from the hundreds up and puts k in the last two digits; for example, 2103
  // changing to class 5 gives 2105.
  code = to_single(INT(code / 100) * 100 + k);
  for (int f : {fld::experience_0, fld::experience_1, fld::experience_2}) t.character_fields(slot, f) = 0;
  t.character_wide(slot, wide::char_experience) = 0;
  t.character_fields(slot, fld::level_low) = 1;
  t.character_fields(slot, fld::level_high) = 0;
  t.character_wide(slot, wide::char_level) = 1;
  point_floor(t, slot, k, 0);
  point_floor(t, slot, k, 1);
  spell_roll(t, rng, slot, k, 0);
  spell_roll(t, rng, slot, k, 1);
  const int race = identity_race(code);
  for (int a = 0; a < attribute_count; ++a) {
    float& f = t.character_fields(slot, fld::attribute(a));
    // digit(f, 2) keeps the old field's hundreds digit above the race base; for example, 312 with
    // a base of 9 becomes 309.
    f = to_single(digit(f, 2) * 100.0 + t.race_base_attributes(race, a));
  }
  t.game_state[gs::current_character] = static_cast<float>(slot);
}

}  // namespace kal
