// Saving and loading again: the tables come back, under any key, with the
// game-wide values copied into their play cells and the large values rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "files/save_file.hpp"
#include "files/wide_values.hpp"
#include "screen/faulty_file_system.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/encodings.hpp"
#include "state/name_tables.hpp"
#include "state/rng.hpp"
#include "test_save_support.hpp"

namespace kal::save {
namespace {

using namespace testing;

// Each key is run from the same prepared tables, and the range reaches both 3000 and 9999, the
// bounds that prepare_save's own key is checked against below; a key that spoiled any one line
// shows up as a slot and field mismatch.
TEST(SaveRoundTrip, TablesAfterSavingEqualTablesAfterLoadingUnderEveryKey) {
  const GameTables saved = prepared(game_in_play());
  for (float key : {3000.0f, 5170.0f, 9999.0f}) {
    SCOPED_TRACE(key);
    const Loaded back = load(save_lines(saved, key));
    ASSERT_TRUE(back.result.ok()) << back.result.error_type();
    // tail_read tells that the reader went on past the 5741 lines an older-version file ends at.
    EXPECT_TRUE(back.result.tail_read);
    expect_same_saved_cells(saved, back.tables);
  }
}

TEST(SaveRoundTrip, TwoKeysGiveDifferentFilesThatLoadAlike) {
  const GameTables saved = prepared(game_in_play());
  const std::vector<std::string> a = save_lines(saved, 4001);
  const std::vector<std::string> b = save_lines(saved, 7777);
  // 5766 is the full file with its tail; the disk test counts the same number of newlines.
  ASSERT_EQ(a.size(), 5766u);
  int differing = 0;
  // Each bool adds 0 or 1, so this counts the lines that differ.
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  // Only the plain lines (names, music_off, the prefix) can agree, and the
  // odd scrambled line whose offsets happen to match.
  EXPECT_GT(differing, 5500);
  // Whole tables are compared, not only the saved cells, so nothing of either key may remain after
  // loading.
  const Loaded la = load(a), lb = load(b);
  ASSERT_TRUE(la.result.ok());
  ASSERT_TRUE(lb.result.ok());
  EXPECT_EQ(la.tables, lb.tables);
}

TEST(SaveRoundTrip, SaveGameKeepsPlayStateAndLoadRestoresThePlayCells) {
  GameTables play = game_in_play();
  const GameTables before = play;
  Rng rng;
  // The state is taken now so that the single draw made by the save can be seen to move it.
  const std::uint32_t state_before = rng.state();
  const SaveImage image = prepare_save(play, rng, shop_display);
  EXPECT_EQ(rng.draws(), 1u);
  EXPECT_NE(rng.state(), state_before);
  EXPECT_GE(image.key, 3000);
  EXPECT_LE(image.key, 9999);

  // What the caller finds after the save.
  EXPECT_EQ(play.option_digits(), 1);  // packed 2011 for the file only
  // The fixture set nullification to 1, and the save leaves 2 in play.
  EXPECT_EQ(play.zone_state[zone::nullification], 2);
  // Play keeps -12 while the global record gets 12, and loading brings back 12, not -12.
  EXPECT_EQ(play.game_state[gs::trap_map_floor], -12);
  EXPECT_EQ(play.character_wide, before.character_wide);
  // The first checksum written to the file is also left in play's stock checksum.
  EXPECT_EQ(play.stock_checksum(), image.first_checksum());
  EXPECT_EQ(play.global_record(gr::zone_record), 7342);
  EXPECT_EQ(play.global_record(gr::trap_map_floor), 12);
  // The fixture's 10001 becomes 15371, the packed form from which loading restores blind_steps 37,
  // music_format 1 and dizzy 1 below.
  EXPECT_EQ(play.global_record(gr::exploration_digits), 15371);
  // The check cell holds the deepest floor minus 349: 25 - 349 = -324.
  EXPECT_EQ(play.party_table[pt::deepest_floor_check], 25 - 349);
  EXPECT_EQ(play.party_table[pt::saved_message_wait], 10000);
  // Party members are stored one-based as 5 and 10, so slots 4 and 9 get the current floor 23 and
  // position 10512, while slot 0, outside the party, keeps 0.
  for (int slot : {4, 9}) {
    EXPECT_EQ(play.field(slot, fld::character_left_floor), 23);
    EXPECT_EQ(play.field(slot, fld::character_left_position), 10512);
  }
  EXPECT_EQ(play.field(0, fld::character_left_floor), 0);

  GameTables loaded;
  const SaveReadResult r = read_save_lines(image.lines, loaded);
  ASSERT_TRUE(r.ok()) << r.error_type();
  // The file carries the packed 2011, which play no longer holds after the save.
  EXPECT_EQ(loaded.option_digits(), 2011);
  EXPECT_EQ(loaded.stock_checksum(), play.stock_checksum());
  EXPECT_EQ(loaded.game_state[gs::memory_charges], 5);
  EXPECT_EQ(loaded.game_state[gs::trap_map_floor], 12);
  EXPECT_EQ(loaded.game_state[gs::blind_steps], 37);
  EXPECT_EQ(loaded.game_state[gs::music_format], 1);
  EXPECT_EQ(loaded.game_state[gs::dizzy], 1);
  EXPECT_EQ(loaded.global_record(gr::kept_4), 17);
  EXPECT_EQ(loaded.global_record(gr::kept_5), -3);
  EXPECT_EQ(loaded.global_record(gr::labyrinth_number), 2);

  // Wide values are not set by read_save_lines itself; they are rebuilt from their chunks here and
  // must match play's, which the save left as they were.
  rebuild_wide_values(loaded);
  rebuild_adventure_count(loaded);
  EXPECT_EQ(loaded.character_wide, play.character_wide);
  // Both totals sit at their largest and still come through the split and rebuild whole.
  EXPECT_EQ(loaded.adventure_totals[adv::adventure_count], 99999999);
  EXPECT_EQ(loaded.adventure_totals[adv::total_gold_paid], 999999999999999.0);

  // A second save with no play between: the same plain values and sums.
  const SaveImage again = prepare_save(play, rng, shop_display);
  // No play happened between the saves, so the plain values and sums agree; only the key, from a
  // new draw, differs.
  EXPECT_EQ(again.sums, image.sums);
  EXPECT_NE(again.key, image.key);
}

TEST(SaveRoundTrip, ValuesALineCannotHoldExactlyStillPassTheChecksums) {
  // Fractions and seven-digit values change on their six-digit lines; the
  // writer sums what the loader will read, so its own save always loads.
  GameTables t = game_in_play();
  // Each edit gives a value with a fraction or more digits than a six-digit line holds, in wide,
  // roster, stock and party cells alike.
  t.character_wide(0, wide::char_gold) = 100.37;
  t.character_wide(4, wide::char_experience) = 12345.678;
  t.character_wide(9, wide::char_level) = 100.5;
  t.character_wide(9, wide::char_hp) = 100.5;
  t.character_wide(9, wide::char_max_hp) = 9999.5;
  t.field(0, 40) = 1234567;
  t.field(0, 41) = 0.1f;
  t.item_stock_digits[7] = 25554.5f;
  t.party_table[pt::light_effect] = 4999.25f;
  t.field(4, fld::carried_value) = 98765432;
  Rng rng;
  const GameTables saved = prepared(t);
  // rng is not reset, so the twenty saves run under twenty successive keys.
  for (int k = 0; k < 20; ++k) {
    // A fresh copy each time, because prepare_save changes the tables it is given.
    GameTables play = t;
    const SaveImage image = prepare_save(play, rng, shop_display);
    GameTables loaded;
    ASSERT_EQ(read_save_lines(image.lines, loaded).error_type(), 0) << "key " << image.key;
    rebuild_wide_values(loaded);
    EXPECT_EQ(loaded.character_wide(9, wide::char_hp), 101);      // rounded by the split
    EXPECT_EQ(loaded.character_wide(9, wide::char_level), 100.5);  // kept in the lowest chunk
    EXPECT_EQ(loaded.character_wide(9, wide::char_max_hp), 10000);
    EXPECT_NEAR(loaded.field(0, 40), 1234567, 10);  // six significant digits of value + offset
  }
}

TEST(SaveRoundTrip, AVersion150FileOf5741LinesLoadsWithTheTailDefaults) {
  GameTables t = prepared(game_in_play());
  t.global_record(gr::save_format_version) = 150;
  std::vector<std::string> lines = save_lines(t, 6000);
  // lines_without_tail keeps the first 5741 lines, the length of a version 150 file.
  std::vector<std::string> short_file(lines.begin(), lines.begin() + lines_without_tail);

  for (const auto* file : {&short_file, &lines}) {  // lines after 5741 are not read
    GameTables loaded;
    loaded.game_state[gs::music_off] = 2;  // whatever was there: the tail cells start over
    loaded.music_path_prefix() = "X";
    const SaveReadResult r = read_save_lines(*file, loaded);
    ASSERT_TRUE(r.ok()) << r.error_type();
    EXPECT_FALSE(r.tail_read);
    // The fixture set carried values 40 + slot and spare party cells 17 to 19, so zeros here show
    // the tail cells were reset, not read.
    for (int c = 0; c < roster_slots; ++c) EXPECT_EQ(loaded.field(c, fld::carried_value), 0);
    for (int i = 17; i < party_cells; ++i) EXPECT_EQ(loaded.party_table[i], 0);
    EXPECT_EQ(loaded.game_state[gs::music_off], 0);
    EXPECT_EQ(loaded.music_path_prefix(), "");
    EXPECT_EQ(loaded.character_names[4], t.character_names[4]);
    fill_name_tables(loaded);  // the start-up's next stage gives the old save its prefix
    EXPECT_EQ(loaded.music_path_prefix(), "M");
  }

  // Version 151 needs the tail.
  t.global_record(gr::save_format_version) = 151;
  lines = save_lines(t, 6000);
  lines.resize(lines_without_tail);
  const Loaded cut = load(lines);
  EXPECT_EQ(cut.result.error, SaveError::file_too_short);
  // The reader names the first line it lacked, one past the 5741 it got.
  EXPECT_EQ(cut.result.line, 5742);
}

TEST(SaveRoundTrip, ThroughTheFileOnDisk) {
  TempDir dir;
  GameFiles files(dir.path(), system_file_system());
  GameTables play = game_in_play();
  Rng rng;
  // save_game prepares and writes in one call, through the real file system into the temporary
  // directory.
  const SaveImage image = save_game(play, rng, files, shop_display);
  const std::string bytes = dir.read("KAL95-U.DAT");
  // The disk bytes are exactly what save_file_bytes makes of the image's lines.
  EXPECT_EQ(bytes, save_file_bytes(image.lines));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5766);
  EXPECT_EQ(bytes.back(), '\x1A');
  // Each line ends in CR LF, and a single 0x1A byte follows the last line.
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "\r\n\x1A");

