#pragma once
// A Game in its own game directory for the town's tests: keys and clicks
// scheduled one per wait (ui_test_support.hpp), a roster filled by name,
// alignment and status, and readers of the screen and the music commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../files/test_save_support.hpp"
#include "../ui/ui_test_support.hpp"
#include "game/game.hpp"
#include "screen/faulty_file_system.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

inline constexpr int good = 1, neutral = 2, evil = 3;

// In a game directory of its own, on a file system that passes everything
// through until a test arms a fault.
struct TownFixture : OwnGameDir, ScriptedGame<ScriptedBackend, FaultyFileSystem> {
  long next_event = 1;  // from 1: an event due at the first poll would come before clicks are on

  std::map<long, std::function<void()>> looks;

  TownFixture() : ScriptedGame(dir.path()) {
    backend.on_pump = [this](long idle) {
      for (auto it = looks.begin(); it != looks.end() && it->first <= idle;) {
        const std::function<void()> look = it->second;
        it = looks.erase(it);
        look();
      }
    };
    fill_rules(g);
    for (int f = 1; f <= 5; ++f) g.facility_texts[f] = "FACILITY" + std::to_string(f);
    g.music_path_prefix() = "C:\\RPGBGM\\1";
    g.game_state[gs::music_off] = 1;  // the music tests switch it on
  }

  // Roster slot s: a fighter in town with the given alignment and status.
  void character(int s, const std::string& name, int alignment, float status = 1, float left_floor = 0) {
    g.character_names[s] = name;
    g.field(s, fld::status_code) = status;
    g.field(s, fld::character_identity_code) = static_cast<float>(100 * alignment);
    g.field(s, fld::character_left_floor) = left_floor;
    g.character_wide(s, wide::char_hp) = 10;
    g.character_wide(s, wide::char_max_hp) = 10;
    g.character_wide(s, wide::char_level) = 1 + s;
  }
  void join(int s) { add_member(g, s, g.field(s, fld::status_code), g.field(s, fld::character_identity_code)); }
  std::vector<int> party() const {
    std::vector<int> p;
    for (int i = 1; i <= 6; ++i) p.push_back(static_cast<int>(g.party_table[pt::party_members(i)]) - 1);
    p.resize(static_cast<std::size_t>(g.party_table[pt::party_size]));
    return p;
  }

  // Each event is taken by the next wait of the game.
  void key(int k) { backend.key(k, next_event++); }
  void keys(const std::string& ks) {
    for (char k : ks) key(static_cast<unsigned char>(k));
  }
  void click(int x, int y) { backend.press(x, y, next_event++); }
  bool all_taken() const { return backend.done(); }
  // Runs `look` in the wait that takes the next event, before it is taken.
  void look_before_next(std::function<void()> look) { looks[next_event] = std::move(look); }

  std::vector<std::string> music_log() { return rt.music().record(); }
  void touch_file(const std::string& relative) const {
    std::filesystem::create_directories((dir.path() / relative).parent_path());
    dir.write(relative, "x");
  }

  Rgb px(int x, int y) const { return rt.graphics().pixels().at(x, y); }
  // Whether any pixel of the rectangle shows palette colour c.
  bool any_pixel(int x1, int y1, int x2, int y2, int c) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (px(x, y) == kPalette[c]) return true;
    return false;
  }
};

}  // namespace kal::testing
