// The tests a loaded save must pass, with their Error Types, and the order in
// which they run: the first failing test names the error.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "files/save_number_line.hpp"
#include "files/save_scramble.hpp"
#include "files/wide_values.hpp"
#include "state/encodings.hpp"
#include "state/game_error.hpp"
#include "test_save_support.hpp"
#include "state/labyrinth_limit.hpp"

namespace kal::save {
namespace {

using namespace testing;

constexpr float key = 4321;

// A fault of one test: an edit of the prepared tables (the writer then
// computes matching checksums) or of the written lines, or both.
struct Fault {
  SaveError error;
  std::function<void(GameTables&)> tables;
  std::function<void(std::vector<std::string>&)> lines;
};

// One fault for each test, in the order the loader runs them.
std::vector<Fault> faults_in_order() {
  return {
      {SaveError::not_a_number, {}, [](auto& l) { line_at(l, 100) = "garbage"; }},
      {SaveError::file_too_short, {}, [](auto& l) { l.resize(5000); }},
      {SaveError::markers, [](GameTables& t) { t.global_record(gr::marker_1444) = 1888; }, {}},
      {SaveError::marker_pair, [](GameTables& t) { t.global_record(gr::marker_222_b) = 0; }, {}},
      {SaveError::marker_cleared, [](GameTables& t) { t.global_record(gr::marker_3410_b) = 0; }, {}},
      {SaveError::version_too_new, [](GameTables& t) { t.global_record(gr::save_format_version) = 171; }, {}},
      {SaveError::version_refused, [](GameTables& t) { t.global_record(gr::save_format_version) = 2; }, {}},
      {SaveError::negative_kill_flag, [](GameTables& t) { t.monster_kill_flags[1500] = -1; }, {}},
      {SaveError::first_checksum, {}, [](auto& l) { add_to_line(l, stock_line(2000), 1); }},
      {SaveError::second_checksum, {}, [](auto& l) { add_to_line(l, check_line, 1); }},
      {SaveError::deepest_floor_copy, [](GameTables& t) { t.party_table[pt::deepest_floor_check] = 0; }, {}},
      {SaveError::unusable_value, [](GameTables& t) { t.party_table[pt::party_size] = 7; }, {}},
  };
}

std::vector<std::string> file_with(const std::vector<Fault>& faults) {
  GameTables t = prepared(game_in_play());
  // Edits from the last fault to the first, so that where two faults touch
  // the same cell or line (the version; a truncation) the earlier one stands.
  for (auto f = faults.rbegin(); f != faults.rend(); ++f)
    if (f->tables) f->tables(t);
  std::vector<std::string> lines = save_lines(t, key);
  for (auto f = faults.rbegin(); f != faults.rend(); ++f)
    if (f->lines) f->lines(lines);
  return lines;
}

TEST(SaveValidation, EachFaultAloneGivesItsErrorType) {
  for (const Fault& f : faults_in_order()) {
    SCOPED_TRACE(static_cast<int>(f.error));
    EXPECT_EQ(load(file_with({f})).result.error, f.error);
  }
}

TEST(SaveValidation, TheFirstFailingTestWins) {
  // Fault k together with every later fault still gives fault k's type.
  const std::vector<Fault> all = faults_in_order();
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(static_cast<int>(all[k].error));
    const std::vector<Fault> from_k(all.begin() + static_cast<long>(k), all.end());
    EXPECT_EQ(load(file_with(from_k)).result.error, all[k].error);
  }
}

TEST(SaveValidation, TheResultTellsWhereTheReadingStopped) {
  struct Case {
    std::function<void(std::vector<std::string>&)> edit;
    SaveError error;
    int line;
    int banner_step;
  };
  const Case cases[] = {
      {[](auto& l) { line_at(l, 100) = ""; }, SaveError::not_a_number, 100, 21},
      {[](auto& l) { line_at(l, key_line) = "1E+12"; }, SaveError::not_a_number, key_line, 19},
      {[](auto& l) { line_at(l, stock_line(1500)) = "12AB"; }, SaveError::not_a_number, stock_line(1500), 17},
      {[](auto& l) { line_at(l, music_off_line) = "-"; }, SaveError::not_a_number, music_off_line, 15},
      {[](auto& l) { l.resize(20); }, SaveError::file_too_short, 21, 21},
      {[](auto& l) { l.resize(5765); }, SaveError::file_too_short, 5766, 15},
      {[](auto& l) { add_to_line(l, check_line, 1); }, SaveError::second_checksum, 0, 11},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = save_lines(prepared(game_in_play()), key);
    c.edit(lines);
    GameTables t;
    std::vector<int> banners;
    const SaveReadResult r = read_save_lines(lines, t, [&](int step) { banners.push_back(step); });
    SCOPED_TRACE(c.line);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.banner_step, c.banner_step);
    EXPECT_EQ(banners.empty() ? 21 : banners.back(), c.banner_step);
  }
}

