// Giving gold and giving an item to another member of the party.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "party/character_menu_ops.hpp"
#include "rules/item_slots.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"
#include "ui/character_sheet.hpp"
#include "ui/item_slot_list.hpp"
#include "ui/member_chooser.hpp"

namespace kal {

// No member ends a gift of gold with more than this.
inline constexpr double gift_gold_cap = 3000000000000.0;

namespace {

// The dialog "all or an amount": 1 or 2.
int all_or_amount(Game& g) {
  // Loops until it gets a '1' or '2' key or a click on one of the two buttons; clicks elsewhere
  // wait on.
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == '1') return 1;
    if (k == '2') return 2;
    // Any other key is ignored; only key::none, a click, reaches the hit test.
    if (k != key::none) continue;
    const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
    // The buttons drawn at y 332..370 and 386..424 share one test, and the gap between them is
    // split at 375: a click at y 372 gives 1, at y 380 gives 2.
    if (x >= 162 && x <= 350 && y >= 332 && y <= 424) return y > 375 ? 2 : 1;
  }
}

}  // namespace

void give_gold(Game& g, const CharacterMenu& m) {
  Runtime& rt = g.rt;
  const int giver = to_int32(g.game_state[gs::current_character]);
  clear_rows_10_to_20(rt);
  // With two members the positions are 1 and 2, so 3 - acting gives the other one (acting 1 gives
  // 2); for other sizes the chooser's answer replaces it.
  int position = 3 - m.acting_position;
  if (party_size(g) != 2) {
    rt.colour(7);
    rt.print_at(23, 13, SJ("誰に渡しますか ?"));
    for (;;) {
      // Both values are set again before every HYOJI2 call, and the answer is read back from
      // member_choice; 0 cancels the whole gift.
      g.game_state[gs::member_choice] = 300;
      g.game_state[gs::chooser_mark] = static_cast<float>(m.acting_position);
      HYOJI2(g);
      position = to_int32(g.game_state[gs::member_choice]);
      if (position == 0) {
        LOOK(g);
        return;
      }
      // Picking the giver's own position asks again.
      if (position != m.acting_position) break;
    }
  }
  const int receiver = party_member_slot(g, position);
  // Both balances are read once; the writes at the end are made from these copies.
  const double giver_gold = g.character_wide(giver, wide::char_gold);
  const double receiver_gold = g.character_wide(receiver, wide::char_gold);

  blanks(rt, 0, 13, 80);
  rt.fill_box(100, 280, 610, 431, 0, 0);
  rt.colour(7);
  rt.print_at(23, 14, SJ("どちらにしますか ?"));
  rt.colour(6);
  rt.print_at(23, 17, g.character_names[receiver] + SJ("に"));
  draw_button(rt, 162, 332, 350, 370);
  draw_button(rt, 162, 386, 350, 424);
  rt.print_at(19, 19, SJ("1   所持金の全額を渡す"));
  rt.print_at(19, 22, SJ("2   渡す金額を指定する"));

  double amount = 0;
  for (;;) {
    if (all_or_amount(g) == 1) {
      // "All" is refused when both purses together pass the cap: giver 2e12 and receiver 1.5e12
      // make 3.5e12, so the choice is asked again with no message.
      if (giver_gold + receiver_gold > gift_gold_cap) continue;  // refused silently
      amount = giver_gold;
      break;
    }
    // A typed amount keeps its fraction; VAL never gives more than the
    // largest double, so "1e999" is refused here as more than the giver has.
    for (;;) {
      for (int row : {14, 17, 19, 22}) blanks(rt, 0, row, 79);
      rt.colour(7);
      rt.fill_box(100, 280, 610, 430, 0, 0);
      rt.locate(21, 16);
      amount = VAL(rt.line_input(SJ("いくら渡しますか ?  ")));
      // An amount below zero or above the giver's gold is asked again, so the giver never ends
      // below zero.
      if (amount < 0 || amount > giver_gold) continue;
      // The cap is checked on the receiver's new total only.
      if (receiver_gold + amount > gift_gold_cap) continue;
      break;
    }
    // A typed amount that passed both checks ends the outer loop as well.
    break;
  }
  // With "all", the giver ends at giver_gold - giver_gold, exactly zero.
  g.character_wide(receiver, wide::char_gold) = receiver_gold + amount;
  g.character_wide(giver, wide::char_gold) = giver_gold - amount;
  LOOK(g);
}

