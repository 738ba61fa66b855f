#pragma once
// A Game for the guild's tests: the rule and name tables as at start-up (the
// class and race names from the shipped text table file), a backend that
// hands the game one scripted event each time it finds no input, and readers
// of the text layer.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/game.hpp"
#include "files/text_table_file.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/class_table.hpp"
#include "state/name_tables.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {

// Each time the game polls and finds nothing, the next scripted event is
// handed over: a key at once, a click only while click events are on, a
// typed line only while a line is edited. An event the game does not take,
// or a wait after the script is used up, fails the test.
class StepBackend final : public Backend {
 public:
  void key(int k) { script_.push_back({InputEvent::Kind::Key, k, {}, 0, 0, 0}); }
  void keys(const std::string& ks) {
    for (unsigned char k : ks) key(k);
  }
  void click(int x, int y) { script_.push_back({InputEvent::Kind::Press, 0, {}, 0, x, y}); }
  // A committed line: its text, then Enter.
  void line(const std::string& utf8) {
    script_.push_back({InputEvent::Kind::Text, 0, utf8, 0, 0, 0});
    key(key::enter);
  }
  bool done() const { return script_.empty() && ready_.empty(); }
  // Called before each event is handed over.
  std::function<void()> before_event;
  // Called at each timed pause with its length in 10 ms ticks.
  std::function<void(int ticks)> on_pause;

  void pump(std::vector<InputEvent>& out) override {
    for (InputEvent& e : ready_) out.push_back(std::move(e));
    ready_.clear();
  }
  void idle_poll() override {
    if (!ready_.empty()) return;
    if (script_.empty()) throw std::runtime_error("the game waits after the script is used up");
    InputEvent e = script_.front();
    if (e.kind == InputEvent::Kind::Press && !clicks_on_) throw std::runtime_error("a click while clicks are off");
    if (e.kind == InputEvent::Kind::Text && !text_on_) throw std::runtime_error("a line while no line is read");
    if (before_event) before_event();
    script_.pop_front();
    ready_.push_back(std::move(e));
  }
  void pause_ticks(int t) override {
    if (on_pause) on_pause(t);
  }
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool on, int, int) override { text_on_ = on; }
  void click_events(bool on) override { clicks_on_ = on; }

 private:
  std::deque<InputEvent> script_;
  std::vector<InputEvent> ready_;
  bool text_on_ = false;
  bool clicks_on_ = false;
};

inline std::string shipped_file(const char* name) {
  std::ifstream in(std::filesystem::path(KAL_SOURCE_DIR) / "data" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tables as the start-up leaves them for an empty roster.
inline void fill_guild_tables(GameTables& t) {
  fill_class_table(t);
  fill_name_tables(t);
  fill_spell_table(t);
  read_text_tables_from_bytes(shipped_file("KALDER-S.DAT"), t);
}

// The game with the guild's tables, for tests that make their own fixture.
struct GuildGame {
  StepBackend backend;
  ManualClock clock{LocalTime{2026, 1, 1, 12, 0, 0}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, std::filesystem::temp_directory_path()}};
  std::unique_ptr<Game> game = std::make_unique<Game>(rt);
  Game& g = *game;

  GuildGame() { fill_guild_tables(g); }

  // The text layer from (col, row), `len` cells, as UTF-8.
  std::string text(int col, int row, int len) const {
    std::string bytes;
    for (int c = col; c < col + len && c < kTextColumns; ++c) bytes += static_cast<char>(rt.text().cell(c, row).byte);
    return utf8_from_sjis(bytes);
  }
  std::string row(int r) const { return text(0, r, kTextColumns); }
  int colour(int col, int row) const { return rt.text().cell(col, row).colour; }
  std::string name(int slot) const { return utf8_from_sjis(g.character_names[slot]); }

  // Registers a character directly: status 1, the given identity, the race's
  // base attributes, level 1.
  void registered(int slot, const char* utf8_name, int identity) {
    g.character_names[slot] = sjis_from_utf8(utf8_name);
    g.character_fields(slot, fld::status_code) = 1;
    g.character_fields(slot, fld::character_identity_code) = static_cast<float>(identity);
    for (int k = 0; k < attribute_count; ++k)
      g.character_fields(slot, fld::attribute(k)) = g.race_base_attributes(identity / 1000 % 10, k);
    g.character_fields(slot, fld::level_low) = 1;
    g.character_wide(slot, wide::char_level) = 1;
  }
};

struct GuildFixture : ::testing::Test, GuildGame {};

}  // namespace kal::testing
