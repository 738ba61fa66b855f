/*
 * Draws the item list of the character named by current_character, in one of the item_list_mode
 * modes. item_list_click_row and item_list_choice turn a click or a key into a list number for the
 * rows drawn. draw_item_list_back_button draws the button that item_list_choice tests first.
 * item_list_routine returns how many rows it listed, and callers pass that count on to the choice.
 */
#include "town/item_list.hpp"

#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "rules/item_names.hpp"
#include "rules/item_price.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace item_list_colour {
inline constexpr int row = tcol::yellow;
inline constexpr int refused = tcol::red;
inline constexpr int heading = tcol::white;
}  // namespace item_list_colour

// Added to the code of an unidentified item before naming, so INAME gives its unidentified name.
// In the sell mode, a code above it marks the item as unidentified.
constexpr float unidentified_offset = 10000;

}  // namespace

int item_list_routine(Game& g, int mode) {
  Runtime& rt = g.rt;
  rt.cls();
  int count = 0;
  // In the show-only mode, rows start at text row 3. The other modes start two text rows and 36
  // pixels lower, which leaves room for the header.
  const int offset = mode == item_list_mode::show_only ? 0 : 2;
  const int slot = to_int32(g.game_state[gs::current_character]);
  for (int k = 1; k <= 8; ++k) {
    const float n = g.field(slot, fld::item_slot(k));
    const float flags = g.field(slot, fld::item_flags(k));
    g.game_state[gs::item_code] = n;
    const std::int32_t price = item_base_price(n);
    // The identified and equipped marks are decimal digits 2 and 3 of the slot's flags.
    const bool identified = digit(flags, 2) != 0;
    const bool equipped = digit(flags, 3) != 0;
    g.game_state[gs::item_code] = identified ? n : to_single(n + unidentified_offset);
    // Code 0 is skipped only when not identified; an identified code 0 is listed as "BROKEN ITEM".
    if (n == 0 && !identified) continue;
    if (mode == item_list_mode::identify && identified) continue;

    const int row = 2 * count + offset + 3;
    // With offset 2 the second row (count 1) gets top 72: text row 7 and a button from 121 to 149.
    const int top = 36 * count + 18 * offset;
    rt.colour(item_list_colour::row);
    // When selling, unidentified or equipped items are drawn in red without a button.
    if (mode == item_list_mode::sell && (g.game_state[gs::item_code] > unidentified_offset || equipped)) {
      rt.colour(item_list_colour::refused);
    } else if (mode != item_list_mode::show_only) {
      draw_button(rt, 162, top + 49, 500, top + 77);
    }
    rt.print_at(18, row, number_print(count + 1));
    const bool broken = g.game_state[gs::item_code] == 0;
    if (broken) {
      g.item_name_out() = "BROKEN ITEM";
    } else {
      if (equipped) rt.print_at(21, row, "*");
      INAME(g);
    }
    rt.print_at(22, row, g.item_name_out());
    if (mode != item_list_mode::show_only && !broken) {
      rt.colour(item_list_colour::row);
      // The price shown is item_half_price of the base price, and only in the paid modes.
      rt.print_at(64, row, print_using("###########", {item_half_price(price)}));
    }
    ++count;
  }
  // The show-only mode stops here, without the header or the gold line.
  if (mode == item_list_mode::show_only) return count;

  rt.colour(item_list_colour::heading);
  if (count > 0)
    rt.print_at(18, offset + 1, SJ("No    名称 　        　　　　　　                 価格"));
  rt.print_at(49, 22, SJ("所持金    ") + number_print(g.character_wide(slot, wide::char_gold)));
  return count;
}

int item_list_click_row(double x, double y, int count) {
  if (x < 162 || x > 500) return 0;
  // Row k is hit for y 36k+49..36k+77, the same span as the button of the k-th listed row.
  for (int k = 1; k <= count; ++k)
    if (y >= 36 * k + 49 && y <= 36 * k + 77) return k;
  return 0;
}

void draw_item_list_back_button(Game& g) {
  draw_button(g.rt, 162, 385, 238, 425);
  g.rt.colour(item_list_colour::row);
  g.rt.print_at(19, 22, SJ("0   戻る"));
}

int item_list_choice(Game& g, int count) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      // The back button is tested before the rows; a click that hits neither is passed over.
      if (x >= 162 && x <= 238 && y >= 385 && y <= 425) return 0;
      const int row = item_list_click_row(x, y, count);
      if (row != 0) return row;
      continue;
    }
    if (k == '0') return 0;
    const int row = key_value(k);
    // A digit above the count is ignored, as is any other key.
    if (row >= 1 && row <= count) return row;
  }
}

}  // namespace kal
