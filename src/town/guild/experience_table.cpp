/*
 * Computes the guild's experience figures from each class's level-2 experience and its growth
 * factor. growth_step rebuilds every step from x0, multiplying and converting to an integer each
 * time.
 */
#include "town/guild/experience_table.hpp"

#include "state/arith.hpp"
#include "state/class_table.hpp"

namespace kal {

namespace {

// x(i) for i = 0..12.
std::int32_t growth_step(const GameTables& t, int c, int i) {
  std::int32_t x = to_int32(t.class_table(c, cls::experience_for_level_2));
  const double factor = t.class_exp_factor[c];
  for (int k = 0; k < i; ++k) x = to_int32(static_cast<double>(x) * factor);
  return x;
}

}  // namespace

std::int32_t guild_experience(const GameTables& t, int c, int level) {
  // Level 2 asks for step 0, which is x0 with no multiplication.
  if (level <= 14) return growth_step(t, c, level - 2);
  const double x12 = growth_step(t, c, 12);
  const double x11 = growth_step(t, c, 11);
  // For example, level 16 gives x12 + 2 × (x12 - x11).
  return MOD(x12 + (level - 14) * (x12 - x11), 1000000000);
}

std::int32_t guild_experience_increment(const GameTables& t, int c) {
  return to_int32(static_cast<double>(growth_step(t, c, 12)) - growth_step(t, c, 11));
}

}  // namespace kal
