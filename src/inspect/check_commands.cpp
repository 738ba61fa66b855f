// check-save, check-explored, check-log, check-ranking, check-dir: whether
// the game's files are whole and as the game would read them, each checked by
// the reader the game itself uses. Exit status 0 only when every check holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/explored_file.hpp"
#include "files/play_log.hpp"
#include "files/play_time_record.hpp"
#include "files/save_reader.hpp"
#include "files/save_writer.hpp"
#include "inspect/commands.hpp"
#include "inspect/file_checks.hpp"
#include "rules/ranking_record.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "screen/game_path.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"

namespace kal::inspect {

namespace {

// The highest labyrinth taken for an explored-cell file, both as the check-explored operand and as
// read from a file name.
constexpr long long largest_file_labyrinth = 1000000;

using Check = FileCheck;

std::filesystem::path dir_of(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string hex64(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// The digest of loaded tables: FNV-1a over the lines the writer makes of them
// with one fixed key, so two saves of the same tables under different keys
// have the same digest.
std::string tables_digest(const GameTables& t) {
  constexpr float digest_key = 2000;
  // The 64-bit FNV-1a offset basis. Each byte is XORed in and then multiplied by the FNV prime,
  // and a newline hashed after each line keeps the line breaks in the digest.
  std::uint64_t h = 14695981039346656037ull;
  for (const std::string& line : save::make_save_image(t, digest_key).lines) {
    for (unsigned char c : line) h = (h ^ c) * 1099511628211ull;
    h = (h ^ '\n') * 1099511628211ull;
  }
  return hex64(h);
}

}  // namespace

// Loads into the caller's tables, so they can be looked at after the check. An unreadable file
// reports the errno as error_code_from_errno maps it, and a refused load reports its Error Type.
// The version is number_str's text with its leading blanks cut. Making the digest writes the
// tables again as a save image, and a GameError there fails the check even though the load passed.
Check check_save_file(const std::filesystem::path& file, GameTables& t) {
  std::string bytes;
  if (const int e = system_file_system().read_all(file, bytes))
    return {false, "cannot read " + file.string() + ": error " + std::to_string(error_code_from_errno(e)) + "\n"};
  const save::SaveReadResult r = save::read_save_bytes(bytes, t);
  if (!r.ok()) return {false, "Error Type " + std::to_string(r.error_type()) + "\n"};
  std::string version = number_str(t.global_record(gr::save_format_version));
  version.erase(0, version.find_first_not_of(' '));
  try {
    return {true, "ok version " + version + " digest " + tables_digest(t) + "\n"};
  } catch (const GameError& e) {
    return {false, "loaded, but its tables cannot be saved again: error " + std::to_string(e.code()) + "\n"};
  }
}

Check check_save_file(const std::filesystem::path& file) {
  auto t = std::make_unique<GameTables>();
  return check_save_file(file, *t);
}

// Reads through a GameFiles rooted at the file's directory, by the file's plain name. A GameError
// closes every file that GameFiles opened and reports its code.
Check check_explored_file(const std::filesystem::path& file, int labyrinth, ExploredTable& table) {
  GameFiles files(dir_of(file), system_file_system());
  ExploredBadValue bad;
  ExploredRead read = ExploredRead::missing;
  try {
    read = load_explored_file_named(files, file.filename().string(), labyrinth, table, &bad);
  } catch (const GameError& e) {
    files.close_all();
    return {false, "error " + std::to_string(e.code()) + "\n"};
  }
  switch (read) {
    case ExploredRead::missing:
      return {false, "missing\n"};
    case ExploredRead::bad_value: {
      // Values are counted row by row, then number by number, then slot by slot, starting from 1.
      // For example, row 0, number 1, slot 2 is line explored::slots + 3, and row 1, number 0,
      // slot 0 is line explored::numbers * explored::slots + 1.
      const int line = bad.row * explored::numbers * explored::slots + bad.number * explored::slots + bad.slot + 1;
      return {false, "bad " + std::to_string(bad.row) + ' ' + std::to_string(bad.number) + ' ' +
                         std::to_string(bad.slot) + " line " + std::to_string(line) + "\n"};
    }
    case ExploredRead::ok:
      break;
  }
  return {true, "ok\n"};
}

Check check_explored_file(const std::filesystem::path& file, int labyrinth) {
  auto table = std::make_unique<ExploredTable>();
  return check_explored_file(file, labyrinth, *table);
}

namespace {

// Whether the eight bytes from `at` read as two digits, the separator, two digits, the separator
// and two digits. "12:34:56" passes with ':' and fails with '/', and a string too short to hold
// eight bytes fails.
bool digits_at(std::string_view s, std::size_t at, char separator) {
  if (s.size() < at + 8) return false;
  for (std::size_t i = 0; i < 8; ++i) {
    const char c = s[at + i];
    if (i == 2 || i == 5 ? c != separator : (c < '0' || c > '9')) return false;
  }
  return true;
}

// The kind of a play log line with its exact bytes: 's' start, 'f' floor,
// 'e' end, 0 none of them.
// A log of 10,000 runs has some 30,000 lines: the walk copies none of them.
char log_line_kind(std::string_view line) {
  static const std::string start = SJ("開始　"), end = SJ("終了　"), gap = SJ("　");
  static const std::string floor_head = SJ("地下"), floor_tail = SJ(" 階");
  const std::pair<std::string_view, char> timed[] = {{start, 's'}, {end, 'e'}};
  for (const auto& [head, kind] : timed) {
    // A start or end line is exactly 24 bytes: the head, eight characters from byte 6 in the form
    // NN/NN/NN, the gap at bytes 14 and 15, and eight characters from byte 16 in the form
    // NN:NN:NN. Only the form of the digits is checked, not their ranges.
    if (line.size() == 24 && line.starts_with(head) && digits_at(line, 6, '/') && line.substr(14, 2) == gap &&
        digits_at(line, 16, ':'))
      return kind;
  }
  // A floor line counts only when play_floor_line, given the number read between head and tail,
  // gives back the very same bytes. Any other spelling of the number fails.
  if (line.size() > floor_head.size() + floor_tail.size() && line.starts_with(floor_head) &&
      line.ends_with(floor_tail)) {
    const std::string_view number = line.substr(floor_head.size(), line.size() - floor_head.size() - floor_tail.size());
    if (play_floor_line(static_cast<float>(VAL(number))) == line) return 'f';
  }
  return 0;
}

}  // namespace

// Walks the log once, viewing each line in place, and reports the first fault with its 1-based
// line number. The loop stops before the final byte, the 0x1A checked first, so that byte is never
// taken for a line.
Check check_log_file(const std::filesystem::path& file, LogSums sums) {
  std::string bytes;
  if (const int e = system_file_system().read_all(file, bytes))
    return {false, "cannot read " + file.string() + ": error " + std::to_string(error_code_from_errno(e)) + "\n"};
  if (bytes.empty() || bytes.back() != '\x1A') return {false, "no 0x1A as the last byte\n"};
  std::size_t pos = 0;
  int number = 0;
  char previous = 0;
  std::string last_start_time = "00:00:00";
  while (pos + 1 < bytes.size()) {
    ++number;
    const std::size_t cr = bytes.find("\r\n", pos);
    if (cr == std::string::npos || cr >= bytes.size() - 1)
      return {false, "line " + std::to_string(number) + " has no CR LF\n"};
    const std::string_view line = std::string_view(bytes).substr(pos, cr - pos);
    const char kind = log_line_kind(line);
    // A 0x1A inside a line fails even when the line otherwise has the form of a kind.
    if (kind == 0 || line.find('\x1A') != std::string_view::npos)
      return {false, "line " + std::to_string(number) + " is no start, floor or end line\n"};
    // The fault lies with the floor line before this one, so that line's number is given.
    if (previous == 'f' && kind != 'e')
      return {false, "line " + std::to_string(number - 1) + " is a floor line without its end line\n"};
    // The time of the latest start, bytes 16 to 23. With no start line it stays 00:00:00.
    if (kind == 's') last_start_time = line.substr(16, 8);
    previous = kind;
    pos = cr + 2;
  }
  if (previous == 'f') return {false, "line " + std::to_string(number) + " is a floor line without its end line\n"};
  Check c{true, "ok " + std::to_string(number) + " lines\n"};
  if (sums == LogSums::without) return c;
  // The log is read again by the game's own reader, and each play-time line follows the verdict. A
  // GameError there fails the check even though the form passed.
  try {
    GameFiles files(dir_of(file), system_file_system());
    // The run under way measured to the time of the last start: it adds nothing.
    for (const std::string& line : play_time_lines(read_play_log(files, file.filename().string()), last_start_time))
      c.text += line + "\n";
  } catch (const GameError& e) {
    return {false, "error " + std::to_string(e.code()) + "\n"};
  }
  return c;
}

Check check_ranking_file(const std::filesystem::path& file) {
  std::string bytes;
  if (const int e = system_file_system().read_all(file, bytes))
    return {false, "cannot read " + file.string() + ": error " + std::to_string(error_code_from_errno(e)) + "\n"};
  if (bytes.size() < 3 || bytes.compare(bytes.size() - 3, 3, "\r\n\x1A") != 0)
    return {false, "not ended by CR LF and one 0x1A\n"};
  std::vector<std::string> lines;
  // The ending checked above leaves a CR LF at size - 3, so find succeeds from every pos the loop
  // reaches. The walk stops when pos reaches the 0x1A.
  for (std::size_t pos = 0; pos + 1 < bytes.size();) {
    const std::size_t cr = bytes.find("\r\n", pos);
    lines.push_back(bytes.substr(pos, cr - pos));
    pos = cr + 2;
  }
  // The labels at their places: lines 1, 3, 5, ..., 23 (1-based).
  static const char* const labels[] = {"記録日",
                                       nullptr,
                                       "到達した最も深いフロア",
                                       nullptr,
                                       "最大キャラクターレベル",
                                       nullptr,
                                       "最大獲得経験値",
                                       nullptr,
                                       "最大ＨＰ",
                                       nullptr,
                                       "最小ＡＣ",
                                       nullptr,
                                       "倒したモンスターの総数",
                                       nullptr,
                                       "倒したモンスターの種類",
                                       nullptr,
                                       "手に入れたアイテムの種類",
                                       nullptr,
                                       "手に入れたゴールドの総額",
                                       nullptr,
                                       "冒険回数",
                                       nullptr,
                                       "パーティの構成"};
  // 23 lines: twelve labels at even 0-based indexes, each with its value on the next line. The
  // last label heads the party lines.
  constexpr std::size_t head = std::size(labels);
  if (lines.size() < head) return {false, "only " + std::to_string(lines.size()) + " lines\n"};
  for (std::size_t i = 0; i < head; ++i)
    if (labels[i] && lines[i] != sjis_from_utf8(labels[i])) return {false, "line " + std::to_string(i + 1) + " is not its label\n"};
  const std::string version_label = SJ("バージョンナンバー"), check_label = SJ("チェックナンバー");
  // The party takes a varying number of lines, so the version label is searched for after the
  // head. The check label must follow two lines after it and the written number three lines after
  // it, hence the four lines needed from the label on.
  const auto version = std::find(lines.begin() + head, lines.end(), version_label);
  if (version == lines.end() || lines.end() - version < 4 || version[2] != check_label)
    return {false, "no version and check number after the party\n"};
  const auto value = [&lines](std::size_t n) { return VAL(lines[n]); };
  // value(3) is the deepest floor, 5 to 11 are the bests and 13 to 19 are the totals, each on the
  // line after its label. The adventure count at 21 does not enter the check number.
  const RosterBests bests{value(5), value(7), value(9), value(11)};
  const RecordTotals totals{value(13), static_cast<float>(value(15)), static_cast<float>(value(17)), value(19)};
  const std::string recomputed = number_print(ranking_check_number(static_cast<float>(value(3)), bests, totals));
  const std::string& written = version[3];
  // The 1-based line of the written number: the label's 0-based index plus 3, plus 1.
  const std::size_t check_line = static_cast<std::size_t>(version - lines.begin()) + 4;
  if (recomputed != written)
    return {false, "check number" + recomputed + "recomputed, " + written + " written at line " +
                       std::to_string(check_line) + "\n"};
  return {true, "ok check number" + written + "\n"};
}

// Whether a name is an explored-cell file, and of which labyrinth. Each split after one to three
// characters is tried. The head must be uppercase hex for a group from 1 to 3000. The rest must be
// either W95M.DAT for labyrinth 0, or 95M, then the uppercase hex of the labyrinth plus one, then
// .DAT. The name counts only when explored_file_name_for(group * 10, labyrinth) rebuilds it
// exactly. For example, "195MB.DAT" split after 1 gives group 1 and "B", which is 11, so labyrinth
// 10; it is accepted if explored_file_name_for(10, 10) gives the same name.
bool explored_file_labyrinth(const std::string& name, int& labyrinth) {
  for (std::size_t cut = 1; cut < name.size() && cut <= 3; ++cut) {
    const std::string group_hex = name.substr(0, cut);
    if (group_hex.find_first_not_of("0123456789ABCDEF") != std::string::npos) continue;
    const int group = static_cast<int>(std::stol(group_hex, nullptr, 16));
    if (group < 1 || group > 3000) continue;
    const std::string rest = name.substr(cut);
    if (rest == "W95M.DAT") {
      labyrinth = 0;
      // The W95M form ends the search at once, true only when the rebuilt name matches.
      return explored_file_name_for(group * 10, 0) == name;
    }
    if (rest.size() > 7 && rest.compare(0, 3, "95M") == 0 && rest.compare(rest.size() - 4, 4, ".DAT") == 0) {
      const std::string l_hex = rest.substr(3, rest.size() - 7);
      if (l_hex.empty() || l_hex.size() > 6 || l_hex.find_first_not_of("0123456789ABCDEF") != std::string::npos)
        continue;
      const long l = std::stol(l_hex, nullptr, 16) - 1;
      if (l < 1 || l > largest_file_labyrinth) continue;
      labyrinth = static_cast<int>(l);
      if (explored_file_name_for(group * 10, labyrinth) == name) return true;
    }
  }
  return false;
}

namespace {

int report(Invocation& in, const Check& c) {
  in.out << c.text;
  return c.ok ? 0 : 1;
}

}  // namespace

int check_save_command(Invocation& in) {
  in.expect_count(1);
  return report(in, check_save_file(in.word(0)));
}

int check_explored_command(Invocation& in) {
  in.expect_count(2);
  return report(in, check_explored_file(in.word(0), static_cast<int>(in.number(1, 0, largest_file_labyrinth))));
}

int check_log_command(Invocation& in) {
  in.expect_count(1);
  return report(in, check_log_file(in.word(0)));
}

int check_ranking_command(Invocation& in) {
  in.expect_count(1);
  return report(in, check_ranking_file(in.word(0)));
}

// Names are sorted so the listing does not depend on the directory's order. A temporary file fails
// at once, and a name that is no game file is skipped without a line.
int check_dir_command(Invocation& in) {
  in.expect_count(1);
  const std::filesystem::path dir = in.word(0);
  std::vector<std::string> names;
  if (const int e = system_file_system().list_dir(dir, names))
    return in.fail("cannot read " + dir.string() + ": error " + std::to_string(error_code_from_errno(e)));
  std::sort(names.begin(), names.end());
  bool all_ok = true;
  for (const std::string& name : names) {
    const std::filesystem::path file = dir / name;
    Check c;
    int labyrinth = 0;
    if (is_temp_file_name(name))
      c = {false, "temporary left\n"};
    else if (name == "KAL95-U.DAT")
      c = check_save_file(file);
    else if (name == play_log_file_name)
      c = check_log_file(file);
    else if (name == "RANKING.TXT")
      c = check_ranking_file(file);
    else if (explored_file_labyrinth(name, labyrinth))
      c = check_explored_file(file, labyrinth);
    else
      continue;
    // A failure only clears all_ok; the remaining files are still checked and listed.
    all_ok = all_ok && c.ok;
    // Only the verdict, the first line of each check, per file.
    in.out << name << ": " << c.text.substr(0, c.text.find('\n') + 1);
  }
  return all_ok ? 0 : 1;
}

}  // namespace kal::inspect
