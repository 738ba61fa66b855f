#include "rules/experience.hpp"

#include "state/arith.hpp"
#include "state/class_table.hpp"

namespace kal {

namespace {

// B multiplied by f `times` times, each product rounded to a double as it goes.
double grown(double b, double f, double times) {
  double e = b;
  for (double i = 1; i <= times; i += 1) e = e * f;
  return e;
}

}  // namespace

double next_level_experience(const GameTables& t, int c, double level) {
  // The factor is the single-precision cell widened, not the decimal 1.59:
  // the difference shows from level 16 on.
  const double f = t.class_exp_factor[c];
  const double b = t.class_table(c, cls::experience_for_level_2);
  const double to_reach = level + 1;
  double e;
  if (to_reach == 2) {
    e = b;
  } else if (to_reach < 15) {
    e = grown(b, f, to_reach - 2);
  } else {
    const double e14 = grown(b, f, 12);
    const double e13 = grown(b, f, 11);
    e = (e14 - e13) * (to_reach - 14) + e14;
  }
  return INT(e);
}

void LVCALC(GameTables& t) {
  const double slot = t.game_state[gs::current_character];
  const int c = MOD(t.character_fields(slot, fld::character_identity_code), 100);
  t.adventure_totals[adv::next_level_experience] =
      next_level_experience(t, c, t.character_wide(slot, wide::char_level));
}

}  // namespace kal
