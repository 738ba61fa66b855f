/*
 * Builds the save image once and keeps its key and check on the game; the handled write retries
 * that same image.
 */
#include "game/save_game.hpp"

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "files/save_file.hpp"

namespace kal {

void save_game(Game& g) {
  const save::SaveImage image = save::prepare_save(g, g.rng, g.simple_shop_display);
  g.save_key = image.key;
  g.save_check_value = image.check_value;
  g.game_state[gs::file_activity] = 1;
  run_handled(g, where::save_write, [&] { save::write_save_file(g.rt.files(), image); });
}

}  // namespace kal
