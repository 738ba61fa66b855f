#pragma once
// The town's tunes and the commands that play them.
//
// A scene's tune file is music_path_prefix + "-NAME." + extension (MID for
// music_format 0, WAV for 1); the alias is MIDI1 or WAVE1. The town and the
// guild name the MIDI device ("SEQUENCER!", no blank before the file name);
// the pub names none.
#include <string>
#include <string_view>

#include "game/place.hpp"
#include "state/game_tables.hpp"

namespace kal {

class Game;

// The tune file for `name` ("-CITY.", "-GUILD.", "-PUB.") in the current format.
std::string tune_file(const GameTables& t, std::string_view name);
// "MIDI1" or "WAVE1".
const std::string& tune_alias(const GameTables& t);
// "OPEN " + device word + file + " ALIAS " + alias.
std::string tune_open_command(const GameTables& t, std::string_view name);
// The pub's form: "OPEN " + file + " ALIAS " + alias, without a device word.
std::string tune_open_command_plain(const GameTables& t, std::string_view name);

// The tune part of start_town_music: unless music is off, the town tune is
// looked for in the current format, then in the other one; the format found
// stays (a later visit starts from it). Found: music_off 0, the tune opened and
// played once. Missing in both: music_off 2, with music_format left at the
// format tried last, and no command is sent.
void play_town_tune(Game& g);

// start_town_music: the town tune, then the town menu over the screen as it is.
Place start_town_music(Game& g);

}  // namespace kal
