#pragma once
// The question before a spell that costs levels, the same in a fight and in
// the character menu: "レベルが下がってもよろしいですか ?" at text row 8
// with the buttons YES (180,190)-(296,246) and NO (334,190)-(450,246).
namespace kal {

class Game;
class Runtime;

// The question and its two buttons (labels at scale 2).
void draw_level_cost_question(Runtime& rt);
// Waits for the answer and clears the box: true for YES ("Y", "y", "5",
// "+" and Enter, or a click left of x 315), false for NO ("N", "n", "0",
// "-", or a click from x 315). Clicks outside the buttons' rectangle
// (180,190)-(450,246), the gap included in it, and other keys are ignored.
bool level_cost_answer(Game& g);
// The box over both buttons and the question.
void clear_confirm_box(Game& g);
// A click on the question: 1 YES, 0 NO, -1 ignored.
int confirm_click(double x, double y);

// The wait of a YES/NO question: `click` decodes a click (1 YES, 0 NO, -1
// ignored); the YES keys "Y", "y", "5", "+" (and Enter when `enter_is_yes`)
// and the NO keys "N", "n", "0", "-"; every other key is ignored.
bool yes_no_answer(Game& g, int (*click)(double x, double y), bool enter_is_yes);

}  // namespace kal
