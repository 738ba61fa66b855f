#include <gtest/gtest.h>

#include <string>

#include "labyrinth/exploration_redraw.hpp"
#include "labyrinth/view_slots.hpp"
#include "view_test_support.hpp"

namespace kal {
namespace {

using testing::ViewFixture;

constexpr int black = 0, gray = 1, blue = 3, red = 5, magenta = 7, cyan = 11, yellow = 13, white = 15;

// A party of three in front of a wall.
struct RedrawFixture : ViewFixture {
  RedrawFixture() {
    const char* names[] = {"ALICE", "BORIS", "CLARA"};
    for (int i = 0; i < 3; ++i) {
      testing::add_member(g, 2 * i, 1);
      g.character_names[2 * i] = names[i];
      g.character_wide(2 * i, wide::char_hp) = 10;
      g.character_wide(2 * i, wide::char_max_hp) = 10;
    }
    front(0, 0) = wall::plain;
    for (int i = 0; i < 40; ++i) g.view_cells[i] = 77;
  }
  bool panel_shown() const { return text(3, 18, 5) == "ALICE" && text(3, 20, 5) == "CLARA"; }
  // The colour in the middle row of position i's HP strip at x.
  int bar(int i, int x) const { return colour_at(x, 305 + 18 * i + 8); }
  // Every bar covers x 1 and 2; the view frame and the dark view's boxes
  // cross the strips from x 5 on.
  bool has_bars() const {
    for (int i = 1; i <= 3; ++i)
      for (int x = 1; x <= 4; ++x)
        if (bar(i, x) != black) return true;
    return false;
  }
};

TEST(ExplorationRedraw, DarkViewOnDarknessOrBlindness) {
  struct Case {
    int cell_code;
    float blind_steps, screen_mode;
  };
  const Case cases[] = {{6, 0, 1}, {0, 1, 1}, {6, 0, 0}, {0, 499, 2}, {6, 0, 2}};
  for (const Case& c : cases) {
    RedrawFixture f;
    const std::string at = "cell " + std::to_string(c.cell_code) + " blind " + std::to_string(c.blind_steps) +
                           " mode " + std::to_string(c.screen_mode);
    f.g.cell_code = c.cell_code;
    f.g.game_state[gs::blind_steps] = c.blind_steps;
    f.g.game_state[gs::screen_mode] = c.screen_mode;
    f.g.party_table[pt::light_effect] = caster_effect(5, 999);  // unlimited light
    f.g.game_state[gs::view_slot] = 7;
    redraw_exploration(f.g);
    // Five nested gray outlines, no frame, no walls.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(f.colour_at(7 + 50 * i, 17 + 40 * i), gray) << at << " box " << i;
      EXPECT_EQ(f.colour_at(633 - 50 * i, 413 - 40 * i), gray) << at << " box " << i;
    }
    EXPECT_EQ(f.colour_at(5, 17), black) << at;
    EXPECT_EQ(f.colour_at(320, 71), black) << at;
    EXPECT_EQ(f.g.party_table[pt::light_effect], 0) << at;
    // Slot 0 is classified: the wall ahead, the content of the cell beyond.
    EXPECT_EQ(f.g.game_state[gs::view_slot], 0) << at;
    EXPECT_EQ(f.g.view_cells[0], wall_class::wall) << at;
    EXPECT_EQ(f.g.view_cells[20], 0) << at;
    EXPECT_EQ(f.g.view_cells[3], 77) << at;
    EXPECT_EQ(f.panel_shown(), c.screen_mode < 2) << at;
    EXPECT_FALSE(f.has_bars()) << at;
  }
}

TEST(ExplorationRedraw, ScreenModeChoosesPanelAndBars) {
  struct Case {
    float screen_mode;
    bool panel, bars;
  };
  for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, false}}) {
    RedrawFixture f;
    f.g.game_state[gs::screen_mode] = c.screen_mode;
    f.rt.locate(0, 22);
    f.rt.print("stale text on the panel rows");
    f.rt.line(0, 0, 639, 431, yellow);
    redraw_exploration(f.g);
    const std::string at = "mode " + std::to_string(c.screen_mode);
    EXPECT_EQ(f.colour_at(5, 17), white) << at;                    // the frame
    EXPECT_EQ(f.colour_at(176, 71), white) << at;                  // the wall ahead
    EXPECT_EQ(f.colour_at(100, 100 * 431 / 639), black) << at;     // the screen was cleared
    EXPECT_EQ(f.panel_shown(), c.panel) << at;
    EXPECT_EQ(f.has_bars(), c.bars) << at;
    EXPECT_EQ(f.text(0, 22, 79), std::string(79, ' ')) << at;
    EXPECT_EQ(f.g.game_state[gs::member_choice], c.panel ? 18 : 0) << at;
  }
}

// The HP bars of screen mode 1: colour by status, length by HP.
TEST(ExplorationRedraw, HpBars) {
  struct Case {
    const char* what;
    float status;
    double hp, max;
    int colour, end;  // the bar covers x 1..end
  };
  const Case cases[] = {
      {"full health", 1, 100, 100, cyan, 21},
      {"one short", 1, 99, 100, yellow, 21},
      {"a tenth", 1, 10, 100, yellow, 4},
      {"no HP left", 1, 0, 100, yellow, 2},
      {"poisoned at full HP", 1001, 40, 40, magenta, 22},
      {"stoned", 10000, 30, 60, red, 12},
      {"asleep at full HP", 11, 50, 50, red, 22},
      {"maximum 0", 1, 5, 0, yellow, 2},
      {"poisoned, maximum 0", 1001, 0, 0, magenta, 2},
      {"normal, 0 of 0", 1, 0, 0, cyan, 21},
      {"HP far above the maximum", 1, 1e30, 10, yellow, 23},
  };
  for (const Case& c : cases) {
    RedrawFixture f;
    f.g.game_state[gs::screen_mode] = 1;
    f.g.character_fields(2, fld::status_code) = c.status;  // position 2
    f.g.character_wide(2, wide::char_hp) = c.hp;
    f.g.character_wide(2, wide::char_max_hp) = c.max;
    redraw_exploration(f.g);
    EXPECT_EQ(f.bar(2, 1), c.colour) << c.what;
    EXPECT_EQ(f.bar(2, c.end), c.colour) << c.what;
    EXPECT_EQ(f.bar(2, c.end + 1), black) << c.what;
    EXPECT_EQ(f.colour_at(c.end, 305 + 36), c.colour) << c.what;  // top and bottom rows of the strip
    EXPECT_EQ(f.colour_at(c.end, 322 + 36), c.colour) << c.what;
    EXPECT_EQ(f.bar(1, 21), cyan) << c.what;
    EXPECT_EQ(f.bar(3, 21), cyan) << c.what;
  }
}

TEST(ExplorationRedraw, FallenMemberGetsACrossAndAbsentPositionsNoBar) {
  RedrawFixture f;
  f.g.game_state[gs::screen_mode] = 1;
  f.g.character_fields(4, fld::status_code) = 20000;  // position 3
  redraw_exploration(f.g);
  int blue_pixels = 0;
  for (int y = 305 + 54; y <= 322 + 54; ++y)
    for (int x = 1; x <= 22; ++x) {
      const int c = f.colour_at(x, y);
      EXPECT_TRUE(c == black || c == blue) << x << "," << y;
      blue_pixels += c == blue;
    }
  EXPECT_GT(blue_pixels, 10);
  // Positions 4 to 6 are not in the party: their strips stay as cleared.
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(f.bar(i, 5), black) << i;
}

}  // namespace
}  // namespace kal
