/*
 * Rearranges the party's marching order one position at a time. Before any question is asked, each
 * member's record row and party slot are copied into Reorder and the old_party_member cells. The
 * loop then redraws the question, waits for an answer, and either records the answer or undoes the
 * last one. A cancel returns with party_members and the records unchanged. After the last answer,
 * apply writes both from the copies.
 */
#include "party/camp_party_order.hpp"

#include <array>
#include <string>

#include "game/input_wait.hpp"
#include "party/character_menu_ops.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "ui/party_list_two_rows.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

namespace camp_party_order_colour {
inline constexpr int text = tcol::yellow;
inline constexpr int chosen = tcol::white;  // the prompt and the column of choices made
}  // namespace camp_party_order_colour

// Each member_record row is copied field by field over fields 0..36, both when the copy is taken
// and when the new order is applied.
constexpr int record_fields = 37;
constexpr int chosen_col = 63;
// Text row of old position k, which sits every other row: position 1 is on row 8 and position 6 on
// row 18.
constexpr int member_row(int k) { return 2 * k + 6; }

// The working tables of one order change, dropped on every way out.
struct Reorder {
  int size = 0;
  int asked = 1;  // the new position being asked for
  std::array<std::array<float, record_fields>, max_party_size> saved_records{};
  // Example: for three members answered 3, 1, 2, chosen becomes {3, 1, 2} and every placed entry
  // is true.
  std::array<int, max_party_size> chosen{};  // new position - 1 -> old position, 0 while open
  std::array<bool, max_party_size> placed{};  // old position - 1 -> placed
};

// The old_party_member cells hold the party_members values, which are roster slots plus one, so
// subtracting one gives the index into character_names and field.
int old_slot(const Game& g, int old_position) {
  return to_int32(g.game_state[gs::old_party_member(old_position)]) - 1;
}

// Redrawn on every pass. Each row is erased only up to column 62, so the answers already printed
// from column 63 survive. A placed member is listed without a button.
void draw_question(Game& g, const Reorder& r) {
  Runtime& rt = g.rt;
  for (int k = 1; k <= r.size; ++k) {
    const PixelRect b = order_member_button(k);
    rt.fill_box(b.x1, b.y1, b.x2, b.y2, 0, 0);
    blanks(rt, 0, member_row(k), 62);
    if (!r.placed[k - 1]) draw_button(rt, b);
    const int c = old_slot(g, k);
    rt.colour(camp_party_order_colour::text);
    rt.print_at(5, member_row(k), number_print(k) + "  " + g.character_names[c]);
    rt.print_at(26, member_row(k), g.class_names[identity_class(g.field(c, fld::character_identity_code))]);
    print_hp_trend_max(g, member_row(k), 40, g.character_wide(c, wide::char_hp), 0,
                       g.character_wide(c, wide::char_max_hp));
  }
  draw_button(rt, order_cancel_button);
  rt.print_at(50, 4, SJ("0   中止"));
  const PixelRect u = order_undo_button;
  // At position 1 the undo box is painted black and its label erased, because order_key and
  // order_click refuse undo until the second position.
  if (r.asked == 1) {
    rt.fill_box(u.x1, u.y1, u.x2, u.y2, 0, 0);
    blanks(rt, 65, 4, 10);
  } else {
    draw_button(rt, u);
    rt.print_at(65, 4, SJ("9   戻る"));
  }
  rt.colour(camp_party_order_colour::chosen);
  rt.print_at(19, 4, number_print(r.asked) + SJ("番目は誰にしますか ?"));
}

// The answer for the position asked: a member not yet placed, cancel or undo.
int wait_answer(Game& g, const Reorder& r) {
  for (;;) {
    const int k = wait_key_or_click(g);
    const int a = k == key::none ? order_click(static_cast<int>(g.game_state[gs::mouse_x]),
                                               static_cast<int>(g.game_state[gs::mouse_y]), r.asked, r.size)
                                 : order_key(k, r.asked, r.size);
    if (a == order_input::ignored) continue;
    if (a == order_input::cancel || a == order_input::undo) return a;
    if (!r.placed[a - 1]) return a;
  }
}

// The answer is printed on the row of the position being asked, not on the chosen member's row, so
// column 63 reads as the new order from top to bottom.
void choose(Game& g, Reorder& r, int m) {
  r.chosen[r.asked - 1] = m;
  r.placed[m - 1] = true;
  g.rt.colour(camp_party_order_colour::chosen);
  g.rt.print_at(chosen_col, member_row(r.asked), number_print(r.asked) + " " + g.character_names[old_slot(g, m)]);
  r.asked += 1;
}

// Only reached with asked at 2 or more, so after stepping back the index is at least 0. The 17
// blanked columns erase the answer that choose printed.
void undo(Game& g, Reorder& r) {
  r.asked -= 1;
  const int m = r.chosen[r.asked - 1];
  r.placed[m - 1] = false;
  r.chosen[r.asked - 1] = 0;
  blanks(g.rt, chosen_col, member_row(r.asked), 17);
}

// Each member takes his new place with his record; then the clean-up and the
// rebuild that follow every change of the party.
void apply(Game& g, const Reorder& r) {
  // Every source is read from the copies taken before the first question, so a position written
  // early never spoils a member read later. Example: chosen {2, 1} puts old member 2's slot and
  // saved row into position 1.
  for (int n = 1; n <= r.size; ++n) {
    const int m = r.chosen[n - 1];
    g.party_table[pt::party_members(n)] = g.game_state[gs::old_party_member(m)];
    for (int f = 0; f < record_fields; ++f) g.member_record(n - 1, f) = r.saved_records[m - 1][f];
  }
  CCHEC2(g);
  CCHEC3(g);
}

}  // namespace

// The "0" key cancels at any position. "9" means undo only from position 2 on; at position 1 it
// falls through and is ignored, because no party is larger than six.
int order_key(int key, int asked, int size) {
  if (key == '0') return order_input::cancel;
  const int m = key_value(key);
  if (m == 9 && asked >= 2) return order_input::undo;
  if (m < 1 || m > size) return order_input::ignored;
  return m;
}

// The cancel and undo zones are tested first. Member button k spans y from 36k+103 to 36k+130, so
// k=1 covers 139..166 and k=2 covers 175..202, leaving gaps that are ignored.
int order_click(int x, int y, int asked, int size) {
  if (order_cancel_button.contains(x, y)) return order_input::cancel;
  if (order_undo_button.contains(x, y) && asked >= 2) return order_input::undo;
  if (x < 60 || x > 500) return order_input::ignored;
  for (int k = 1; k <= size; ++k)
    if (order_member_button(k).contains(x, y)) return k;
  return order_input::ignored;
}

// A party of one returns before the screen is cleared. The copies are taken before the first
// question so that cancelling leaves nothing applied.
void party_order_change(Game& g) {
  Reorder r;
  r.size = party_size(g);
  if (r.size == 1) return;
  g.rt.cls();
  for (int p = 1; p <= r.size; ++p) {
    for (int f = 0; f < record_fields; ++f) r.saved_records[p - 1][f] = g.member_record(p - 1, f);
    g.game_state[gs::old_party_member(p)] = g.party_table[pt::party_members(p)];
  }
  // The loop ends after exactly `size` answers have been recorded. Only then does apply run.
  while (r.asked <= r.size) {
    draw_question(g, r);
    const int a = wait_answer(g, r);
    if (a == order_input::cancel) return;
    if (a == order_input::undo)
      undo(g, r);
    else
      choose(g, r, a);
  }
  apply(g, r);
}

}  // namespace kal
