/*
 * Rolls a chest's trap index, or the gold-only marker.
 */
#include "rules/chest_trap.hpp"

#include "state/arith.hpp"

namespace kal {

int roll_chest_trap(Rng& rng, int reward_class) {
  const double gold_draw = rng.rnd();
  if (reward_class == 1 && gold_draw * 10 > 3) return gold_only_chest;
  for (;;) {
    const double draw = rng.rnd();
    int trap = static_cast<int>(INT(draw * 18));
    // Folding 16 and 17 into 15 gives no trap 3 of the 15 accepted outcomes.
    if (trap > no_chest_trap) trap = no_chest_trap;
    if (trap != 5 && trap != 9 && trap != 12) return trap;
  }
}

}  // namespace kal