// A prepared game with one cell of global_record or the party changed.
SaveError error_with(const std::function<void(GameTables&)>& edit) {
  GameTables t = prepared(game_in_play());
  edit(t);
  return load(save_lines(t, key)).result.error;
}

TEST(SaveValidation, MarkerAndVersionCells) {
  struct Case {
    int cell;
    float value;
    SaveError error;
  };
  const Case cases[] = {
      {gr::marker_1444, 1444, SaveError::none},  {gr::marker_1444, 2333, SaveError::none},
      {gr::marker_1444, 444, SaveError::none},   {gr::marker_1444, 888, SaveError::none},
      {gr::marker_1444, 1888, SaveError::markers}, {gr::marker_1444, 0, SaveError::markers},
      {gr::marker_1444, -556, SaveError::markers},
      {gr::save_format_version, 170, SaveError::none},
      {gr::save_format_version, 171, SaveError::version_too_new},
      {gr::save_format_version, 2, SaveError::version_refused},
      {gr::save_format_version, 3, SaveError::version_refused},
      {gr::save_format_version, 5, SaveError::version_refused},
      {gr::save_format_version, 0, SaveError::none}, {gr::save_format_version, 1, SaveError::none},
      {gr::save_format_version, 4, SaveError::none}, {gr::save_format_version, 6, SaveError::none},
      {gr::save_format_version, 7, SaveError::none}, {gr::save_format_version, 151, SaveError::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell) + " = " + std::to_string(c.value));
    EXPECT_EQ(error_with([&](GameTables& t) { t.global_record(c.cell) = c.value; }), c.error);
  }

  struct Pair {
    int first, second;
    float a, b;
    SaveError error;
  };
  const Pair pairs[] = {
      {gr::marker_222_a, gr::marker_222_b, 222, 0, SaveError::marker_pair},
      {gr::marker_222_a, gr::marker_222_b, 666, 0, SaveError::marker_pair},
      {gr::marker_222_a, gr::marker_222_b, 5, 7, SaveError::none},
      {gr::marker_222_a, gr::marker_222_b, 666, 666, SaveError::none},
      {gr::marker_3410_a, gr::marker_3410_b, 3410, 0, SaveError::marker_cleared},
      {gr::marker_3410_a, gr::marker_3410_b, 0, 0, SaveError::none},
      {gr::marker_3410_a, gr::marker_3410_b, 3410, 1, SaveError::none},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::to_string(p.a) + ", " + std::to_string(p.b));
    EXPECT_EQ(error_with([&](GameTables& t) {
                t.global_record(p.first) = p.a;
                t.global_record(p.second) = p.b;
              }),
              p.error);
  }
}

TEST(SaveValidation, DeepestFloorCopy) {
  const auto with = [](float deepest, float check) {
    return error_with([&](GameTables& t) {
      t.party_table[pt::deepest_floor] = deepest;
      t.party_table[pt::deepest_floor_check] = check;
    });
  };
  EXPECT_EQ(with(349, 0), SaveError::none);
  EXPECT_EQ(with(0, -349), SaveError::none);
  EXPECT_EQ(with(0, 0), SaveError::deepest_floor_copy);
  EXPECT_EQ(with(25, -323), SaveError::deepest_floor_copy);
}

