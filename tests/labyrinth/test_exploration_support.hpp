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
#include "../support/scripted_backend.hpp"
#include "../support/scripted_game.hpp"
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

// The game directory (saves and explored-cell files) is the fixture's own.
struct ExplorationFixture : ::testing::Test, OwnGameDir, ScriptedGame<QueueBackend> {
  ExplorationFixture() : ScriptedGame(dir.path()) {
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

  void key(int k) { backend.key(k); }
  void keys(const std::string& ks) { backend.keys(ks); }
  void click(int x, int y) { backend.press(x, y); }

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
