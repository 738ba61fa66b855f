// The whole program crashed (its disk frozen) at a write point of the town's
// save and quit: of the save, or of the play log's start or end append. A
// fresh start in that directory reaches the town past whatever the crash left
// beside the files, every file is its old or its complete new version, and
// the next save and quit leaves no temporary.
#include <algorithm>

#include "app_test_support.hpp"
#include "../support/crashing_file_system.hpp"
#include "files/play_log.hpp"
#include "files/save_layout.hpp"
#include "screen/game_path.hpp"

namespace kal::testing {
namespace {

const std::vector<int> town_reached = {23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1};

std::vector<std::string> temporaries(const GameDir& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (is_temp_file_name(e.path().filename().string())) out.push_back(e.path().filename().string());
  return out;
}

// The town's save and quit: '9', then the notice's close button.
void save_and_quit(Session& s) {
  s.key('9');
  s.press(300, 420, 10);
  s.run();
}

TEST(CrashRestart, AFreshStartAfterACrashReachesTheTownAndTheNextSaveLeavesNoTemporary) {
  const std::string start = play_start_line("26/12/01", "10:00:00");
  const std::string end = play_end_line("26/12/01", "10:00:00");
  const std::string old_log = file_of({start, end});
  std::string new_save;
  {
    GameDir dir;
    dir.write("RECORD.DAT", old_log);
    Session s(dir);
    save_and_quit(s);
    new_save = dir.read("KAL95-U.DAT");
  }
  const std::vector<std::string> logs = {old_log, file_of({start, end, start}),
                                         file_of({start, end, start, play_floor_line(0), end})};

  struct Point {
    std::string file;
    long point;
  };
  // The save's first points, one between, its last line and its three
  // closing points; every point of the two appends (the start's copy, line,
  // 0x1A, fsync and rename; the end's copy, two lines, 0x1A, fsync, rename).
  const long save_points = save::lines_with_tail + 3;
  std::vector<Point> points;
  for (long p : {1L, 2L, save_points / 2, save_points - 3, save_points - 2, save_points - 1, save_points})
    points.push_back({"KAL95-U.DAT", p});
  for (long p = 1; p <= 11; ++p) points.push_back({"RECORD.DAT", p});

  for (const Point& pt : points) {
    SCOPED_TRACE(pt.file + " point " + std::to_string(pt.point));
    GameDir dir;
    const std::string shipped = dir.read("KAL95-U.DAT");
    dir.write("RECORD.DAT", old_log);
    {
      PosixFileSystem posix;
      CrashingFileSystem crashing(posix, pt.file, pt.point);
      Session s(dir, &crashing);
      save_and_quit(s);
      EXPECT_TRUE(crashing.crashed());
    }
    const std::string save_left = dir.read("KAL95-U.DAT");
    EXPECT_TRUE(save_left == shipped || save_left == new_save) << "the save is its old or its new version";
    EXPECT_NE(std::find(logs.begin(), logs.end(), dir.read("RECORD.DAT")), logs.end())
        << "the log is its old version or holds whole appends";
    if (pt.file == "KAL95-U.DAT") {
      EXPECT_TRUE(dir.has(".~kal-KAL95-U.DAT.tmp")) << "the fresh start meets the crash's temporary beside the save";
    }

    Session fresh(dir);
    save_and_quit(fresh);
    EXPECT_EQ(fresh.banners, town_reached) << "the fresh start loads the save and reaches the town";
    EXPECT_TRUE(temporaries(dir).empty());
    auto loaded = std::make_unique<GameTables>();
    EXPECT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), *loaded).ok());
  }
  std::printf("whole-program crash points tested: %zu\n", points.size());
}

}  // namespace
}  // namespace kal::testing
