/*
 * Maps an item to the multiplier its spell is cast with, using digits of the item's index.
 */
#include "rules/item_spell_rules.hpp"

#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// The scroll selectors cast with multiplier 1.
constexpr int single_selectors[] = {1, 5, 6, 10, 12, 16, 18, 20, 22, 23, 30, 31, 40, 43, 45, 46, 48, 49};

}  // namespace

int item_spell_multiplier(float item) {
  const int n = item_index(item);
  const int v = MOD(INT(n / 20.0), 50);
  for (int single : single_selectors)
    if (v == single) return 1;
  // Example: n = 3500 gives selector INT(175) MOD 50 = 25, which is not a single selector, so the
  // multiplier is INT(3.5) + 1 = 4.
  return to_int32(INT(n / 1000.0)) + 1;
}

}  // namespace kal
