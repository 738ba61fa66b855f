// kalderon-inspect ranking and playtime: the bytes of RANKING.TXT's two
// pieces, and the errors of a refused save or a bad operand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "inspect_test_support.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

using test::inspect;
using test::Inspected;

// Converts each UTF-8 string to Shift_JIS and ends it with CR LF, which is the byte form the
// commands print.
std::string crlf_lines(std::initializer_list<const char*> utf8) {
  std::string out;
  for (const char* s : utf8) out += sjis_from_utf8(s) + "\r\n";
  return out;
}

// A temporary directory whose name starts with the given prefix, used for writing save files.
struct GameDir : test::TestDir {
  GameDir() : TestDir("inspect-record-") {}
};

TEST(RankingCommand, TheShippedRosterUpToTheCheckNumber) {
  // The --date operand fixes the record date printed in the second line, so the expected bytes do
  // not depend on the day the test runs.
  const Inspected c = inspect({"ranking", std::string(KAL_SOURCE_DIR) + "/data/KAL95-U.DAT", "--date", "26/12/12"});
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(c.out, crlf_lines({"記録日", "26/12/12", "到達した最も深いフロア", " 0 ", "最大キャラクターレベル", " 0 ",
                               "最大獲得経験値", " 0 ", "最大ＨＰ", " 0 ", "最小ＡＣ", " 10 ",
                               "倒したモンスターの総数", " 0 ", "倒したモンスターの種類", " 0 ",
                               "手に入れたアイテムの種類", " 10 ", "手に入れたゴールドの総額", " 0 ", "冒険回数",
                               " 0 ", "パーティの構成", "バージョンナンバー", " 170 ", "チェックナンバー", " 0 "}));
}

TEST(RankingCommand, ARefusedSaveGivesItsErrorTypeAndBadDatesAreRefused) {
  GameDir g;
  std::ifstream tables(std::string(KAL_SOURCE_DIR) + "/data/KALDER-S.DAT", std::ios::binary);
  // Copies the shipped tables file byte for byte, in binary mode, next to a hand-written save.
  g.write("KALDER-S.DAT", std::string(std::istreambuf_iterator<char>(tables), {}));
  // A save holding a single line followed by the 0x1A end byte. The command refuses it with status
  // 1, prints nothing to stdout and names its error type in stderr.
  g.write("KAL95-U.DAT", " 1 \r\n\x1A");
  const Inspected c = inspect({"ranking", g.path("KAL95-U.DAT"), "--date", "26/12/12"});
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.out, "");
  EXPECT_NE(c.err.find("Error Type 12"), std::string::npos) << c.err;

  // A date written with dashes instead of slashes is an operand error, status 2.
  EXPECT_EQ(inspect({"ranking", g.path("KAL95-U.DAT"), "--date", "26-12-12"}).status, 2);
}

TEST(PlaytimeCommand, TheLinesForALogAtAGivenTime) {
  GameDir g;
  // Two starts and one save. The second start has no end, so its session runs until the time given
  // on the command line.
  g.write("RECORD.DAT", crlf_lines({"開始　99/01/05　10:00:00", "地下 25 階", "終了　99/01/05　11:30:15",
                                    "開始　02/12/31　23:59:30"}) +
                            "\x1A");
  const Inspected c = inspect({"playtime", g.path("RECORD.DAT"), "00:00:10"});
  ASSERT_EQ(c.status, 0) << c.err;
  // Play time is 10:00:00 to 11:30:15, i.e. 1:30:15, plus 23:59:30 to 00:00:10 across midnight,
  // i.e. 40 s, giving 1:30:55.
  EXPECT_EQ(c.out, crlf_lines({"記録開始日", "1999 年　1 月　5 日", "最終セーブ日時",
                               "1999 年 1 月 5 日 11 時 30 分 15 秒", "プレイ時間", " 1 時間   30 分   55 秒",
                               "起動回数", " 2 回", "セーブ回数", " 1 回"}));

  // A missing log gives blank date fields, no last-save lines, zero counts and a play time equal
  // to the given time alone.
  EXPECT_EQ(inspect({"playtime", g.path("MISSING.DAT"), "00:00:10"}).out,
            crlf_lines({"記録開始日", "20 年　 月　 日", "プレイ時間", " 0 時間   0 分   10 秒", "起動回数", " 0 回",
                        "セーブ回数", " 0 回"}));
  // The time must have two digits in each part; "0:00:10" is refused.
  EXPECT_EQ(inspect({"playtime", g.path("RECORD.DAT"), "0:00:10"}).status, 2);
}

}  // namespace
}  // namespace kal
