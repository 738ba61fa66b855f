#pragma once
// The buy screen's page scan, and its reading of keys and clicks as a table
// of actions.
#include "state/game_tables.hpp"

namespace kal {

// The scan of one page of the buy list from item number `start`: the row the
// next listed item would take (16 once the page is full with 15 rows) and
// the item number of row 15 when it is full (where the next page begins).
// A page passed by a fast-forward is only this scan.
struct PageScan {
  int next_row = 1;
  int row_15_item = 0;
};
PageScan scan_page(const GameTables& t, int start);

struct BuyAction {
  enum Kind { ignored, exit, fast_forward, next_page, previous_page, first_page, row };
  Kind kind = ignored;
  int value = 0;  // the pages of a fast-forward, the list row 1..15 of a row choice
  bool operator==(const BuyAction&) const = default;
};

// A key: "0" leaves; "L", "H", "T" fast-forward 1000, 100 and 10 pages and
// "S" (or "*") one, "N" (or "+") shows the next page, all four only on a full
// page; "R" (or "-") goes back a page from page 2 on; "U" (or "/") shows the
// first page, also on page 1; "1".."9" and "A".."F" choose rows 1..15.
// Letters in either case.
BuyAction buy_key_action(int key, bool page_full, int page_number);

// A click (pixels), tested in this order: the "0" button (x 519..639,
// y 400..428), the S zone (x 0..53), N (81..201), R (227..347), U (373..493)
// on the same band, each under its key's condition; then rows k = 1..15 at
// x 10..320, y 18k + 18..18k + 35.
BuyAction buy_click_action(double x, double y, bool page_full, int page_number);

}  // namespace kal
