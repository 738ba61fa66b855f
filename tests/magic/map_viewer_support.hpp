#pragma once
// The floor-map viewer on the exploration fixture's party (floor 1, the
// first labyrinth's random table, the built spell table): a look at the
// screen at the first poll of every wait and at every pause, since the
// viewer clears the screen when it ends.
#include <string>
#include <vector>

#include "../floor/test_floor_support.hpp"
#include "../labyrinth/test_exploration_support.hpp"
#include "../support/scripted_game.hpp"
#include "magic/spell_frame.hpp"
#include "screen/graphics_layer.hpp"
#include "screen/text_layer.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {

struct MapShot {
  GraphicsLayer graphics;
  TextLayer text;

  int colour_at(int x, int y) const {
    const Rgb p = graphics.pixels().at(x, y);
    for (int c = 0; c < 16; ++c)
      if (kPalette[static_cast<std::size_t>(c)] == p) return c;
    return -1;
  }
  std::string at(int col, int row, int len) const { return screen_text(text, col, row, len); }
  int text_colour(int col, int row) const { return text.cell(col, row).colour; }
};

struct MapViewerFixture : ExplorationFixture {
  std::vector<MapShot> waits;   // at the first empty poll of every wait
  std::vector<MapShot> pauses;  // at every pause

  MapViewerFixture() {
    fill_spell_table(g);
    g.fixed_random_table = test::labyrinth_table(0);
    backend.on_idle = [this] {
      if (backend.idle == 0) waits.push_back(shot());
    };
    backend.on_pause = [this](int) { pauses.push_back(shot()); };
  }
  void TestBody() override {}

  MapShot shot() const { return {rt.graphics(), rt.text()}; }
  // The first wait at which `utf8` stood at (col, row).
  const MapShot& first_wait_showing(int col, int row, const std::string& utf8) const {
    for (const MapShot& m : waits)
      if (m.at(col, row, static_cast<int>(sjis_from_utf8(utf8).size())) == utf8) return m;
    ADD_FAILURE() << "never shown: " << utf8;
    return waits.back();
  }
  void line(const std::string& ascii) {
    keys(ascii);
    key(key::enter);
  }
  // SPL with map_view_request `request` and `charges` charges.
  void open(int request, float charges) {
    g.game_state[gs::map_view_request] = static_cast<float>(request);
    g.game_state[gs::memory_charges] = charges;
    SPL(g);
  }
  // Cell (x, y) of floor f's slot marked explored in explored_archive.
  void explore(int f, int x, int y) {
    int place = 1;
    for (int i = 0; i < x % 5; ++i) place *= 10;
    g.explored_archive(MOD(f + 9, 10), y, x / 5) += static_cast<float>(place);
  }
  // Every wall code 1, every content 0.
  void walled_floor() {
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) {
        g.floor_map(x, y, layer::content) = 0;
        g.floor_map(x, y, layer::west) = 1;
        g.floor_map(x, y, layer::south) = 1;
      }
  }
};

}  // namespace kal::testing
