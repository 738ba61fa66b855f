// kalderon-inspect check-save, check-explored, check-log, check-ranking and
// check-dir: a good file passes with status 0, each kind of damage is named
// with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/explored_file.hpp"
#include "files/play_log.hpp"
#include "inspect_test_support.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/rng.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

using test::inspect;
using test::Inspected;

// Each test gets its own directory, with the prefix "inspect-check-". The tests write into it with
// write() and name files in it with path() and dir.
struct CheckDir : test::TestDir {
  CheckDir() : TestDir("inspect-check-") {}
};

// Reads a shipped data file whole, in binary so CR LF and 0x1A come through unchanged. A file that
// cannot be opened gives an empty string.
std::string shipped(const char* name) {
  std::ifstream in(std::string(KAL_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends each line with CR LF and the whole text with one 0x1A byte, the layout check-log accepts.
// For example, {"a", "b"} gives "a\r\nb\r\n\x1A".
std::string text_of_lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s + '\x1A';
}

// start_line and end_line share a date. later_start is on the next day, and floor_line is a line
// for floor 25. The cases below build logs from these lines.
const std::string start_line = play_start_line("26/12/01", "10:00:00");
const std::string later_start = play_start_line("26/12/02", "09:00:00");
const std::string end_line = play_end_line("26/12/01", "11:30:00");
const std::string floor_line = play_floor_line(25);

// An explored-cell file of labyrinth 0 with the plain value (3, 5, 2) set.
std::string explored_file(float value_3_5_2, int lines_kept = explored::file_lines) {
  auto t = std::make_unique<ExploredTable>();
  Rng rng;
  const int key = draw_explored_key(rng, *t);
  (*t)(3, 5, 2) = value_3_5_2;
  // The table is scrambled for labyrinth 0, which matches the "0" operand that check-explored is
  // given below.
  scramble_explored(*t, key, 0);
  std::vector<std::string> lines = explored_file_lines(*t);
  // Fewer than explored::file_lines drops the trailing lines, which gives the "missing" case.
  lines.resize(static_cast<std::size_t>(lines_kept));
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s + '\x1A';
}

// check-save passes the shipped save and reports a short, cut or altered one with an "Error Type"
// line and status 1.
TEST(CheckCommands, SaveFiles) {
  CheckDir d;
  const std::string save = shipped("KAL95-U.DAT");
  std::string flipped = save;
  // The middle byte is swapped between '1' and '2', and any other byte becomes '1'. Either way one
  // character of the save changes.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == '1' ? '2' : '1';
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    std::string out_prefix;
  } cases[] = {
      {"the shipped save", save, 0, "ok version 170 digest "},
      {"one line only", " 1 \r\n\x1A", 1, "Error Type 12\n"},
      {"cut in the middle", save.substr(0, save.size() / 2), 1, "Error Type 12\n"},
      {"a digit changed", flipped, 1, "Error Type "},
  };
  // Every case rewrites the same file name, so each run reads only that case's bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.write("KAL95-U.DAT", c.bytes);
    const Inspected r = inspect({"check-save", d.path("KAL95-U.DAT")});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // Only a prefix is compared, because the digest and, for the altered digit, the error number
    // come after it.
    EXPECT_EQ(r.out.substr(0, c.out_prefix.size()), c.out_prefix);
  }
  // A file that does not exist gives status 1. A missing operand is a usage error, status 2.
  EXPECT_EQ(inspect({"check-save", d.path("NONE.DAT")}).status, 1);
  EXPECT_EQ(inspect({"check-save"}).status, 2);
}

// A plain value of 11111 passes, while 11112 or -1 fails. The cell (3, 5, 2) is reported in the
// order 5 2 3, and a file even one line short is "missing".
TEST(CheckCommands, ExploredCellFiles) {
  CheckDir d;
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    const char* out;
  } cases[] = {
      {"whole", explored_file(11111), 0, "ok\n"},
      {"a value beyond 11111", explored_file(11112), 1, "bad 5 2 3 line 224\n"},
      {"a negative value", explored_file(-1), 1, "bad 5 2 3 line 224\n"},
      {"one line short", explored_file(0, explored::file_lines - 1), 1, "missing\n"},
      {"empty", "", 1, "missing\n"},
  };
  // Labyrinth 0 matches the scramble made in explored_file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.write("1W95M.DAT", c.bytes);
    const Inspected r = inspect({"check-explored", d.path("1W95M.DAT"), "0"});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
  }
}

// A log is made of start and end lines. A start with no end is a run under way and passes, but a
// floor line must be followed by an end line before the next start.
TEST(CheckCommands, PlayLogs) {
  CheckDir d;
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    std::string out_first_line;
  } cases[] = {
      {"starts, a save and ends", text_of_lines({start_line, end_line, later_start, floor_line, end_line}), 0,
       "ok 5 lines"},
      {"a run under way", text_of_lines({start_line}), 0, "ok 1 lines"},
      {"empty but for the end byte", "\x1A", 0, "ok 0 lines"},
      {"no end byte", text_of_lines({start_line}).substr(0, 26), 1, "no 0x1A as the last byte"},
      {"two end bytes", text_of_lines({start_line}) + '\x1A', 1, "line 2 has no CR LF"},
      {"a line cut short", text_of_lines({start_line, start_line.substr(0, 12)}), 1,
       "line 2 is no start, floor or end line"},
      {"a floor line without its end line", text_of_lines({start_line, floor_line}), 1,
       "line 2 is a floor line without its end line"},
      {"a floor line before a start", text_of_lines({start_line, floor_line, start_line}), 1,
       "line 2 is a floor line without its end line"},
      {"a floor line without its blanks", text_of_lines({start_line, sjis_from_utf8("地下25階"), end_line}), 1,
       "line 2 is no start, floor or end line"},
      {"an LF alone ends a line", start_line + "\n\x1A", 1, "line 1 has no CR LF"},
  };
  // Only the first line of the output is compared. The lines after it hold the play-time sums
  // checked below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.write("RECORD.DAT", c.bytes);
    const Inspected r = inspect({"check-log", d.path("RECORD.DAT")});
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.out_first_line);
  }
  // A two-run log whose second run is still under way.
  d.write("RECORD.DAT", text_of_lines({start_line, end_line, later_start, floor_line, end_line}));
  const Inspected sums = inspect({"check-log", d.path("RECORD.DAT")});
  // playtime is given 09:00:00, the time of later_start, as the end of the run under way.
  const Inspected playtime = inspect({"playtime", d.path("RECORD.DAT"), "09:00:00"});
  std::string expected = sums.out.substr(sums.out.find('\n') + 1);
  std::string shown = playtime.out;
  // Erases the CR of each CR LF so that playtime's lines compare with check-log's LF-only lines.
  for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;) shown.erase(at, 1);
  EXPECT_EQ(expected, shown) << "the play-time record's lines, the run under way ending at the last start";
}

