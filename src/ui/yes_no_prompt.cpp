/*
 * Draws YES and NO buttons and loops until a mapped key, or a click on one of the buttons, gives
 * an answer; the answer, 'Y' or 'N', is left in input_key.
 */
#include "ui/yes_no_prompt.hpp"

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {
constexpr int label_colour = gcol::yellow;
}  // namespace

int yes_no_key(int k) {
  switch (k) {
    case 'Y':
    case 'y':
    case '5':
    case '+':
      return 'Y';
    case 'N':
    case 'n':
    case '0':
    case '-':
      return 'N';
    default:
      return 0;
  }
}

void yes_no_prompt(Game& g) {
  Runtime& rt = g.rt;
  draw_button(rt, yes_button);
  rt.gtext(240, 372, SJ("ＹＥＳ"), label_colour);
  draw_button(rt, no_button);
  rt.gtext(360, 372, SJ("ＮＯ"), label_colour);
  for (;;) {
    const int k = wait_key_or_click(g);
    g.input_key = k;
    int answer = 0;
    // A key of none means a click. NO is tested after YES, so NO wins where the buttons overlap,
    // and a click outside both waits again.
    if (k == key::none) {
      const int x = to_int32(g.game_state[gs::mouse_x]), y = to_int32(g.game_state[gs::mouse_y]);
      if (yes_button.contains(x, y)) answer = 'Y';
      if (no_button.contains(x, y)) answer = 'N';
    } else {
      answer = yes_no_key(k);
    }
    if (answer != 0) {
      g.input_key = answer;
      return;
    }
  }
}

}  // namespace kal
