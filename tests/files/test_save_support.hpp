/*
 * Tests build their input in a fixed order: game_in_play fills a full set of tables, prepared runs
 * the save preparation on a copy, save_lines scrambles those prepared tables under a key the
 * caller picks, an edit helper may change single lines, and load reads the lines back into fresh
 * tables. Loaded keeps the read result and the tables it filled side by side, so one call gives
 * both. The line helpers count from 1, as the reader's error lines do. expect_same_saved_cells
 * checks what came back, and TempDir gives disk tests a private directory that it deletes when it
 * goes out of scope.
 */
#pragma once
// Shared fixtures of the save file tests: a game in play with every kind of
// saved value set, its save lines under a chosen key, and small edits of
// single lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/save_layout.hpp"
#include "files/save_number_line.hpp"
#include "files/save_prepare.hpp"
#include "files/save_reader.hpp"
#include "files/save_writer.hpp"
#include "state/game_tables.hpp"
#include "state/sjis.hpp"

namespace kal::save::testing {

// A game in play: three characters (two of them in the party on floor 23),
// stock and catalogue values of every kind, the options, the zone, the trap
// map, dizziness and the totals all set.
inline GameTables game_in_play() {
  GameTables t;
  // Only slots 0, 4 and 9 are filled; every other slot keeps the defaults of new tables.
  const int occupied[] = {0, 4, 9};
  for (int c : occupied) {
    t.character_names[c] = SJ("キャラ") + std::to_string(c);
    // Slot 9 alone gets status 1001.
    t.field(c, fld::status_code) = c == 9 ? 1001 : 1;
    t.field(c, fld::character_identity_code) = 2103 + c % 5;  // class 3..7, alignment 1, race 2
    // Fields 6 to 83 get (c*131 + j*17) % 99, always 0 to 98; for slot 4, field 6 this is (524 +
    // 102) % 99 = 32.
    for (int j = 6; j < 84; ++j) t.field(c, j) = static_cast<float>((c * 131 + j * 17) % 99);
    t.field(c, fld::attribute(2)) = 11117;
    t.field(c, fld::first_known_spells) = 10001;
    t.field(c, fld::carried_value) = static_cast<float>(40 + c);
    t.character_wide(c, wide::char_level) = 12 + c;
    t.character_wide(c, wide::char_hp) = 85;
    t.character_wide(c, wide::char_max_hp) = 90;
    // Values this large have far more digits than one six-digit line, so saving must split them.
    t.character_wide(c, wide::char_experience) = 2905454707.0;
    t.character_wide(c, wide::char_gold) = 3000000000000.0;
    t.character_wide(c, wide::char_kills) = 123456789;
  }
  t.party_table[pt::party_size] = 2;
  // Members are one-based: 5 and 10 are slots 4 and 9.
  t.party_table[pt::party_members(1)] = 5;
  t.party_table[pt::party_members(2)] = 10;
  t.party_table[pt::previous_floor] = 22;
  t.party_table[pt::previous_position] = 20304;
  t.party_table[pt::current_floor] = 23;
  t.party_table[pt::party_position] = 10512;
  t.party_table[pt::light_effect] = 4999;
  t.party_table[pt::deepest_floor] = 25;
  t.party_table[pt::spare_17] = 1;
  t.party_table[pt::spare_18] = -2;
  t.party_table[pt::spare_19] = 3;
  // The five values repeat across all stock elements and include both signs and zero.
  const float stock_values[] = {25555, -30000, 0, 12345, -29450};
  for (int i = 0; i < stock::digit_elements; ++i) t.item_stock_digits[i] = stock_values[i % 5];
  // The four flag values repeat and stay inside 0 to 32767.
  const float flags[] = {0, 32767, 1, 16384};
  for (int i = 0; i < kill::flag_elements; ++i) t.monster_kill_flags[i] = flags[i % 4];
  t.option_digits() = 1;
  t.game_state[gs::discard_confirm_off] = 0;
  t.game_state[gs::screen_mode] = 2;
  t.game_state[gs::pictures_off] = 0;
  t.game_state[gs::message_wait] = 10000;
  t.game_state[gs::memory_charges] = 5;
  // A negative trap floor, which the save turns into 12 in the global record.
  t.game_state[gs::trap_map_floor] = -12;
  t.game_state[gs::dizzy] = 1;
  t.game_state[gs::blind_steps] = 37;
  t.game_state[gs::music_format] = 1;
  t.game_state[gs::music_off] = 1;
  t.global_record(gr::exploration_digits) = 10001;
  t.global_record(gr::kept_4) = 17;
  t.global_record(gr::kept_5) = -3;
  t.global_record(gr::labyrinth_number) = 2;
  t.zone_state[zone::nullification] = 1;
  t.zone_state[zone::floor_seed] = 734;
  t.adventure_totals[adv::adventure_count] = 99999999;
  t.adventure_totals[adv::total_gold_paid] = 999999999999999.0;
  t.music_path_prefix() = "C:\\RPGBGM\\2";
  return t;
}

inline constexpr float shop_display = 1;

// The tables as saving writes them (prepared, not yet scrambled).
inline GameTables prepared(GameTables t) {
  // Works on the copy taken by value, so the caller's tables are left unchanged.
  prepare_tables_for_save(t, shop_display);
  return t;
}

inline std::vector<std::string> save_lines(const GameTables& prepared_tables, float key) {
  // The key comes from the caller, so no Rng is drawn and the lines repeat for a given key.
  return make_save_image(prepared_tables, key).lines;
}

struct Loaded {
  SaveReadResult result;
  GameTables tables;
};

inline Loaded load(const std::vector<std::string>& lines) {
  Loaded l;
  l.result = read_save_lines(lines, l.tables);
  return l;
}

inline std::string& line_at(std::vector<std::string>& lines, int n) {
  // Lines are numbered from 1; at throws for n outside 1 to size, n of 0 included, since it wraps
  // to a huge index.
  return lines.at(static_cast<std::size_t>(n - 1));
}
inline float number_at(const std::vector<std::string>& lines, int n) {
  return *parse_number_line(lines.at(static_cast<std::size_t>(n - 1)));
}
// Adds to the number on line n, as an editor of the file would.
inline void add_to_line(std::vector<std::string>& lines, int n, float delta) {
  // The sum goes back through number_line, so the line keeps the writer's format while its
  // checksums stay stale.
  line_at(lines, n) = number_line(number_at(lines, n) + delta);
}

// Every cell the file carries, the first checksum's cell excepted.
inline void expect_same_saved_cells(const GameTables& a, const GameTables& b) {
  // Every roster slot is checked, free ones included, as are all roster_fields of each slot.
  for (int c = 0; c < roster_slots; ++c) {
    EXPECT_EQ(a.character_names[c], b.character_names[c]) << "name " << c;
    for (int j = 0; j < roster_fields; ++j) EXPECT_EQ(a.field(c, j), b.field(c, j)) << "slot " << c << " field " << j;
  }
  for (int i = 0; i < party_cells; ++i) EXPECT_EQ(a.party_table[i], b.party_table[i]) << "party " << i;
  for (int i = 0; i < stock::digit_elements; ++i)
    EXPECT_EQ(a.item_stock_digits[i], b.item_stock_digits[i]) << "stock " << i;
  for (int i = 0; i < kill_flag_elements; ++i)
    EXPECT_EQ(a.monster_kill_flags[i], b.monster_kill_flags[i]) << "kill flags " << i;
  // Of game_state only music_off is compared, the one cell of it the file carries plainly.
  EXPECT_EQ(a.game_state[gs::music_off], b.game_state[gs::music_off]);
  EXPECT_EQ(a.music_path_prefix(), b.music_path_prefix());
}

class TempDir {
 public:
  TempDir() {
    // mkdtemp swaps the trailing XXXXXX for unique characters in place, which needs the string's
    // writable buffer.
    std::string tmpl = (std::filesystem::temp_directory_path() / "kal-save-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    path_ = tmpl;
  }
  // Removes the directory with all files the test wrote into it.
  ~TempDir() { std::filesystem::remove_all(path_); }
  // Copies are deleted so that only one destructor removes the directory.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // Reads the whole file as bytes; a missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::string& name, const std::string& bytes) const {
    // The temporary stream truncates the file and is flushed and closed at the end of the
    // statement.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kal::save::testing
