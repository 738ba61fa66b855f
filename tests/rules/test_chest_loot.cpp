// The chest's items: whether each draw takes place, the value and its
// bonuses, caps and re-rolls, the item number drawn from the value, and the
// one item of the mirror fight, with the draws each takes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/chest_loot.hpp"

namespace kal {
namespace {

TEST(ChestLootRoll, DrawsTakePlaceOnTheirChanceAndFloor) {
  struct Case {
    const char* what;
    int draw;
    float floor;
    bool mirror;
    std::vector<float> draws;  // the chance's draw, then those of the item
    bool takes_place;
    std::size_t used;
  };
  // Draw 0 passes at 0.9 and fails at 0.91, draw 1 passes at 0.59 and fails at 0.61, and draw 2
  // passes at 0.29 and fails at 0.31. Below floor 10 or 100 the chance's draw is still taken, and
  // a pass costs that draw plus five for the item. The mirror fight skips the chance roll and
  // draws nothing for a second item.
  const Case cases[] = {
      {"draw 0 at 90", 0, 1, false, {0.9f, 0.5f, 0.5f, 0.5f, 0.25f, 0.5f}, true, 6},
      {"draw 0 fails at 91", 0, 1, false, {0.91f}, false, 1},
      {"draw 1 below floor 10 draws its RND", 1, 9, false, {0.1f}, false, 1},
      {"draw 1 on floor 10 at 59", 1, 10, false, {0.59f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, true, 6},
      {"draw 1 fails at 61", 1, 10, false, {0.61f}, false, 1},
      {"draw 2 below floor 100 draws its RND", 2, 99, false, {0.1f}, false, 1},
      {"draw 2 on floor 100 at 29", 2, 100, false, {0.29f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, true, 6},
      {"draw 2 fails at 31", 2, 100, false, {0.31f}, false, 1},
      {"mirror: draw 0 without a chance roll", 0, 1000, true, {0.5f, 0.875f}, true, 2},
      {"mirror: never a second item, no draw", 1, 1000, true, {}, false, 0},
  };
  for (const Case& c : cases) {
    Rng rng;
    // script preloads the draws and draws() counts those used, so each case pins both whether an
    // item comes and how many numbers it cost.
    rng.script(c.draws);
    const std::optional<LootItem> loot = roll_loot_item(rng, c.draw, 4, c.floor, c.mirror);
    EXPECT_EQ(loot.has_value(), c.takes_place) << c.what;
    EXPECT_EQ(rng.draws(), c.used) << c.what;
  }
}

TEST(ChestLootRoll, ValueBonusesCapsAndReRolls) {
  struct Case {
    const char* what;
    float level, floor;
    std::vector<float> draws;
    float value;
    std::size_t used;
  };
  // A thrown-away value draws anew: at 0.3 the first 5550 is dropped and three more draws give
  // 5550 again, six in all, while at 0.42 it is kept after three.
  const Case cases[] = {
      {"floor 1, L 4: 12", 4, 1, {0.5f, 0.5f, 0.5f}, 12, 3},
      {"floor 5, 20 capped to 10", 20, 5, {0.5f, 0.5f, 0.5f}, 10, 3},
      {"floor 5, 15 stays: 17 or less is never capped", 10, 5, {0.5f, 0.5f, 0.5f}, 15, 3},
      {"floor 1, 18 drops to 2", 16, 1, {0.5f, 0.5f, 0.5f}, 2, 3},
      {"two +10s, then +500 and the +10 rolls again", 4, 300, {0.9f, 0.9f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f}, 547, 7},
      {"above 10000 the base counts L / 5 and +3000; top cap", 30000, 30000, {0.5f, 0.9f, 0.9f}, 10000, 3},
      {"L 12000 on floor 3000: 5550 thrown away at 0.3", 12000, 3000, {0.5f, 0.5f, 0.3f, 0.5f, 0.5f, 0.5f}, 5550, 6},
      {"L 12000 on floor 3000: 5550 kept at 0.42", 12000, 3000, {0.5f, 0.5f, 0.42f}, 5550, 3},
  };
  for (const Case& c : cases) {
    Rng rng;
    rng.script(c.draws);
    EXPECT_EQ(roll_loot_value(rng, c.level, c.floor), c.value) << c.what;
    EXPECT_EQ(rng.draws(), c.used) << c.what;
  }
}

TEST(ChestLootRoll, ItemNumberFromTheValue) {
  // Every candidate costs two draws: W, then the rare item's RND x 30000.
  struct Case {
    const char* what;
    float value, floor;
    std::vector<float> draws;
    float item;
    std::size_t used;
  };
  // In every case here the candidate is floor(W × value) + 1: 0.4 × 12 = 4.8 gives 5, 0.3 × 12 =
  // 3.6 gives 4, and 0.6953125 × 100 = 69.53 gives 70. Each rejected candidate adds two draws.
  const Case cases[] = {
      {"floor 1: 5 drawn again, 4 kept", 12, 1, {0.4f, 0.5f, 0.3f, 0.5f}, 4, 4},
      {"floor 6 keeps 5", 12, 6, {0.4f, 0.5f}, 5, 2},
      {"value 100: 51 drawn again, 70 kept", 100, 300, {0.5f, 0.5f, 0.6953125f, 0.5f}, 70, 4},
      {"value 99: no 70 % rule", 99, 300, {0.0f, 0.5f}, 1, 2},
      {"above 9500 on floor 3000: drawn again", 10000, 3000, {0.9609375f, 0.0f, 0.90625f, 0.5f}, 9063, 4},
      {"above 9500 on floor 20000 at 0.3: kept", 10000, 20000, {0.9609375f, 0.3f}, 9610, 2},
      {"above 9500 on floor 20000 at 0.4: drawn again", 10000, 20000, {0.9609375f, 0.4f, 0.90625f, 0.4f}, 9063, 4},
  };
  for (const Case& c : cases) {
    Rng rng;
    rng.script(c.draws);
    EXPECT_EQ(draw_loot_number(rng, c.value, c.floor), c.item) << c.what;
    EXPECT_EQ(rng.draws(), c.used) << c.what;
  }
}

TEST(ChestLootRoll, TheMirrorFightsItem) {
  struct Case {
    const char* what;
    float floor;
    std::vector<float> draws;
    float value, item;
    std::size_t used;
  };
  // Here the fraction 0.875 of the value rounds down without adding one, so 300 gives 262, 550
  // gives 481 and 9500 gives 8312; the value climbs through bonus draws of 0.95.
  const Case cases[] = {
      {"floor 1000: 283 raised to 300, 150 drawn again", 1000, {0.5f, 0.5f, 0.875f}, 300, 262, 3},
      {"a bonus of 250", 1000, {0.95f, 0.5f, 0.5f, 0.875f}, 550, 481, 4},
      {"bonuses until 9501, then 9500", 30000, {0.95f, 0.999f, 0.95f, 0.999f, 0.95f, 0.5f, 0.5f, 0.875f}, 9500, 8312, 8},
  };
  for (const Case& c : cases) {
    Rng rng;
    rng.script(c.draws);
    const LootItem loot = roll_mirror_item(rng, c.floor);
    EXPECT_EQ(loot.value, c.value) << c.what;
    EXPECT_EQ(loot.item, c.item) << c.what;
    EXPECT_EQ(rng.draws(), c.used) << c.what;
  }
}

}  // namespace
}  // namespace kal
