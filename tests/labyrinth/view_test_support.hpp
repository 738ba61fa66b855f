#pragma once
// A game on the headless runtime standing in a hand-made floor, for the tests
// of the view and the exploration redraw: every edge open unless set, the
// party at (10, 10) facing north, and readers of pixels and text.
#include <string>

#include "floor/floor_encoding.hpp"
#include "rules/party_test_support.hpp"
#include "screen/frame.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

// text reads the text layer (support/scripted_game.hpp).
struct ViewFixture : GameOnHeadless {
  ViewFixture() {
    g.party_table[pt::party_position] = pack_position({0, 10, 10});
    g.game_state[gs::screen_mode] = 0;
  }

  // The edge of (x, y) in direction d (0 north .. 3 west).
  float& edge(int x, int y, int d) {
    const int ex = (x + (d == 1 ? 1 : 0)) % 20, ey = (y + (d == 0 ? 1 : 0)) % 20;
    return g.floor_map(ex, ey, d % 2 == 0 ? layer::south : layer::west);
  }
  // The cell `ahead` rows in front of the party (at (10, 10) facing north)
  // and `aside` columns to the right (negative: left).
  float& content(int ahead, int aside) { return g.floor_map(10 + aside, 10 + ahead, layer::content); }
  // The front (north) edge of that cell, and its left (west) and right (east) edges.
  float& front(int ahead, int aside) { return edge(10 + aside, 10 + ahead, 0); }
  float& left(int ahead, int aside) { return edge(10 + aside, 10 + ahead, 3); }
  float& right(int ahead, int aside) { return edge(10 + aside, 10 + ahead, 1); }

  // A corridor running north: walls on both sides of the party's column.
  void corridor() {
    for (int ahead = 0; ahead < 5; ++ahead) {
      left(ahead, 0) = wall::plain;
      right(ahead, 0) = wall::plain;
    }
  }

  int colour_at(int x, int y) const {
    const Rgb p = rt.graphics().pixels().at(x, y);
    for (int c = 0; c < 16; ++c)
      if (kPalette[static_cast<std::size_t>(c)] == p) return c;
    return -1;
  }
  // Colour of every pixel strictly inside the box, or -1 when they differ.
  int inside_colour(int x1, int y1, int x2, int y2) const {
    const int c = colour_at(x1 + 1, y1 + 1);
    for (int y = y1 + 1; y < y2; ++y)
      for (int x = x1 + 1; x < x2; ++x)
        if (colour_at(x, y) != c) return -1;
    return c;
  }
};

}  // namespace kal::testing
