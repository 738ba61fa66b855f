#pragma once
// The game directories the reliability runs start from, laid over the
// shipped data files as
// the end-to-end cases' files are. Every directory holds the save, a play log
// of 10,000 runs, the explored-cell files of the groups its party reached,
// the fifty monster pictures and the chest picture (one picture broken) and
// two sets of tunes in RPGBGM (one tune broken). All of it is written by the
// game's own writers: kalderon-fixtures (tests/fixtures) writes them into
// the build tree's fixtures/reliability/<name>/.
//
//   starting        the shipped starting save
//   town_six        six in town, levels 5 to 30, 1,000,000 gold each, music
//                   on with set "1" of RPGBGM
//   deep_floor      six of levels 500 to 9,999 on floor 2,999 of the first
//                   labyrinth, deepest floor 29,999, every spell known with
//                   full spell points, 10^12 gold each, every kill flag set
//   renewal_step    six on floor 30,000, one step before the deepest part
//                   and facing it
//   labyrinth_64    four on floor 500 of labyrinth number 64, spell
//                   nullification active when saved, the floor's trap map
//                   bought
//   full_roster     all 20 roster slots in every status, a cursed item
//                   equipped, a member of maximum HP 0, 3,000,000,000,000
//                   gold and 999,999,999,999,999 paid in all, messages of
//                   10000, pictures off, music on from a folder that is not
//                   there
//   version_150     a save of format version 150 (no tail)
//   cell_KIND       (the save alone) the strong six of deep_floor with a
//                   hundred million HP each standing on a cell of KIND on
//                   floor 25,333: rock, pit, spinner, nullification,
//                   darkness, teleporter, fountain, fixed_fight, poison_fog,
//                   light, smell, power, dizziness, stairs_up, stairs_down
//                   (cell_fixture_kinds);
//                   the first member has spell points of one school alone,
//                   the first school in every other fixture
//   chest_fights    (the save alone) the same six, of luck 99, on the
//                   fixed-fight cell of the shallowest floor that has one
//                   (chest_fights_floor), where every fight won ends with a
//                   chest of any trap
//
// Expert Mode and the steps counted in a spell-nullification zone live only
// in game_state and are never saved: a run turns Expert Mode on at the
// labyrinth entrance of deep_floor (its deepest floor allows it), and the
// zone of labyrinth_64 starts counting again from 0 after loading.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../town/town_case_saves.hpp"
#include "files/explored_file.hpp"
#include "files/play_log.hpp"
#include "files/save_file.hpp"
#include "files/save_layout.hpp"
#include "files/save_starting_state.hpp"
#include "files/save_writer.hpp"
#include "floor/floor_encoding.hpp"
#include "floor/floor_generate.hpp"
#include "floor/map_marks.hpp"
#include "rules/monster_kinds.hpp"
#include "state/encodings.hpp"
#include "state/fixed_random_table.hpp"
#include "state/number_text.hpp"
#include "state/rng.hpp"
#include "state/sjis.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "support/memory_file_system.hpp"
#include "support/solid_bitmap.hpp"

