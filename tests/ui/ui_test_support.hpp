#pragma once
// A Game for the screen tests: a backend whose keys and clicks the test
// schedules by the number of empty polls the game has made, a hook that looks
// at the screen between polls, and readers of the text and graphics layers.
// Party helpers (fill_rules, add_member, give_item, ...) come from the rules'
// test support.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../rules/party_test_support.hpp"
#include "game/game.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/png.hpp"
#include "screen/runtime.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

// Events are delivered at the first pump after the game has made at least
// `after_idle` empty polls in total. A wait that nobody ends fails the test
// instead of hanging.
class ScheduledBackend final : public Backend {
 public:
  struct Scheduled {
    long after_idle;
    InputEvent event;
  };
  std::vector<Scheduled> script;
  long idle_polls = 0;
  int paused_ticks = 0;
  bool clicks_on = false;
  long give_up_after = 200000;
  // Called at every pump with the number of empty polls so far.
  std::function<void(long)> on_pump;

  void key(int k, long after_idle = 0) { script.push_back({after_idle, {InputEvent::Kind::Key, k, {}, 0, 0, 0}}); }
  void press(int x, int y, long after_idle = 0) {
    script.push_back({after_idle, {InputEvent::Kind::Press, 0, {}, 0, x, y}});
  }

  void pump(std::vector<InputEvent>& out) override {
    if (on_pump) on_pump(idle_polls);
    for (auto it = script.begin(); it != script.end();) {
      if (it->after_idle <= idle_polls) {
        out.push_back(it->event);
        it = script.erase(it);
      } else {
        ++it;
      }
    }
  }
  void idle_poll() override {
    if (++idle_polls > give_up_after) throw std::runtime_error("the game waits for input nobody gives");
  }
  void pause_ticks(int t) override { paused_ticks += t; }
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool, int, int) override {}
  void click_events(bool on) override { clicks_on = on; }
};

struct UiFixture {
  ScheduledBackend backend;
  ManualClock clock{LocalTime{2026, 1, 1, 12, 0, 0}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, std::filesystem::temp_directory_path()}};
  std::unique_ptr<Game> game = std::make_unique<Game>(rt);
  Game& g = *game;

  UiFixture() { fill_rules(g); }

  // `len` cells from (col, row) as UTF-8 (a cut half character shows as U+FFFD).
  std::string text(int col, int row, int len) const {
    std::string bytes;
    for (int c = col; c < col + len && c < kTextColumns; ++c) bytes += static_cast<char>(rt.text().cell(c, row).byte);
    return utf8_from_sjis(bytes);
  }
  // The cells from (col, row) as wide as `like` (UTF-8) is in Shift-JIS bytes.
  std::string text_like(int col, int row, const std::string& like) const {
    return text(col, row, static_cast<int>(sjis_from_utf8(like).size()));
  }
  std::string row(int r) const { return text(0, r, kTextColumns); }
  int colour(int col, int row) const { return rt.text().cell(col, row).colour; }
  bool row_blank(int r, int from = 0, int to = kTextColumns - 1) const {
    for (int c = from; c <= to; ++c)
      if (rt.text().cell(c, r).byte != ' ') return false;
    return true;
  }
  Rgb px(int x, int y) const { return rt.graphics().pixels().at(x, y); }
  // The composed screen as it leaves the game in a PNG shot.
  Frame shot() {
    Frame f;
    EXPECT_TRUE(decode_png(encode_png(rt.compose_frame()), f));
    return f;
  }
};

// An 80-column row of blanks with Shift-JIS pieces placed at their columns, as UTF-8.
inline std::string row_of(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string r(kTextColumns, ' ');
  for (const auto& [col, s] : pieces) r.replace(static_cast<std::size_t>(col), s.size(), s);
  return utf8_from_sjis(r);
}

// The UTF-8 text of a Shift-JIS literal's bytes, for comparing with text().
inline std::string u8(const std::string& sjis) { return utf8_from_sjis(sjis); }

}  // namespace kal::testing
