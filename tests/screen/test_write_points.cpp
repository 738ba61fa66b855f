// The write points of the game's files as the crash runs number them: each
// write of a file's temporary (an append's copy of the old lines included),
// its fsync and its rename, per file name, counted on over the run.
#include <gtest/gtest.h>

#include <cerrno>

#include "support/memory_file_system.hpp"
#include "screen/game_files.hpp"
#include "screen/kill_file_system.hpp"
#include "screen/write_points.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

TEST(WritePoints, CountPerFileOverTheRun) {
  testing::MemoryFileSystem memory;
  std::vector<std::pair<std::string, long>> seen;
  WritePointFileSystem counted(memory, [&](const std::string& f, long n) {
    seen.emplace_back(f, n);
    return WritePointFileSystem::go_on;
  });
  GameFiles files("/game", counted);
  files.open("kal95-u.dat", FileMode::Output);  // two lines, the 0x1A, the fsync, the rename
  files.write_line("1");
  files.write_line("2");
  files.close();
  files.open("RECORD.DAT", FileMode::Append);  // missing: nothing to copy
  files.write_line("a");
  files.close();
  files.open("RECORD.DAT", FileMode::Append);  // the copy of the old line, then as above
  files.write_line("b");
  files.close();
  files.open("RECORD.DAT", FileMode::Input);
  files.close();
  EXPECT_EQ(counted.points("KAL95-U.DAT"), 5);
  EXPECT_EQ(counted.points("RECORD.DAT"), 4 + 5);
  ASSERT_EQ(seen.size(), 14u);
  EXPECT_EQ(seen[4], (std::pair<std::string, long>{"KAL95-U.DAT", 5}));
  EXPECT_EQ(seen[13], (std::pair<std::string, long>{"RECORD.DAT", 9}));

  // A file written in place, as the game never writes one, counts too: a
  // crash sweep meets such a write at its first point.
  FileSystem::Handle h = 0;
  ASSERT_EQ(counted.create_new("/game/in-place.dat", h), 0);
  counted.write_all(h, "1\r\n");
  counted.sync(h);
  counted.close(h);
  EXPECT_EQ(counted.points("IN-PLACE.DAT"), 2);
}

TEST(WritePoints, AWatcherSkipsOrFailsAPoint) {
  testing::MemoryFileSystem memory;
  int answer = WritePointFileSystem::skip;
  WritePointFileSystem counted(memory, [&](const std::string&, long n) {
    return n == 2 ? answer : WritePointFileSystem::go_on;
  });
  GameFiles files("/game", counted);
  files.open("A.TXT", FileMode::Output);
  files.write_line("1");
  files.write_line("2");  // skipped: reported done, nothing written
  files.close();
  EXPECT_EQ(memory.files.at("/game/A.TXT"), "1\r\n\x1A");
  answer = ENOSPC;
  files.open("B.TXT", FileMode::Output);
  files.write_line("1");
  try {
    files.write_line("2");
    ADD_FAILURE() << "the failed point raises";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), 67);
  }
  files.close_all();
  EXPECT_EQ(memory.files.count("/game/B.TXT"), 0u);
}

TEST(WritePoints, KillPointsAndTemporaryNames) {
  struct Case {
    const char* argument;
    bool ok;
    const char* file;
    long point;
  } cases[] = {
      {"KAL95-U.DAT:1", true, "KAL95-U.DAT", 1},   {"record.dat:5769", true, "RECORD.DAT", 5769},
      {"A:B:3", true, "A:B", 3},                   {"KAL95-U.DAT:0", false, "", 0},
      {"KAL95-U.DAT", false, "", 0},               {":3", false, "", 0},
      {"KAL95-U.DAT:3x", false, "", 0},            {"KAL95-U.DAT:-1", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string file;
    long point = 0;
    EXPECT_EQ(parse_kill_point(c.argument, file, point), c.ok) << c.argument;
    if (c.ok) {
      EXPECT_EQ(file, c.file) << c.argument;
      EXPECT_EQ(point, c.point) << c.argument;
    }
  }
  EXPECT_EQ(write_point_file_name("/game/.~kal-kal95-u.dat.tmp"), "KAL95-U.DAT");
  EXPECT_EQ(write_point_file_name("/game/KAL95-U.DAT"), "");
  EXPECT_EQ(write_point_file_name("/game/.~kal-.tmp"), "");
}

}  // namespace
}  // namespace kal
