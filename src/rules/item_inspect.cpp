/*
 * Implements the kalderon-inspect item and items commands. inspect_items takes a trailing --dir
 * pair and one or two codes off the arguments and loads the item words and spell names once. For
 * each code it then calls append_item_line, which runs ICAL and INAME on the same tables and
 * appends the cells and the name. Output collects in a string and is written in chunks; on an
 * error the lines already built are written before the message.
 */
#include "rules/item_inspect.hpp"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>

#include "files/text_table_file.hpp"
#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/item_words.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// Accepts only the whole string as decimal digits with an optional leading minus; a '+', blanks,
// trailing text or a value outside long long give nullopt.
std::optional<long long> parse_code(const std::string& s) {
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

bool has_text_table(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overload turns an unreadable directory into "no file" instead of an exception.
  return std::filesystem::is_regular_file(dir / text_table_file_name, ec);
}

// The game directory that holds the text table file, without --dir.
std::filesystem::path find_game_dir() {
  std::error_code ec;
  // Searched in order: current directory, $KALDERON_DIR, then data beside the executable's parent
  // directory; where /proc/self/exe cannot be read, ec is set and that candidate is left out.
  std::vector<std::filesystem::path> candidates{std::filesystem::current_path(ec)};
  if (const char* env = std::getenv("KALDERON_DIR"); env && *env) candidates.emplace_back(env);
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) candidates.push_back(exe.parent_path().parent_path() / "data");
  for (const auto& dir : candidates)
    if (has_text_table(dir)) return dir;
  return candidates.front();  // reading there reports the missing file
}

int usage(std::FILE* err) {
  std::fputs("usage: kalderon-inspect item CODE [--dir DIR]\n"
             "       kalderon-inspect items A B [--dir DIR]\n",
             err);
  return 2;
}

}  // namespace

void load_item_name_tables(GameTables& tables, const std::filesystem::path& game_dir) {
  fill_item_words(tables);
  GameFiles files(game_dir, system_file_system());
  read_text_tables(files, tables);
}

void append_item_line(GameTables& tables, float item_code, std::string& out) {
  tables.game_state[gs::item_code] = item_code;
  ICAL(tables);
  INAME(tables);
  for (int k = 0; k < ip::cell_count; ++k) {
    if (k > 0) out += ' ';
    // The cells are not cleared between codes: for code 0, cells 1 and 2 print what the previous
    // code left.
    out += std::to_string(to_int32(tables.item_props[k]));
  }
  out += '\t';
  out += utf8_from_sjis(tables.item_name_out());
  out += '\n';
}

int inspect_items(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::vector<std::string> rest = args;
  std::optional<std::filesystem::path> dir;
  // --dir is recognised only as the last two arguments; "--dir X item 5" leaves four words and
  // ends in usage.
  if (rest.size() >= 2 && rest[rest.size() - 2] == "--dir") {
    dir = rest.back();
    rest.resize(rest.size() - 2);
  }
  // Any first word other than "items" is taken as the single-code form.
  const std::size_t want = !rest.empty() && rest[0] == "items" ? 3 : 2;
  if (rest.size() != want) return usage(err);
  const auto first = parse_code(rest[1]);
  // When A is greater than B the loop does not run, and the command prints nothing and returns 0.
  const auto last = want == 3 ? parse_code(rest[2]) : first;
  if (!first || !last) return usage(err);

  auto tables = std::make_unique<GameTables>();
  const std::filesystem::path game_dir = dir ? *dir : find_game_dir();
  try {
    load_item_name_tables(*tables, game_dir);
  } catch (const GameError& e) {
    std::fprintf(err, "kalderon-inspect: cannot read %s in %s: error %d\n",
                 std::string(text_table_file_name).c_str(), game_dir.string().c_str(), e.code());
    return 1;
  }
  std::string text;
  // Above 2^24 a float cannot hold every integer, so neighbouring codes may print the same line.
  for (long long code = *first; code <= *last; ++code) {
    try {
      // The code goes into a single-precision cell, as the game stores it.
      append_item_line(*tables, static_cast<float>(code), text);
    } catch (const GameError& e) {
      std::fwrite(text.data(), 1, text.size(), out);
      std::fprintf(err, "kalderon-inspect: item_code %lld: error %d\n", code, e.code());
      return 1;
    }
    // Flushes once more than 64 KiB has collected.
    if (text.size() > 65536) {
      std::fwrite(text.data(), 1, text.size(), out);
      text.clear();
    }
    if (code == *last) break;  // B may be the largest number: no step past it
  }
  std::fwrite(text.data(), 1, text.size(), out);
  return 0;
}

}  // namespace kal
