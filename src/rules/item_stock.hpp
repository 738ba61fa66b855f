#pragma once
// The shop's stock moving with a purchase or a sale (the stock digit encoding
// is in state/encodings.hpp): digits 1..5 are listed, 5 is unlimited.
#include "state/game_tables.hpp"

namespace kal {

// Whether a stock digit puts the item on the buy list: 1..4 in stock, 5
// unlimited. 0 (never found), larger digits and the negative digits of a
// negative element are not listed.
inline bool stock_listed(int digit) { return digit >= 1 && digit <= 5; }

// The rings with a special power (type 18, INT(n / 20) MOD 5 = 3): their
// unlimited stock still runs down when they are bought.
bool ring_with_power(int n);

// A purchase of item n (1..10000): a digit below 5 drops by one; 5 stays,
// except for a ring with a special power, whose 5 becomes 4.
void stock_after_purchase(GameTables& t, int n);

// A sale of item n (1..10000): a digit below 5 rises by one (4 becomes 5,
// unlimited); 5 stays 5.
void stock_after_sale(GameTables& t, int n);

}  // namespace kal
