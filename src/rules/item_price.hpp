#pragma once
// item_base_price: the price in gold of an item number, from its type
// t = (n - 1) MOD 20 and its level number L = INT((n - 1) / 20).
//
// Items 1..20 cost the base of their type; from item 21 on the price is
// base x L x 10. A scroll (type 17) then costs INT(price / 100), at least 100.
// The item number is not reduced modulo 10000: a code above 10000 is priced
// with its own level number (the game always passes the plain number).
// A code below 1 is no item and costs 0. The result is the game's item_price,
// a signed 32-bit integer: up to item 10000 the largest price is 1,497,000.
// Buying pays the whole price; selling, identifying, the item lists and
// uncursing use half of it (item_half_price).
#include <cstdint>

namespace kal {

// The base of item type t (0..19), the price of items 1..20.
std::int32_t item_type_base_price(int t);

std::int32_t item_base_price(double item_code);

// INT(item_price / 2): every price is a multiple of 10, so the half is whole.
std::int32_t item_half_price(std::int32_t item_price);

}  // namespace kal
