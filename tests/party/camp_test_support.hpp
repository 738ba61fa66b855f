#pragma once
// The camp on floor 3 at (4,5) facing east with the party of the character
// menu's cases (ALMA, dead BORIS, CAROL), in a game directory of its own;
// keys and clicks handed over one at each wait, a look at the screen before
// each, and the music commands as sent.
#include <filesystem>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../files/test_save_support.hpp"
#include "../support/glyph_probe.hpp"
#include "../town/test_guild_support.hpp"
#include "game/game.hpp"
#include "party/camp_menu.hpp"
#include "party_case_saves.hpp"
#include "rules/combat_values.hpp"
#include "state/encodings.hpp"
#include "state/item_words.hpp"

namespace kal::testing {

inline constexpr float camp_floor = 3;
inline const float camp_position = pack_position({1, 4, 5});

// The real file system, telling each completed file (the name it is renamed
// to) as it lands.
class LandingFileSystem final : public FileSystem {
 public:
  std::function<void(const std::string& name)> on_landing;
  int read_all(const std::filesystem::path& f, std::string& out) override { return inner_.read_all(f, out); }
  int create_new(const std::filesystem::path& f, Handle& h) override { return inner_.create_new(f, h); }
  int write_all(Handle h, std::string_view bytes) override { return inner_.write_all(h, bytes); }
  int sync(Handle h) override { return inner_.sync(h); }
  int close(Handle h) override { return inner_.close(h); }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const int r = inner_.rename(from, to);
    if (r == 0 && on_landing) on_landing(to.filename().string());
    return r;
  }
  int sync_dir(const std::filesystem::path& d) override { return inner_.sync_dir(d); }
  int unlink(const std::filesystem::path& f) override { return inner_.unlink(f); }
  bool exists(const std::filesystem::path& f) override { return inner_.exists(f); }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& names) override {
    return inner_.list_dir(d, names);
  }

 private:
  PosixFileSystem inner_;
};

struct CampGame : OwnGameDir, ScriptedGame<StepBackend, LandingFileSystem> {
  explicit CampGame(const std::vector<int>& party = {0, 1, 2}) : ScriptedGame(dir.path()) {
    static_cast<GameTables&>(g) = character_menu_state(party);
    fill_guild_tables(g);
    fill_item_words(g);
    g.game_state[gs::message_wait] = 0;
    g.game_state[gs::music_off] = 0;
    g.game_state[gs::explored_save_off] = 1;
    g.party_table[pt::current_floor] = camp_floor;
    g.party_table[pt::deepest_floor] = camp_floor;
    g.party_table[pt::party_position] = camp_position;
    g.entry_floor = camp_floor;
  }

  void keys(const std::string& ks) { backend.keys(ks); }
  void click(int x, int y) { backend.click(x, y); }

  int text_colour(int col, int row) const { return rt.text().cell(col, row).colour; }
  // The palette colour of a pixel, -1 for none.
  int pixel(int x, int y) const {
    const Rgb p = rt.graphics().pixels().at(x, y);
    for (int c = 0; c < 16; ++c)
      if (kPalette[static_cast<std::size_t>(c)] == p) return c;
    return -1;
  }
  // Whether the graphic text (UTF-8) shows at (x, y) in colour c.
  bool gtext_shown(int x, int y, const std::string& utf8, int c, int scale = 1) {
    return glyphs.shows(rt.graphics().pixels(), x, y, sjis_from_utf8(utf8), c, scale, scale);
  }
  GlyphProbe glyphs;
  const std::vector<std::string>& tunes() { return rt.music().record(); }
  std::vector<int> party() const {
    std::vector<int> v;
    for (int p = 1; p <= party_size(g); ++p) v.push_back(party_member_slot(g, p));
    return v;
  }
  // Whether the camp's entries are on the screen: the first resume button's
  // outline and face.
  bool has(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }
  bool camp_shown() const { return pixel(18, 256) == 15 && pixel(19, 257) == 1; }
};

struct CampFixture : ::testing::Test, CampGame {};

// The open and play commands of the camp tune in MIDI, for prefix "M".
inline const std::vector<std::string> camp_tune_commands{"OPEN SEQUENCER!M-CAMP.MID ALIAS MIDI1", "PLAY MIDI1"};

}  // namespace kal::testing
