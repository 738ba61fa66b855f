/*
 * The character menu lets one party member act. CHARA finds the acting position, from mouse_y or
 * from the member chooser, sets current_character to its roster slot, and has LOOK draw the sheet.
 * run_menu then recomputes MenuFacts for each pass, which decide the entries drawn red and the
 * entries refused. It turns a key or click into an entry through menu_key or menu_click and
 * dispatches to the operation. A true result from casting or item use ends CHARA at once. Entry 0
 * returns to the member choice, or ends the call when the pub named the member.
 */
#include "party/character_menu.hpp"

#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "party/cast_spell.hpp"
#include "party/character_menu_ops.hpp"
#include "party/use_item.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/character_sheet.hpp"
#include "ui/member_chooser.hpp"
#include "ui/party_list_two_rows.hpp"

namespace kal {

namespace {

namespace character_menu_colour {
inline constexpr int greyed = tcol::red;
inline constexpr int plain = tcol::yellow;
inline constexpr int question = tcol::white;
}  // namespace character_menu_colour

// The buttons of entries 0..8 (outline corners); entry 0 shares the third
// row's right column.
constexpr PixelRect entry_box[9] = {
    {403, 413, 605, 430}, {19, 377, 157, 394}, {219, 377, 341, 394}, {403, 377, 605, 394}, {19, 395, 157, 412},
    {219, 395, 341, 412}, {403, 395, 605, 412}, {19, 413, 157, 430},  {219, 413, 341, 430},
};

// Clears the menu's rows: 21 and 22 with 80 blanks, 23 with 79.
void clear_menu_rows(Runtime& rt) {
  blanks(rt, 0, 21, 80);
  blanks(rt, 0, 22, 80);
  blanks(rt, 0, 23, 79);
}

void draw_character_entry(Runtime& rt, bool greyed, std::initializer_list<int> buttons, int col, int row,
                const std::string& text) {
  if (greyed) {
    rt.colour(character_menu_colour::greyed);
  } else {
    rt.colour(character_menu_colour::plain);
    for (int e : buttons) draw_button(rt, entry_box[e]);
  }
  rt.print_at(col, row, text);
}

void draw_character_menu(Game& g, const MenuFacts& f, bool member_given) {
  Runtime& rt = g.rt;
  draw_character_entry(rt, entry_greyed(1, f), {1}, 1, 21, SJ("1 呪文を唱える     (S)"));
  draw_character_entry(rt, entry_greyed(2, f), {2}, 26, 21, SJ("2 金を渡す       (G)"));
  draw_character_entry(rt, entry_greyed(3, f), {3}, 49, 21, SJ("3 アイテムを渡す           (T)"));
  draw_character_entry(rt, entry_greyed(4, f), {4}, 1, 22, SJ("4 アイテムの装備   (E)"));
  draw_character_entry(rt, entry_greyed(5, f), {5, 6}, 26, 22, SJ("5 アイテムを使う (U)   6 アイテムの特殊能力を使う (W)"));
  draw_character_entry(rt, entry_greyed(7, f), {7}, 1, 23, SJ("7 アイテムを捨てる (D)"));
  draw_character_entry(rt, entry_greyed(8, f), {8}, 26, 23, SJ("8 アイテムの鑑別 (I)"));
  // Entry 0 is never greyed; only its label changes with member_given.
  draw_character_entry(rt, false, {0}, 49, 23,
             member_given ? SJ("0 戻る                     (B)") : SJ("0 キャラクター選択に戻る   (B)"));
}

// The member choice of the camp (and of a party of one): the chosen position,
// or 0 when the chooser was left.
int choose_menu_member(Game& g) {
  Runtime& rt = g.rt;
  clear_menu_rows(rt);
  // A party of one skips the chooser and acts as position 1.
  if (party_size(g) == 1) return 1;
  rt.colour(character_menu_colour::question);
  rt.print_at(33, 15, SJ("誰を見ますか ?　"));
  // HYOJI2 runs the chooser with these game_state values set and leaves the chosen position in
  // member_choice, 0 when it was left.
  g.game_state[gs::member_choice] = 300;
  g.game_state[gs::chooser_mark] = 0;
  g.game_state[gs::camp_exit_request] = 1;
  HYOJI2(g);
  return to_int32(g.game_state[gs::member_choice]);
}

// The menu of one member until entry 0 (false) or an action that ends the
// whole call (true).
bool run_menu(Game& g, CharacterMenu& m, bool member_given) {
  Runtime& rt = g.rt;
  const int slot = to_int32(g.game_state[gs::current_character]);
  for (;;) {
    clear_menu_rows(rt);
    // The facts are recomputed on every pass because each operation can change the tables they
    // read.
    const MenuFacts f = menu_facts(g, slot, m.acting_position);
    draw_character_menu(g, f, member_given);
    int e = menu_ignored;
    while (e == menu_ignored) {
      const int k = wait_key_or_click(g);
      e = k == key::none ? menu_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]) : menu_key(k);
      // A refused entry becomes menu_ignored, so the wait simply continues.
      if (e > 0 && entry_refused(e, f)) e = menu_ignored;
    }
    if (e == 0) return false;
    rt.fill_box(19, 377, 615, 430, 0, 0);
    for (int row = 21; row <= 23; ++row) blanks(rt, 0, row, 79);
    // m.choice is set before dispatch, so use_item, which serves entries 5 and 6 alike, receives
    // the entry in m.
    m.choice = e;
    switch (e) {
      case 1:
        if (cast_spell(g, m)) return true;
        break;
      case 2: give_gold(g, m); break;
      case 3: give_item(g, m); break;
      case 4: equip_items(g); break;
      case 7: discard_item(g); break;
      case 5:
      case 6:
        if (use_item(g, m)) return true;
        break;
      case 8: identify_item(g); break;
    }
  }
}

}  // namespace

