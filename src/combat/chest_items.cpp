// An item used on the chest: the member's items listed, one picked by key or
// click; the items of the identification spell tell the trap, those of the
// disarm spell disarm it. A scroll may be used up on the way.
#include <string>

#include "combat/chest.hpp"
#include "combat/chest_common.hpp"
#include "combat/fight.hpp"
#include "combat/rounds.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// The spell digits of an item (INT(m / 20) MOD 50) that act on a chest.
constexpr int identifying_item = 12;
constexpr int disarming_item = 23;
constexpr int item_row_top(int r) { return 134 + 23 * r; }

void clear_item_area(Game& g) { g.rt.fill_box(195, 97, 600, 316, 0, 0); }

int item_power(float item) { return MOD(INT(item_index(item) / 20.0), 50); }

// The member's items, each at the row of its own slot; returns how many were
// listed. An empty slot is left out unless its identified digit is set
// ("BROKEN ITEM").
int list_chest_items(Game& g, int s) {
  Runtime& rt = g.rt;
  int listed = 0;
  for (int j = 1; j <= 8; ++j) {
    const int r = j - 1;
    const float item = g.character_fields(s, fld::item_slot(j));
    float& code = g.game_state[gs::item_code];
    code = item;
    if (!item_identified(g.character_fields(s, fld::item_flags(j)))) code = to_single(static_cast<double>(item) + 10000);
    if (code == 10000) continue;
    if (code == 0)
      g.item_name_out() = "BROKEN ITEM";
    else
      INAME(g);
    ++listed;
    rt.gtext(212, 136 + 23 * r, number_str(j), 13);
    draw_button(rt, 230, item_row_top(r), 580, item_row_top(r) + 21);
    rt.gtext(240, 136 + 23 * r, g.item_name_out(), 13);
  }
  return listed;
}

// The slot picked (1..8), or 0 for back to the member question. A pick of an
// item of no chest power is ignored.
int pick_chest_item(Game& g, int s, int listed) {
  for (;;) {
    const int k = wait_key_or_click(g);
    int j = -1;
    if (g.game_state[gs::mouse_clicked] != 0) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (384 < x && x < 445 && 103 < y && y < 129) {
        j = 0;
      } else if (!(x < 230 || x > 580 || y < 134 || y > 316)) {
        for (int r = 0; r < listed; ++r)
          if (133 + 23 * r < y && y < 156 + 23 * r) j = r + 1;
      }
    } else {
      const int d = key_value(k);
      if (d <= listed) j = d;
    }
    if (j == 0) {
      clear_item_area(g);
      return 0;
    }
    if (j < 0) continue;
    const int power = item_power(g.character_fields(s, fld::item_slot(j)));
    if (power == identifying_item || power == disarming_item) return j;
  }
}

// The picked item at work: the break roll, then its power.
ChestNext chest_item_effect(Game& g, Fight& f, int s, int j) {
  float& item = g.character_fields(s, fld::item_slot(j));
  const int power = item_power(item);
  g.game_state[gs::item_code] = item;
  ICAL(g);
  const double chance = INT(g.item_props[ip::scroll_code] / 100.0);
  const double draw = g.rng.rnd();
  if (draw * 100 < chance) {
    // Used up: the slot shows as "BROKEN ITEM"; the power works all the same.
    item = 0;
    float& flags = g.character_fields(s, fld::item_flags(j));
    flags = static_cast<float>(attribute_value(flags) + slot_flag::identified);
  }
  clear_chest_question(g);
  clear_item_area(g);
  if (power == disarming_item) {
    // In the colour the item question left; only a nullification cell
    // stops an item.
    g.rt.locate(30, 9);
    const double disarm_draw = g.rng.rnd();
    return disarm_by_power(g, disarm_draw * 100 > 50 || chest_on_nullification_cell(g));
  }
  if (chest_on_nullification_cell(g)) return ChestNext::menu;
  announce_by_power(g, f);
  show_trap_note(g, f, 7);
  return ChestNext::menu;
}

}  // namespace

ChestNext use_chest_item(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  clear_item_area(g);
  bool ask = party_size(g) != 1;
  if (!ask) f.menu_choice = 1;
  for (;; ask = true) {
    if (ask) {
      rt.colour(7);
      rt.print_at(30, 3, SJ("誰のアイテムを使いますか ?"));
      choose_member(g, f);
      if (f.menu_choice == 0) return ChestNext::menu;
      clear_item_area(g);
      clear_chest_question(g);
    }
    const int s = party_member_slot(g, f.menu_choice);
    const int listed = list_chest_items(g, s);
    if (listed == 0) continue;
    draw_button(rt, 385, 104, 444, 128);
    rt.colour(6);
    rt.print_at(46, 6, SJ("0   戻る"));
    rt.colour(7);
    rt.print_at(30, 3, SJ("どのアイテムを使いますか ?"));
    const int j = pick_chest_item(g, s, listed);
    if (j == 0) continue;
    return chest_item_effect(g, f, s, j);
  }
}

}  // namespace kal
