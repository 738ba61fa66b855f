// A crash at any write point of a save leaves the old save whole and
// loadable, and the next save works; a disk error at any write point shows
// its message, waits, and the save written after the answer is byte for byte
// the save that never failed; a window closed during that wait leaves the
// old save and no temporary.
#include <cerrno>

#include "../files/test_save_support.hpp"
#include "../support/write_point_sweep.hpp"
#include "../ui/ui_test_support.hpp"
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

// save_game on a game in play over a file system in memory, with a disk
// error of a chosen errno at a chosen write point of KAL95-U.DAT.
struct HandledSave {
  ScheduledBackend backend;
  ManualClock clock{LocalTime{2026, 12, 1, 10, 0, 0}};
  MemoryFileSystem memory;
  long fail_point = 0, seen = 0;
  int fail_errno = 0;
  WritePointFileSystem fs{memory, [this](const std::string& file, long) {
                            if (file != "KAL95-U.DAT" || ++seen != fail_point) return WritePointFileSystem::go_on;
                            return fail_errno;
                          }};
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, sweep_dir}};
  std::unique_ptr<Game> game = std::make_unique<Game>(rt);
  Game& g = *game;
  std::unique_ptr<GameTables> tables = std::make_unique<GameTables>(game_in_play());
  Rng start_rng;
  DirFiles before;

  HandledSave() {
    static_cast<GameTables&>(g) = *tables;
    start_rng = g.rng;
    Rng r;
    before = {{"KAL95-U.DAT", save::save_file_bytes(save::prepare_save(*tables, r, 0).lines)}};
  }

  // One save from the same tables and generator; the directory it leaves.
  struct Run {
    DirFiles during_wait, after;
    std::string message;
    bool waited = false, closed = false;
  };
  Run save(long point, int error, bool close_in_wait) {
    Run run;
    static_cast<GameTables&>(g) = *tables;
    g.rng = start_rng;
    load_dir(memory, before);
    fail_point = point;
    fail_errno = error;
    seen = 0;
    backend.script.clear();
    const long start = backend.idle_polls;
    if (close_in_wait)
      backend.script.push_back({start + 1, {InputEvent::Kind::Quit, 0, {}, 0, 0, 0}});
    else
      backend.key('k', start + 1);
    backend.on_pump = [&](long idle) {
      if (run.waited || idle <= start) return;
      run.waited = true;
      run.during_wait = dir_of(memory);
      for (int c = 22; c < 50; ++c) run.message += static_cast<char>(rt.text().cell(c, 23).byte);
    };
    try {
      save_game(g);
    } catch (const WindowClosed&) {
      run.closed = true;
      rt.files().close_all();
    }
    backend.on_pump = nullptr;
    run.after = dir_of(memory);
    return run;
  }
};

TEST(SaveCrash, ADiskErrorAtEveryWritePointLeavesTheOldSaveForTheRetry) {
  auto tables = std::make_unique<GameTables>(game_in_play());
  Rng rng;
  const save::SaveImage old_image = save::prepare_save(*tables, rng, save::testing::shop_display);
  const save::SaveImage new_image = save::prepare_save(*tables, rng, save::testing::shop_display);
  const DirFiles before = {{"KAL95-U.DAT", save::save_file_bytes(old_image.lines)}};
  EXPECT_EQ(sweep_failure_points(before, "KAL95-U.DAT", [&](GameFiles& f) { save::write_save_file(f, new_image); }),
            save_points);
}

// The handler around save_game at the points the crash sweep runs whole,
// with each code: the message, the wait with the old save whole and no
// temporary, and after the answer the save that never failed; a window
// closed in that wait leaves the old save and no temporary.
TEST(SaveCrash, EachDiskErrorShowsItsMessageAndTheAnswerWritesTheUnfailedSave) {
  HandledSave h;
  const HandledSave::Run clean = h.save(0, 0, false);
  ASSERT_FALSE(clean.waited);
  const std::string clean_save = clean.after.at("KAL95-U.DAT");
  ASSERT_EQ(h.save(0, 0, false).after.at("KAL95-U.DAT"), clean_save) << "the same tables and key save the same bytes";

  const std::string messages[] = {sjis_from_utf8("ＤＩＳＫにスペースがないです"),
                                  sjis_from_utf8("ＤＩＳＫがセットされてません"),
                                  sjis_from_utf8("ＤＩＳＫが書き込み禁止です　")};
  long tested = 0;
  for (long point = 1; point <= save_points; ++point) {
    if (!frozen_run_point(point, save_points)) continue;
    for (int c = 0; c < 3; ++c) {
      const HandledSave::Run r = h.save(point, handled_errnos[c], false);
      ASSERT_TRUE(r.waited) << "point " << point << " errno " << handled_errnos[c];
      ASSERT_EQ(r.message, messages[c]) << "point " << point;
      ASSERT_EQ(r.during_wait, h.before) << "the old save whole and no temporary while waiting, point " << point;
      ASSERT_EQ(r.after.size(), 1u);
      ASSERT_EQ(r.after.at("KAL95-U.DAT"), clean_save) << "point " << point << " errno " << handled_errnos[c];
      ++tested;
    }
    HandledSave closing;  // a closed window stays closed: a runtime of its own
    const HandledSave::Run closed = closing.save(point, handled_errnos[point % 3], true);
    ASSERT_TRUE(closed.closed);
    ASSERT_EQ(closed.after, closing.before) << "a window closed in the wait, point " << point;
  }
  std::printf("disk errors answered: %ld, windows closed in the wait: %ld\n", tested, tested / 3);
}

}  // namespace
}  // namespace kal::testing
