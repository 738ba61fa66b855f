/*
 * Decides who needs the temple, the fees and how a revival turns out, from a slot's status, level
 * and health. Only temple_outcome draws from the Rng, and only at status 12000 or more.
 */
#include "rules/temple_rules.hpp"

#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {
constexpr double fee_cap = 10000000;
}

bool needs_temple(const GameTables& t, int slot) {
  const float status = t.field(slot, fld::status_code);
  return status >= 2 && status <= 25000 && t.field(slot, fld::character_left_floor) <= 0;
}

std::vector<int> temple_list(const GameTables& t) {
  std::vector<int> slots;
  for (int s = 0; s < roster_slots && static_cast<int>(slots.size()) < temple_list_rows; ++s) {
    if (needs_temple(t, s)) slots.push_back(s);
  }
  return slots;
}

double temple_fee(double status, double level) {
  if (status == 25000) return 500 * level;
  if (status == 20000) return 250 * level;
  double fee = 0;
  if (status > 9999) fee = 200 * level;
  // Poison adds a flat 1 gold, not a multiple of the level.
  if (is_poisoned(status)) fee = fee + 1;
  if (is_paralysed(status)) fee = fee + 100 * level;
  if (fee > fee_cap) fee = fee_cap;
  return fee;
}

float temple_outcome(Rng& rng, double status, double health) {
  if (status < 12000) return 1;
  // Example: health 10 gives c = 70. A dead character drawing 69.5 revives, while one drawing 70
  // becomes a soul. A soul drawing exactly 70 revives.
  const double chance = 2 * health + 50;
  const float roll = to_single(rng.rnd() * 100.0);
  if (status == 20000) return roll < chance ? 1.0f : 25000.0f;
  return roll > chance ? 30000.0f : 1.0f;
}

}  // namespace kal
