// RECORD.DAT under a crash or a disk error at every write point of the start
// append and of the end append: the old log stays whole, never a floor line
// without its end line; the next append leaves the new log and no temporary;
// the end's handler shows the message and appends once after the answer.
#include <gtest/gtest.h>

#include "../files/test_save_support.hpp"
#include "../support/handled_write.hpp"
#include "files/play_log.hpp"
#include "game/program_end.hpp"

namespace kal::testing {
namespace {

std::string log_of(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s + '\x1A';
}

const std::string start = play_start_line("26/12/01", "10:00:00");
const std::string end = play_end_line("26/12/01", "12:00:00");

TEST(PlayLogCrash, EveryWritePointOfTheStartAndEndAppendsKeepsTheOldLog) {
  const DirFiles before = {{"RECORD.DAT", log_of({start, end})}};
  const std::vector<std::string> start_lines = {start};
  const std::vector<std::string> end_lines = play_end_lines(0, 25, "26/12/01", "12:00:00");
  struct Append {
    const char* what;
    const std::vector<std::string>& lines;
    long points;  // the copy of the old lines, the new lines, the 0x1A, the fsync, the rename
  } appends[] = {{"start", start_lines, 1 + 1 + 3}, {"end", end_lines, 1 + 2 + 3}};
  for (const Append& a : appends) {
    SCOPED_TRACE(a.what);
    const auto write = [&](GameFiles& f) { append_play_log(f, a.lines); };
    EXPECT_EQ(sweep_crash_points(before, "RECORD.DAT", write), a.points);
    EXPECT_EQ(sweep_failure_points(before, "RECORD.DAT", write), a.points);
  }
  // A missing log: the append creates it, with nothing to copy.
  EXPECT_EQ(sweep_crash_points({}, "RECORD.DAT", [&](GameFiles& f) { append_play_log(f, start_lines); }), 4);
}

TEST(PlayLogCrash, TheEndAppendAnswersEachDiskErrorWithOneWholeAppend) {
  auto tables = std::make_unique<GameTables>(save::testing::game_in_play());
  tables->game_state[gs::quit_unsaved] = 0;
  tables->party_table[pt::deepest_floor] = 100;  // no closing notice to wait at
  const DirFiles before = {{"RECORD.DAT", log_of({start, end, start})}};
  EXPECT_EQ(sweep_handled_points("RECORD.DAT", *tables, before, [](Game& g) { log_play_end(g); }), 1 + 2 + 3);
}

}  // namespace
}  // namespace kal::testing