void blanks(Runtime& rt, int col, int row, int count) {
  rt.print_at(col, row, std::string(static_cast<std::size_t>(count), ' '));
}

void clear_rows_10_to_20(Runtime& rt) {
  for (int row = 10; row <= 20; ++row) blanks(rt, 0, row, 80);
}

MenuFacts menu_facts(const GameTables& t, int slot, int acting_position) {
  MenuFacts f;
  const double status = t.character_fields(slot, fld::status_code);
  f.able = can_act(status);
  // Only item slot 1 counts for `carries`: an item there or flags of 100 or more.
  f.carries = t.character_fields(slot, fld::item_slot(1)) > 0 || t.character_fields(slot, fld::item_flags(1)) >= 100;
  f.caster = t.character_fields(slot, fld::max_spell_points(0, 1)) != 0 ||
             t.character_fields(slot, fld::max_spell_points(1, 1)) != 0;
  const double abilities = t.class_table(identity_class(t.character_fields(slot, fld::character_identity_code)), 0);
  f.both_schools = digit(abilities, 2) != 0 && digit(abilities, 3) != 0;
  int listed = 0, equipped = 0;
  for (int n = 1; n <= 8; ++n) {
    const double flags = t.character_fields(slot, fld::item_flags(n));
    // A slot is listed when it holds an item or its flags' digit 2 is set, and counted as equipped
    // when digit 3 is above 0; with nothing listed, 0 == 0 makes all_equipped true.
    if (t.character_fields(slot, fld::item_slot(n)) > 0 || digit(flags, 2) != 0) {
      ++listed;
      if (digit(flags, 3) > 0) ++equipped;
    }
  }
  f.all_equipped = listed == equipped;
  f.no_gold = t.character_wide(slot, wide::char_gold) == 0;
  f.party_size = party_size(t);
  if (f.party_size == 2) {
    // In a party of two, 3 - acting_position is the other position: 1 gives 2 and 2 gives 1.
    const int other = party_member_slot(t, 3 - acting_position);
    f.other_holds_eighth = t.character_fields(other, fld::item_slot(8)) > 0;
    f.other_eighth_flag = digit(t.character_fields(other, fld::item_flags(8)), 2) != 0;
  }
  return f;
}

