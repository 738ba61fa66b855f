#pragma once
// The arithmetic of the mystery shop: the item offer's list and prices, the
// count of a member's occupied item slots, the payment total with its cap,
// the gathering of the party's gold, the status recovery's price and the
// spell points that the gold pays for.
#include <cstdint>
#include <vector>

#include "state/game_tables.hpp"

namespace kal {

// The largest whole number whose square does not exceed n (0 for n below 1).
std::int64_t whole_square_root(double n);

// The item offer lists the items of floor tier T = INT(SQR(3 x floor)).
int shop_floor_tier(double floor);
// Row k (0..17) of the item offer on `floor`: item number 20 T - 19 + k.
int shop_item_number(double floor, int k);
// The price factor of item n: INT(SQR(n) / 2), at most 30.
int shop_price_factor(int n);
// What the item offer asks for item n: item_base_price x the price factor.
double shop_item_price(int n);

// The item slots of roster slot c that hold something: a slot counts unless
// its item number is 0 and its identified digit is 0 (a broken item counts).
int shop_occupied_slots(const GameTables& t, int c);
// The flags field of the slot a purchase writes: the identified digit set,
// the attribute below and the equipped and cursed digits above kept.
float bought_item_flags(double old_flags);

// The payment total after paying `price`: never above 999,999,999,999,999.
inline constexpr double payment_total_cap = 999999999999999.0;
double payment_total_after(double total, double price);

// gather_gold's arithmetic: the gold of every party position (element i is
// position i + 1) after moving it to position `member` (1..size): all of it
// when the sum is at most 3,000,000,000,000; above that the member keeps
// 3,000,000,000,000 and every other member gets INT(excess / (size - 1)),
// the remainder of that division going to nobody. Needs two members or more.
inline constexpr double gathered_gold_cap = 3000000000000.0;
std::vector<double> gathered_gold(const std::vector<double>& gold, int member);

// The status recovery's price for status `status` at level `level`: 400 L
// when stoned, plus 100 L when poisoned, plus 200 L when paralysed, at most
// 100,000,000; sleep costs nothing.
double status_recovery_price(double status, double level);

// The spell points of one level that the amount prompt offers: the missing
// points (maximum - current), lowered one by one while they cost more than
// `gold` at 1000 x level a point. Below 1 when nothing can be bought.
float spell_points_offered(float current, float maximum, int level, double gold);

}  // namespace kal
