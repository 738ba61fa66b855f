/*
 * Prices items from a per-type base table. The level number multiplies the base from item 21 on,
 * and scrolls are then divided by 100 with a floor of 100.
 */
#include "rules/item_price.hpp"

#include <array>

#include "rules/item_properties.hpp"
#include "state/arith.hpp"

namespace kal {

namespace {

// Indexed by t, so entry 17 is the scroll and 18 and 19 the ring and amulet.
constexpr std::array<std::int32_t, 20> type_base = {
    30,  20,  50,  60,  90,  70,  100, 80,  20,  40,   // STAFF .. LEATHER
    80,  100, 50,  60,  50,  40,  100, 100, 300, 300,  // CHAIN MAIL .. AMULET
};

constexpr double first_level_item = 21;  // items below it cost their base
constexpr std::int32_t least_scroll_price = 100;

}  // namespace

// at() throws std::out_of_range for t outside 0..19.
std::int32_t item_type_base_price(int t) { return type_base.at(static_cast<std::size_t>(t)); }

std::int32_t item_base_price(double item_code) {
  if (item_code < 1) return 0;  // no item: nothing to pay
  const int t = MOD(item_code - 1, 20);
  std::int32_t price = type_base[static_cast<std::size_t>(t)];
  // Item 45: t = 4 (base 90), L = INT(44 / 20) = 2, price 90 × 2 × 10 = 1800.
  if (item_code >= first_level_item) price = to_int32(price * INT((item_code - 1) / 20) * 10);
  if (t == item_type::scroll) {
    // Item 38: t = 17, base 50 × 1 × 10 = 500, INT(5) = 5, raised to 100.
    price = to_int32(INT(price / 100.0));
    if (price < least_scroll_price) price = least_scroll_price;
  }
  return price;
}

std::int32_t item_half_price(std::int32_t item_price) { return to_int32(INT(item_price / 2.0)); }

}  // namespace kal
