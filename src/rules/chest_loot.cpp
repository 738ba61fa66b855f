/*
 * Rolls a chest's items from one Rng in a fixed order: the take-place draw, then the value loop,
 * then the item-number loop. The mirror fight has its own value and number rule instead. Each
 * rejection loop spends its draws before it retries, so how many RND calls a chest makes depends
 * on its outcome and shifts every later roll.
 */
#include "rules/chest_loot.hpp"

#include "state/arith.hpp"

namespace kal {

namespace {

// Draw i's chance in percent and the floor it needs; its RND is drawn
// wherever the floor rules it out as well.
bool draw_takes_place(Rng& rng, int draw, float floor) {
  // Drawn before the switch, so each draw index uses one RND whatever the floor.
  const double d = rng.rnd();
  switch (draw) {
    case 0:
      return d * 100 <= 90;
    case 1:
      return floor >= 10 && d * 100 <= 60;
    default:
      return floor >= 100 && d * 100 <= 30;
  }
}

}  // namespace

float roll_loot_value(Rng& rng, float first_group_level, float floor) {
  const double level = first_group_level;
  for (;;) {
    // Take level 40 and floor 60: the base is 20 + 3 + 10 = 33, before the +10 and +500 steps.
    double value = level > 10000 ? INT(level / 5) + INT(floor / 20.0) + 3000 : INT(level / 2) + INT(floor / 20.0) + 10;
    value = to_single(value);
    for (;;) {
      for (;;) {
        const double d = rng.rnd();
        if (!(d * 3 > 2)) break;
        value = to_single(value + 10);
      }
      // The one-in-seven test draws whatever the value.
      const double d = rng.rnd();
      if (!(d * 7 > 6 && value < 9501)) break;
      value = to_single(value + 500);
    }
    // Low floors pull V down: on floor 5 a V of 33 becomes 10.
    if (value > 2.0 * floor && value > 17) value = to_single(2.0 * floor);
    const double rarity = rng.rnd();
    // A rejected V starts again from the base and loses all its growth. A V of at most 1000 always
    // passes, since RND x 11 + 1 is at least 1.
    if (value / 1000 > rarity * 11 + 1) continue;
    if (value > 10000) value = 10000;
    return static_cast<float>(value);
  }
}

float draw_loot_number(Rng& rng, float value, float floor) {
  for (;;) {
    const double d = rng.rnd();
    const double item = to_single(INT(d * value) + 1);
    // One test of three rules: its second draw is made for every candidate.
    const double rare = rng.rnd();
    const bool below_top = value > 99 && item < value * 7.0 / 10;
    const bool early_floor = floor < 6 && item > 4 && item < 8;
    const bool too_rare = item > 9500 && rare * 30000 > floor - 10000.0;
    if (!below_top && !early_floor && !too_rare) return static_cast<float>(item);
  }
}

LootItem roll_mirror_item(Rng& rng, float floor) {
  double value = INT(floor / 3.0) - INT(floor / 20.0);
  if (value < 300) value = 300;
  for (;;) {
    const double d = rng.rnd();
    if (!(d * 10 > 9)) break;
    const double bonus = rng.rnd();
    value = to_single(value + INT(bonus * 500));
    if (!(value < 9501)) break;
  }
  if (value > 9500) value = 9500;
  double item;
  do {
    const double d = rng.rnd();
    item = to_single(INT(d * value));
  } while (item < value * 85 / 100);
  return {static_cast<float>(value), static_cast<float>(item)};
}

std::optional<LootItem> roll_loot_item(Rng& rng, int draw, float first_group_level, float floor, bool mirror_fight) {
  if (mirror_fight) {
    // Only draw 0 gives the mirror item; later draws return nothing and make no draw.
    if (draw > 0) return std::nullopt;
    return roll_mirror_item(rng, floor);
  }
  if (!draw_takes_place(rng, draw, floor)) return std::nullopt;
  LootItem loot;
  loot.value = roll_loot_value(rng, first_group_level, floor);
  loot.item = draw_loot_number(rng, loot.value, floor);
  return loot;
}

}  // namespace kal
