#pragma once
// A party standing on a hand-made floor for the tests of the cell events: an
// open floor with the party at (10, 10) facing north, keys and clicks
// scheduled by the game's empty polls, a scripted generator, and a look at
// the screen while the event waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_test_support.hpp"
#include "floor/floor_encoding.hpp"
#include "labyrinth/cell_events.hpp"
#include "rules/combat_values.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

struct CellEventFixture : UiFixture {
  CellEventFixture() {
    g.game_state[gs::message_wait] = 0;
    g.game_state[gs::screen_mode] = 0;
    g.game_state[gs::music_off] = 1;
    g.party_table[pt::current_floor] = 12;
    g.entry_floor = 12;
    stand_at(10, 10, 0);
  }

  // The party on (x, y) facing f, as the step top leaves it.
  void stand_at(int x, int y, int f) {
    g.party_table[pt::party_position] = pack_position({f, x, y});
    g.cell_x = x;
    g.cell_y = y;
  }
  // The content value of the party's cell.
  void cell(float value) {
    g.floor_map(g.cell_x, g.cell_y, layer::content) = value;
    g.cell_code = MOD(value, 100);
  }

  // Roster slot s joins with a name, a status and HP (maximum 100).
  void member(int s, float status, double hp = 50) {
    add_member(g, s, status, 1101);
    g.character_names[s] = "M" + std::to_string(s);
    g.character_wide(s, wide::char_hp) = hp;
    g.character_wide(s, wide::char_max_hp) = 100;
  }
  float status(int s) const { return g.field(s, fld::status_code); }

  // The screen as the first wait of the event finds it (after `idle` empty polls).
  void look_at(long idle, const std::function<void()>& f) {
    backend.on_pump = [idle, f](long n) {
      if (n == idle) f();
    };
  }
  // One key to end each wait, `gap` empty polls apart.
  void keys(int count, long gap = 10) {
    for (int i = 1; i <= count; ++i) backend.key('x', gap * i);
  }
  bool all_input_used() const { return backend.done(); }

  int pixel_colour(int x, int y) const {
    const Rgb p = px(x, y);
    for (int c = 0; c < 16; ++c)
      if (kPalette[static_cast<std::size_t>(c)] == p) return c;
    return -1;
  }
};

}  // namespace kal::testing
