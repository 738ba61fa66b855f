/*
 * Draws one panel row per party member. draw_row gathers the slot's status, identity and HP,
 * paints the HP bar with draw_bar and prints the text fields. It then calls draw_panel_status,
 * which reads the status code digit by digit through decimal_digit. CCHEC2 reorders the party
 * before drawing, so the rows follow the new marching order.
 */
#include "ui/party_panel.hpp"

#include <algorithm>
#include <string>

#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace party_panel_colour {
inline constexpr int row_text = tcol::yellow;
}  // namespace party_panel_colour

// Example with 1101: weight 1000 gives 1, weight 100 gives INT(11.01) MOD 10 = 1, and weight 10
// gives 110 MOD 10 = 0.
int decimal_digit(double v, double weight) { return MOD(INT(v / weight), 10); }

void draw_bar(Game& g, int k, double status, double hp, double max) {
  const int y1 = bar_top(k), y2 = bar_bottom(k);
  g.rt.fill_box(1, y1, 21, y2, gcol::black, gcol::black);
  // Above 19000 the bar is only a blue cross. At status 1 with full HP it is a cyan box spanning x
  // 1..21.
  if (status > 19000) {
    g.rt.gtext(3, y1, SJ("×"), gcol::blue);
    return;
  }
  if (status == 1 && hp == max) {
    g.rt.fill_box(1, y1, 21, y2, gcol::cyan, gcol::cyan);
    return;
  }
  // In every other case the colour comes from the status and the length from hp_bar_end, after
  // clearing out to x 23.
  const int c = status == 1 ? gcol::yellow : status == 1001 ? gcol::magenta : gcol::red;
  g.rt.fill_box(1, y1, 23, y2, gcol::black, gcol::black);
  g.rt.fill_box(1, y1, hp_bar_end(hp, max), y2, c, c);
}

void draw_panel_status(Game& g, int row, double status) {
  const auto& names = g.status_names;
  g.rt.locate(70, row);
  if (status == 25000) {
    g.rt.print(names[7]);
    return;
  }
  if (status == 20000) {
    g.rt.print(names[6]);
    return;
  }
  // The thousands digit decides, so 1001 and 11001 both count as poisoned; 25000 and 20000 have
  // already returned.
  const bool poisoned = decimal_digit(status, 1000) == 1;
  if (poisoned) {
    g.rt.print(names[4]);
    g.rt.locate(73, row);
  }
  if (status >= 10000)
    g.rt.print(names[5]);
  else if (decimal_digit(status, 100) == 1)
    g.rt.print(names[3]);
  else if (decimal_digit(status, 10) == 1)
    g.rt.print(names[2]);
  else if (status == 1)
    g.rt.print(names[1]);
  // Column 68 gets the dash or two spaces, so a mark left from an earlier draw is cleared. A
  // poisoned status of 10000 or more also gets the dash.
  g.rt.print_at(68, row, poisoned ? SJ("－") : std::string("  "));
}

void draw_row(Game& g, int k) {
  const int row = panel_row(k);
  const int s = party_member_slot(g, k);
  const double status = g.character_fields(s, fld::status_code);
  const double identity = g.character_fields(s, fld::character_identity_code);
  const double hp = g.character_wide(s, wide::char_hp);
  const double max = g.character_wide(s, wide::char_max_hp);

  g.rt.print_at(0, row, std::string(79, ' '));
  draw_bar(g, k, status, hp, max);

  g.rt.colour(party_panel_colour::row_text);
  g.rt.print_at(3, row, g.character_names[s]);
  // Identity 305 gives alignment INT(3.05) MOD 10 = 3 and class 305 MOD 100 = 5.
  g.rt.print_at(19, row, g.alignment_names[decimal_digit(identity, 100)]);
  g.rt.print_at(24, row, g.class_names[MOD(identity, 100)]);
  const double ac = static_cast<double>(g.member_record(k - 1, mr::member_ac)) -
                    static_cast<double>(g.character_fields(s, fld::ac_modifier));
  g.rt.print_at(38, row, number_print(ac));
  // While mad_member is nonzero, every row shows a question mark in place of the HP.
  if (g.game_state[gs::mad_member] == 0)
    g.rt.print_at(45, row, print_using("#########@", {hp, " /"}));
  else
    g.rt.print_at(45, row, "       ?  /");
  const float trend = g.member_record(k - 1, mr::hp_trend);
  if (trend < 0)
    g.rt.print_at(54, row, "-");
  else if (trend > 0)
    g.rt.print_at(54, row, "+");
  g.rt.print_at(56, row, number_print(max));
  draw_panel_status(g, row, status);
}

}  // namespace

int hp_bar_end(double hp, double max) {
  // Example: 10 HP of 40 gives INT(5) + 2 = 7, and -50 of 10 gives -98, which is clamped to 1.
  if (max == 0) return 2;
  // Clamped before the conversion: HP far above the maximum would not fit an int.
  return to_int32(std::clamp(INT(hp * 20 / max) + 2, 1.0, 23.0));
}

void draw_party_panel(Game& g) {
  float& mode = g.game_state[gs::screen_mode];
  if (mode == 2) return;
  // A request of 5 becomes 2, so the panel is drawn this once and then skipped until screen_mode
  // changes again.
  if (mode == 5) mode = 2;
  const int size = party_size(g);
  for (int k = 1; k <= size; ++k) draw_row(g, k);
}

void CCHEC2(Game& g) {
  order_party(g);
  draw_party_panel(g);
}

}  // namespace kal
