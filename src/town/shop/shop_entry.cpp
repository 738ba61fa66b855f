/*
 * Runs the town shop. The shop tune plays, and a party member is chosen (a party of one skips the
 * chooser). That member's menu then waits for buy, sell, gather gold, identify or leave. The
 * member's roster slot is stored in game_state current_character, which shopper reads and every
 * service relies on. shop_counts tallies the member's listed, unequipped and unidentified items,
 * and shop_choice_open uses those tallies both to grey out buttons and to refuse keys and clicks.
 * After buying, selling or identifying, the screen and counts are rebuilt; gathering only reprints
 * the gold line. Leaving returns to the member chooser, or to the town for a party of one.
 */
#include <string>

#include "game/button.hpp"
#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/tunes.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "town/facility_entry.hpp"
#include "town/item_list.hpp"
#include "town/shop/shop.hpp"
#include "town/shop/shop_services.hpp"

namespace kal {

namespace {

namespace shop_entry_colour {
inline constexpr int frame = gcol::dark_green;
inline constexpr int text = tcol::yellow;
inline constexpr int question = tcol::white;
inline constexpr int label = gcol::yellow;
inline constexpr int greyed = gcol::red;
}  // namespace shop_entry_colour

constexpr int shop_leave = 0;
constexpr int shop_ignored = -1;
// Buying needs fewer than this many listed items.
constexpr int most_carried = 8;

// choice is the value a key or click on the button yields; x1..x2 is both the outline's span and
// the click band, and label_x is where the label text starts.
struct ShopMenuButton {
  int choice;
  const char* label;
  int x1, x2, label_x;
};
// One row: outline y 389..431, labels at y 401.
const ShopMenuButton menu_buttons[] = {
    {1, "1     買う", 22, 120, 8},     {2, "2     売る", 150, 248, 136}, {3, "3  金を集める", 278, 376, 264},
    {4, "4   鑑別する", 406, 504, 392}, {0, "0   外に出る", 534, 632, 520},
};
// The outline reaches y 431, but shop_menu_click accepts clicks only up to 430 (button_bottom -
// 1).
constexpr int button_top = 389, button_bottom = 431, shop_label_y = 401;

// The entry's screen and the member chooser, the shop's name in yellow: the
// chosen position, 0 to leave.
int choose_shopper(Game& g) {
  g.rt.colour(shop_entry_colour::text);
  return facility_member_choice(g, 2, shop_entry_colour::frame);
}

// shop_member_menu's full redraw: the screen cleared, the member's items
// listed and counted.
ShopCounts member_menu_screen(Game& g, int member) {
  g.rt.cls();
  // party_member_slot turns the party position into a roster slot before it is stored, so shopper
  // and every service work on roster slots.
  g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, member));
  // The heading is printed only when the list routine reports at least one item.
  if (item_list_routine(g, item_list_mode::show_only) > 0) {
    g.rt.colour(shop_entry_colour::text);
    g.rt.print_at(28, 1, SJ("所持アイテム"));
  }
  // shopper(g) reads the slot stored just above, so the counts always belong to the member now
  // shown.
  return shop_counts(g, shopper(g));
}

// shop_menu_redraw: the name and gold line and the five buttons.
void member_menu_lines(Game& g, const ShopCounts& counts) {
  Runtime& rt = g.rt;
  const int slot = shopper(g);
  rt.colour(shop_entry_colour::question);
  rt.print_at(15, 20, g.character_names[slot] + SJ(" は何をしますか ?"));
  rt.colour(shop_entry_colour::text);
  rt.print_at(55, 20, SJ("所持金  ") + number_print(g.character_wide(slot, wide::char_gold)));
  for (const ShopMenuButton& b : menu_buttons) {
    // Leave is always drawn enabled; the others use the same counts that member_menu_choice
    // checks, so what looks greyed is also refused.
    const bool open = b.choice == shop_leave || shop_choice_open(g, slot, counts, b.choice);
    if (open) draw_button(rt, b.x1, button_top, b.x2, button_bottom);
    rt.gtext(b.label_x, shop_label_y, sjis_from_utf8(b.label), open ? shop_entry_colour::label : shop_entry_colour::greyed);
  }
}