  GameTables loaded;
  std::vector<int> banners;
  // The callback gets the banner steps as loading goes on; they count down by two from 19 to 11,
  // and the last one is also returned in banner_step.
  const SaveReadResult r = load_save_file(files, loaded, [&](int step) { banners.push_back(step); });
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(banners, (std::vector<int>{19, 17, 15, 13, 11}));
  EXPECT_EQ(r.banner_step, 11);
  // The comparison is with a fresh prepared fixture, because save_game changed play.
  expect_same_saved_cells(prepared(game_in_play()), loaded);
}

TEST(SaveRoundTrip, AFailedWriteLeavesThePreviousSaveAndCanBeRetried) {
  TempDir dir;
  dir.write("KAL95-U.DAT", "previous");
  FaultyFileSystem faulty(system_file_system());
  GameFiles files(dir.path(), faulty);
  GameTables play = game_in_play();
  Rng rng;
  const SaveImage image = prepare_save(play, rng, shop_display);
  // The failing write comes partway through the file, after earlier writes have succeeded.
  faulty.fail_nth_write(3000, ENOSPC);
  try {
    // The ENOSPC failure comes back as a GameError with disk_full, not as a return value.
    write_save_file(files, image);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), err::disk_full);
  }
  // The failed write leaves the file closed, so the retry opens it anew.
  EXPECT_FALSE(files.is_open());
  EXPECT_EQ(dir.read("KAL95-U.DAT"), "previous");
  // The same image is written again, so the retry keeps the key and sums of the first attempt.
  write_save_file(files, image);
  EXPECT_EQ(dir.read("KAL95-U.DAT"), save_file_bytes(image.lines));
}

TEST(SaveRoundTrip, AMissingSaveRaisesFileNotFound) {
  TempDir dir;
  GameFiles files(dir.path(), system_file_system());
  GameTables t;
  try {
    // With no save in the directory, loading throws rather than returning a result.
    load_save_file(files, t);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), err::file_not_found);
  }
}

}  // namespace
}  // namespace kal::save
