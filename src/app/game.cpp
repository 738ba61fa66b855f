/*
 * Constructing a Game binds the runtime's click handler to that Game object.
 */
#include "app/game.hpp"

#include "labyrinth/exploration_input.hpp"

namespace kal {

Game::Game(Runtime& runtime) : rt(runtime) {
  rt.set_click_handler([this](int x, int y) { mouse_click_handler(*this, x, y); });
}

}  // namespace kal
