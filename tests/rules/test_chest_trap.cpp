// The chest's gold-only test and its trap roll, with the draws each takes.
#include <gtest/gtest.h>

#include <vector>

#include "rules/chest_trap.hpp"

namespace kal {
namespace {

// Each case scripts exactly the draws roll_chest_trap should take and checks both the trap it
// returns and rng.draws(). A change that takes one draw more or fewer then fails even when the
// trap matches. The gold-only case stops after its first draw.
TEST(ChestTrapRoll, GoldOnlyTestThenTrapWithRedraws) {
  struct Case {
    const char* what;
    int reward_class;
    std::vector<float> draws;
    int trap;
    std::size_t used;
  };
  const Case cases[] = {
      {"class 1, 0.5: gold only, no trap roll", 1, {0.5f}, gold_only_chest, 1},
      {"class 1, 0.25: a chest", 1, {0.25f, 0.0f}, 0, 2},
      {"class 2 draws the test all the same", 2, {0.9f, 0.06f}, 1, 2},
      {"0.30 gives 5: drawn again", 3, {0.9f, 0.30f, 0.2f}, 3, 3},
      {"9 and 12 drawn again", 2, {0.9f, 0.5f, 0.7f, 0.8f}, 14, 4},
      {"0.95 gives 17: no trap", 2, {0.0f, 0.95f}, no_chest_trap, 2},
      {"16 is no trap too", 2, {0.0f, 0.9f}, no_chest_trap, 2},
  };
  for (const Case& c : cases) {
    // A fresh Rng per case keeps one case's draw count from adding to the next.
    Rng rng;
    rng.script(c.draws);
    EXPECT_EQ(roll_chest_trap(rng, c.reward_class), c.trap) << c.what;
    EXPECT_EQ(rng.draws(), c.used) << c.what;
  }
}

}  // namespace
}  // namespace kal