// The menu's wait: the accepted choice 0..4.
int member_menu_choice(Game& g, const ShopCounts& counts) {
  for (;;) {
    const int k = wait_key_or_click(g);
    int choice = shop_ignored;
    if (k == key::none) {
      // A click outside every button yields shop_ignored and the wait goes on.
      choice = shop_menu_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
    } else if (k == '0') {
      choice = shop_leave;
    } else if (k >= '1' && k <= '4') {
      choice = k - '0';
    }
    if (choice == shop_leave) return shop_leave;
    // A greyed choice is dropped like an unmapped key, whether it came from a key or a click.
    if (choice != shop_ignored && shop_choice_open(g, shopper(g), counts, choice)) return choice;
  }
}

}  // namespace

int shopper(const Game& g) { return to_int32(g.game_state[gs::current_character]); }

ShopCounts shop_counts(const GameTables& t, int slot) {
  ShopCounts c;
  // Only the eight item slots 1..8 are examined.
  for (int n = 1; n <= 8; ++n) {
    const float flags = t.field(slot, fld::item_flags(n));
    // A slot is listed when it holds an item number or its flags' digit 2 is non-zero; an empty
    // slot with digit 2 = 0 is skipped.
    if (t.field(slot, fld::item_slot(n)) == 0 && digit(flags, 2) == 0) continue;
    ++c.listed;
    // Digit 3 = 0 counts as unequipped; the sell screen refuses digit 3 = 1 as equipped.
    if (digit(flags, 3) == 0) ++c.unequipped;
    if (digit(flags, 2) == 0) ++c.unidentified;
  }
  return c;
}

bool shop_choice_open(const GameTables& t, int slot, const ShopCounts& counts, int choice) {
  switch (choice) {
    case 1:
      // Example: seven listed items and 0.5 gold keep buying closed, because at least 1 gold is
      // required.
      return counts.listed < most_carried && t.character_wide(slot, wide::char_gold) >= 1;
    case 2:
      return counts.unequipped >= 1;
    case 3:
      // Gathering needs someone to gather from, so at least two members.
      return party_size(t) >= 2;
    case 4:
      return counts.unidentified >= 1;
    default:
      // Any other number, 0 included, is closed; callers test for leave before they ask.
      return false;
  }
}

int shop_menu_click(double x, double y) {
  // Example: a click at (50, 431) is outside the click rows and ignored.
  if (x < 22 || x > 632 || y < button_top || y > button_bottom - 1) return shop_ignored;
  for (const ShopMenuButton& b : menu_buttons)
    if (x >= b.x1 && x <= b.x2) return b.choice;
  return shop_ignored;
}

Place shop_screen(Game& g) {
  for (;;) {
    play_facility_tune(g, "-SHOP.");
    // A party of one is always position 1.
    const int member = party_size(g) == 1 ? 1 : choose_shopper(g);
    if (member == 0) {
      close_tune(g);
      return Place::Town;
    }
    ShopCounts counts = member_menu_screen(g, member);
    // choice starts at shop_ignored so the member menu runs at least once.
    for (int choice = shop_ignored; choice != shop_leave;) {
      // The name and gold lines are redrawn on every pass, over whatever the last service left.
      member_menu_lines(g, counts);
      choice = member_menu_choice(g, counts);
      switch (choice) {
        case 1:
          note_reach(g, Reach::shop_buy);
          shop_buy_screen(g);
          counts = member_menu_screen(g, member);
          break;
        case 2:
          note_reach(g, Reach::shop_sell);
          shop_sell_screen(g);
          counts = member_menu_screen(g, member);
          break;
        case 3:
          // Gathering leaves the items alone, so the counts are kept and the screen is not
          // rebuilt.
          shop_gather_gold(g);
          break;
        case 4:
          note_reach(g, Reach::shop_identify);
          shop_identify_screen(g);
          counts = member_menu_screen(g, member);
          break;
        default:
          break;
      }
    }
    // A larger party loops back, replaying the tune and the member chooser.
    if (party_size(g) == 1) {
      close_tune(g);
      return Place::Town;
    }
  }
}

}  // namespace kal
