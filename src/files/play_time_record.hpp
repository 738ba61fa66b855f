#pragma once
// The play-time record (JIKAN): the play log RECORD.DAT summed up.
//
// The log is read line by line by byte positions (files/play_log.hpp): the
// key in bytes 1..4, the date in bytes 7..14, the time in the last 8 bytes.
// A start line counts a start and sets the start time; a floor line counts a
// save; an end line adds the time since the last start (one day at most,
// the dates are not looked at) and, after a save, keeps its last 18 bytes as
// the last save. Any other line ends the reading, and so does the end of the
// file; a missing log reads as an empty one. The run under way is measured
// from the last start line read to the clock's time.
//
// Short lines are cut as MID$ and RIGHT$ cut them, so a damaged log gives odd
// texts but never an error.
#include <string>
#include <string_view>
#include <vector>

#include "files/play_log.hpp"
#include "screen/game_files.hpp"

namespace kal {

// The log's lines: the file (RECORD.DAT) read to its end, or none when it is
// missing.
std::vector<std::string> read_play_log(GameFiles& files, std::string_view name = play_log_file_name);

// The record's texts in their order: "記録開始日", the first-start date;
// only when a save is logged "最終セーブ日時" and the last-save text;
// "プレイ時間", the play time; "起動回数", the starts; "セーブ回数", the
// saves. `log` as read_play_log gives it, `clock_time` "hh:mm:ss".
std::vector<std::string> play_time_lines(const std::vector<std::string>& log, std::string_view clock_time);

}  // namespace kal
