#include "town/town_music.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"
#include "town/town_hub.hpp"

namespace kal {

namespace {

constexpr int device_word_offset = 4;  // music_device_strings: 0/1 extension, 2/3 alias, 4/5 device word
constexpr int alias_offset = 2;
constexpr float music_missing = 2;

int format(const GameTables& t) { return to_int32(t.game_state[gs::music_format]); }

}  // namespace

std::string tune_file(const GameTables& t, std::string_view name) {
  return t.music_path_prefix() + std::string(name) + t.music_device_strings[format(t)];
}

const std::string& tune_alias(const GameTables& t) { return t.music_device_strings[format(t) + alias_offset]; }

std::string tune_open_command(const GameTables& t, std::string_view name) {
  return "OPEN " + t.music_device_strings[format(t) + device_word_offset] + tune_file(t, name) + " ALIAS " +
         tune_alias(t);
}

std::string tune_open_command_plain(const GameTables& t, std::string_view name) {
  return "OPEN " + tune_file(t, name) + " ALIAS " + tune_alias(t);
}

void play_town_tune(Game& g) {
  if (g.game_state[gs::music_off] > 0) return;
  constexpr std::string_view city = "-CITY.";
  bool retried = false;
  while (!g.rt.files().exists(tune_file(g, city))) {
    if (retried) {
      g.game_state[gs::music_off] = music_missing;
      return;
    }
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
