// SPM: spell learning and the spell points of a level.
#include "magic/spell_learning.hpp"

#include "game/game.hpp"
#include "rules/spell_points.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

struct LearningSchool {
  int ability_place;  // its digit of class_ability_digits
  int start_field, step_field;
  int attribute;      // the attribute that helps learning it
  int first_spell;
};
constexpr LearningSchool learning_schools[2] = {
    {3, cls::holy_start_level, cls::holy_level_step, 3, 1},    // 信仰
    {2, cls::magic_start_level, cls::magic_level_step, 2, 31},  // 知識
};

// One roll per learnable spell of a spell level up to H, known or not, in
// number order. Returns whether a spell not known before was learnt.
bool learning_rolls(Game& g, int slot, const LearningSchool& school, double h) {
  const double bonus = 2.0 * (attribute_value(g.field(slot, fld::attribute(school.attribute))) - 10);
  bool learnt = false;
  for (int s = school.first_spell; s < school.first_spell + 30; ++s) {
    const float code = g.spell_table(s, spl::learn_code);
    const int chance = MOD(INT(code / 10.0), 1000);
    if (MOD(code, 10) == 0 || chance < 1 || MOD(g.spell_table(s, spl::level), 10) > h) continue;
    const double r = static_cast<double>(g.rng.rnd()) * 100;
    if (r > chance + bonus) continue;
    if (!knows_spell(g, slot, s)) learnt = true;
    learn_spell(g, slot, s);
  }
  return learnt;
}

// The maxima of the eight spell levels at the character's level; the current
// points move with them, never below 0. With `keep_higher` a maximum that
// would fall stays as it is.
void recompute_points(Game& g, int slot, int k, double level, double start, double step, bool keep_higher) {
  for (int l = 1; l <= spell_levels; ++l) {
    float& maximum = g.field(slot, fld::max_spell_points(k, l));
    float& current = g.field(slot, fld::spell_points(k, l));
    const double old_maximum = maximum;
    const double m = maximum_spell_points(level, start, step, l);
    if (keep_higher && m < old_maximum) continue;
    maximum = to_single(m);
    const double moved = current + m - old_maximum;
    current = to_single(moved < 0 ? 0 : moved);
  }
}

}  // namespace

void SPM(Game& g) {
  const int slot = to_int32(g.game_state[gs::current_character]);
  const int c = identity_class(g.field(slot, fld::character_identity_code));
  const float abilities = g.class_table(c, cls::ability_digits);
  if (MOD(INT(abilities / 100.0), 100) == 0) return;
  const float mode = g.game_state[gs::spell_choice];
  const double level = g.character_wide(slot, wide::char_level);
  bool learnt = false;
  for (int k = 0; k < 2; ++k) {
    const LearningSchool& school = learning_schools[k];
    if (digit(abilities, school.ability_place) == 0) continue;
    const double start = g.class_table(c, school.start_field);
    const double step = g.class_table(c, school.step_field);
    if (mode != 1 && learning_rolls(g, slot, school, highest_usable_spell_level(level, start, step))) learnt = true;
    recompute_points(g, slot, k, level, start, step, mode == 0);
  }
  if (learnt) g.rt.print_at(23, 17, SJ("新しい呪文を習得した"));
}

}  // namespace kal
