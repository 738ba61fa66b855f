// The carried-item list of the character menu, and the two operations that
// act on one listed item of the member himself: discarding and identifying.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "party/character_menu_ops.hpp"
#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "ui/character_sheet.hpp"

namespace kal {

namespace {

inline constexpr int carried_label_colour = gcol::yellow;

// Row r of an item list: its button and its label (number, five blanks, name).
void draw_item_row(Runtime& rt, int r, const std::string& name) {
  // Row r's button spans y from 216+24r to 239+24r, so r=1 covers 240..263, the band that
  // item_row_click gives to row 1.
  draw_button(rt, 152, 216 + 24 * r, 500, 239 + 24 * r);
  rt.gtext(128, 219 + 24 * r, number_str(r) + "     " + name, carried_label_colour);
}

void draw_list_back_button(Runtime& rt) {
  draw_button(rt, 540, 240, 604, 283);
  rt.gtext(524, 253, SJ("0   戻る"), carried_label_colour);
}

int slot_of(Game& g) { return to_int32(g.game_state[gs::current_character]); }

}  // namespace

// Walks the eight item slots. A slot is shown when it holds an item or its identified digit (digit
// 2 of the flags) is set; an identified slot with item 0 is listed as "BROKEN ITEM". Equipped
// slots (digit 3) get a star and are counted in `equipped`. Rows are numbered from 1 over the
// slots shown.
int list_carried_items(Game& g, int& equipped) {
  Runtime& rt = g.rt;
  const int c = slot_of(g);
  rt.colour(6);
  int count = 0;
  equipped = 0;
  // Clears the list area so that rows left from an earlier, longer list do not remain.
  rt.fill_box(128, 240, 500, 431, 0, 0);
  for (int k = 1; k <= 8; ++k) {
    const float item = g.character_fields(c, fld::item_slot(k));
    const float flags = g.character_fields(c, fld::item_flags(k));
    const bool identified = digit(flags, 2) != 0;
    if (item == 0 && !identified) continue;
    std::string name = "BROKEN ITEM";
    if (item != 0) {
      // An unidentified item is named by its code plus 10000, so INAME gives its unidentified
      // name; an identified item is named by its own code.
      g.game_state[gs::item_code] = identified ? item : to_single(item + 10000.0);
      INAME(g);
      name = g.item_name_out();
    }
    ++count;
    draw_item_row(rt, count, name);
    if (digit(flags, 3) != 0) {
      rt.gtext(168, 220 + 24 * count, "*", carried_label_colour);
      ++equipped;
    }
  }
  draw_list_back_button(rt);
  return count;
}

// The back test is strict, covering pixels 540..604 by 240..283, the button that
// draw_list_back_button draws. Row n needs y strictly between 24n+215 and 24n+240. Example: y=250
// gives row 1.
int item_row_click(double x, double y, int count) {
  if (539 < x && x < 605 && 239 < y && y < 284) return 0;
  if (x < 152 || x > 500 || y < 240 || y > 431) return item_ignored;
  for (int n = 1; n <= count; ++n)
    if (24 * n + 215 < y && y < 24 * n + 240) return n;
  return item_ignored;
}

// A key whose value is above count is ignored; "0" gives 0, the back choice.
int item_row_key(int k, int count) {
  const int n = key_value(k);
  return n <= count ? n : item_ignored;
}

int item_row_input(Game& g, int count) {
  const int k = wait_key_or_click(g);
  return k == key::none ? item_row_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], count)
                        : item_row_key(k, count);
}

namespace {

// The confirmation of a discard: true for YES.
bool confirm_discard(Game& g) {
  Runtime& rt = g.rt;
  blanks(rt, 19, 12, 50);
  rt.fill_box(128, 240, 604, 431, 0, 0);
  rt.colour(3);
  rt.print_at(23, 12, g.item_name_out());
  rt.colour(7);
  rt.print_at(23, 15, SJ("本当に捨ててもいいですか ?"));
  draw_button(rt, 215, 320, 293, 358);
  rt.gtext(230, 330, SJ("ＹＥＳ"), carried_label_colour);
  draw_button(rt, 303, 320, 381, 358);
  rt.gtext(326, 330, SJ("ＮＯ"), carried_label_colour);
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k != key::none) {
      if (is_yes_key(k)) return true;
      if (is_no_key(k)) return false;
      continue;
    }
    const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
    if (x < 215 || x > 381 || y < 320 || y > 358) continue;
    if (x <= 293) return true;
    if (x >= 303) return false;
  }
}

}  // namespace

