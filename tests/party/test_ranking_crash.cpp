// RANKING.TXT under a crash or a disk error at every write point (its record
// lines, JIKAN's play-time lines and the three closing points): the old file
// stays whole, the next write leaves the complete new one and no temporary;
// the handler shows the message and writes the whole file once after the
// answer, the play-time lines once.
#include <gtest/gtest.h>

#include "../support/handled_write.hpp"
#include "record_test_support.hpp"
#include "files/text_file.hpp"

namespace kal::testing {
namespace {

struct RankingCrash : ::testing::Test, RecordFixture {};

TEST_F(RankingCrash, EveryWritePointKeepsTheOldFileAndEachDiskErrorIsAnswered) {
  const RecordTotals totals = count_record_totals(g);
  const std::vector<std::string> lines = split_lines(ranking_now(totals));
  ASSERT_EQ(lines.size(), 38u);
  const long points = 38 + 3;  // the lines, the 0x1A, the fsync, the rename
  const DirFiles before = {{"RANKING.TXT", "OLD\r\n\x1A"}, {"RECORD.DAT", file_bytes(fixture_log())}};
  const auto write = [&](GameFiles& f) { write_text_file(f, ranking_file_name, lines); };
  EXPECT_EQ(sweep_crash_points(before, "RANKING.TXT", write), points);
  EXPECT_EQ(sweep_failure_points(before, "RANKING.TXT", write), points);
  EXPECT_EQ(unfailed_write(before, write).at("RANKING.TXT"), file_bytes(lines));
  EXPECT_EQ(sweep_handled_points("RANKING.TXT", g, before, [&](Game& game) { write_ranking_record(game, totals); }),
            points);
}

}  // namespace
}  // namespace kal::testing
