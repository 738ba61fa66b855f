// kalderon: the game in its window, in the player's game directory
// (screen/game_directory.hpp).
#include <iostream>

#include "game/game.hpp"
#include "app/run_game.hpp"
#include "screen/file_system.hpp"
#include "screen/game_directory.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "screen/sdl_window.hpp"
#include "screen/window_closed.hpp"

int main() {
  try {
    kal::SdlWindowBackend window("kalderon");
    kal::SystemClock clock;
    kal::PosixFileSystem files;
    auto music = kal::make_mixer_device();
    kal::Runtime rt({window, clock, files, *music, kal::default_game_dir()});
    kal::Game game(rt);
    kal::run_game(game);
  } catch (const kal::WindowClosed&) {
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "kalderon: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
