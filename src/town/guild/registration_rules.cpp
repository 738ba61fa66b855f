/*
 * Gives a newly registered character its class, hit points, gold and first spells.
 * register_character rewrites the identity code and stores HP and gold, then copies them into the
 * wide columns. It calls learn_first_spells last, so the spell draws come after the three draws
 * for HP and gold. learn_school reads the school's attribute as it stands at registration.
 */
#include "town/guild/registration_rules.hpp"

#include <algorithm>

#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr int holy_attribute = 3;   // 信仰
inline constexpr int magic_attribute = 2;  // 知識

double draw(Rng& rng) { return static_cast<double>(rng.rnd()); }

void learn_school(GameTables& t, Rng& rng, int slot, int school) {
  const int attribute = school == 0 ? holy_attribute : magic_attribute;
  const double bonus = (attribute_value(t.character_fields(slot, fld::attribute(attribute))) - 10) * 2.0;
  const int first = school == 0 ? 1 : 31;
  int candidates = 0;
  for (int s = first; s < first + 30; ++s) {
    const float code = t.spell_table(s, spl::learn_code);
    // A learn code whose units digit is 0 marks a spell that is not learnable, and a level MOD 10
    // above 1 rules a spell out; neither counts as a candidate.
    if (MOD(code, 10) == 0 || MOD(t.spell_table(s, spl::level), 10) > 1) continue;
    ++candidates;
    // The bonus can be negative: attribute 7 gives -6. For example, code 305 gives a chance of 30.
    if (draw(rng) * 100 <= MOD(INT(code / 10.0), 1000) + bonus) learn_spell(t, slot, s);
  }
  // The points are overwritten here, not raised as they are in a class change.
  const float points = static_cast<float>(std::min(candidates, 2));
  t.character_fields(slot, fld::spell_points(school, 1)) = points;
  t.character_fields(slot, fld::max_spell_points(school, 1)) = points;
}

}  // namespace

void learn_first_spells(GameTables& t, Rng& rng, int slot, int c) {
  // The class numbers are fixed in this test; the class's ability digits are not consulted.
  if ((c == 1 || c == 4 || c == 7) && t.class_table(c, cls::holy_start_level) <= 1) learn_school(t, rng, slot, 0);
  if ((c == 2 || c == 5 || c == 7) && t.class_table(c, cls::magic_start_level) <= 1) learn_school(t, rng, slot, 1);
}

void register_character(GameTables& t, Rng& rng, int slot, int c) {
  float& code = t.character_fields(slot, fld::character_identity_code);
  // Replaces the last two digits with c and keeps the alignment and race digits.
  code = to_single(INT(code / 100) * 100 + c);
  const double h = t.class_table(c, cls::hp_code);
  // For example, HP code 845 gives 4 + INT(RND × INT(9.45)) = 4 + INT(RND × 9), which for RND
  // below 1 adds 0 to 8.
  const double hp = MOD(INT(h / 10), 10) + INT(draw(rng) * INT(h / 100 + 1));
  t.character_fields(slot, fld::max_hp_low) = to_single(hp);
  t.character_fields(slot, fld::hp_low) = to_single(hp);
  // The first gold draw is taken into its own variable so that it happens before the second; for
  // RND below 1 the total lies between 101 and 179.
  const double gold_first = INT(draw(rng) * 40);
  const double gold = gold_first + INT(draw(rng) * 40) + 101;
  t.character_fields(slot, fld::gold_0) = to_single(gold);
  // The wide columns copy the stored single-precision fields, so they hold the same rounded
  // values.
  t.character_wide(slot, wide::char_hp) = t.character_fields(slot, fld::hp_low);
  t.character_wide(slot, wide::char_max_hp) = t.character_fields(slot, fld::hp_low);
  t.character_wide(slot, wide::char_gold) = t.character_fields(slot, fld::gold_0);
  t.game_state[gs::current_character] = static_cast<float>(slot);
  learn_first_spells(t, rng, slot, c);
}

}  // namespace kal
