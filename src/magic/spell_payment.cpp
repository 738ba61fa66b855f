// SPU: spell points by the multiplier, a forgotten spell, and the levels of
// the spells that cost them.
#include "magic/spell_payment.hpp"

#include <cmath>

#include "rules/combat_values.hpp"
#include "rules/experience.hpp"
#include "state/arith.hpp"
#include "state/game_tables.hpp"
#include "state/spell_table.hpp"

namespace kal {

double spell_level_cost(double level) {
  double cost = level / 100;
  if (cost < 1) cost = 1;
  if (cost > 10000) cost = 10000;
  cost = INT(cost);
  if (level - cost < 1) cost = level - 1;
  return cost;
}

double pay_spell_levels(GameTables& t, double drained) {
  const double c = t.game_state[gs::current_character];
  double& level = t.character_wide(c, wide::char_level);
  const double cost = spell_level_cost(level);
  // LVCALC measures from the level the caster had before this fight's drains.
  level = level + drained - cost;
  LVCALC(t);
  t.character_wide(c, wide::char_experience) = t.adventure_totals[adv::next_level_experience];
  level = level - drained;
  return cost;
}

void SPU(GameTables& t) {
  const double s = t.game_state[gs::spell_request];
  const double c = t.game_state[gs::current_character];
  const int level = MOD(t.spell_table(s, spl::level), 10);
  float& multiplier = t.game_state[gs::spell_multiplier];
  if (multiplier < 1) multiplier = 1;
  // Holy spells 1..30 pay from fields 44..51, magic spells 31..60 from 60..67;
  // the points may fall below 0.
  float& points = t.character_fields(c, 43 + level + 16 * INT(s / 31));
  points = to_single(points - static_cast<double>(multiplier));
  const double learn = INT(t.spell_table(s, spl::learn_code) / 10000.0);
  if (learn > 1) {
    float& known = t.character_fields(c, fld::first_known_spells + INT((s - 1) / 5));
    known = to_single(known - std::pow(10.0, MOD(s - 1, 5)));
  }
  if (MOD(learn, 2) == 0) return;
  pay_spell_levels(t, t.member_record(t.game_state[gs::caster_slot], mr::drained_levels));
}

}  // namespace kal
