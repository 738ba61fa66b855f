// RECORD.DAT: the lines byte for byte and the append that keeps one final 0x1A.
#include <cerrno>

#include "files/play_log.hpp"
#include "screen/faulty_file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"
#include "test_save_support.hpp"

namespace kal {
namespace {

using save::testing::TempDir;

std::string sj(const char* utf8) { return sjis_from_utf8(utf8); }

TEST(PlayLog, LinesByteForByte) {
  const std::string start = play_start_line("00/01/02", "03:04:05");
  EXPECT_EQ(start, sj("開始　00/01/02　03:04:05"));
  ASSERT_EQ(start.size(), 24u);
  EXPECT_EQ(start.substr(0, 4), "\x8A\x4A\x8E\x6E");
  EXPECT_EQ(start.substr(4, 2), "\x81\x40");
  EXPECT_EQ(play_end_line("99/12/31", "23:59:59"), sj("終了　99/12/31　23:59:59"));
  EXPECT_EQ(play_end_line("99/12/31", "23:59:59").substr(0, 4), "\x8F\x49\x97\xB9");

  struct Floor {
    float deepest;
    const char* line;
  } floors[] = {{25, "地下 25 階"}, {0, "地下 0 階"}, {30000, "地下 30000 階"}};
  for (const Floor& f : floors) EXPECT_EQ(play_floor_line(f.deepest), sj(f.line)) << f.deepest;
  EXPECT_EQ(play_floor_line(25), std::string("\x92\x6E\x89\xBA 25 \x8A\x4B"));

  EXPECT_EQ(play_end_lines(0, 25, "26/12/01", "10:00:00"),
            (std::vector<std::string>{sj("地下 25 階"), sj("終了　26/12/01　10:00:00")}));
  EXPECT_EQ(play_end_lines(1, 25, "26/12/01", "10:00:00"), (std::vector<std::string>{sj("終了　26/12/01　10:00:00")}));
}

TEST(PlayLog, AppendCreatesTheFileAndKeepsOneFinalEndByte) {
  TempDir dir;
  PosixFileSystem fs;
  GameFiles files(dir.path(), fs);
  append_play_log(files, {"A"});
  EXPECT_EQ(dir.read("RECORD.DAT"), "A\r\n\x1A");
  append_play_log(files, {"B", "C"});
  EXPECT_EQ(dir.read("RECORD.DAT"), "A\r\nB\r\nC\r\n\x1A");

  // A last line without CR LF (an edited file) is joined by the next line;
  // a file without a final 0x1A keeps every byte.
  dir.write("RECORD.DAT", "X\r\nY");
  append_play_log(files, {"Z"});
  EXPECT_EQ(dir.read("RECORD.DAT"), "X\r\nYZ\r\n\x1A");
}

TEST(PlayLog, AFailedAppendLeavesTheLogAsItWas) {
  TempDir dir;
  PosixFileSystem posix;
  FaultyFileSystem faulty(posix);
  GameFiles files(dir.path(), faulty);
  dir.write("RECORD.DAT", "A\r\n\x1A");
  faulty.fail_nth_write(2, ENOSPC);  // the old contents, then the first line
  try {
    append_play_log(files, {"B"});
    FAIL() << "no error raised";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), err::disk_full);
  }
  EXPECT_FALSE(files.is_open());
  EXPECT_EQ(dir.read("RECORD.DAT"), "A\r\n\x1A");
  append_play_log(files, {"B"});  // the whole append again: no line twice
  EXPECT_EQ(dir.read("RECORD.DAT"), "A\r\nB\r\n\x1A");
}

}  // namespace
}  // namespace kal