namespace {

inline constexpr int giving_label_colour = gcol::yellow;
inline constexpr int marked_colour = gcol::red;

// Lays out up to six members in two columns of three, with column (p - 1) / 3 and row (p - 1) % 3:
// member 5 is column 1, row 1, button (330, 343)-(514, 383). The acting member gets no button, and
// its label is red, as is the label of any member with all 8 slots used.
void draw_receivers(Game& g, int acting) {
  Runtime& rt = g.rt;
  rt.colour(6);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const int slot = party_member_slot(g, p);
    const int count = occupied_slot_count(g, slot);
    const int c = (p - 1) / 3, r = (p - 1) % 3;
    const int colour = p == acting || count == 8 ? marked_colour : giving_label_colour;
    if (p != acting) draw_button(rt, 126 + 204 * c, 295 + 48 * r, 310 + 204 * c, 335 + 48 * r);
    rt.gtext(106 + 204 * c, 306 + 48 * r, number_str(p) + "    " + g.character_names[slot], colour);
    rt.gtext(254 + 204 * c, 306 + 48 * r, number_str(count) + " / 8", colour);
  }
  // Drawn where receiver_click tests for 0, x 538..610 and y 295..355.
  draw_button(rt, 538, 295, 610, 355);
  rt.gtext(526, 316, SJ("0   戻る"), giving_label_colour);
}

void show_receiver_full(Runtime& rt) {
  rt.colour(3);
  rt.print_at(21, 14, SJ("そのキャラクターはこれ以上持てません"));
  rt.pause(50);
  blanks(rt, 21, 14, 50);
}

}  // namespace

// Gives 0 for the back button, -1 for a miss, otherwise a position 1..size. A click at (400, 360)
// is row 2, and x above 320 adds 3, giving 5; in a party of 4 that is -1.
int receiver_click(double x, double y, int size) {
  if (537 < x && x < 611 && 294 < y && y < 356) return 0;
  if (x < 126 || x > 514) return -1;
  int p = 0;
  if (294 < y && y < 336) p = 1;
  else if (342 < y && y < 384) p = 2;
  else if (390 < y && y < 432) p = 3;
  if (p == 0) return -1;
  if (x > 320) p += 3;
  return p > size ? -1 : p;
}

// '0' goes back; any key whose key_value is 1..size chooses that position, and every other key
// gives -1.
int receiver_key(int k, int size) {
  if (k == '0') return 0;
  const int p = key_value(k);
  return p >= 1 && p <= size ? p : -1;
}

// Picks a receiver, at once in a two-member party, then hands over items one at a time until
// nothing can be given, 0 is chosen or the receiver is full.
void give_item(Game& g, const CharacterMenu& m) {
  Runtime& rt = g.rt;
  const int giver = to_int32(g.game_state[gs::current_character]);
  const int size = party_size(g);
  clear_rows_10_to_20(rt);
  int receiver = 0;
  // In a pair the receiver is the other member; if that member is full, the message shows and the
  // menu returns without any list.
  if (size == 2) {
    receiver = party_member_slot(g, m.acting_position == 1 ? 2 : 1);
    if (member_full(g, receiver)) {
      show_receiver_full(rt);
      LOOK(g);
      return;
    }
  } else {
    rt.colour(7);
    rt.print_at(29, 12, SJ("誰に渡しますか ?"));
    for (;;) {
      draw_receivers(g, m.acting_position);
      int p = -1;
      // Waits until a key or click maps to a position or to 0.
      while (p < 0) {
        const int k = wait_key_or_click(g);
        p = k == key::none ? receiver_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], size)
                           : receiver_key(k, size);
      }
      if (p == 0) {
        LOOK(g);
        return;
      }
      receiver = party_member_slot(g, p);
      // Choosing the giver redraws the list and asks again.
      if (receiver == giver) continue;  // the list is drawn again
      if (!member_full(g, receiver)) break;
      // A full receiver shows the message, then the list is drawn again.
      show_receiver_full(rt);
    }
  }
  for (;;) {
    blanks(rt, 0, 12, 78);
    rt.fill_box(80, 295, 620, 431, 0, 0);
    int equipped = 0;
    // list_carried_items returns the number listed and sets equipped through the reference; when
    // every listed item is equipped, nothing can be given.
    const int count = list_carried_items(g, equipped);
    if (count == 0 || count == equipped) break;
    int n = item_ignored;
    while (n == item_ignored) {
      blanks(rt, 17, 12, 35);
      rt.colour(7);
      rt.print_at(19, 12, SJ("どのアイテムを渡しますか ?"));
      do {
        n = item_row_input(g, count);
      } while (n == item_ignored);
      // Digit 3 of the item's flags, the same digit use_item_power requires to be nonzero, refuses
      // the gift; n is reset so the question is asked again.
      if (n > 0 && digit(g.character_fields(giver, fld::item_flags(n)), 3) > 0) {
        rt.colour(3);
        rt.print_at(19, 12, SJ("装備しているアイテムは渡せません"));
        rt.colour(6);
        rt.pause(50);
        n = item_ignored;
      }
    }
    // Choosing 0 ends the gifts.
    if (n == 0) break;
    hand_over_item(g, giver, n, receiver);
    IHYJ(g);
    rt.colour(6);
    // Each handover may fill the receiver, and a full receiver ends the loop.
    if (member_full(g, receiver)) break;
  }
  LOOK(g);
}

}  // namespace kal
