/*
 * Builds the play log's lines and appends them. dated_line joins a key word, the date and the time
 * with a full-width blank. The start and end lines are built from it. play_end_lines puts the
 * floor line first only when quit_unsaved is 0. append_play_log writes a whole batch between one
 * open and one close.
 */
#include "files/play_log.hpp"

#include "screen/game_files.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {
std::string dated_line(std::string_view word, std::string_view date, std::string_view time) {
  const std::string blank = SJ("　");
  std::string line(word);
  line += blank;
  line += date;
  line += blank;
  line += time;
  return line;
}
}  // namespace

std::string play_start_line(std::string_view date, std::string_view time) { return dated_line(SJ("開始"), date, time); }

std::string play_end_line(std::string_view date, std::string_view time) { return dated_line(SJ("終了"), date, time); }

std::string play_floor_line(float deepest_floor) { return SJ("地下") + number_str(deepest_floor) + SJ(" 階"); }

std::vector<std::string> play_end_lines(float quit_unsaved, float deepest_floor, std::string_view date,
                                        std::string_view time) {
  std::vector<std::string> lines;
  // Any nonzero quit_unsaved, negative ones included, drops the floor line, so only the end line
  // is written.
  if (quit_unsaved == 0) lines.push_back(play_floor_line(deepest_floor));
  lines.push_back(play_end_line(date, time));
  return lines;
}

void append_play_log(GameFiles& files, const std::vector<std::string>& lines) {
  files.open(play_log_file_name, FileMode::Append);
  try {
    for (const std::string& line : lines) files.write_line(line);
    files.close();
  } catch (...) {
    files.close_all();
    throw;
  }
}

}  // namespace kal
