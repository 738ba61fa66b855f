#pragma once
// A Game on a runtime the test drives: the backend and the file system the
// test chooses, a clock that moves only when told, silent music and a game
// directory; and the readers of the text layer the screen tests share.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "../files/test_save_support.hpp"

#include "game/game.hpp"
#include "screen/clock.hpp"
#include "screen/faulty_file_system.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "screen/text_layer.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

// `len` cells of a text layer from (col, row), cut at the row's end, as the
// game wrote them (Shift-JIS).
inline std::string screen_bytes(const TextLayer& text, int col, int row, int len) {
  std::string bytes;
  for (int c = col; c < col + len && c < kTextColumns; ++c) bytes += static_cast<char>(text.cell(c, row).byte);
  return bytes;
}
// The same cells as UTF-8 (a cut half character shows as U+FFFD).
inline std::string screen_text(const TextLayer& text, int col, int row, int len) {
  return utf8_from_sjis(screen_bytes(text, col, row, len));
}
// The runtime's text layer.
inline std::string screen_bytes(const Runtime& rt, int col, int row, int len) {
  return screen_bytes(rt.text(), col, row, len);
}
inline std::string screen_text(const Runtime& rt, int col, int row, int len) {
  return screen_text(rt.text(), col, row, len);
}

// The time the tests' clocks start at unless a test says otherwise.
inline constexpr LocalTime test_start_time{2026, 1, 1, 12, 0, 0};

// A file system that passes every call to the one it is pointed at.
class SwitchedFileSystem final : public FileSystem {
 public:
  FileSystem* target = nullptr;
  SwitchedFileSystem() = default;
  explicit SwitchedFileSystem(FileSystem& to) : target(&to) {}
  int read_all(const std::filesystem::path& f, std::string& out) override { return target->read_all(f, out); }
  int create_new(const std::filesystem::path& f, Handle& h) override { return target->create_new(f, h); }
  int write_all(Handle h, std::string_view b) override { return target->write_all(h, b); }
  int sync(Handle h) override { return target->sync(h); }
  int close(Handle h) override { return target->close(h); }
  int rename(const std::filesystem::path& a, const std::filesystem::path& b) override { return target->rename(a, b); }
  int sync_dir(const std::filesystem::path& d) override { return target->sync_dir(d); }
  int unlink(const std::filesystem::path& f) override { return target->unlink(f); }
  bool exists(const std::filesystem::path& f) override { return target->exists(f); }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& names) override {
    return target->list_dir(d, names);
  }
};

// A fresh game directory, removed at the end: a fixture lists it as a base
// before the ScriptedGame that runs in it.
struct OwnGameDir {
  save::testing::TempDir dir;
};

// The runtime and the Game on it. The Game lives on the heap (its tables are
// large); `g` names it. A fixture that needs its own game directory made
// first lists a base holding it before this one.
template <class ScriptBackend, class Files = PosixFileSystem>
struct ScriptedGame {
  ScriptBackend backend;
  ManualClock clock;
  // Below fs when fs passes its calls on (a FaultyFileSystem, which fails on
  // purpose only once a test arms a fault): the real file system, or one the
  // test points files_below at before the game touches a file.
  PosixFileSystem real_files;
  SwitchedFileSystem files_below{real_files};
  Files fs;
  SilentMusicDevice music;
  std::unique_ptr<Runtime> rt_ptr;
  Runtime& rt;
  std::unique_ptr<Game> game;
  Game& g;

  template <class... BackendArgs>
  explicit ScriptedGame(const std::filesystem::path& dir = std::filesystem::temp_directory_path(),
                        LocalTime start = test_start_time, BackendArgs&&... backend_args)
      : backend(std::forward<BackendArgs>(backend_args)...),
        clock(start),
        fs(make_files()),
        rt_ptr(std::make_unique<Runtime>(RuntimeParts{backend, clock, fs, music, dir})),
        rt(*rt_ptr),
        game(std::make_unique<Game>(rt)),
        g(*game) {}
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  Files make_files() {
    if constexpr (std::is_constructible_v<Files, FileSystem&>) {
      return Files(files_below);
    } else {
      return Files();
    }
  }

  // `len` cells from (col, row) as UTF-8.
  std::string text(int col, int row, int len) const { return screen_text(rt, col, row, len); }
  std::string row(int r) const { return text(0, r, kTextColumns); }
  int colour(int col, int row) const { return rt.text().cell(col, row).colour; }
};

}  // namespace kal::testing
