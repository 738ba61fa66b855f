#pragma once
// The command phase on the fight fixture: a Fight to work on, and a view of
// both screen layers taken in each wait just before its key or click is
// handed out, so that a menu can be looked at after the input closed it.
#include <string>
#include <vector>

#include "../support/glyph_probe.hpp"
#include "../support/scripted_game.hpp"
#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "screen/text_layer.hpp"

namespace kal::testing {

struct ScreenView {
  TextLayer text;
  Frame frame;

  std::string at(int col, int row, int len) const { return screen_text(text, col, row, len); }
  int colour(int col, int row) const { return text.cell(col, row).colour; }
  int pixel(int x, int y) const {
    const Rgb p = frame.at(x, y);
    for (int c = 0; c < 16; ++c)
      if (kPalette[static_cast<std::size_t>(c)] == p) return c;
    return -1;
  }
};

struct CommandPhaseFixture : FightFixture {
  CommandPhaseFixture() {
    backend.on_idle = [this] {
      // The last empty poll before the queue hands out its next batch.
      if (!backend.done() && backend.idle == backend.idle_between - 1)
        views.push_back({rt.text(), rt.graphics().pixels()});
    };
  }

  // The view of the wait that took the i-th input (from 0).
  const ScreenView& view(std::size_t i) const { return views.at(i); }
  int text_colour(int col, int row) const { return rt.text().cell(col, row).colour; }
  // The party's members: their command and its copy.
  float command(int p) { return record(p, mr::combat_command); }
  float copy(int p) { return record(p, mr::command_copy); }

  Fight f;
  std::vector<ScreenView> views;
  GlyphProbe glyphs;
};

}  // namespace kal::testing
