#pragma once
// A small party for the rules' tests: tables on the heap with the class and
// name tables filled, helpers that place members and items, and a Game on a
// headless runtime for the procedures that draw or draw random numbers.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/scripted_game.hpp"
#include "game/game.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/game_tables.hpp"
#include "state/name_tables.hpp"

namespace kal::testing {

// Item flags stored above an attribute (the attribute's field holds both).
inline constexpr float identified = 100;
inline constexpr float equipped = 1000;
inline constexpr float cursed_flag = 10000;

inline void fill_rules(GameTables& t) {
  fill_class_table(t);
  fill_name_tables(t);
}

// Roster slot s joins at the next position with the given status.
inline void add_member(GameTables& t, int s, float status = 1, float identity = 0) {
  const int p = static_cast<int>(t.party_table[pt::party_size]) + 1;
  t.party_table[pt::party_size] = static_cast<float>(p);
  t.party_table[pt::party_members(p)] = static_cast<float>(s + 1);
  t.character_fields(s, fld::status_code) = status;
  t.character_fields(s, fld::character_identity_code) = identity;
}

// Item slot n (1..8) of roster slot s holds `item` with `flags` above the attribute.
inline void give_item(GameTables& t, int s, int n, float item, float flags) {
  t.character_fields(s, fld::item_slot(n)) = item;
  float& f = t.character_fields(s, fld::item_flags(n));
  f = static_cast<float>(MOD(f, 100)) + flags;
}

// The eight attributes of roster slot s (the item flags above them are kept).
inline void set_attributes(GameTables& t, int s, const std::vector<int>& values) {
  for (int k = 0; k < attribute_count; ++k) {
    float& f = t.character_fields(s, fld::attribute(k));
    f = f - static_cast<float>(MOD(f, 100)) + static_cast<float>(values.at(k));
  }
}

// A Game on the headless runtime; the tables start as at start-up.
struct GameOnHeadless : ScriptedGame<HeadlessBackend> {
  explicit GameOnHeadless(std::vector<ScriptEvent> script = {})
      : ScriptedGame(std::filesystem::temp_directory_path(), test_start_time, std::move(script)) {
    fill_rules(*game);
  }
};

// Items the rules tests share, with the properties they are chosen for.
inline constexpr float leather = 10;        // AC 3, no regeneration
inline constexpr float ring_regen_3 = 259;  // regeneration +3
inline constexpr float ring_drain_3 = 239;  // cursed, regeneration -3

}  // namespace kal::testing
