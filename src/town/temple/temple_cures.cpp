// The temple's cures and revivals: the list of characters in need, the fee,
// the member who pays it and the outcome.
#include <string>
#include <vector>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "rules/temple_rules.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/temple/temple.hpp"

namespace kal {

namespace {

constexpr int cures_back = 0;
constexpr int cures_ignored = -1;

// The status word of a listed character: 霊魂, 死亡, 石化, else 毒 and 麻痺
// (毒麻痺 when both); nothing for one who is only asleep.
std::string cures_status_word(const Game& g, double status) {
  if (status == 25000) return g.status_names[7];
  if (status == 20000) return g.status_names[6];
  if (status >= 10000) return g.status_names[5];
  std::string word;
  if (is_poisoned(status)) word += g.status_names[4];
  if (is_paralysed(status)) word += g.status_names[3];
  return word;
}

// A click on a column of buttons (x within left..right, button n from
// first_top + step x (n - 1) to that + height): 1..count, or ignored.
int column_click(double x, double y, int left, int right, int first_top, int step, int height, int count) {
  if (x < left || x > right) return cures_ignored;
  for (int n = 1; n <= count; ++n) {
    const int top = first_top + step * (n - 1);
    if (y >= top && y <= top + height) return n;
  }
  return cures_ignored;
}

// A wait for a numbered row (1..count) or the back button: a key's numeric
// value, a click on a row or on the back button.
template <typename RowClick>
int choose_row(Game& g, const PixelRect& back_button, int count, RowClick row_click) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (back_button.contains(static_cast<int>(x), static_cast<int>(y))) return cures_back;
      const int n = row_click(x, y);
      if (n != cures_ignored) return n;
      continue;
    }
    if (k == '0') return cures_back;
    const int n = key_value(k);
    if (n >= 1 && n <= count) return n;
  }
}

const PixelRect list_back{382, 43, 450, 83};
const PixelRect payment_back{392, 84, 440, 114};

// The list drawn; the chosen roster slot, or -1 to go back to the menu.
int choose_character(Game& g) {
  Runtime& rt = g.rt;
  draw_temple_frame(g);
  const std::vector<int> listed = temple_list(g);
  if (listed.empty()) return -1;
  rt.colour(6);
  const int count = static_cast<int>(listed.size());
  for (int n = 1; n <= count; ++n) {
    const int s = listed[static_cast<std::size_t>(n - 1)];
    draw_button(rt, 96, 18 * n + 72, 240, 18 * n + 89);
    rt.print_at(9, n + 4, number_print(n) + "  " + g.character_names[s]);
    rt.print_at(45, n + 4, "Level " + number_print(g.character_wide(s, wide::char_level)));
    rt.print_at(59, n + 4, cures_status_word(g, g.field(s, fld::status_code)));
  }
  draw_button(rt, list_back);
  rt.print_at(46, 3, SJ("0   戻る"));
  rt.colour(7);
  rt.print_at(20, 3, SJ("だれを助けますか ?"));
  const int n = choose_row(g, list_back, count, [&](double x, double y) {
    return column_click(x, y, 96, 240, 90, 18, 17, count);
  });
  return n == cures_back ? -1 : listed[static_cast<std::size_t>(n - 1)];
}

// The payment screen for the character in `slot`; the paying party
// position, or 0 to go back to the menu. A payer short of the fee is passed
// over in silence.
int choose_payer(Game& g, int slot, double fee) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(6);
  rt.print_at(60, 6, SJ("所持金"));
  const int size = party_size(g);
  for (int j = 1; j <= size; ++j) {
    draw_button(rt, 86, 36 * j + 103, 218, 36 * j + 130);
    const int payer = party_member_slot(g, j);
    rt.print_at(8, 2 * j + 6, number_print(j) + "  " + g.character_names[payer]);
    rt.print_at(53, 2 * j + 6, print_using("#############", {g.character_wide(payer, wide::char_gold)}));
  }
  rt.print_at(23, 1, g.character_names[slot]);
  rt.print_at(19, 2, g.field(slot, fld::status_code) < 12000 ? SJ("回復") : SJ("蘇生"));
  rt.print_at(23, 2, SJ("のための祈祷料は ") + number_print(fee) + SJ(" です"));
  rt.colour(7);
  rt.print_at(10, 5, SJ("だれが料金を支払いますか ?"));
  draw_button(rt, payment_back);
  rt.colour(6);
  rt.print_at(47, 5, SJ("0  戻る"));
  for (;;) {
    const int j = choose_row(g, payment_back, size, [&](double x, double y) {
      return column_click(x, y, 86, 218, 139, 36, 27, size);
    });
    if (j == cures_back) return cures_back;
    if (fee <= g.character_wide(party_member_slot(g, j), wide::char_gold)) return j;
  }
}

}  // namespace

void temple_cure_list(Game& g) {
  Runtime& rt = g.rt;
  for (;;) {
    const int slot = choose_character(g);
    if (slot < 0) return;
    const float status = g.field(slot, fld::status_code);
    const double fee = temple_fee(status, g.character_wide(slot, wide::char_level));
    const int payer = choose_payer(g, slot, fee);
    if (payer == cures_back) return;
    rt.fill_box(86, 84, 540, 430, 0, 0);
    for (int row = 1; row <= 18; ++row) rt.print_at(8, row, std::string(68, ' '));
    g.character_wide(party_member_slot(g, payer), wide::char_gold) -= fee;
    rt.locate(23, 8);
    const float after = temple_outcome(g.rng, status, attribute_value(g.field(slot, fld::attribute(1))));
    g.field(slot, fld::status_code) = after;
    if (after == 1) {
      if (status >= 12000) g.character_wide(slot, wide::char_hp) = g.character_wide(slot, wide::char_max_hp);
      rt.colour(5);
      rt.print(g.character_names[slot] + SJ(" は回復した"));
    } else {
      rt.colour(3);
      rt.print(g.character_names[slot] + SJ(" は復活に失敗した !"));
    }
    rt.colour(6);
    TMWAIT(g);
  }
}

}  // namespace kal