namespace kal::testing {

// The directory kalderon-fixtures wrote for the fixture `name`.
inline std::string reliability_fixture_dir(const std::string& name) {
  return std::string(KAL_FIXTURES_DIR) + "/reliability/" + name;
}

// --- what the game's writers make, through its own file layer ------------------

// Runs `write` on a game directory of its own and returns the bytes of `name`.
template <class Write>
std::string written_by_the_game(const std::string& name, Write write) {
  MemoryFileSystem fs;
  {
    GameFiles files("/game", fs);
    write(files);
  }
  return fs.files[std::filesystem::path("/game") / name];
}

inline std::string save_file_of_lines(const std::vector<std::string>& lines) {
  return written_by_the_game(std::string(save::save_file_name), [&](GameFiles& files) {
    save::SaveImage image;
    image.lines = lines;
    save::write_save_file(files, image);
  });
}

// The save of tables as the game prepares them, with a fixed key.
inline std::string fixture_save(GameTables t) {
  save::prepare_tables_for_save(t, 0);
  return save_file_of_lines(save::make_save_image(t, 4321).lines);
}

// --- the tables -----------------------------------------------------------------

// The labyrinth's floor as the game builds it.
inline Floor fixture_floor(int labyrinth, int floor) {
  GameTables tables;
  tables.global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  Rng rng;
  build_fixed_random_table(tables, rng);
  return generate_floor(tables.fixed_random_table, floor);
}

// A party of the given roster slots in marching order.
inline void set_party(GameTables& t, const std::vector<int>& slots) {
  t.party_table[pt::party_size] = static_cast<float>(slots.size());
  for (std::size_t p = 0; p < slots.size(); ++p) t.party_table[pt::party_members(int(p) + 1)] = slots[p] + 1.0f;
}

// The party on `floor` at `at`, arrived there from the same cell.
inline void place_party(GameTables& t, float floor, const Position& at, float deepest) {
  t.party_table[pt::current_floor] = floor;
  t.party_table[pt::previous_floor] = floor;
  t.party_table[pt::party_position] = pack_position(at);
  t.party_table[pt::previous_position] = pack_position(at);
  t.party_table[pt::deepest_floor] = deepest;
}

inline void set_level(GameTables& t, int slot, double level, double hp) {
  t.character_wide(slot, wide::char_level) = level;
  t.character_wide(slot, wide::char_hp) = hp;
  t.character_wide(slot, wide::char_max_hp) = hp;
}

inline std::vector<RosterEntry> six_adventurers() {
  return {{"ARDEN", 0, 1, 1}, {"BRIGID", 1, 1, 1}, {"CORVIN", 2, 2, 1},
          {"DELPHA", 3, 2, 1}, {"EAMON", 4, 3, 1}, {"FIONA", 7, 1, 1}};
}

inline GameTables town_six_state() {
  GameTables t = town_roster_state(six_adventurers());
  set_party(t, {0, 1, 2, 3, 4, 5});
  const double levels[] = {5, 10, 15, 20, 25, 30};
  for (int s = 0; s < 6; ++s) {
    set_level(t, s, levels[s], 20 * levels[s]);
    t.character_wide(s, wide::char_gold) = 1e6;
  }
  t.party_table[pt::deepest_floor] = 8;
  t.game_state[gs::message_wait] = 0;
  return t;
}

// Every spell of both schools known, 99 points at every spell level.
inline void every_spell(GameTables& t, int slot) {
  for (int s = 1; s < spell_rows; ++s) learn_spell(t, slot, s);
  for (int school = 0; school < 2; ++school)
    for (int level = 1; level <= 8; ++level) {
      t.field(slot, fld::max_spell_points(school, level)) = 99;
      t.field(slot, fld::spell_points(school, level)) = 99;
    }
}

// Six strong adventurers in the labyrinth: levels 500 to 9,999, every spell,
// 10^12 gold each, every kill flag set.
inline GameTables strong_party_state() {
  GameTables t = town_six_state();
  const double levels[] = {500, 1000, 2500, 5000, 7500, 9999};
  for (int s = 0; s < 6; ++s) {
    set_level(t, s, levels[s], 100 * levels[s]);
    t.character_wide(s, wide::char_gold) = 1e12;
    t.character_wide(s, wide::char_experience) = 1e10;
    every_spell(t, s);
  }
  for (int i = 0; i < kill::flag_elements; ++i) t.monster_kill_flags[i] = 32767;
  return t;
}

inline GameTables deep_floor_state() {
  GameTables t = strong_party_state();
  const Floor f = fixture_floor(0, 2999);
  place_party(t, 2999, {0, f.start_x, f.start_y}, 29999);
  return t;
}

// The cell beside floor 30,000's deepest part from which one step (through
// an open side or a door) enters it, facing it.
inline Position renewal_step_position() {
  const Floor f = fixture_floor(0, 30000);
  const int dx[] = {0, 1, 0, -1}, dy[] = {1, 0, -1, 0};
  for (int fx = 0; fx < floor_size; ++fx)
    for (int fy = 0; fy < floor_size; ++fy) {
      if (f.content_code(fx, fy) != 50) continue;
      for (int d = 0; d < 4; ++d) {
        const int x = fx + dx[d], y = fy + dy[d];
        if (x < 0 || x >= floor_size || y < 0 || y >= floor_size) continue;
        const int back = (d + 2) % 4;
        if (map_side(value_code(f.edge(x, y, back)), back) != MapSide::wall) return {back, x, y};
      }
    }
  return {0, f.start_x, f.start_y};
}

inline GameTables renewal_step_state() {
  GameTables t = strong_party_state();
  place_party(t, 30000, renewal_step_position(), 30000);
  return t;
}

// The floor of the cell fixtures: the first labyrinth's floor 25,333 holds
// a cell of every kind the floors make but the deepest part.
inline constexpr int cell_events_floor = 25333;

// The cell kinds of the cell fixtures, by fixture name: the party stands on
// the first such cell of that floor (by x, then y), so the resumed
// expedition's first step top runs its event (and so does every camp left
// there).
inline const std::vector<std::pair<std::string, int>>& cell_fixture_kinds() {
  static const std::vector<std::pair<std::string, int>> kinds = {
      {"cell_rock", content::rock},           {"cell_pit", content::pit},
      {"cell_spinner", content::spinner},     {"cell_nullification", content::nullification},
      {"cell_darkness", content::darkness},   {"cell_teleporter", content::teleporter},
      {"cell_fountain", content::fountain},   {"cell_fixed_fight", content::fixed_fight},
      {"cell_poison_fog", content::poison_fog}, {"cell_light", content::light},
      {"cell_smell", content::smell},         {"cell_power", content::power},
      {"cell_dizziness", content::dizziness}, {"cell_stairs_up", content::stairs_up},
      {"cell_stairs_down", content::stairs_down},
  };
  return kinds;
}

// The strong six with a hundred million HP each on the first cell of
// content `code` of `floor` (the start cell when there is none). The first
// member has spell points of school `school` (0 or 1) alone, so that its
// casting goes straight to that school's spells.
inline GameTables on_cell_state(int code, int school, int floor = cell_events_floor) {
  GameTables t = strong_party_state();
  for (int s = 0; s < 6; ++s) set_level(t, s, t.character_wide(s, wide::char_level), 1e8);
  for (int level = 1; level <= 8; ++level) {
    t.field(0, fld::max_spell_points(1 - school, level)) = 0;
    t.field(0, fld::spell_points(1 - school, level)) = 0;
  }
  const Floor f = fixture_floor(0, floor);
  Position at{0, f.start_x, f.start_y};
  for (int x = floor_size - 1; x >= 0; --x)
    for (int y = floor_size - 1; y >= 0; --y)
      if (f.content_code(x, y) == code) at = {0, x, y};  // the first by x, then y, is kept
  place_party(t, static_cast<float>(floor), at, static_cast<float>(floor));
  return t;
}

// The shallowest floor of the first labyrinth with a fixed-fight cell.
inline int chest_fights_floor() {
  for (int floor = 1;; ++floor) {
    const Floor f = fixture_floor(0, floor);
    for (int x = 0; x < floor_size; ++x)
      for (int y = 0; y < floor_size; ++y)
        if (f.content_code(x, y) == content::fixed_fight) return floor;
  }
}

// The strong six on the fixed-fight cell of chest_fights_floor, each of
// luck 99 (the attribute's units and tens: the hundreds hold item flags),
// so that the traps that strike by luck seldom do and a run opens many
// chests before the party is lost.
inline GameTables chest_fights_state() {
  GameTables t = on_cell_state(content::fixed_fight, 0, chest_fights_floor());
  for (int s = 0; s < 6; ++s) {
    float& luck = t.character_fields(s, fld::attribute(6));
    luck = luck - std::fmod(luck, 100.0f) + 99;
  }
  return t;
}

inline GameTables labyrinth_64_state() {
  GameTables t = town_roster_state({{"GARETH", 0, 1, 1}, {"HILDA", 1, 2, 1}, {"IVOR", 2, 2, 1}, {"JUNO", 7, 1, 1}});
  set_party(t, {0, 1, 2, 3});
  for (int s = 0; s < 4; ++s) {
    set_level(t, s, 300 + 10 * s, 3000);
    t.character_wide(s, wide::char_gold) = 5e6;
  }
  every_spell(t, 3);
  t.global_record(gr::labyrinth_number) = 64;
  const Floor f = fixture_floor(64, 500);
  place_party(t, 500, {1, f.start_x, f.start_y}, 500);
  t.zone_state[zone::nullification] = 1;
  t.zone_state[zone::floor_seed] = 317;
  t.game_state[gs::trap_map_floor] = -500;
  t.game_state[gs::message_wait] = 0;
  return t;
}

// Slot by slot: status, then what else the slot carries.
inline GameTables full_roster_state() {
  const float statuses[roster_slots] = {
      status::normal, status::normal,  status::poisoned_can_act, status::normal,  status::normal,
      status::normal, status::dead,    status::stoned,           status::lost,    status::soul,
      status::asleep + 1, status::paralysed + 1, status::poisoned + 10 + 1, 10001, 11001,
      status::dead,   status::soul,    status::lost,             status::normal,  status::paralysed + 1001};
  std::vector<RosterEntry> roster;
  for (int s = 0; s < roster_slots; ++s)
    roster.push_back({"R" + std::string(s < 9 ? "0" : "") + std::to_string(s + 1), s % class_count, s % 3 + 1,
                      statuses[s]});
  GameTables t = town_roster_state(roster);
  set_party(t, {0, 1, 2, 3, 4, 5});
  for (int s = 0; s < roster_slots; ++s) set_level(t, s, 10 + 3 * s, 50 + s);
  // R01 wears a cursed armour; R02 has a maximum HP of 0.
  t.field(0, fld::item_slot(1)) = 50;
  t.field(0, fld::item_flags(1)) += slot_flag::identified + slot_flag::equipped + slot_flag::cursed;
  t.character_wide(1, wide::char_hp) = 0;
  t.character_wide(1, wide::char_max_hp) = 0;
  t.character_wide(2, wide::char_gold) = 3e12;
  t.adventure_totals[adv::total_gold_paid] = 999999999999999.0;
  // The lost ones were left on floor 1.
  for (int s : {8, 17}) {
    t.field(s, fld::character_left_floor) = 1;
    t.field(s, fld::character_left_position) = pack_position({2, 0, 0});
  }
  t.party_table[pt::deepest_floor] = 12;
  t.game_state[gs::message_wait] = 10000;
  t.game_state[gs::pictures_off] = 1;
  t.game_state[gs::music_off] = 0;
  t.music_path_prefix() = "C:\\NOMUSIC\\1";
  return t;
}

inline std::string version_150_save() {
  GameTables t = town_roster_state({{"KAI", 0, 1, 1}, {"LUNA", 1, 2, 1}, {"MORGAN", 2, 3, 1}});
  set_party(t, {0, 1, 2});
  t.party_table[pt::deepest_floor] = 3;
  save::prepare_tables_for_save(t, 0);
  t.global_record(gr::save_format_version) = 150;
  std::vector<std::string> lines = save::make_save_image(t, 4321).lines;
  lines.resize(save::lines_without_tail);
  return save_file_of_lines(lines);
}

// --- the other files --------------------------------------------------------------

// 10,000 runs from 98/06/01 on, across the century's turn and many
// midnights: most saved before the end (floor line, then end line), every
// fourth run quit without saving (end line only), every 97th run broken off
// (start line only, as after a power cut). The floor lines climb to 25.
inline std::string play_log_of_runs() {
  std::vector<std::string> lines;
  const auto two = [](long v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  const auto date_of = [&](long day) {
    // 360-day years of twelve 30-day months keep the dates valid and simple.
    const long year = (98 + day / 360) % 100, month = day % 360 / 30 + 1, d = day % 30 + 1;
    return two(year) + "/" + two(month) + "/" + two(d);
  };
  const auto time_of = [&](long minute) { return two(minute / 60 % 24) + ":" + two(minute % 60) + ":" + two(minute * 7 % 60); };
  long minute = 0;
  for (int run = 0; run < 10000; ++run) {
    const long start = minute + 600 + run % 7 * 97;  // some start late in the evening
    const long length = 5 + (run * 37) % 400;         // ends may fall on the next day
    const long end = start + length;
    lines.push_back(play_start_line(date_of(start / 1440), time_of(start % 1440)));
    if (run % 97 != 96) {
      const float quit_unsaved = run % 4 == 3 ? 1.0f : 0.0f;
      for (const std::string& l :
           play_end_lines(quit_unsaved, static_cast<float>(1 + run * 25 / 10000), date_of(end / 1440), time_of(end % 1440)))
        lines.push_back(l);
    }
    minute = (end / 1440 + 1) * 1440;
  }
  return written_by_the_game(std::string(play_log_file_name), [&](GameFiles& files) { append_play_log(files, lines); });
}

// The explored-cell file of `group` (floors 10 (group - 1) + 1 .. 10 group) of
// a labyrinth, every floor up to `deepest` with its cells partly explored.
inline std::string explored_file(int labyrinth, int group, int deepest) {
  ExploredTable t{};
  for (int s = 0; s < explored::slots; ++s) {
    const int floor = 10 * (group - 1) + s + 1;
    if (floor > deepest) continue;
    for (int y = 0; y < explored::header_row; ++y)
      for (int z = 0; z < explored::numbers; ++z) t(s, y, z) = (y + z + s) % 3 == 0 ? 10101.0f : 11111.0f;
    const Floor f = fixture_floor(labyrinth, floor);
    t(s, explored::header_row, explored::floor_number) = static_cast<float>(floor);
    t(s, explored::header_row, explored::start_number) = static_cast<float>(f.start_x * 100 + f.start_y);
    t(s, explored::header_row, explored::exit_number) = static_cast<float>(f.exit_x * 100 + f.exit_y);
  }
  Rng rng;
  const int key = draw_explored_key(rng, t);
  scramble_explored(t, key, labyrinth);
  const std::string name = explored_file_name_for(10 * group, labyrinth);
  return written_by_the_game(name, [&](GameFiles& files) { write_explored_lines(files, name, explored_file_lines(t)); });
}

// A standard MIDI file of one track: a note of `key`, then the track's end.
inline std::string midi_tune(int key) {
  const std::string track = std::string("\x00\x90", 2) + static_cast<char>(key) + "\x40" + "\x60\x80" +
                            static_cast<char>(key) + std::string("\x00\x00\xFF\x2F\x00", 5);
  std::string m = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14) + "MTrk";
  for (int shift : {24, 16, 8, 0}) m += static_cast<char>(track.size() >> shift & 0xFF);
  return m + track;
}

inline constexpr const char* tune_names[] = {"CITY", "GUILD", "PUB",    "SHOP",   "CASTLE", "GOD",
                                             "HOTEL", "DUNGEO", "CAMP", "ENCOUN", "FIGHT",  "BOX"};

// The monster pictures (1..50, HEX$(n) + "KAL.BMP") and the chest picture;
// picture 7 stops inside its header. Two sets of tunes, "1" and "2", in
// RPGBGM; set 1's fight tune is no MIDI file.
inline std::map<std::string, std::string> picture_and_tune_files() {
  std::map<std::string, std::string> files;
  for (int n = 1; n <= 50; ++n) files[monster_picture_file(n)] = solid_bitmap(1 + n % 15);
  files[monster_picture_file(7)] = solid_bitmap(9).substr(0, 30);
  files["KALDER-T.BMP"] = solid_bitmap(14);
  for (const char* set : {"1", "2"}) {
    int key = 60;
    for (const char* tune : tune_names) files[std::string("RPGBGM/") + set + "-" + tune + ".MID"] = midi_tune(key++);
  }
  files["RPGBGM/1-FIGHT.MID"] = "MThd\x00\x00";
  return files;
}

struct ReliabilityFixture {
  std::string name;
  std::string save;
  std::vector<std::pair<int, int>> explored;  // (labyrinth, group) up to `deepest`
  int deepest = 0;
  bool save_only = false;  // the save alone: no play log, pictures or tunes
};

inline std::vector<ReliabilityFixture> reliability_fixtures() {
  std::vector<ReliabilityFixture> fixtures = {
      {"starting", save_file_of_lines(save::starting_save_lines()), {}, 0},
      {"town_six", fixture_save(town_six_state()), {{0, 1}}, 8},
      {"deep_floor", fixture_save(deep_floor_state()), {{0, 1}, {0, 300}, {0, 3000}}, 29999},
      {"renewal_step", fixture_save(renewal_step_state()), {{0, 1}, {0, 3000}}, 30000},
      {"labyrinth_64", fixture_save(labyrinth_64_state()), {{64, 1}, {64, 50}}, 500},
      {"full_roster", fixture_save(full_roster_state()), {{0, 1}, {0, 2}}, 12},
      {"version_150", version_150_save(), {{0, 1}}, 3},
  };
  // The first member casts the first school in every other cell fixture.
  int school = 0;
  for (const auto& [name, code] : cell_fixture_kinds())
    fixtures.push_back({name, fixture_save(on_cell_state(code, school++ % 2)), {}, cell_events_floor, true});
  // The strong six on a shallow floor's fixed-fight cell: every fight is won
  // at once and, the party being over four levels above the floor, ends with
  // a chest that may hold any trap.
  fixtures.push_back({"chest_fights", fixture_save(chest_fights_state()), {}, chest_fights_floor(), true});
  return fixtures;
}

// Every file of a fixture directory, by its path in the directory.
inline std::map<std::string, std::string> reliability_fixture_files(const ReliabilityFixture& f,
                                                                    const std::string& play_log) {
  std::map<std::string, std::string> files;
  files[std::string(save::save_file_name)] = f.save;
  if (f.save_only) return files;
  files.merge(picture_and_tune_files());
  files[std::string(play_log_file_name)] = play_log;
  for (const auto& [labyrinth, group] : f.explored)
    files[explored_file_name_for(10 * group, labyrinth)] = explored_file(labyrinth, group, f.deepest);
  return files;
}

}  // namespace kal::testing
