#include "rules/item_stock.hpp"

#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

// The element's digits as one number moved by `step` at item n's place.
void move_digit(GameTables& t, int n, int step) {
  float& e = t.item_stock_digits[stock_element(n)];
  const double v = stock_digits_number(e) + step * power_of_ten(stock_place(n));
  e = to_single(stock::no_digits - v);
}

}  // namespace

bool ring_with_power(int n) { return MOD(n, 20) == 19 && MOD(INT(n / 20.0), 5) == 3; }

void stock_after_purchase(GameTables& t, int n) {
  const int d = item_stock(t, n);
  if (d < stock_digit::unlimited || ring_with_power(n)) move_digit(t, n, -1);
}

void stock_after_sale(GameTables& t, int n) {
  if (item_stock(t, n) < stock_digit::unlimited) move_digit(t, n, 1);
}

}  // namespace kal