TEST(SaveValidation, KillFlagsBelowZeroOptionDigitsIncluded) {
  EXPECT_EQ(error_with([](GameTables& t) { t.monster_kill_flags[0] = -1; }), SaveError::negative_kill_flag);
  EXPECT_EQ(error_with([](GameTables& t) { t.option_digits() = -5; }), SaveError::negative_kill_flag);
  // Above 32767 the checksums let it through (kill flags are not summed): ours.
  EXPECT_EQ(error_with([](GameTables& t) { t.monster_kill_flags[1999] = 32768; }), SaveError::unusable_value);
  EXPECT_EQ(error_with([](GameTables& t) { t.monster_kill_flags[1999] = 32767; }), SaveError::none);
  // option_digits is no flag element: any packed setting above 32767 is fine.
  EXPECT_EQ(error_with([](GameTables& t) { t.option_digits() = 112011; }), SaveError::none);
}

TEST(SaveValidation, ValuesTheGameCannotUse) {
  struct Case {
    const char* what;
    std::function<void(GameTables&)> edit;
    SaveError error;
  };
  const Case cases[] = {
      {"class 8", [](GameTables& t) { t.field(0, fld::character_identity_code) = 2108; }, SaveError::unusable_value},
      {"alignment 0", [](GameTables& t) { t.field(0, fld::character_identity_code) = 2003; }, SaveError::unusable_value},
      {"alignment 4", [](GameTables& t) { t.field(0, fld::character_identity_code) = 2403; }, SaveError::unusable_value},
      {"race 5", [](GameTables& t) { t.field(0, fld::character_identity_code) = 5103; }, SaveError::unusable_value},
      {"class 7 race 4 alignment 3", [](GameTables& t) { t.field(0, fld::character_identity_code) = 4307; },
       SaveError::none},
      {"a free slot is not looked at",
       [](GameTables& t) {
         t.field(1, fld::character_identity_code) = 9999;
         t.field(1, fld::character_left_floor) = -7;
       },
       SaveError::none},
      {"character floor 30001", [](GameTables& t) { t.field(0, fld::character_left_floor) = 30001; },
       SaveError::unusable_value},
      {"character position x 20", [](GameTables& t) { t.field(0, fld::character_left_position) = 2005; },
       SaveError::unusable_value},
      {"character position facing 4", [](GameTables& t) { t.field(0, fld::character_left_position) = 40000; },
       SaveError::unusable_value},
      {"labyrinth 910", [](GameTables& t) { t.global_record(gr::labyrinth_number) = 910; }, SaveError::none},
      {"labyrinth 911: its explored-cell files could not hold their marks",
       [](GameTables& t) { t.global_record(gr::labyrinth_number) = 911; }, SaveError::unusable_value},
      {"labyrinth 65258", [](GameTables& t) { t.global_record(gr::labyrinth_number) = 65258; },
       SaveError::unusable_value},
      {"exploration digits 10011", [](GameTables& t) { t.global_record(gr::exploration_digits) = 10011; },
       SaveError::none},
      {"exploration digits -5 would change at every save",
       [](GameTables& t) { t.global_record(gr::exploration_digits) = -5; }, SaveError::unusable_value},
      {"party size 7", [](GameTables& t) { t.party_table[pt::party_size] = 7; }, SaveError::unusable_value},
      {"party size 1.5", [](GameTables& t) { t.party_table[pt::party_size] = 1.5f; }, SaveError::unusable_value},
      {"party size -1", [](GameTables& t) { t.party_table[pt::party_size] = -1; }, SaveError::unusable_value},
      {"member 21", [](GameTables& t) { t.party_table[pt::party_members(2)] = 21; }, SaveError::unusable_value},
      {"member 0", [](GameTables& t) { t.party_table[pt::party_members(1)] = 0; }, SaveError::unusable_value},
      {"member beyond the party size", [](GameTables& t) { t.party_table[pt::party_members(3)] = 99; },
       SaveError::none},
      {"current floor 30001", [](GameTables& t) { t.party_table[pt::current_floor] = 30001; },
       SaveError::unusable_value},
      {"deepest floor 30000",
       [](GameTables& t) {
         t.party_table[pt::deepest_floor] = 30000;
         t.party_table[pt::deepest_floor_check] = 30000 - 349;
       },
       SaveError::none},
      {"previous floor -1", [](GameTables& t) { t.party_table[pt::previous_floor] = -1; }, SaveError::unusable_value},
      {"party position y 20", [](GameTables& t) { t.party_table[pt::party_position] = 10520; },
       SaveError::unusable_value},
      {"previous position 31919", [](GameTables& t) { t.party_table[pt::previous_position] = 31919; },
       SaveError::none},
      // The next save must be able to write every value again, under any key.
      {"carried value 699,100,000", [](GameTables& t) { t.field(3, fld::carried_value) = 699100000; },
       SaveError::unusable_value},
      {"-699,100,000 in a free slot's field", [](GameTables& t) { t.field(3, 50) = -699100000; },
       SaveError::unusable_value},
      {"699,000,000 can be saved again", [](GameTables& t) { t.field(3, 50) = 699000000; }, SaveError::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameTables t = prepared(game_in_play());
    c.edit(t);
    const Loaded back = load(save_lines(t, key));
    EXPECT_EQ(back.result.error, c.error);
    if (c.error == SaveError::unusable_value) {
      EXPECT_FALSE(back.result.detail.empty());
    }
  }
}

TEST(SaveValidation, EditsTheChecksumsCannotSee) {
  const std::vector<std::string> good = save_lines(prepared(game_in_play()), key);
  // 91 added to a stock line changes neither sum (its plain value is 0 or more).
  std::vector<std::string> lines = good;
  add_to_line(lines, stock_line(2), 91);
  Loaded back = load(lines);
  EXPECT_TRUE(back.result.ok());
  EXPECT_EQ(back.tables.item_stock_digits[2], 91);
  // 1 added changes both: the first checksum's test fails first.
  lines = good;
  add_to_line(lines, stock_line(2), 1);
  EXPECT_EQ(load(lines).result.error, SaveError::first_checksum);
  // Names, music_off and the music prefix are not guarded.
  lines = good;
  line_at(lines, name_line(3)) = "SOMEONE";
  line_at(lines, music_off_line) = " 2 ";
  line_at(lines, music_prefix_line) = "D:\\";
  back = load(lines);
  EXPECT_TRUE(back.result.ok());
  EXPECT_EQ(back.tables.character_names[3], "SOMEONE");
  EXPECT_EQ(back.tables.game_state[gs::music_off], 2);
  EXPECT_EQ(back.tables.music_path_prefix(), "D:\\");
}

// The fuzzers' traps, on a game in play and on the save of the reliability
// runs' town fixture (a party of six), each reached as fuzz_save_raw reaches
// it (a line of the file changed) and as fuzz_save_values does (a plain value
// changed, then scrambled and summed by the game's writer): a changed
// scrambled line dies at the checksums, while the same change made before
// the writer's checksums reaches test 14; kill flags are outside the
// checksums, so their own tests catch a damaged line or element.
struct TrapBase {
  const char* name;
  GameTables plain;                // the values as the writer takes them
  std::vector<std::string> file;   // the lines of a save of them
};

std::vector<TrapBase> trap_bases() {
  const GameTables in_play = prepared(game_in_play());
  std::ifstream in(std::string(KAL_FIXTURES_DIR) + "/reliability/town_six/KAL95-U.DAT",
                   std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  GameTables town;
  EXPECT_TRUE(read_save_bytes(bytes, town).ok());
  rebuild_wide_values(town);
  rebuild_adventure_count(town);
  prepare_tables_for_save(town, 0);
  return {{"a game in play", in_play, save_lines(in_play, key)}, {"the town fixture", town, split_save_lines(bytes)}};
}

TEST(SaveValidation, WhereEachDamageIsCaught) {
  for (const TrapBase& base : trap_bases()) {
    SCOPED_TRACE(base.name);
    ASSERT_TRUE(load(base.file).result.ok());
    ASSERT_NE(base.plain.field(0, fld::status_code), status::free_slot);
    const float code = base.plain.field(0, fld::character_identity_code);
    const float class_nine = code - static_cast<float>(static_cast<int>(code) % 100) + 9;

    // Class 9 in slot 0.
    std::vector<std::string> lines = base.file;
    add_to_line(lines, field_line(0, fld::character_identity_code), class_nine - code);
    const SaveError raw = load(lines).result.error;
    EXPECT_TRUE(raw == SaveError::first_checksum || raw == SaveError::second_checksum) << static_cast<int>(raw);
    GameTables edited = base.plain;
    edited.field(0, fld::character_identity_code) = class_nine;
    EXPECT_EQ(load(save_lines(edited, key)).result.error, SaveError::unusable_value);

    // A kill-flag line changed in the file.
    const float file_key = number_at(base.file, key_line) + key_line_shift;
    struct LineCase {
      std::string line;
      SaveError error;
    } line_cases[] = {
        {" 1E+20 ", SaveError::not_a_number},  // beyond any line the game writes
        {" 700000001 ", SaveError::not_a_number},
        {number_line(scrambled_kill_flag(40000, kill_flag_offset(file_key, 5))), SaveError::unusable_value},
        {number_line(scrambled_kill_flag(-1, kill_flag_offset(file_key, 5))), SaveError::negative_kill_flag},
    };
    for (const LineCase& c : line_cases) {
      lines = base.file;
      line_at(lines, kill_flag_line(5)) = c.line;
      EXPECT_EQ(load(lines).result.error, c.error) << c.line;
    }

    // A kill-flag element changed before the writer: test 14 for anything
    // outside the whole numbers 0..32767.
    struct ValueCase {
      float element;
      SaveError error;
    } value_cases[] = {
        {32767, SaveError::none}, {32768, SaveError::unusable_value}, {40000, SaveError::unusable_value},
        {0.5f, SaveError::unusable_value}, {-1, SaveError::negative_kill_flag},
    };
    for (const ValueCase& c : value_cases) {
      edited = base.plain;
      edited.monster_kill_flags[5] = c.element;
      EXPECT_EQ(load(save_lines(edited, key)).result.error, c.error) << c.element;
    }
    // One no line can hold: the writer refuses it with error 6 before writing.
    edited = base.plain;
    edited.monster_kill_flags[5] = 1e20f;
    EXPECT_THROW(
        try { save_lines(edited, key); } catch (const GameError& e) {
          EXPECT_EQ(e.code(), err::overflow);
          throw;
        },
        GameError);
  }
}

TEST(SaveValidation, CopiesOfTheExplorationDigits) {
  struct Case {
    float cell18;
    float blind, format, dizzy;
  };
  const Case cases[] = {{3 * 10000 + 567 * 10, 67, 1, 3}, {123 * 10, 123, 0, 0}, {4991, 499, 0, 0}, {15371, 37, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell18);
    GameTables t = prepared(game_in_play());
    t.global_record(gr::exploration_digits) = c.cell18;
    Loaded back = load(save_lines(t, key));
    ASSERT_TRUE(back.result.ok());
    EXPECT_EQ(back.tables.game_state[gs::blind_steps], c.blind);
    EXPECT_EQ(back.tables.game_state[gs::music_format], c.format);
    EXPECT_EQ(back.tables.game_state[gs::dizzy], c.dizzy);
  }
}

}  // namespace
}  // namespace kal::save
