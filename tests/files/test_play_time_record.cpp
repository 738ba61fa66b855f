// The play-time record: the texts drawn from RECORD.DAT byte by byte, the
// time sums across midnight, the year rule, and a missing or damaged log.
#include <gtest/gtest.h>

#include "files/play_time_record.hpp"
#include "screen/file_system.hpp"
#include "test_save_support.hpp"

namespace kal {
namespace {

using save::testing::TempDir;
using Lines = std::vector<std::string>;

// Turns each UTF-8 literal into Shift JIS, so the expected lines compare byte for byte with what
// the game reads and draws.
Lines sj_lines(std::initializer_list<const char*> utf8) {
  Lines out;
  for (const char* s : utf8) out.push_back(sjis_from_utf8(s));
  return out;
}

// Two runs: the first saved once, with a floor line and then an end line, and the second is still
// under way. The final empty line is what reading a file that ends in CR LF and 0x1A gives.
const Lines fixture_log = sj_lines({"開始　99/01/05　10:00:00", "地下 25 階", "終了　99/01/05　11:30:15",
                              "開始　02/12/31　23:59:30", ""});

// In every case the run begun by the last start line also counts up to the clock, even when an end
// line follows it: in the single-digit case, 05:00:00 to 05:06:07 is 367 s counted twice, 734 s or
// 12 min 14 s. An end line counts as a save, and dates the last save, only after a floor line, so
// the second end line of the year-90 case and the one in the short-lines case count no save.
TEST(PlayTimeRecord, TextsOfLogs) {
  struct Case {
    const char* what;
    Lines log;
    const char* clock;
    Lines want;
  } cases[] = {
      {"the fixture log", fixture_log, "00:00:10",
       sj_lines({"記録開始日", "1999 年　1 月　5 日", "最終セーブ日時", "1999 年 1 月 5 日 11 時 30 分 15 秒", "プレイ時間",
           " 1 時間   30 分   55 秒", "起動回数", " 2 回", "セーブ回数", " 1 回"})},
      {"an empty log", {}, "01:02:03",
       sj_lines({"記録開始日", "20 年　 月　 日", "プレイ時間", " 1 時間   2 分   3 秒", "起動回数", " 0 回", "セーブ回数",
           " 0 回"})},
      {"only the run under way, 10:00:00 to 09:59:59", sj_lines({"開始　02/12/31　10:00:00", ""}), "09:59:59",
       sj_lines({"記録開始日", "2002 年　12 月　31 日", "プレイ時間", " 23 時間   59 分   59 秒", "起動回数", " 1 回",
           "セーブ回数", " 0 回"})},
      {"seconds carry, year 90 is 2090, a save keeps both digits from 10",
       sj_lines({"開始　90/10/11　12:00:50", "地下 3 階", "終了　90/10/11　12:02:10", "開始　90/10/12　12:00:00",
           "終了　90/10/12　12:00:10", ""}),
       "12:00:20",
       sj_lines({"記録開始日", "2090 年　10 月　11 日", "最終セーブ日時", "2090 年 10 月 11 日 12 時 2 分 10 秒",
           "プレイ時間", " 0 時間   1 分   50 秒", "起動回数", " 2 回", "セーブ回数", " 1 回"})},
      {"single digits of the last save", sj_lines({"開始　02/03/04　05:00:00", "地下 1 階", "終了　02/03/04　05:06:07"}),
       "05:06:07",
       sj_lines({"記録開始日", "2002 年　3 月　4 日", "最終セーブ日時", "2002 年 3 月 4 日 5 時 6 分 7 秒", "プレイ時間",
           " 0 時間   12 分   14 秒", "起動回数", " 1 回", "セーブ回数", " 1 回"})},
      {"an unknown line ends the reading", sj_lines({"開始　02/03/04　05:00:00", "???", "終了　02/03/04　06:00:00"}),
       "05:00:30",
       sj_lines({"記録開始日", "2002 年　3 月　4 日", "プレイ時間", " 0 時間   0 分   30 秒", "起動回数", " 1 回",
           "セーブ回数", " 0 回"})},
      {"short lines are cut, never read beyond", sj_lines({"開始", "終了　9"}), "00:00:09",
       sj_lines({"記録開始日", "20 年　 月　 日", "プレイ時間", " 0 時間   0 分   9 秒", "起動回数", " 1 回", "セーブ回数",
           " 0 回"})},
  };
  for (const Case& c : cases) EXPECT_EQ(play_time_lines(c.log, c.clock), c.want) << c.what;
}

TEST(PlayTimeRecord, ReadsTheLogWithOrWithoutItsEndByte) {
  TempDir dir;
  PosixFileSystem fs;
  GameFiles files(dir.path(), fs);
  // With no RECORD.DAT the log is empty.
  EXPECT_EQ(read_play_log(files), Lines{});

  const std::string body = sjis_from_utf8("開始　99/01/05　10:00:00\r\n地下 25 階\r\n終了　99/01/05　11:30:15\r\n");
  dir.write("RECORD.DAT", body + "\x1A");
  // A final CR LF before the end byte leaves one empty line at the end.
  EXPECT_EQ(read_play_log(files), sj_lines({"開始　99/01/05　10:00:00", "地下 25 階", "終了　99/01/05　11:30:15", ""}));
  EXPECT_FALSE(files.is_open());

  dir.write("RECORD.DAT", body);
  // Without the end byte there is no empty last line, only three lines.
  const Lines unmarked = read_play_log(files);
  EXPECT_EQ(unmarked.size(), 3u);
  // 1:30:15 for the saved run plus 10:00:00 to 12:00:00 from the last start gives 3:30:15.
  EXPECT_EQ(play_time_lines(unmarked, "12:00:00"),
            sj_lines({"記録開始日", "1999 年　1 月　5 日", "最終セーブ日時", "1999 年 1 月 5 日 11 時 30 分 15 秒",
                "プレイ時間", " 3 時間   30 分   15 秒", "起動回数", " 1 回", "セーブ回数", " 1 回"}));
}

}  // namespace
}  // namespace kal
