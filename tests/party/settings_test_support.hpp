#pragma once
// The settings menu and the music chooser on the town's fixture: a party of
// one (the menu's party list needs one), the music on from C:\RPGBGM\1 in
// MIDI, tune files made on demand, typed lines, and a look at the graphic
// texts drawn.
#include <string>

#include "../support/glyph_probe.hpp"
#include "../town/town_test_support.hpp"

namespace kal::testing {

struct SettingsFixture : TownFixture {
  GlyphProbe glyphs;

  SettingsFixture() {
    character(0, "ALICE", good);
    join(0);
    g.game_state[gs::music_off] = 0;
    g.game_state[gs::music_format] = 0;
  }

  // A line typed into the next line input, then Enter.
  void line(const std::string& utf8) {
    backend.add({text_event(utf8)}, next_event++);
    key(key::enter);
  }
  // Whether the graphics layer shows the UTF-8 text `utf8` at (x, y).
  bool shows(int x, int y, const std::string& utf8, int colour, int xs = 1, int ys = 1) {
    return glyphs.shows(rt.graphics().pixels(), x, y, sjis_from_utf8(utf8), colour, xs, ys);
  }
  int palette_at(int x, int y) const {
    for (int c = 0; c < 16; ++c)
      if (px(x, y) == kPalette[static_cast<std::size_t>(c)]) return c;
    return -1;
  }
  // The text at (col, row) as many bytes wide as `like` (UTF-8) is in Shift-JIS.
  std::string at(int col, int row, const std::string& like) const {
    return text(col, row, static_cast<int>(sjis_from_utf8(like).size()));
  }
  bool row_blank(int r) const {
    for (int c = 0; c < kTextColumns - 1; ++c)
      if (rt.text().cell(c, r).byte != ' ') return false;
    return true;
  }
  std::string prefix() const { return g.music_path_prefix(); }
  // Drops the events no wait took.
  void drop_untaken() { backend.clear(); }
};

struct SettingsTest : ::testing::Test, SettingsFixture {};

}  // namespace kal::testing
