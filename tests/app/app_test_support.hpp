#pragma once
// A game directory holding the shipped data files, and a run of the whole
// game in it: scheduled keys and clicks (ui/ui_test_support.hpp), a file
// system that can fail on purpose, the banner steps as they are drawn, and a
// look at the screen at every poll.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../files/test_save_support.hpp"
#include "../ui/ui_test_support.hpp"
#include "game/game.hpp"
#include "app/run_game.hpp"
#include "screen/faulty_file_system.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "screen/window_closed.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

using save::testing::TempDir;

// A fresh directory with KALDER-S.DAT and KAL95-U.DAT as shipped.
class GameDir : public TempDir {
 public:
  GameDir() {
    for (const char* name : {"KALDER-S.DAT", "KAL95-U.DAT"})
      std::filesystem::copy_file(std::filesystem::path(KAL_SOURCE_DIR) / "data" / name, path() / name);
  }
  bool has(const std::string& name) const { return std::filesystem::exists(path() / name); }
  void remove(const std::string& name) const { std::filesystem::remove(path() / name); }
};

// One run of the program in a game directory, on a file system that can fail
// on purpose over the real one or over `under`.
struct Session : ScriptedGame<ScriptedBackend, FaultyFileSystem> {
 private:
  const GameDir& dir_;

 public:
  explicit Session(const GameDir& dir, FileSystem* under = nullptr)
      : ScriptedGame(dir.path(), LocalTime{2026, 12, 1, 10, 0, 0}), dir_(dir) {
    if (under) files_below.target = under;
    backend.give_up_after = 2000000;
    game->banner_watch = [this](int step) {
      banners.push_back(step);
      if (on_banner) on_banner(step);
    };
    backend.on_pump = [this](long idle) {
      if (on_poll) on_poll(idle);
    };
  }

  std::vector<int> banners;
  std::function<void(int step)> on_banner;
  std::function<void(long idle)> on_poll;

  // Keys and presses are delivered once the game has polled `after_idle`
  // times in all without finding input.
  void key(int k, long after_idle = 0) { backend.key(k, after_idle); }
  void press(int x, int y, long after_idle = 0) { backend.press(x, y, after_idle); }
  void close_window(long after_idle) {
    backend.add({quit_event()}, after_idle);
  }

  void run() { run_game(g); }

  bool text_blank() const {
    for (int r = 0; r < kTextRows; ++r)
      for (int c = 0; c < kTextColumns; ++c)
        if (rt.text().cell(c, r).byte != ' ') return false;
    return true;
  }
  std::string file(const std::string& name) const { return dir_.read(name); }
};

// The bytes of a file of lines: each ended by CR LF, then one 0x1A.
// A text of the game in its own bytes.
inline std::string sj(const char* utf8) { return sjis_from_utf8(utf8); }

inline std::string file_of(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s + '\x1A';
}

}  // namespace kal::testing
