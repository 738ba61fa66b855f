#pragma once
// The items an opened chest holds: up to three, each with a value V that
// follows the first enemy group's level L and the floor F, and an item
// number W drawn from it.
//
// Draw i takes place when its RND passes: draw 0 at 90 %, draw 1 at 60 % on
// floors from 10, draw 2 at 30 % on floors from 100 (the RND is drawn on
// every floor). The value: a base, +10 while RND x 3 > 2, and +500 with the
// +10s again when RND x 7 > 6 below 9501; capped at 2F above 17; thrown away
// and rolled again while V / 1000 > RND x 11 + 1; at most 10000. W =
// INT(RND x V) + 1, drawn again (two draws each time) while it lies below
// 70 % of V above 99, is 5, 6 or 7 below floor 6, or lies above 9500 and
// RND x 30000 > F - 10000.
//
// The mirror fight gives one item and no more: V = INT(F / 3) - INT(F / 20),
// at least 300, + INT(RND x 500) while RND x 10 > 9 below 9501, at most 9500;
// W = INT(RND x V), drawn again below 85 % of V.
#include <optional>

#include "state/rng.hpp"

namespace kal {

struct LootItem {
  float value = 0;  // V
  float item = 0;   // W, the plain item number
};

// Draw i (0..2) of the chest: the item, or nothing when the draw does not
// take place (and then no later one does either).
std::optional<LootItem> roll_loot_item(Rng& rng, int draw, float first_group_level, float floor, bool mirror_fight);

// The parts of a normal draw, in the order roll_loot_item makes them.
float roll_loot_value(Rng& rng, float first_group_level, float floor);
float draw_loot_number(Rng& rng, float value, float floor);
LootItem roll_mirror_item(Rng& rng, float floor);

}  // namespace kal
