/*
 * Draws the level-cost question and then loops on keys or clicks until one decides it, reading
 * clicks from the mouse position in the game state; the box is cleared once answered.
 */
#include "magic/level_cost_question.hpp"

#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "state/sjis.hpp"

namespace kal {

void draw_level_cost_question(Runtime& rt) {
  rt.colour(7);
  rt.print_at(23, 8, SJ("レベルが下がってもよろしいですか ?"));
  draw_button(rt, 180, 190, 296, 246);
  draw_button(rt, 334, 190, 450, 246);
  rt.gtext(190, 200, SJ("ＹＥＳ"), 13, 2, 2);
  rt.gtext(360, 200, SJ("ＮＯ"), 13, 2, 2);
}

int confirm_click(double x, double y) {
  if (x < 180 || x > 450 || y < 190 || y > 246) return -1;
  return x < 315 ? 1 : 0;
}

bool yes_no_answer(Game& g, int (*click)(double x, double y), bool enter_is_yes) {
  int answer = -1;
  while (answer < 0) {
    // key::none stands for a click; a click that decodes to -1 and any unrecognised key leave
    // answer below 0, so the loop waits again.
    const int k = wait_key_or_click(g);
    if (k == key::none)
      answer = click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
    else if (is_no_key(k))
      answer = 0;
    else if (is_yes_key(k) || (enter_is_yes && k == key::enter))
      answer = 1;
  }
  return answer == 1;
}

bool level_cost_answer(Game& g) {
  const bool yes = yes_no_answer(g, confirm_click, true);
  clear_confirm_box(g);
  return yes;
}

void clear_confirm_box(Game& g) {
  g.rt.fill_box(180, 190, 450, 246, 0, 0);
  g.rt.print_at(23, 8, std::string(34, ' '));
}

}  // namespace kal