bool entry_greyed(int e, const MenuFacts& f) {
  switch (e) {
    case 1: return !f.caster || !f.able;
    case 2: return f.no_gold || f.party_size == 1;
    case 3: return !f.carries || f.party_size == 1 || f.all_equipped || (f.party_size == 2 && f.other_holds_eighth);
    case 4:
    case 7: return !f.carries;
    case 5:
    case 6: return !f.able || !f.carries;
    case 8: return !f.both_schools || !f.able || !f.carries;
    default: return false;
  }
}

bool entry_refused(int e, const MenuFacts& f) {
  if (e == 8 && !f.both_schools) return true;
  if (e == 1 && !f.caster) return true;
  if ((e == 1 || e == 5 || e == 6 || e == 8) && !f.able) return true;
  if (e == 2 && (f.party_size == 1 || f.no_gold)) return true;
  if (e == 3 && (f.party_size == 1 || f.all_equipped)) return true;
  if (e == 3 && f.party_size == 2 && (f.other_holds_eighth || f.other_eighth_flag)) return true;
  // Entries 3 to 7 are refused when slot 1 is empty. Entry 0 and unknown values are never refused.
  return e >= 3 && e <= 7 && !f.carries;
}

int menu_click(double x, double y) {
  int column = 0;
  // The ranges are open, so pixels on a button outline fall outside. Rows 1 and 2 share 394 < y <
  // 395, which the else-if gives to row 1. Row 3 has no lower bound.
  if (18 < x && x < 158) column = 1;
  else if (218 < x && x < 342) column = 2;
  else if (402 < x && x < 606) column = 3;
  int row = 0;
  if (376 < y && y < 395) row = 1;
  else if (394 < y && y < 413) row = 2;
  else if (y > 412) row = 3;
  if (column == 0 || row == 0) return menu_ignored;
  // Entries run across the rows: row 2, column 3 gives 3 * 1 + 3 = 6. Row 3, column 3 gives 9, the
  // place of the back button, and is returned as 0.
  const int e = 3 * (row - 1) + column;
  return e == 9 ? 0 : e;
}

int menu_key(int k) {
  switch (k) {
    case 'S': case 's': return 1;
    case 'G': case 'g': return 2;
    case 'T': case 't': return 3;
    case 'E': case 'e': return 4;
    case 'U': case 'u': return 5;
    case 'W': case 'w': return 6;
    case 'D': case 'd': return 7;
    case 'I': case 'i': return 8;
    case 'B': case 'b': return 0;
    default: break;
  }
  const int v = key_value(k);
  // Digits 0..8 map to their entries through key_value; 9 names no entry and is ignored.
  return v == 9 ? menu_ignored : v;
}

void CHARA(Game& g) {
  CharacterMenu m;
  const float y = g.game_state[gs::mouse_y];
  const bool member_given = y > 999;
  // The pub packs the position in mouse_y's thousands: 3000, or 3500, gives position 3.
  if (member_given) m.acting_position = to_int32(INT(y / 1000));
  for (;;) {
    if (!member_given) {
      m.acting_position = choose_menu_member(g);
      if (m.acting_position == 0) return;
    }
    // current_character holds the roster slot, not the party position, before LOOK and the menu
    // use it.
    g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, m.acting_position));
    LOOK(g);
    if (run_menu(g, m, member_given) || member_given) return;
    g.rt.cls();
    HYOJI5(g);
    // In a party of one the chooser would return position 1 again, so leaving the menu ends the
    // call.
    if (party_size(g) == 1) return;
  }
}

}  // namespace kal
