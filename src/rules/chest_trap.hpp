#pragma once
// The chest a won fight leaves: whether it is gold only, and its trap.
#include "state/rng.hpp"

namespace kal {

// No trap on the chest: the index after the fifteen trap names.
inline constexpr int no_chest_trap = 15;
// What roll_chest_trap returns for a fight that gives gold only.
inline constexpr int gold_only_chest = -1;

// One draw decides the gold-only chest (reward class 1 and RND x 10 > 3;
// the draw is made for every class); otherwise the trap INT(RND x 18),
// where 16 and 17 become 15 (no trap) and 5, 9 and 12 are drawn again.
int roll_chest_trap(Rng& rng, int reward_class);

}  // namespace kal
