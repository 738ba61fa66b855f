// A crash at any write point of a save leaves the old save whole and
// loadable, and the next save works; a disk error at any write point shows
// its message, waits, and the save written after the answer is byte for byte
// the save that never failed; a window closed during that wait leaves the
// old save and no temporary.
#include <cerrno>

#include "../files/test_save_support.hpp"
#include "../support/write_point_sweep.hpp"
#include "../support/handled_write.hpp"
#include "files/save_file.hpp"
#include "files/save_layout.hpp"
#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "game/save_game.hpp"
#include "screen/window_closed.hpp"
#include "state/rng.hpp"

namespace kal::testing {
namespace {

using save::testing::game_in_play;

constexpr long save_points = save::lines_with_tail + 3;  // the lines, the 0x1A, the fsync, the rename

TEST(SaveCrash, ACrashAtEveryWritePointLeavesTheOldSaveAndTheNextSaveWorks) {
  auto tables = std::make_unique<GameTables>(game_in_play());
  Rng rng;
  const save::SaveImage old_image = save::prepare_save(*tables, rng, save::testing::shop_display);
  tables->character_wide(4, wide::char_gold) += 1000;
  const save::SaveImage new_image = save::prepare_save(*tables, rng, save::testing::shop_display);
  const DirFiles before = {{"KAL95-U.DAT", save::save_file_bytes(old_image.lines)}};
  const DirFiles after = unfailed_write(before, [&](GameFiles& f) { save::write_save_file(f, new_image); });
  for (const DirFiles* d : {&before, &after}) {
    auto loaded = std::make_unique<GameTables>();
    EXPECT_TRUE(save::read_save_bytes(d->at("KAL95-U.DAT"), *loaded).ok());
  }
  const long points = sweep_crash_points(before, "KAL95-U.DAT",
                                         [&](GameFiles& f) { save::write_save_file(f, new_image); });
  EXPECT_EQ(points, save_points);
}

// Each handled code at every write point of the save: save_game's handler
// around its writer, from lines made once (as save_game makes them). Every
// point writes the save up to that point four times and then whole: the
// points are split over six tests.
class SaveDiskErrorPoints : public ::testing::TestWithParam<int> {};

TEST_P(SaveDiskErrorPoints, EachCodeShowsItsMessageAndTheAnswerWritesTheUnfailedSave) {
  auto tables = std::make_unique<GameTables>(game_in_play());
  Rng rng;
  const save::SaveImage old_image = save::prepare_save(*tables, rng, save::testing::shop_display);
  const save::SaveImage new_image = save::prepare_save(*tables, rng, save::testing::shop_display);
  const DirFiles before = {{"KAL95-U.DAT", save::save_file_bytes(old_image.lines)}};
  const auto handled_write = [&](Game& g) {
    run_handled(g, where::save_write, [&] { save::write_save_file(g.rt.files(), new_image); });
  };
  EXPECT_EQ(sweep_handled_points("KAL95-U.DAT", *tables, before, handled_write,
                                 {.every_point = true, .fresh_tables = false, .shard = GetParam(), .shards = 6}),
            save_points);
}

INSTANTIATE_TEST_SUITE_P(Sixth, SaveDiskErrorPoints, ::testing::Range(0, 6));

// save_game whole (the tables prepared, the key drawn, then the handled
// write) at the points the crash sweep runs whole.
TEST(SaveCrash, EachDiskErrorShowsItsMessageAndTheAnswerWritesTheUnfailedSave) {
  auto tables = std::make_unique<GameTables>(game_in_play());
  Rng rng;
  const DirFiles before = {{"KAL95-U.DAT", save::save_file_bytes(save::prepare_save(*tables, rng, 0).lines)}};
  EXPECT_EQ(sweep_handled_points("KAL95-U.DAT", *tables, before, [](Game& g) { save_game(g); },
                                 {.every_point = false}),
            save_points);
}

}  // namespace
}  // namespace kal::testing
