/*
 * Computes a school's spell-level reach and per-level maxima from the level, start S and step P.
 * Both functions take the step through usable_step.
 */
#include "rules/spell_points.hpp"

#include <algorithm>

#include "state/arith.hpp"

namespace kal {

namespace {

double usable_step(double step) { return step < 1 ? 1.0 : step; }

}  // namespace

double highest_usable_spell_level(double level, double start, double step) {
  return INT((level - start) / usable_step(step)) + 1;
}

double maximum_spell_points(double level, double start, double step, int spell_level) {
  const double p = usable_step(step);
  if (spell_level > highest_usable_spell_level(level, start, p)) return 0;
  const double l = spell_level;
  double m;
  if (level <= 100 * l - 1) {
    // Example: S 1, P 3, level 10, spell level 2: H = 4, so this gives INT(13 / 3) + 2 = 6.
    m = std::min(INT((2 * (level - start - p * (l - 1)) + 1) / p) + 2, 9.0);
  } else if (level < 10000 * l) {
    m = std::min(INT(level / 100) + 10 - l, 99.0);
  } else if (level <= 8999999 + 10000 * (l - 1)) {
    m = INT(level / 10000) + 100 - l;
  } else {
    m = 999;
  }
  return m < 0 ? 0 : m;
}

}  // namespace kal
