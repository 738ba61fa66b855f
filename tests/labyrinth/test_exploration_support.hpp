#pragma once
// A party of two standing on an open floor, for the tests of the exploration
// loop: keys and clicks delivered in order whenever the game waits, a look at
// the screen at every pause, and a runner of the loop's places that stops
// where the test wants to look.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../files/test_save_support.hpp"
#include "../rules/party_test_support.hpp"
#include "game/game.hpp"
#include "app/place_loop.hpp"
#include "floor/floor_encoding.hpp"
#include "combat/fight.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/frame.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

// Events are handed out in order, each batch once the game has polled an
// empty keyboard `idle_between` times since the last one (a click only while
// click events are on). A batch of a key and a click arrives in one poll. A
// game that waits when nothing is left fails the test instead of hanging.
class QueueBackend final : public Backend {
 public:
  std::deque<std::vector<InputEvent>> queue;
  long idle = 0;
  long idle_between = 3;
  bool clicks_on = false;
  int paused_ticks = 0;
  std::function<void(int ticks)> on_pause;
  // Called at every empty poll: a look at the screen while the game waits.
  std::function<void()> on_idle;

  void pump(std::vector<InputEvent>& out) override {
    if (queue.empty() || idle < idle_between) return;
    for (const InputEvent& e : queue.front())
      if (e.kind == InputEvent::Kind::Press && !clicks_on) return;
    for (InputEvent& e : queue.front()) out.push_back(std::move(e));
    queue.pop_front();
    idle = 0;
  }
  void idle_poll() override {
    if (on_idle) on_idle();
    if (++idle > 100000) throw std::runtime_error("the game waits for input nobody gives");
  }
  void pause_ticks(int t) override {
    paused_ticks += t;
    if (on_pause) on_pause(t);
  }
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool, int, int) override {}
  void click_events(bool on) override { clicks_on = on; }
};

inline InputEvent key_event(int k) { return {InputEvent::Kind::Key, k, {}, 0, 0, 0}; }
inline InputEvent press_event(int x, int y) { return {InputEvent::Kind::Press, 0, {}, 0, x, y}; }

struct ExplorationFixture : ::testing::Test {
  save::testing::TempDir dir;  // the game directory (saves and explored-cell files)
  QueueBackend backend;
  ManualClock clock{LocalTime{2026, 1, 1, 12, 0, 0}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, dir.path()}};
  std::unique_ptr<Game> game = std::make_unique<Game>(rt);
  Game& g = *game;

  ExplorationFixture() {
    fill_rules(g);
    add_member(g, 0);
    add_member(g, 1);
    g.character_names[0] = "ALICE";
    g.character_names[1] = "BORIS";
    for (int s = 0; s < 2; ++s) {
      g.character_wide(s, wide::char_hp) = 10;
      g.character_wide(s, wide::char_max_hp) = 10;
    }
    g.party_table[pt::current_floor] = 1;
    g.entry_floor = 1;
    g.party_table[pt::deepest_floor] = 1;
    g.party_table[pt::party_position] = pack_position({0, 10, 10});
    g.game_state[gs::music_off] = 2;
    g.game_state[gs::explored_save_off] = 1;
  }
  ~ExplorationFixture() override { set_fight_outcome({}); }

  void key(int k) { backend.queue.push_back({key_event(k)}); }
  void keys(const std::string& ks) {
    for (char k : ks) key(static_cast<unsigned char>(k));
  }
  void click(int x, int y) { backend.queue.push_back({press_event(x, y)}); }

  // The edge of (x, y) in direction d (0 north .. 3 west).
  float& edge(int x, int y, int d) {
    const int ex = (x + (d == 1 ? 1 : 0)) % 20, ey = (y + (d == 0 ? 1 : 0)) % 20;
    return g.floor_map(ex, ey, d % 2 == 0 ? layer::south : layer::west);
  }
  float& cell(int x, int y) { return g.floor_map(x, y, layer::content); }
  Position where() const { return unpack_position(g.party_table[pt::party_position]); }
  void stand(int facing, int x, int y) { g.party_table[pt::party_position] = pack_position({facing, x, y}); }
  float& status(int slot) { return g.field(slot, fld::status_code); }

  // Runs the places from `p` (run at least once) until `stop` holds for
  // the next one, which is returned unrun; fails after `limit` places.
  Place run_until(Place p, const std::function<bool(Place)>& stop, int limit = 500) {
    for (int i = 0; i < limit; ++i) {
      p = run_place(g, p);
      if (stop(p) || p == Place::Exit) return p;
    }
    ADD_FAILURE() << "no stop reached";
    return p;
  }
  // Until one of `stops`.
  Place run_until(Place p, std::initializer_list<Place> stops, int limit = 500) {
    const std::vector<Place> v(stops);
    return run_until(p, [v](Place q) { return std::find(v.begin(), v.end(), q) != v.end(); }, limit);
  }
  // Runs one place.
  Place run(Place p) { return run_place(g, p); }

  std::string text(int col, int row, int len) const {
    std::string bytes;
    for (int c = col; c < col + len && c < kTextColumns; ++c) bytes += static_cast<char>(rt.text().cell(c, row).byte);
    return utf8_from_sjis(bytes);
  }
  int colour_at(int x, int y) const {
    const Rgb p = rt.graphics().pixels().at(x, y);
    for (int c = 0; c < 16; ++c)
      if (kPalette[static_cast<std::size_t>(c)] == p) return c;
    return -1;
  }
  // Whether any pixel of the box has colour c.
  bool any_colour(int x1, int y1, int x2, int y2, int c) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (colour_at(x, y) == c) return true;
    return false;
  }
};

}  // namespace kal::testing
