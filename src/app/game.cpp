#include "app/game.hpp"

namespace kal {

Game::Game(Runtime& runtime) : rt(runtime) {
  rt.set_click_handler([this](int x, int y) { mouse_click_handler(x, y); });
}

void Game::mouse_click_handler(int x, int y) {
  rt.click_events(false);
  game_state[gs::mouse_x] = static_cast<float>(x);
  game_state[gs::mouse_y] = static_cast<float>(y);
  game_state[gs::mouse_clicked] = 1;
}

}  // namespace kal
