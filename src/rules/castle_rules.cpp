#include "rules/castle_rules.hpp"

#include "rules/experience.hpp"
#include "state/arith.hpp"

namespace kal {

double roll_max_hp(Rng& rng, double level, int die, double old_max, int health) {
  // A FOR loop from 1 to level - 1: no die below level 2.
  const double dice = level - 1 >= 1 ? INT(level - 1) : 0;
  const auto count = static_cast<std::uint64_t>(dice);
  const auto sides = static_cast<std::uint32_t>(die < 0 ? 0 : die);
  for (;;) {
    // Each die adds INT(RND x die) + 1; the sum stays whole and exact.
    const double rolled = 8 + dice + static_cast<double>(rng.sum_of_draws(count, sides));
    const double again = static_cast<double>(rng.rnd()) * 100;
    if (!(rolled <= old_max && again < health)) return rolled;
  }
}

MaxHpRise settle_max_hp(double rolled, double old_max, double hp, double level, int die) {
  MaxHpRise r;
  double m = rolled <= old_max ? old_max + 1 : rolled;
  if (m > castle_hp_ceiling - 1) {
    m = castle_hp_ceiling;
    if (old_max > castle_hp_ceiling - 1) {
      r.max_hp = old_max;
      r.hp = hp;
      return r;
    }
  }
  r.changes = true;
  r.shown = m;
  if (level >= castle_hp_limit_level) {
    const double limit = (die + 2) * level;
    if (m > limit) m = limit;
    if (m < old_max) {
      r.max_hp = m;
      r.hp = hp > m ? m : hp;
      return r;
    }
  }
  r.rise_text = true;
  r.rise = m - old_max;
  r.max_hp = m;
  r.hp = hp + r.rise;
  if (r.hp > r.max_hp) r.hp = r.max_hp;
  return r;
}

int attribute_step(int r, int a, int base) {
  if (r > 95 || a > base + 10) return a >= 2 ? -1 : 0;
  return r <= 40 && a <= base + 9 ? 1 : 0;
}

CastleReach castle_reach(const GameTables& t, int cls, double level, double experience) {
  CastleReach reach;
  if (level > castle_top_judged_level) {
    reach.level = level;
    reach.at_limit = true;
    return reach;
  }
  // The thresholds never fall as the level grows: the levels judged with
  // success form one run from `level`, found by halving.
  auto rises = [&](double l) { return experience >= next_level_experience(t, cls, l); };
  double low = level, high = castle_top_judged_level + 1;  // the first level refused lies in [low, high]
  while (low < high) {
    const double mid = low + INT((high - low) / 2);
    if (rises(mid)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  reach.level = low;
  if (low > castle_top_judged_level) {
    reach.at_limit = true;
  } else {
    reach.missing = next_level_experience(t, cls, low) - experience;
  }
  return reach;
}

}  // namespace kal
