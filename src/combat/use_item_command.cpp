// The use-item command: the member's items listed, one chosen by key or
// click, and its spell handed to the spell command's level-cost step.
#include <string>

#include "combat/rounds.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace use_item_command_colour {
inline constexpr int number = gcol::white;
inline constexpr int label = gcol::yellow;
inline constexpr int normal = tcol::yellow;
inline constexpr int prompt = tcol::white;
}  // namespace use_item_command_colour

constexpr int use_row_top(int r) { return 134 + 23 * r; }
constexpr PixelRect back_button{385, 104, 444, 128};

void show_prompt(Game& g) {
  g.rt.colour(use_item_command_colour::prompt);
  g.rt.print_at(19, 6, SJ("どのアイテムを使いますか ?"));
}

// Lists the item slots of roster slot s; returns how many rows were listed.
// A slot is left out only when it holds no item and has no identified digit:
// an identified item 10000 is listed like any other.
int list_items(Game& g, int s) {
  Runtime& rt = g.rt;
  int n = 0;
  for (int k = 1; k <= 8; ++k) {
    const int r = k - 1;
    const float number = g.character_fields(s, fld::item_slot(k));
    const bool identified = item_identified(g.character_fields(s, fld::item_flags(k)));
    if (number == 0 && !identified) continue;
    float& code = g.game_state[gs::item_code];
    code = identified ? number : to_single(static_cast<double>(number) + 10000);
    if (code == 0)
      g.item_name_out() = "BROKEN ITEM";
    else
      INAME(g);
    ++n;
    rt.gtext(126, 136 + 23 * r, number_str(k), use_item_command_colour::number);
    draw_button(rt, 150, use_row_top(r), 500, use_row_top(r) + 21);
    rt.gtext(160, 136 + 23 * r, g.item_name_out(), use_item_command_colour::label);
  }
  return n;
}

// The slot a click chooses: 0 back, 1..n a listed row, -1 nothing.
int item_click(double x, double y, int n) {
  if (back_button.contains(static_cast<int>(x), static_cast<int>(y))) return 0;
  if (x < 150 || x > 500 || y < 134 || y > 316) return -1;
  for (int r = 0; r < n; ++r)
    if (y >= use_row_top(r) && y <= use_row_top(r) + 21) return r + 1;
  return -1;
}

CommandStep back_out(Game& g, const Fight& f) {
  g.rt.fill_box(134, 104, 500, 316, 0, 0);
  g.rt.print_at(70, 17 + f.asked_position, std::string(8, ' '));
  return CommandStep::command_entry;
}

}  // namespace

CommandStep use_item_command(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int p = f.asked_position;
  const int s = party_member_slot(g, p);
  const int n = list_items(g, s);
  if (n == 0) return CommandStep::command_entry;
  draw_button(rt, back_button);
  rt.colour(use_item_command_colour::normal);
  rt.print_at(50, 6, SJ("戻る"));
  show_prompt(g);
  for (;;) {
    const int k = wait_key_or_click(g);
    int c = -1;
    if (g.game_state[gs::mouse_clicked] != 0) {
      c = item_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], n);
    } else {
      f.pressed_key = k;
      const int v = key_value(k);
      c = v <= n ? v : -1;
    }
    if (c < 0) continue;
    if (c == 0) return back_out(g, f);
    g.game_state[gs::item_code] = g.character_fields(s, fld::item_slot(c));
    ICAL(g);
    const int spell = MOD(g.item_props[ip::scroll_code], 100);
    if (spell == 0) {
      show_prompt(g);
      continue;
    }
    g.member_record(p - 1, mr::combat_command) = static_cast<float>(c * 10 + 4);
    f.chosen_spell = spell;
    rt.fill_box(126, 104, 500, 316, 0, 0);
    return CommandStep::level_cost_question;
  }
}

}  // namespace kal
