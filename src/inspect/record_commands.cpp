// ranking, playtime: the bytes of RANKING.TXT, in two pieces. ranking gives
// the record lines from a save up to the check number, playtime the lines
// the play-time record appends for a play log at a given time.
#include <filesystem>
#include <memory>
#include <string>

#include "files/play_time_record.hpp"
#include "files/save_older_formats.hpp"
#include "files/save_reader.hpp"
#include "files/text_table_file.hpp"
#include "files/wide_values.hpp"
#include "inspect/commands.hpp"
#include "rules/ranking_record.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"

namespace kal::inspect {

namespace {

// "dd/dd/dd" or "dd:dd:dd".
bool two_digit_triple(std::string_view s, char separator) {
  // Needs exactly eight characters, with the separator at positions 2 and 5 and digits elsewhere.
  // "07:30:15" passes with ':', and "7:30:15" fails on its length.
  if (s.size() != 8) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool sep = i == 2 || i == 5;
    if (sep ? s[i] != separator : (s[i] < '0' || s[i] > '9')) return false;
  }
  return true;
}

void write_lines(Output& out, const std::vector<std::string>& lines) {
  // Lines end in CR LF, as in the record file's bytes.
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace

int ranking_command(Invocation& in) {
  const std::optional<std::string> date_option = in.take_option("--date");
  // A --date that is not dd/dd/dd is a bad operand; without the option, today's date from the
  // system clock is used.
  if (date_option && !two_digit_triple(*date_option, '/')) throw BadOperands{};
  in.expect_count(1);
  const std::filesystem::path save_path = in.word(0);
  const std::string date = date_option ? *date_option : date_text(SystemClock().now());

  auto t = std::make_unique<GameTables>();
  FileSystem& fs = system_file_system();
  // The text tables are read from the save's own directory, or the current one for a bare name.
  std::filesystem::path dir = save_path.parent_path();
  if (dir.empty()) dir = ".";
  try {
    GameFiles files(dir, fs);
    read_text_tables(files, *t);
  } catch (const GameError& e) {
    return in.fail("cannot read " + std::string(text_table_file_name) + " in " + dir.string() + ": error " +
                   std::to_string(e.code()));
  }
  std::string bytes;
  if (const int code = fs.read_all(save_path, bytes); code != 0)
    return in.fail("cannot read " + save_path.string() + ": error " + std::to_string(code));
  const save::SaveReadResult result = save::read_save_bytes(bytes, *t);
  // A save that does not read prints its error type and fails the command.
  if (!result.ok()) return in.fail("Error Type " + std::to_string(result.error_type()));
  // These four steps run on the loaded tables, in this order, before the totals and lines are
  // built from them.
  rebuild_wide_values(*t);
  clamp_old_format_values(*t);
  repair_item_stock(*t);
  rebuild_adventure_count(*t);

  try {
    write_lines(in.out, ranking_record_lines(*t, count_record_totals(*t), date));
  } catch (const GameError& e) {
    return in.fail("error " + std::to_string(e.code()));
  }
  return 0;
}

int playtime_command(Invocation& in) {
  in.expect_count(2);
  const std::filesystem::path log_path = in.word(0);
  const std::string& time = in.word(1);
  // The time is checked before any file is opened.
  if (!two_digit_triple(time, ':')) throw BadOperands{};
  std::filesystem::path dir = log_path.parent_path();
  if (dir.empty()) dir = ".";
  try {
    GameFiles files(dir, system_file_system());
    // The play log is read by its file name within its own directory.
    write_lines(in.out, play_time_lines(read_play_log(files, log_path.filename().string()), time));
  } catch (const GameError& e) {
    return in.fail("cannot read " + log_path.string() + ": error " + std::to_string(e.code()));
  }
  return 0;
}

}  // namespace kal::inspect
