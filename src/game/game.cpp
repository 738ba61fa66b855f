/*
 * Binds the game to its runtime and stores left presses in game_state, where the input waits read
 * them.
 */
#include "game/game.hpp"

namespace kal {

Game::Game(Runtime& runtime) : rt(runtime) {
  rt.set_click_handler([this](int x, int y) { mouse_click_handler(*this, x, y); });
}

void mouse_click_handler(Game& g, int x, int y) {
  g.rt.click_events(false);
  g.game_state[gs::mouse_x] = static_cast<float>(x);
  g.game_state[gs::mouse_y] = static_cast<float>(y);
  g.game_state[gs::mouse_clicked] = 1;
}

}  // namespace kal