// Repeats the list and discard until back is chosen, which ends the loop through LOOK. An equipped
// item is refused with a message held for 50 before the prompt returns.
void discard_item(Game& g) {
  Runtime& rt = g.rt;
  const int c = slot_of(g);
  for (;;) {
    clear_rows_10_to_20(rt);
    int equipped = 0;
    const int count = list_carried_items(g, equipped);
    int s = item_ignored;
    while (s == item_ignored) {
      rt.colour(7);
      rt.print_at(21, 12, SJ("  どのアイテムを捨てますか ?         "));
      s = item_row_input(g, count);
      if (s == 0) {
        LOOK(g);
        return;
      }
      // The s > 0 test keeps the flag lookup away from the ignored value.
      if (s > 0 && digit(g.character_fields(c, fld::item_flags(s)), 3) != 0) {
        rt.colour(3);
        rt.print_at(21, 12, SJ("装備しているアイテムは捨てられません"));
        rt.pause(50);
        rt.colour(6);
        s = item_ignored;
      }
    }
    // With the discard_confirm_off cell set to 1 the item goes without confirmation. A slot whose
    // code reads 0 is also discarded without asking.
    if (g.game_state[gs::discard_confirm_off] != 1) {
      const float item = g.character_fields(c, fld::item_slot(s));
      const float flags = g.character_fields(c, fld::item_flags(s));
      g.game_state[gs::item_code] = digit(flags, 2) == 0 ? to_single(item + 10000.0) : item;
      if (g.game_state[gs::item_code] != 0) {
        INAME(g);
        // Answering NO goes back to a fresh list without discarding.
        if (!confirm_discard(g)) continue;
      }
    }
    close_up_item_slots(g, c, s);
  }
}

// Candidates are slots holding an item code of 1 or more that are not yet identified. Only these
// are listed, and with none the function returns to the sheet at once.
void identify_item(Game& g) {
  Runtime& rt = g.rt;
  const int c = slot_of(g);
  clear_rows_10_to_20(rt);
  rt.colour(6);
  auto candidate = [&](int k) {
    return g.character_fields(c, fld::item_slot(k)) >= 1 && digit(g.character_fields(c, fld::item_flags(k)), 2) == 0;
  };
  int count = 0;
  for (int k = 1; k <= 8; ++k) {
    if (!candidate(k)) continue;
    ++count;
    g.game_state[gs::item_code] = to_single(g.character_fields(c, fld::item_slot(k)) + 10000.0);
    INAME(g);
    draw_item_row(rt, count, g.item_name_out());
  }
  if (count == 0) {
    LOOK(g);
    return;
  }
  draw_list_back_button(rt);
  rt.colour(7);
  rt.print_at(23, 12, SJ("どのアイテムを鑑別しますか ?  "));
  int i = item_ignored;
  while (i == item_ignored) i = item_row_input(g, count);
  if (i == 0) {
    LOOK(g);
    return;
  }
  // Maps list row i back to its slot by counting candidates. Example: with candidates in slots 2
  // and 5, i=2 gives k=5.
  int k = 0;
  for (int seen = 0; seen < i;)
    if (candidate(++k)) ++seen;
  float& flags = g.character_fields(c, fld::item_flags(k));
  // The roll is rnd scaled to 0..100 and compared with thresholds drawn from attribute 2 and the
  // character's level.
  const float r = to_single(static_cast<double>(g.rng.rnd()) * 100.0);
  const IdentifyThresholds th =
      identify_thresholds(attribute_value(g.character_fields(c, fld::attribute(2))), g.character_wide(c, wide::char_level));
  IdentifyRoll outcome = identify_roll(r, th);
  if (outcome == IdentifyRoll::success) {
    flags = identified_flags(flags);
    LOOK(g);
    return;
  }
  // A curse_check outcome looks up the item's properties by its identified code. If the item is
  // not cursed, the outcome becomes a plain failure; if it is cursed, the item is bound only after
  // the message pause.
  if (outcome == IdentifyRoll::curse_check) {
    g.game_state[gs::item_code] = g.character_fields(c, fld::item_slot(k));
    ICAL(g);
    if (!item_cursed(g.item_props[ip::item_kind_code])) outcome = IdentifyRoll::failure;
  }
  rt.colour(3);
  rt.print_at(23, 12, outcome == IdentifyRoll::failure ? SJ("    鑑別の試みは失敗した    ") : SJ("  アイテムの呪いにかかった  "));
  TMWAIT(g);
  if (outcome == IdentifyRoll::curse_check) bind_cursed_item(g, c, k);
  LOOK(g);
}

}  // namespace kal
