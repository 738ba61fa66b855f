// Equipping items: one pass through the seven equipment categories.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "party/character_menu_ops.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "ui/character_sheet.hpp"

namespace kal {

namespace {

// The kind digits of the categories in the order of the pass; category i's
// word is facility_texts element 6 + i.
constexpr int category_kinds[7] = {item_kind::weapon, item_kind::body_armour, item_kind::helmet, item_kind::shield,
                                   item_kind::gloves, item_kind::shoes,       item_kind::ring_or_amulet};

struct Pass {
  Game& g;
  int c;            // roster slot
  int class_number;
  int kind = 0;     // the current category's kind digit
};

// Prints s at the place of slot k's equip mark on the character sheet.
void print_mark(Runtime& rt, int k, const char* s) { rt.print_at(2 + 40 * ((k - 1) / 4), 6 + (k - 1) % 4, s); }

// The notice of a cursed item, named after item_code.
void curse_notice(Game& g) {
  g.rt.colour(3);
  INAME(g);
  g.rt.print_at(19, 21, SJ("アイテム (") + g.item_name_out() + SJ(") は呪われている !"));
  g.rt.pause(50);
  TMWAIT(g);
  g.rt.colour(6);
}

// Lists the usable items of the category, taking them all off: the number
// listed, or 0 when a worn cursed item locks the category.
int list_equip_choices(Pass& ps) {
  Game& g = ps.g;
  Runtime& rt = g.rt;
  for (int row = 10; row <= 22; ++row) blanks(rt, 0, row, 80);
  rt.fill_box(150, 231, 600, 431, 0, 0);
  int n = 0;
  for (int k = 1; k <= 8; ++k) {
    const float item = g.character_fields(ps.c, fld::item_slot(k));
    if (item == 0) continue;
    float& flags = g.character_fields(ps.c, fld::item_flags(k));
    g.game_state[gs::item_code] = digit(flags, 2) == 0 ? to_single(item + 10000.0) : item;
    ICAL(g);
    if (item_kind_of(g.item_props[ip::item_kind_code]) != ps.kind) continue;
    INAME(g);
    if (digit(flags, 3) != 0 && (item_cursed(g.item_props[ip::item_kind_code]) || flags >= 10000)) {
      curse_notice(g);
      return 0;
    }
    if (class_banned(g, ps.class_number)) continue;
    print_mark(rt, k, " ");
    flags = take_off_flags(flags);
    ++n;
    draw_button(rt, 170, 207 + 24 * n, 498, 229 + 24 * n);
    rt.gtext(150, 210 + 24 * n, number_str(n) + "   " + g.item_name_out(), 13);
  }
  return n;
}

// Puts on the i-th usable item of the category.
void equip_chosen_item(Pass& ps, int i) {
  Game& g = ps.g;
  int m = 0;
  for (int k = 1; k <= 8; ++k) {
    const float item = g.character_fields(ps.c, fld::item_slot(k));
    if (item < 1) continue;
    g.game_state[gs::item_code] = item;
    ICAL(g);
    if (item_kind_of(g.item_props[ip::item_kind_code]) != ps.kind || class_banned(g, ps.class_number)) continue;
    if (++m != i) continue;
    float& flags = g.character_fields(ps.c, fld::item_flags(k));
    flags = put_on_flags(flags);
    print_mark(g.rt, k, "*");
    if (item_cursed(g.item_props[ip::item_kind_code])) curse_notice(g);
    return;
  }
}

void ask_equip_choice(Pass& ps, const std::string& word, int n) {
  Game& g = ps.g;
  Runtime& rt = g.rt;
  rt.colour(7);
  rt.print_at(18, 11, word + SJ(" はどれを使用しますか ?"));
  draw_button(rt, 476, 192, 628, 222);
  rt.colour(6);
  rt.print_at(58, 11, SJ("0   何も使用しない"));
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k != key::none) {
      if (k == '0') return;
      const int i = key_value(k);
      if (i >= 1 && i <= n) {
        equip_chosen_item(ps, i);
        return;
      }
      continue;
    }
    const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
    if (x >= 476 && x <= 628 && y >= 192 && y <= 222) return;
    if (x < 170 || x > 498 || y < 231 || y > 229 + 24 * n) continue;
    for (int i = 1; i <= n; ++i) {
      if (y >= 207 + 24 * i && y <= 229 + 24 * i) {
        equip_chosen_item(ps, i);
        return;
      }
    }
  }
}

}  // namespace

void equip_items(Game& g) {
  const int c = to_int32(g.game_state[gs::current_character]);
  Pass ps{g, c, identity_class(g.character_fields(c, fld::character_identity_code))};
  g.rt.colour(6);
  for (int i = 0; i < 7; ++i) {
    ps.kind = category_kinds[i];
    const int n = list_equip_choices(ps);
    if (n > 0) ask_equip_choice(ps, g.facility_texts[ft::first_item_kind + i], n);
  }
  CCHEC3(g);
  LOOK(g);
}

}  // namespace kal
