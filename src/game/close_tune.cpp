/*
 * Closes the open tune: format 0 or 1 picks the alias at index 2 or 3; other formats and an empty
 * alias send nothing.
 */
#include "game/close_tune.hpp"

#include "game/game.hpp"

namespace kal {

void close_tune(Game& g) {
  const float format = g.game_state[gs::music_format];
  if (format != 0 && format != 1) return;
  const std::string& alias = g.music_device_strings[static_cast<int>(format) + 2];
  if (!alias.empty()) g.rt.mci("CLOSE " + alias);
}

}  // namespace kal
