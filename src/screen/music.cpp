#include "screen/music.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "screen/file_system.hpp"
#include "screen/game_path.hpp"

namespace kal {

struct Music::Alias {
  std::string name;
  int handle = 0;
};

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Keywords and aliases compare without regard to the case of ASCII letters.
bool same_word(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ascii_upper(x) == ascii_upper(y);
         });
}

std::string_view trim_view(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first blank-separated word. Blanks (0x20, 0x09) are never
// the second byte of a double-byte character, so this is safe on Shift-JIS.
std::string_view first_word(std::string_view s, std::string_view* rest = nullptr) {
  s = trim_view(s);
  std::size_t end = 0;
  while (end < s.size() && !is_blank(s[end])) ++end;
  if (rest) *rest = trim_view(s.substr(end));
  return s.substr(0, end);
}

// The start of the last " ALIAS " keyword (any case) followed by a word, or npos.
std::size_t find_alias_keyword(std::string_view s) {
  constexpr std::string_view kw = "ALIAS";
  for (std::size_t i = s.size(); i-- > 0;) {
    if (!is_blank(s[i]) || i + 1 + kw.size() >= s.size()) continue;
    if (same_word(s.substr(i + 1, kw.size()), kw) && is_blank(s[i + 1 + kw.size()])) return i;
  }
  return std::string_view::npos;
}

// "SEQUENCER!file" names the device before the file; the extension decides
// the device anyway, so the word is dropped. Only a run of letters counts as a
// device word: a '!' inside a path ("C:\A!B\X.MID") stays part of the name.
std::string_view drop_device_word(std::string_view file) {
  const std::size_t bang = file.find('!');
  if (bang == std::string_view::npos || bang == 0) return file;
  if (!std::all_of(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(bang), is_ascii_letter)) {
    return file;
  }
  return file.substr(bang + 1);
}

}  // namespace

MusicType music_type_of(const std::string& file) {
  const std::string ext = std::filesystem::path(file).extension().string();
  if (same_word(ext, ".MID") || same_word(ext, ".MIDI")) return MusicType::Midi;
  if (same_word(ext, ".WAV")) return MusicType::Wave;
  return MusicType::None;
}

Music::Music(std::string game_dir, MusicDevice& device)
    : Music(std::move(game_dir), device, system_file_system()) {}

Music::Music(std::string game_dir, MusicDevice& device, FileSystem& fs)
    : dir_(std::move(game_dir)), device_(device), fs_(fs) {}

Music::~Music() {
  for (const auto& a : aliases_) device_.stop_and_free(a->handle);
}

Music::Alias* Music::find(std::string_view alias) {
  for (const auto& a : aliases_) {
    if (same_word(a->name, alias)) return a.get();
  }
  return nullptr;
}

void Music::command(std::string_view sjis_command) {
  if (record_.size() == 2 * kRecordKept) {
    record_.erase(record_.begin(), record_.begin() + static_cast<std::ptrdiff_t>(kRecordKept));
  }
  record_.emplace_back(sjis_command);
  // The game never looks at the result: whatever goes wrong, the command just does nothing.
  try {
    std::string_view args;
    const std::string_view verb = first_word(sjis_command, &args);
    if (same_word(verb, "OPEN")) {
      open(args);
    } else if (same_word(verb, "PLAY")) {
      play(first_word(args));
    } else if (same_word(verb, "CLOSE")) {
      close(first_word(args));
    }
  } catch (const std::exception&) {
  }
}

void Music::open(std::string_view args) {
  const std::size_t kw = find_alias_keyword(args);
  if (kw == std::string_view::npos) return;
  const std::string_view alias = first_word(args.substr(kw + 1 + 5));
  std::string_view file = trim_view(drop_device_word(trim_view(args.substr(0, kw))));
  if (file.size() >= 2 && file.front() == '"' && file.back() == '"') {
    file = trim_view(file.substr(1, file.size() - 2));
  }
  if (alias.empty() || file.empty()) return;
  // A tune already open under this alias keeps playing as it was.
  if (find(alias)) return;

  const std::filesystem::path path = map_game_path(file, dir_, fs_);
  if (music_type_of(path.string()) == MusicType::None || !fs_.exists(path)) return;
  const int handle = device_.load(path.string());
  if (handle <= 0) return;
  auto a = std::make_unique<Alias>();
  a->name = std::string(alias);
  a->handle = handle;
  aliases_.push_back(std::move(a));
}

void Music::play(std::string_view alias) {
  Alias* a = find(alias);
  if (!a || device_.playing(a->handle)) return;
  device_.play_once(a->handle);
}

void Music::close(std::string_view alias) {
  const bool all = same_word(alias, "ALL");
  for (auto it = aliases_.begin(); it != aliases_.end();) {
    if (all || same_word((*it)->name, alias)) {
      device_.stop_and_free((*it)->handle);
      it = aliases_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace kal
