/*
 * Shows a button for each party member in two columns of three, with its top y taken from
 * member_choice, plus the "0" back button and the "7" button. HYOJI2 maps a key or a click to a
 * choice and writes that choice back into member_choice. In camp, "7" ends the chooser with
 * camp_exit_request set to 2. Otherwise "7" splits the party's gold with GDD and the wait goes on.
 */
#include "ui/member_chooser.hpp"

#include <string>
#include <vector>

#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {

namespace member_chooser_colour {
inline constexpr int marked = gcol::red;
inline constexpr int label = gcol::yellow;
inline constexpr int text = tcol::yellow;
}  // namespace member_chooser_colour

void draw_chooser(Game& g, int t) {
  Runtime& rt = g.rt;
  const int size = party_size(g);
  const float mark = g.game_state[gs::chooser_mark];
  for (int p = 1; p <= size; ++p) {
    // For example, position 5 gives c = 1 and k = 1, which places it at dx 204, dy t + 48.
    const int c = (p - 1) / 3, k = (p - 1) % 3;
    const int dx = 204 * c, dy = t + 48 * k;
    const std::string label = number_str(p) + "    " + g.character_names[party_member_slot(g, p)];
    // The mark changes only the drawing; the marked position can still be chosen by key or click.
    if (p == mark) {
      rt.gtext(106 + dx, dy + 6, label, member_chooser_colour::marked);
      continue;
    }
    draw_button(rt, 126 + dx, dy - 5, 310 + dx, dy + 35);
    rt.gtext(106 + dx, dy + 6, label, member_chooser_colour::label);
  }
  draw_button(rt, 538, t + 60, 610, t + 120);
  rt.gtext(526, t + 81, SJ("0   戻る"), member_chooser_colour::label);
  draw_button(rt, 538, t - 5, 610, t + 55);
  const bool camp = g.game_state[gs::camp_exit_request] == 1;
  rt.gtext(526, t + 16, camp ? SJ("7 行動再開") : SJ("7 金を分配"), member_chooser_colour::label);
}

// "0" and "7" are tested before digits, and digits above the party size are ignored.
int chooser_key(int k, int size) {
  if (k == '0') return chooser::back;
  if (k == '7') return chooser::seven;
  const int j = k >= '1' && k <= '9' ? k - '0' : 0;
  return j < 1 || j > size ? chooser::ignored : j;
}

}  // namespace

int chooser_click(double x, double y, double t, int size) {
  // The "7" area spans t-6 < y < t+56 and the back area t+59 < y < t+121, both for 537 < x < 611.
  if (537 < x && x < 611 && t - 6 < y && y < t + 56) return chooser::seven;
  if (537 < x && x < 611 && t + 59 < y && y < t + 121) return chooser::back;
  if (x < 126 || x > 514) return chooser::ignored;
  int j = 0;
  for (int row = 1; row <= 3 && j == 0; ++row)
    if (t + 48 * row - 54 < y && y < t + 48 * row - 12) j = row;
  if (j == 0) return chooser::ignored;
  if (x > 320) j += 3;
  return j > size ? chooser::ignored : j;
}

void HYOJI2(Game& g) {
  g.rt.colour(member_chooser_colour::text);
  // member_choice holds the chooser's top y on entry and is replaced by the choice on return.
  const float t = g.game_state[gs::member_choice];
  draw_chooser(g, to_int32(t));
  const int size = party_size(g);
  float& camp_exit = g.game_state[gs::camp_exit_request];
  for (;;) {
    const int k = wait_key_or_click(g);
    const int choice = g.game_state[gs::mouse_clicked] != 0
                           ? chooser_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], t, size)
                           : chooser_key(k, size);
    if (choice == chooser::ignored) continue;
    if (choice == chooser::seven) {
      if (camp_exit == 1) {
        g.game_state[gs::member_choice] = 0;
        // A member choice of 0 together with camp_exit_request 2 tells the caller to resume.
        camp_exit = 2;
        return;
      }
      // Outside camp, "7" splits the gold and keeps waiting, with nothing redrawn.
      GDD(g);
      continue;
    }
    g.game_state[gs::member_choice] = static_cast<float>(choice);
    // Going back keeps a pending camp exit request; choosing a member clears it.
    if (choice != chooser::back) camp_exit = 0;
    return;
  }
}

// Each member's gold is split into a quotient and a remainder by n. The quotients are summed, the
// remainders are pooled and split again, and the leftover goes one coin each to the first
// positions, so the total is kept. For example, with n = 3 and gold 10, 0, 0: the quotients sum to
// 3 and the remainder is 1, so s = 0 and extra = 1, which gives 4, 3, 3.
void GDD(GameTables& t) {
  const int n = party_size(t);
  // An empty party leaves all gold as it is and avoids dividing by zero.
  if (n <= 0) return;
  double quotients = 0, remainders = 0;
  for (int p = 1; p <= n; ++p) {
    const double gold = t.character_wide(party_member_slot(t, p), wide::char_gold);
    const double q = INT(gold / n);
    quotients += q;
    remainders += gold - q * n;
  }
  const double s = INT(remainders / n);
  const double extra = remainders - s * n;
  for (int p = 1; p <= n; ++p) {
    double& gold = t.character_wide(party_member_slot(t, p), wide::char_gold);
    gold = quotients + s + (p <= extra ? 1 : 0);
  }
}

}  // namespace kal
