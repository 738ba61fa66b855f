#pragma once
// A Game for the guild's tests: the rule and name tables as at start-up (the
// class and race names from the shipped text table file), one scripted event
// handed over at each wait (StepBackend), and readers of the text layer.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "../support/scripted_backend.hpp"
#include "../support/scripted_game.hpp"
#include "game/game.hpp"
#include "files/text_table_file.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/class_table.hpp"
#include "state/name_tables.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {

inline std::string shipped_file(const char* name) {
  std::ifstream in(std::filesystem::path(KAL_SOURCE_DIR) / "data" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tables as the start-up leaves them for an empty roster.
inline void fill_guild_tables(GameTables& t) {
  fill_class_table(t);
  fill_name_tables(t);
  fill_spell_table(t);
  read_text_tables_from_bytes(shipped_file("KALDER-S.DAT"), t);
}

// The game with the guild's tables, for tests that make their own fixture.
// text, row and colour read the text layer (support/scripted_game.hpp).
struct GuildGame : ScriptedGame<StepBackend> {
  GuildGame() { fill_guild_tables(g); }

  std::string name(int slot) const { return utf8_from_sjis(g.character_names[slot]); }

  // Registers a character directly: status 1, the given identity, the race's
  // base attributes, level 1.
  void registered(int slot, const char* utf8_name, int identity) {
    g.character_names[slot] = sjis_from_utf8(utf8_name);
    g.character_fields(slot, fld::status_code) = 1;
    g.character_fields(slot, fld::character_identity_code) = static_cast<float>(identity);
    for (int k = 0; k < attribute_count; ++k)
      g.character_fields(slot, fld::attribute(k)) = g.race_base_attributes(identity / 1000 % 10, k);
    g.character_fields(slot, fld::level_low) = 1;
    g.character_wide(slot, wide::char_level) = 1;
  }
};

struct GuildFixture : ::testing::Test, GuildGame {};

}  // namespace kal::testing
