#pragma once
// RECORD.DAT, the play log: one start line at every start of the program, and
// at every orderly end the floor line (only after a save) and the end line.
// The file is only ever appended to (Shift-JIS, CR LF, one final 0x1A); the
// camp's play-time record reads it by fixed byte positions:
//
//   start line  "開始　yy/mm/dd　hh:mm:ss"   24 bytes
//   floor line  "地下" + STR$(deepest_floor) + " 階"  ("地下 25 階")
//   end line    "終了　yy/mm/dd　hh:mm:ss"   24 bytes
//
// Appending goes through the file layer, which writes the whole new file
// beside the old one and renames it: a failed append leaves the log as it
// was, so the whole append can simply be done again.
#include <string>
#include <string_view>
#include <vector>

#include "screen/game_files.hpp"

namespace kal {

inline constexpr std::string_view play_log_file_name = "RECORD.DAT";

// date "yy/mm/dd", time "hh:mm:ss" as the runtime gives them.
std::string play_start_line(std::string_view date, std::string_view time);
std::string play_end_line(std::string_view date, std::string_view time);
std::string play_floor_line(float deepest_floor);

// The lines to append at an orderly end: the floor line when the game was
// saved just before (quit_unsaved 0), then the end line.
std::vector<std::string> play_end_lines(float quit_unsaved, float deepest_floor, std::string_view date,
                                        std::string_view time);

// Opens RECORD.DAT for appending (creating it when missing), writes the lines
// and closes it. On an error the file stays as it was and the code is raised.
void append_play_log(GameFiles& files, const std::vector<std::string>& lines);

}  // namespace kal
