// The shop's sell screen, the gathering of the party's gold and the
// identification screen.
#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "rules/hp_upkeep.hpp"
#include "rules/item_price.hpp"
#include "rules/item_slots.hpp"
#include "rules/item_stock.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "town/item_list.hpp"
#include "town/shop/shop_services.hpp"

namespace kal {

namespace {

namespace shop_sell_colour {
inline constexpr int text = tcol::yellow;
inline constexpr int prompt = tcol::white;
inline constexpr int refusal = tcol::magenta;
}  // namespace shop_sell_colour

// The most gold one member may hold: a sale clamps to it, and gathering never gives the shopper
// more.
constexpr double sell_gold_cap = 3000000000000.0;
// The value item_list_choice returns for the back button.
constexpr int back = 0;

// Why slot k cannot be sold: the first part of the refusal, or nothing.
const char* sale_refusal(const GameTables& t, int slot, int k) {
  // The checks run in order: equipped, then unidentified, then an empty item number. The first
  // that applies supplies the start of the refusal, which the caller joins to a shared ending.
  const float flags = t.field(slot, fld::item_flags(k));
  if (digit(flags, 3) == 1) return "装備している";
  if (digit(flags, 2) == 0) return "鑑別していない";
  if (t.field(slot, fld::item_slot(k)) == 0) return "その";
  return nullptr;
}

}  // namespace

void shop_sell_screen(Game& g) {
  Runtime& rt = g.rt;
  const int slot = shopper(g);
  for (;;) {
    const int count = item_list_routine(g, item_list_mode::sell);
    draw_item_list_back_button(g);
    int k = back;
    for (;;) {
      // Clearing the prompt line on each try removes any refusal left from the try before.
      rt.print_at(1, 1, std::string(75, ' '));
      rt.colour(shop_sell_colour::prompt);
      rt.print_at(10, 1, g.character_names[slot] + SJ("  どのアイテムを売りますか ?"));
      k = item_list_choice(g, count);
      // Back leaves the whole sell screen, not only this prompt.
      if (k == back) return;
      rt.print_at(10, 1, std::string(68, ' '));
      rt.locate(20, 1);
      const char* refusal = sale_refusal(g, slot, k);
      // A sellable choice leaves the inner loop with k kept for the sale.
      if (refusal == nullptr) break;
      rt.colour(shop_sell_colour::refusal);
      rt.print(sjis_from_utf8(refusal) + SJ("アイテムは売れません"));
      // The refusal stays up until the pause ends; the prompt then returns without redrawing the
      // list.
      TMWAIT(g);
      rt.colour(shop_sell_colour::text);
    }
    // The item number is read before close_up_item_slots shifts the later slots into slot k.
    const float n = g.field(slot, fld::item_slot(k));
    close_up_item_slots(g, slot, k);
    g.game_state[gs::item_code] = n;
    double& gold = g.character_wide(slot, wide::char_gold);
    gold += item_half_price(item_base_price(n));
    if (gold > sell_gold_cap) gold = sell_gold_cap;
    stock_after_sale(g, to_int32(n));
    CCHEC5(g);
    // The loop ends when slot 1 is empty after the sale; otherwise the list is redrawn with the
    // new count.
    if (g.field(slot, fld::item_slot(1)) == 0) return;
  }
}

void shop_gather_gold(Game& g) {
  const int size = party_size(g);
  const int slot = shopper(g);
  double total = 0;
  for (int p = 1; p <= size; ++p) total += g.character_wide(party_member_slot(g, p), wide::char_gold);
  if (total <= sell_gold_cap) {
    for (int p = 1; p <= size; ++p) g.character_wide(party_member_slot(g, p), wide::char_gold) = 0;
    g.character_wide(slot, wide::char_gold) = total;
  } else {
    // The menu opens gathering only for two or more members, so size - 1 is at least 1. Example:
    // total = cap + 7 with three members gives INT(3.5) = 3 each to the other two, the shopper
    // gets the cap, and 1 gold is lost.
    const double share = INT((total - sell_gold_cap) / (size - 1));
    // The shopper also receives the share here, but the next line overwrites it.
    for (int p = 1; p <= size; ++p) g.character_wide(party_member_slot(g, p), wide::char_gold) = share;
    g.character_wide(slot, wide::char_gold) = sell_gold_cap;
  }
  g.rt.colour(shop_sell_colour::text);
  // The menu is not redrawn after gathering, so the gold line is printed here.
  g.rt.print_at(55, 20, SJ("所持金  ") + number_print(g.character_wide(slot, wide::char_gold)));
}

void shop_identify_screen(Game& g) {
  Runtime& rt = g.rt;
  const int slot = shopper(g);
  for (;;) {
    const int count = item_list_routine(g, item_list_mode::identify);
    rt.colour(shop_sell_colour::prompt);
    rt.print_at(68, 3, SJ("鑑別料"));
    rt.colour(shop_sell_colour::text);
    draw_item_list_back_button(g);
    rt.colour(shop_sell_colour::prompt);
    rt.print_at(10, 1, g.character_names[slot] + SJ("  どのアイテムを鑑別しますか ?"));
    for (;;) {
      const int k = item_list_choice(g, count);
      if (k == back) return;
      int s = 0;
      // Turns the k-th listed choice into an item slot by counting only slots that hold an item
      // with flags digit 2 = 0. Example: slot 1 identified and slots 2 and 3 unidentified, k = 2
      // gives s = 3.
      for (int seen = 0; s < 8 && seen < k;) {
        ++s;
        if (g.field(slot, fld::item_slot(s)) != 0 && digit(g.field(slot, fld::item_flags(s)), 2) == 0) ++seen;
      }
      const float n = g.field(slot, fld::item_slot(s));
      g.game_state[gs::item_code] = n;
      const std::int32_t fee = item_half_price(item_base_price(n));
      double& gold = g.character_wide(slot, wide::char_gold);
      // A fee above the member's gold is ignored without a message, and the wait goes on.
      if (fee > gold) continue;
      float& flags = g.field(slot, fld::item_flags(s));
      flags = identified_flags(flags);
      gold -= fee;
      // Leaving the inner loop redraws the list, which now drops the identified item.
      break;
    }
  }
}

}  // namespace kal
