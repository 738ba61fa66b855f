/*
 * Builds the MCI command text for scene tunes from GameTables. The music_format cell, taken as a
 * whole number f, indexes music_device_strings: the extension is at f, the alias at f + 2 and the
 * device word at f + 4. play_facility_tune sends the open command and then the play command
 * through the runtime.
 */
#include "game/tunes.hpp"

#include "game/game.hpp"
#include "state/arith.hpp"

namespace kal {

namespace {

constexpr int device_word_offset = 4;  // music_device_strings: 0/1 extension, 2/3 alias, 4/5 device word
constexpr int alias_offset = 2;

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

void play_facility_tune(Game& g, std::string_view cue) {
  // Any positive music_off sends neither command. Zero or below plays the tune.
  if (g.game_state[gs::music_off] > 0) return;
  g.rt.mci(tune_open_command(g, cue));
  g.rt.mci("PLAY " + tune_alias(g));
}

}  // namespace kal
