/*
 * Implements the shop's arithmetic as free functions over doubles. whole_square_root feeds both
 * the floor tier and the price factor. Only shop_occupied_slots reads the tables, and nothing here
 * writes them.
 */
#include "rules/mystery_shop_rules.hpp"

#include <cmath>

#include "rules/item_price.hpp"
#include "rules/item_slots.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

std::int64_t whole_square_root(double n) {
  // The negated test also sends NaN to 0. Example: n = 12.7 gives whole 12, a root of 3.46
  // truncated to 3, and 9 <= 12 < 16 keeps 3.
  if (!(n >= 1)) return 0;
  const double whole = INT(n);
  auto r = static_cast<std::int64_t>(std::sqrt(whole));
  // The floating square root may be one off either way for large values.
  while (static_cast<double>(r) * static_cast<double>(r) > whole) --r;
  while (static_cast<double>(r + 1) * static_cast<double>(r + 1) <= whole) ++r;
  return r;
}

// Example: floor 5 gives 15 and tier 3, so row 0 of the offer is item 20 x 3 - 19 = 41.
int shop_floor_tier(double floor) { return static_cast<int>(whole_square_root(3.0 * floor)); }

int shop_item_number(double floor, int k) { return 20 * shop_floor_tier(floor) - 19 + k; }

int shop_price_factor(int n) {
  // The halving is integer division, so item 41 (root 6) gets factor 3. The cap of 30 holds from
  // item 3600 (root 60) on.
  const int f = static_cast<int>(whole_square_root(n) / 2);
  return f > 30 ? 30 : f;
}

double shop_item_price(int n) { return static_cast<double>(item_base_price(n)) * shop_price_factor(n); }

int shop_occupied_slots(const GameTables& t, int c) {
  int m = 0;
  for (int n = 1; n <= 8; ++n)
    if (!slot_empty(t, c, n)) ++m;
  return m;
}

float bought_item_flags(double old_flags) {
  // Example: old flags 1234 keep 1000 and 34, drop the hundreds digit 2 and add
  // slot_flag::identified.
  return to_single(INT(old_flags / 1000) * 1000 + slot_flag::identified + MOD(old_flags, 100));
}

double payment_total_after(double total, double price) {
  const double sum = total + price;
  return sum > payment_total_cap ? payment_total_cap : sum;
}

std::vector<double> gathered_gold(const std::vector<double>& gold, int member) {
  double total = 0;
  for (double v : gold) total += v;
  std::vector<double> out(gold.size(), 0.0);
  const auto m = static_cast<std::size_t>(member - 1);
  if (total <= gathered_gold_cap) {
    out.at(m) = total;
    return out;
  }
  // Example: three members with 4e12 in all leave an excess of 1e12, so each of the other two gets
  // 5e11.
  const double share = INT((total - gathered_gold_cap) / static_cast<double>(gold.size() - 1));
  for (double& v : out) v = share;
  out.at(m) = gathered_gold_cap;
  return out;
}

double status_recovery_price(double status, double level) {
  double price = 0;
  if (status > 9999) price = 400 * level;
  if (digit(status, 3) == 1) price += 100 * level;
  if (digit(status, 2) == 1) price += 200 * level;
  return price > 100000000.0 ? 100000000.0 : price;
}

float spell_points_offered(float current, float maximum, int level, double gold) {
  float count = to_single(double{maximum} - double{current});
  while (double{count} * level * 1000 > gold) count = to_single(double{count} - 1);
  return count;
}

}  // namespace kal
