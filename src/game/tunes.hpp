#pragma once
// The tune commands every screen sends: the tune file of a scene, the alias
// it plays under and the command that opens it.
//
// A scene's tune file is music_path_prefix + "-NAME." + extension (MID for
// music_format 0, WAV for 1); the alias is MIDI1 or WAVE1. The town and the
// guild name the MIDI device ("SEQUENCER!", no blank before the file name);
// the pub names none.
#include <string>
#include <string_view>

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

// Unless music is off: "OPEN" of the facility's tune `cue` ("-SHOP.", ...)
// and "PLAY" under the current alias; their results are not read.
void play_facility_tune(Game& g, std::string_view cue);

}  // namespace kal
