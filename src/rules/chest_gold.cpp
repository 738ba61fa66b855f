/*
 * Rolls a chest's total gold and each member's share from one Rng, then caps a member's running
 * gold.
 */
#include "rules/chest_gold.hpp"

#include "state/arith.hpp"

namespace kal {

namespace {
constexpr double chest_gold_cap = 3000000000000.0;
}

ChestGold roll_chest_gold(Rng& rng, float first_group_level, float floor, int able_members, bool mirror_fight) {
  ChestGold gold;
  if (mirror_fight) {
    gold.share = to_single(static_cast<double>(floor) * 30);
    return gold;
  }
  const double cap = static_cast<double>(floor) + 60;
  double total = to_single(2.0 * first_group_level + INT(floor / 5.0) + 24);
  double draw = rng.rnd();
  // Take level 10 and floor 20: T = 20 + 4 + 24 = 48. One draw above 0.9 doubles it to 96, and the
  // cap of 80 then cuts it to 80.
  while (draw * 10 > 9) {
    // Past the cap every total gives the cap, so a long run stops doubling.
    if (total <= cap) total = to_single(total * 2);
    draw = rng.rnd();
  }
  if (total > cap) total = to_single(cap);
  gold.total = static_cast<float>(total);
  // With T = 80 and 3 able members, the share is 26.
  gold.share = to_single(INT(total / able_members));
  if (gold.share < 6) {
    const double d = rng.rnd();
    gold.share = to_single(INT(d * 4 + 2));
  }
  return gold;
}

double add_chest_gold(double gold, float share) {
  const double sum = gold + share;
  return sum > chest_gold_cap ? chest_gold_cap : sum;
}

}  // namespace kal
