// The combat member chooser: a button per party member and a back button,
// answered by a digit key or a click on a member's row.
#include <functional>
#include <string>

#include "combat/rounds.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace combat_member_chooser_colour {
inline constexpr int label = gcol::yellow;
inline constexpr int greyed = gcol::red;
}  // namespace combat_member_chooser_colour

// Top pixel row of position p's button: 132 for p = 1, 162 for p = 2 and so on, so each 28-pixel
// button leaves a 2-pixel gap before the next.
constexpr int chooser_row_top(int p) { return 132 + 30 * (p - 1); }

// Greying applies only while chooser_greying is nonzero. A member is then greyed when
// identify_tried(p) is 1, or when his status code is neither 1 nor 1001.
bool greyed(const Game& g, const Fight& f, int p) {
  if (f.chooser_greying == 0) return false;
  const float status = g.character_fields(party_member_slot(g, p), fld::status_code);
  return g.game_state[gs::identify_tried(p)] == 1 || !(status == 1 || status == 1001);
}

// What a click at (x, y) chooses: 0 back, a position, or -1 for nothing.
int combat_chooser_click(double x, double y, int size) {
  // The back zone lies strictly inside the drawn back button (423..483 by 132..168). It is tested
  // before the member column.
  if (422 < x && x < 484 && 131 < y && y < 169) return 0;
  // The member column ends at 30·size + 130. With three members that is y = 220, the foot of the
  // third button.
  if (x < 254 || x > 391 || y < 132 || y > 30.0 * size + 130) return -1;
  // Each row is open at both ends, so y exactly on 161, 191 and so on falls in no row and the
  // click chooses nothing.
  for (int p = 1; p <= size; ++p)
    if (30.0 * (p - 1) + 131 < y && y < 30.0 * (p - 1) + 161) return p;
  return -1;
}

}  // namespace

// The back button is drawn for every call. boxed decides, per position, whether that member gets a
// button and the label colour; otherwise his line is drawn in red with no button.
void draw_member_buttons(Game& g, const std::function<bool(int)>& boxed) {
  Runtime& rt = g.rt;
  draw_button(rt, 423, 132, 483, 168);
  rt.gtext(412, 142, SJ("0  戻る"), combat_member_chooser_colour::label);
  for (int p = 1; p <= party_size(g); ++p) {
    const int y0 = chooser_row_top(p);
    int c = combat_member_chooser_colour::greyed;
    if (boxed(p)) {
      c = combat_member_chooser_colour::label;
      draw_button(rt, 254, y0, 391, y0 + 28);
    }
    rt.gtext(232, y0 + 6, number_str(p) + "  " + g.character_names[party_member_slot(g, p)], c);
  }
}

void choose_member(Game& g, Fight& f) {
  draw_member_buttons(g, [&](int p) { return !greyed(g, f, p); });
  choose_member_input(g, f);
}

// Waits until a click or key picks something, recording whether a key was used and which. The
// choice is 0 or a position from 1 to party size. Greying does not limit what may be picked here.
void choose_member_input(Game& g, Fight& f) {
  const int size = party_size(g);
  for (;;) {
    const int k = wait_key_or_click(g);
    int chosen = -1;
    if (g.game_state[gs::mouse_clicked] != 0) {
      f.choice_by_key = 0;
      chosen = combat_chooser_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], size);
    } else {
      f.choice_by_key = 1;
      f.pressed_key = k;
      const int v = key_value(k);
      if (k == '0' || (v >= 1 && v <= size)) chosen = v;
    }
    if (chosen >= 0) {
      f.menu_choice = chosen;
      return;
    }
  }
}

}  // namespace kal