// RANKING.TXT as the game writes it: the record of a save, the play-time lines
// of a log, the end byte.
std::string ranking_file(const CheckDir& d) {
  // Both shipped files are placed beside each other in the test directory before the ranking
  // command runs on the save.
  d.write("KALDER-S.DAT", shipped("KALDER-S.DAT"));
  d.write("KAL95-U.DAT", shipped("KAL95-U.DAT"));
  d.write("RECORD.DAT", text_of_lines({start_line}));
  // Joins the ranking record, the play-time lines of a run started at 10:00:00 and shown at
  // 10:30:00, and one 0x1A end byte.
  return inspect({"ranking", d.path("KAL95-U.DAT"), "--date", "26/12/01"}).out +
         inspect({"playtime", d.path("RECORD.DAT"), "10:30:00"}).out + '\x1A';
}

// Replaces the text of the 0-based CR LF line at line_index and keeps its CR LF. The file is taken
// by value, so the caller's copy stays as it was. For example, replace_line("a\r\nb\r\n", 1, "X")
// finds offset 3, replaces one byte and gives "a\r\nX\r\n".
std::string replace_line(std::string file, int line_index, const std::string& with) {
  std::size_t at = 0;
  for (int i = 0; i < line_index; ++i) at = file.find("\r\n", at) + 2;
  return file.replace(at, file.find("\r\n", at) - at, with);
}

TEST(CheckCommands, RankingFiles) {
  CheckDir d;
  const std::string good = ranking_file(d);
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    std::string out;
  } cases[] = {
      {"as written", good, 0, "ok check number 0 \n"},
      {"the kills changed", replace_line(good, 13, " 5 "), 1, "check number 50000 recomputed,  0  written at line 27\n"},
      {"the check number changed", replace_line(good, 26, " 1 "), 1,
       "check number 0 recomputed,  1  written at line 27\n"},
      {"no end byte", good.substr(0, good.size() - 1), 1, "not ended by CR LF and one 0x1A\n"},
      {"cut after the party", good.substr(0, good.find(sjis_from_utf8("バージョン"))) + '\x1A', 1,
       "no version and check number after the party\n"},
      {"a label changed", replace_line(good, 2, "X"), 1, "line 3 is not its label\n"},
  };
  // Each case overwrites RANKING.TXT and compares the whole output.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.write("RANKING.TXT", c.bytes);
    const Inspected r = inspect({"check-ranking", d.path("RANKING.TXT")});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
  }
}

// check-dir checks each game file it recognises and skips NOTES.TXT. It reports a leftover
// temporary file, and it ends with status 1 if any file fails.
TEST(CheckCommands, DirectoriesCheckEveryGameFileAndNoTemporary) {
  CheckDir d;
  // ranking_file also writes KALDER-S.DAT, KAL95-U.DAT and RECORD.DAT. The next line replaces that
  // RECORD.DAT with a finished run.
  d.write("RANKING.TXT", ranking_file(d));
  d.write("RECORD.DAT", text_of_lines({start_line, floor_line, end_line}));
  d.write("1W95M.DAT", explored_file(7));
  d.write("2195M3.DAT", explored_file(10000));  // group 0x21 of labyrinth 2: read with its offsets, 2,200 more
  d.write("NOTES.TXT", "anything");
  Inspected r = inspect({"check-dir", d.dir.string()});
  // The status is 1 because of 2195M3.DAT: 10000 read 2,200 higher is 12200, above the 11111 that
  // the explored check allows.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("1W95M.DAT: ok\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2195M3.DAT: bad "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("KAL95-U.DAT: ok version 170"), std::string::npos);
  EXPECT_NE(r.out.find("RANKING.TXT: ok check number 0 \n"), std::string::npos);
  EXPECT_NE(r.out.find("RECORD.DAT: ok 3 lines\n"), std::string::npos);
  EXPECT_EQ(r.out.find("NOTES.TXT"), std::string::npos);

  // With the bad file gone, every remaining file passes and the status is 0.
  std::filesystem::remove(d.dir / "2195M3.DAT");
  EXPECT_EQ(inspect({"check-dir", d.dir.string()}).status, 0);
  // A ".~kal-" name with ".tmp" after it is reported as a temporary left behind. That alone sets
  // status 1 again.
  d.write(".~kal-KAL95-U.DAT.tmp", " 1 \r\n");
  r = inspect({"check-dir", d.dir.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(".~kal-KAL95-U.DAT.tmp: temporary left\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace kal
