#pragma once
// A Game for the screen tests: keys and clicks the test schedules by the
// number of empty polls the game has made, a hook that looks at the screen
// between polls, and readers of the text and graphics layers.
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
#include "../support/scripted_backend.hpp"
#include "../support/scripted_game.hpp"
#include "game/game.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/png.hpp"
#include "screen/runtime.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

// A Game with the rules' tables, its events scheduled by the game's empty
// polls from the start (support/scripted_backend.hpp); text, row and
// colour read the text layer (support/scripted_game.hpp).
struct UiFixture : ScriptedGame<ScriptedBackend> {
  UiFixture() { fill_rules(g); }

  // The cells from (col, row) as wide as `like` (UTF-8) is in Shift-JIS bytes.
  std::string text_like(int col, int row, const std::string& like) const {
    return text(col, row, static_cast<int>(sjis_from_utf8(like).size()));
  }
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
