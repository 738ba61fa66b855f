// Kind 2 of the mystery shop: eighteen identified items of the floor's tier,
// on a screen of their own that covers the shop's party list. Purchases and
// refusals stay on the screen; only leaving goes back to the shop top.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "labyrinth/mystery_shop_offers.hpp"
#include "rules/item_names.hpp"
#include "rules/mystery_shop_rules.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "ui/party_panel.hpp"

namespace kal::shop {

namespace {

// leave (0), gather (-2) and ignored (-1) stay apart from the item choices 1..18.
constexpr int rows = 18;
constexpr int label_colour = tcol::white;
constexpr int refusal_colour = tcol::magenta;
constexpr int leave = 0;
constexpr int gather = -2;
constexpr int ignored = -1;

constexpr PixelRect items_gather_button{530, 8, 630, 32};
constexpr PixelRect leave_button{420, 8, 520, 32};

// Row v - 1 of the list (v = 1..18): boxed or not, it answers here.
int shop_item_row_top(int v) { return 18 * v + 36; }

// Row k (0..17) sits on text row k + 3, with its button at pixel top 18k + 54. Each item's code is
// written to gs::item_code before INAME, whose name is then read from item_name_out. Only items
// the member can pay for get a box, and the member's name and gold go on row 22.
void draw_list(ShopVisit& v) {
  Game& g = v.g;
  Runtime& rt = g.rt;
  const double floor = g.party_table[pt::current_floor];
  rt.gtext(120, 0, SJ("アイテムを売っています"), title_colour);
  rt.gtext(152, 24, SJ("どれを買いますか ?"), prompt_colour);
  draw_button(rt, leave_button);
  rt.gtext(406, 12, SJ("0   買わない"), title_colour);
  for (int k = 0; k < rows; ++k) {
    const int row = k + 3;
    rt.colour(label_colour);
    // Labels 1..9 come from the digits; k 9..17 becomes the character k + 56, 'A' to 'I'.
    rt.print_at(8, row, k < 9 ? print_using("#", {k + 1}) : std::string(1, static_cast<char>(k + 56)));
    const int n = shop_item_number(floor, k);
    g.game_state[gs::item_code] = static_cast<float>(n);
    INAME(g);
    const double price = shop_item_price(n);
    if (v.gold() >= price) draw_button(rt, 80, shop_item_row_top(k + 1), 620, shop_item_row_top(k + 1) + 17);
    rt.colour(text_colour);
    rt.print_at(12, row, g.item_name_out());
    rt.print_at(62, row, print_using("############", {price}));
  }
  rt.print_at(20, 22, g.character_names[v.slot()] + SJ("　　　　所持金　") + number_print(v.gold()));
}

// The leave and gather buttons are tested before the rows, and gather needs two members. A row
// answers within x 80..620 and pixels 18v + 36 .. 18v + 53, so y 60 picks row 1. Rows the member
// cannot pay for still answer here and are refused later.
int list_click(int x, int y, int size) {
  if (leave_button.contains(x, y)) return leave;
  if (items_gather_button.contains(x, y) && size > 1) return gather;
  if (x < 80 || x > 620) return ignored;
  for (int v = 1; v <= rows; ++v)
    if (y >= shop_item_row_top(v) && y <= shop_item_row_top(v) + 17) return v;
  return ignored;
}

// 'A' to 'I', either case, map to rows 10..18, matching the labels; any key_value of 1 or more is
// passed on as the row.
int list_key(int k) {
  if (k == '0') return leave;
  if (k >= 'A' && k <= 'I') return k - 'A' + 10;
  if (k >= 'a' && k <= 'i') return k - 'a' + 10;
  const int d = key_value(k);
  return d >= 1 ? d : ignored;
}

// The message follows the member's name on row 23, stays for pause(30) and is then wiped with 50
// blanks.
void refuse_offer(ShopVisit& v, const std::string& message) {
  Runtime& rt = v.g.rt;
  rt.colour(refusal_colour);
  rt.print_at(20, 23, v.g.character_names[v.slot()] + message);
  rt.pause(30);
  rt.print_at(20, 23, std::string(50, ' '));
  rt.colour(text_colour);
}

}  // namespace

// Each purchase breaks the inner loop, so the occupied count m is taken again and the whole screen
// is redrawn. Refusals and gatherings stay in the inner wait, and only leaving returns.
ShopNext floor_tier_item_offer(ShopVisit& v) {
  Game& g = v.g;
  Runtime& rt = g.rt;
  const int size = party_size(g);
  for (;;) {
    const int m = shop_occupied_slots(g, v.slot());
    rt.cls();
    if (size > 1) {
      draw_button(rt, items_gather_button);
      rt.gtext(540, 12, SJ("金を集める"), title_colour);
    }
    draw_list(v);
    for (bool bought = false; !bought;) {
      const int k = wait_key_or_click(g);
      const int c = k == key::none ? list_click(to_int32(g.game_state[gs::mouse_x]),
                                                to_int32(g.game_state[gs::mouse_y]), size)
                                   : list_key(k);
      if (c == ignored) continue;
      if (c == leave) {
        rt.cls();
        CCHEC2(g);
        return ShopNext::Top;
      }
      if (c == gather) {
        // Set around the gathering so that gather_gold does not print gold into rows that the item
        // list now covers.
        v.shop_list_hidden = 1;
        gather_gold(v);
        v.shop_list_hidden = 0;
        rt.fill_box(420, 222, 500, 252, 0, 0);
        draw_list(v);
        continue;
      }
      // A full pack of 8 is refused before the price is looked at.
      if (m == 8) {
        refuse_offer(v, SJ(" はこれ以上持てません"));
        continue;
      }
      const int n = shop_item_number(g.party_table[pt::current_floor], c - 1);
      g.game_state[gs::item_code] = static_cast<float>(n);
      const double cost = shop_item_price(n);
      if (cost > v.gold()) {
        refuse_offer(v, SJ(" の所持金では買えません"));
        continue;
      }
      pay(v, cost);
      // The new item goes into slot m + 1, the one after the occupied slots, and its flags are
      // updated through bought_item_flags.
      float& flags = g.field(v.slot(), fld::item_flags(m + 1));
      flags = bought_item_flags(flags);
      g.field(v.slot(), fld::item_slot(m + 1)) = static_cast<float>(n);
      bought = true;
    }
  }
}

}  // namespace kal::shop
