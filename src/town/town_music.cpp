/*
 * Plays the town tune and then hands over to the town menu. The tune file is looked for first in
 * the current music format and once more in the other; if it is missing from both, music is
 * switched off and nothing is played. The format flip is kept in game_state, so it carries over to
 * later visits.
 */
#include "town/town_music.hpp"

#include <string_view>

#include "game/game.hpp"
#include "game/tunes.hpp"
#include "town/town_hub.hpp"

namespace kal {

namespace {

constexpr float music_missing = 2;

}  // namespace

void play_town_tune(Game& g) {
  if (g.game_state[gs::music_off] > 0) return;
  constexpr std::string_view city = "-CITY.";
  bool retried = false;
  while (!g.rt.files().exists(tune_file(g, city))) {
    if (retried) {
      g.game_state[gs::music_off] = music_missing;
      return;
    }
    // Swaps the stored music format 0 and 1 before the single retry.
    g.game_state[gs::music_format] = 1 - g.game_state[gs::music_format];
    retried = true;
  }
  g.game_state[gs::music_off] = 0;
  g.rt.mci(tune_open_command(g, city));
  g.rt.mci("PLAY " + tune_alias(g));
}

Place start_town_music(Game& g) {
  play_town_tune(g);
  draw_town_menu(g);
  return town_menu_input(g);
}

}  // namespace kal
