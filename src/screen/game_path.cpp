/*
 * Turns a game file name into a path under the game directory. A possible drive prefix is checked
 * and stripped, then the rest is split into components. Each component is refused or matched
 * against the entries already on disk, one directory level at a time, so the path grows from the
 * game directory outward. The naming of output temporaries lives here too, so that mapping can
 * refuse them and matching can skip them.
 */
#include "screen/game_path.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "screen/file_system.hpp"
#include "state/game_error.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_folding_ascii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

// The components of a name, split at separators that stand at character boundaries.
std::vector<std::string> split_components(std::string_view name) {
  std::vector<std::string> parts;
  std::string cur;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // A lead byte takes the next byte whatever it is, so 0x83 0x5C stays one character; a lead
    // byte that ends the name is kept as an ordinary byte.
    if (is_sjis_lead(static_cast<std::uint8_t>(c)) && i + 1 < name.size()) {
      cur += c;
      cur += name[++i];
    } else if (is_separator(c)) {
      if (!cur.empty()) parts.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(std::move(cur));
  return parts;
}

// The entry of `dir` that `want` names: itself when it exists as written,
// else the first (in byte order) that equals it with ASCII letters folded.
std::string match_entry(const std::filesystem::path& dir, const std::string& want, FileSystem& fs) {
  std::vector<std::string> names;
  // A directory that cannot be listed (for example one not made yet) gives the name back
  // unchanged.
  if (fs.list_dir(dir, names) != 0) return want;
  // Sorting fixes which folded match wins: "KAL.DAT" sorts before "kal.DAT", so the capitalised
  // one is chosen.
  std::sort(names.begin(), names.end());
  const std::string* folded = nullptr;
  for (const std::string& n : names) {
    if (is_temp_file_name(n)) continue;
    if (n == want) return n;
    if (!folded && same_folding_ascii(n, want)) folded = &n;
  }
  return folded ? *folded : want;
}

}  // namespace

std::filesystem::path map_game_path(std::string_view name, const std::filesystem::path& game_dir,
                                    FileSystem& fs) {
  const std::string shown = utf8_from_sjis(name);
  if (name.find('\0') != std::string_view::npos) raise_error(err::file_not_found, shown);
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    if (ascii_lower(name[0]) != 'c') raise_error(err::drive_not_ready, shown);
    // After the strip, "C:SAVE" and "C:\SAVE" both map inside the game directory.
    name.remove_prefix(2);
  }
  std::filesystem::path p = game_dir;
  bool named = false;
  for (const std::string& part : split_components(name)) {
    if (part == ".") continue;
    if (part == "..") raise_error(err::file_not_found, shown);
    std::string utf8 = utf8_from_sjis(part);
    // Never hand out one of our own temporaries as a game file.
    if (is_temp_file_name(utf8)) raise_error(err::file_not_found, shown);
    // Each match lists the directory built so far, so "RPGBGM\X.MID" folds "rpgbgm" first, then
    // looks inside it.
    p /= match_entry(p, utf8, fs);
    named = true;
  }
  if (!named) raise_error(err::file_not_found, shown);
  return p;
}

std::filesystem::path temp_path_for(const std::filesystem::path& target) {
  // For example, dir/SAVE.DAT gives dir/.~kal-SAVE.DAT.tmp.
  return target.parent_path() / (std::string(temp_file_prefix) + target.filename().string() + ".tmp");
}

bool is_temp_file_name(std::string_view name) {
  // A name shorter than the prefix compares whole and so never matches.
  return name.substr(0, temp_file_prefix.size()) == temp_file_prefix;
}

}  // namespace kal
