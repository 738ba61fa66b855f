#pragma once
// The stairs: every floor's start cell leads up and its exit cell down, each
// after a YES/NO question. Up from floor 1 the expedition ends in town. The
// exit cell of the bonus labyrinth is no staircase: the mirror fight starts
// there instead.
#include <string_view>

#include "game/place.hpp"

namespace kal {

class Game;

// The answer a click at (x, y) gives to the stairs question: 1 YES (x 230..318),
// 0 NO (x 322..410), -1 none (outside y 210..248, outside x 230..410, or in
// the gap 319..321).
int stairs_click_answer(int x, int y);
// The answer of a key: "Y", "y", "5", "+" YES (1); "N", "n", "0", "-" NO (0);
// every other key -1.
int stairs_key_answer(int k);

// stairs_prompt: the question with `word` ("登り" or "下り") in the message box,
// its YES and NO buttons, and the wait for an answer. Either answer wipes
// the message box and redraws the exploration screen; true for YES.
bool stairs_prompt(Game& g, std::string_view word);

// Content code 7 on an ordinary floor. YES from floor 1: the tune closed,
// KIKAN, the town. YES elsewhere: one floor up onto its exit cell, step_top.
// NO: exploration_input.
Place stairs_up_event(Game& g);
// Content code 8 on an ordinary floor: one floor down onto its start cell.
Place stairs_down_event(Game& g);
// Content code 8 in the bonus labyrinth: mirror_fight 1, start_fight.
Place bonus_exit_event(Game& g);

}  // namespace kal
