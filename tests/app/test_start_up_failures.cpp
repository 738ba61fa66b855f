// The start-up with a damaged save, a missing data file and a drive that is
// not ready.
#include <cerrno>

#include "app_test_support.hpp"
#include "files/save_file.hpp"

namespace kal::testing {
namespace {

using namespace save;
using namespace save::testing;

// What the screen showed at the last poll before the program ended.
struct ScreenAtPoll {
  // Text cells read at each poll: the title is 21 cells from (28, 5), the error type is 20 cells
  // from (32, 7), and the colour is that of cell (31, 5).
  std::string title, type;
  int title_colour = -1;
  // Each poll overwrites the fields, so after run they hold the last poll's screen; the hook keeps
  // a reference to the Session, which must outlive its use.
  void watch(Session& s) {
    s.on_poll = [this, &s](long) {
      title = s.text(28, 5, 21);
      type = s.text(32, 7, 20);
      title_colour = s.rt.text().cell(31, 5).colour;
    };
  }
};

// The tables hook changes the tables before save_lines builds them, and the lines hook edits the
// built lines; either may be empty. banner is the last step drawn when the error shows.
struct DamagedSave {
  const char* what;
  std::function<void(GameTables&)> tables;             // on the plain tables before the lines are made
  std::function<void(std::vector<std::string>&)> lines;  // on the lines
  int error_type;
  int banner;
};

TEST(StartUpDamagedSave, EachTestInItsOrderShowsItsTypeOverItsBanner) {
  const DamagedSave cases[] = {
      {"markers", [](GameTables& t) { t.global_record(gr::marker_1444) = 1888; }, {}, 1, 15},
      {"marker pair", [](GameTables& t) { t.global_record(gr::marker_222_b) = 0; }, {}, 3, 15},
      {"marker cleared", [](GameTables& t) { t.global_record(gr::marker_3410_b) = 0; }, {}, 9, 15},
      {"version 171", [](GameTables& t) { t.global_record(gr::save_format_version) = 171; }, {}, 10, 15},
      {"version 3", [](GameTables& t) { t.global_record(gr::save_format_version) = 3; }, {}, 11, 15},
      {"markers and version: the first test wins",
       [](GameTables& t) {
         // Both checks are broken here; expecting type 1, the marker's, shows that the marker test
         // runs before the version test.
         t.global_record(gr::marker_1444) = 0;
         t.global_record(gr::save_format_version) = 171;
       },
       {}, 1, 15},
      {"negative kill flag", [](GameTables& t) { t.monster_kill_flags[7] = -1; }, {}, 5, 13},
      {"first checksum", {}, [](std::vector<std::string>& l) { add_to_line(l, stock_line(3), 1); }, 6, 11},
      {"second checksum", {}, [](std::vector<std::string>& l) { add_to_line(l, check_line, 1); }, 7, 11},
      {"deepest floor copy", [](GameTables& t) { t.party_table[pt::deepest_floor_check] += 1; }, {}, 8, 11},
      {"cut short", {}, [](std::vector<std::string>& l) { l.resize(3000); }, 12, 19},
      {"no number", {}, [](std::vector<std::string>& l) { line_at(l, field_line(0, 5)) = "abc"; }, 13, 21},
  };
  for (const DamagedSave& c : cases) {
    SCOPED_TRACE(c.what);
    GameTables t = prepared(game_in_play());
    if (c.tables) c.tables(t);
    std::vector<std::string> lines = save_lines(t, 5000);
    if (c.lines) c.lines(lines);
    GameDir dir;
    dir.write("KAL95-U.DAT", file_of(lines));

    Session s(dir);
    ScreenAtPoll screen;
    screen.watch(s);
    s.key('x', 50);
    s.run();  // the program ends after the key
    EXPECT_TRUE(s.backend.done());
    ASSERT_FALSE(s.banners.empty());
    EXPECT_EQ(s.banners.back(), c.banner);
    EXPECT_EQ(screen.title, "   ＤＡＴＡが違います");
    EXPECT_EQ(screen.title_colour, 7);
    // The type is padded with blanks to 20 cells: "Error Type  1 " is 14 characters, so 6 blanks
    // follow; type 12 takes 15 characters and 5 blanks.
    const std::string type = "Error Type  " + std::to_string(c.error_type) + " ";
    EXPECT_EQ(screen.type, type + std::string(20 - type.size(), ' '));
    EXPECT_TRUE(s.text_blank()) << "the program end clears the screen";
    EXPECT_EQ(dir.read("RECORD.DAT"), sj("開始　26/12/01　10:00:00\r\n\x1A")) << "no end line";
  }
}

TEST(StartUpDamagedSave, AClickEndsTheDataErrorScreenToo) {
  GameTables t = prepared(game_in_play());
  t.global_record(gr::marker_1444) = 1888;
  GameDir dir;
  dir.write("KAL95-U.DAT", file_of(save_lines(t, 5000)));
  Session s(dir);
  std::string prompt;
  // The prompt row is read at every poll, so it holds the last screen before the click, which
  // comes after 4999 idle polls and ends the program.
  s.on_poll = [&](long) { prompt = s.text(32, 10, 17); };
  s.press(5, 5, 4999);
  s.run();
  EXPECT_TRUE(s.backend.done());
  EXPECT_EQ(prompt, "Click Left Button");
}

// A missing data file: the message over the banner of its stage, no key
// prompt, and the start-up goes on once the file is there again.
TEST(StartUpMissingFile, TheStartUpWaitsForEachDataFile) {
  struct Case {
    const char* file;
    int banner;
  } cases[] = {{"KALDER-S.DAT", 23}, {"KAL95-U.DAT", 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameDir dir;
    const std::string bytes = dir.read(c.file);
    dir.remove(c.file);
    Session s(dir);
    std::string message, prompt, log;
    int colour = -1;
    std::vector<int> banners_while_missing;
    // At idle poll 500 the start-up is still waiting: the hook records the message, prompt, log
    // and banners, then writes the file back so the next retry finds it and the '#' at 600 quits
    // at the town.
    s.on_poll = [&](long idle) {
      if (idle == 500) {
        message = s.text(57, 20, 22);
        colour = s.rt.text().cell(57, 20).colour;
        prompt = s.text(32, 15, 17);
        log = dir.read("RECORD.DAT");
        banners_while_missing = s.banners;
        dir.write(c.file, bytes);
      }
    };
    s.key('#', 600);
    s.run();
    EXPECT_EQ(message, "シナリオデ―タがありま");  // the rest lies beyond column 79
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(prompt, std::string(17, ' '));
    EXPECT_EQ(log, sj("開始　26/12/01　10:00:00\r\n\x1A"));
    ASSERT_FALSE(banners_while_missing.empty());
    EXPECT_EQ(banners_while_missing.back(), c.banner);
    EXPECT_EQ(s.banners.back(), 1) << "the town was reached";
    EXPECT_GT(s.backend.paused_ticks, 0) << "the retries sleep between tries";
  }
}

TEST(StartUpMissingFile, ClosingTheWindowWhileWaitingEndsTheProgram) {
  GameDir dir;
  dir.remove("KAL95-U.DAT");
  Session s(dir);
  // The quit event arrives after 100 idle polls, inside the wait for KAL95-U.DAT, and run lets
  // WindowClosed out; 21 is that file's stage banner.
  s.close_window(100);
  EXPECT_THROW(s.run(), WindowClosed);
  EXPECT_EQ(s.banners.back(), 21);
}

TEST(StartUpDiskError, ADriveNotReadyShowsTheDiskMessageAndRetriesAfterAKey) {
  GameDir dir;
  Session s(dir);
  s.fs.fail_read(ENXIO);  // the first read: the text table file
  std::string message, ready;
  // At idle poll 10 the disk message and its ready prompt are on screen; the 'k' at 20 answers it
  // so the retry reads the file, and the '#' at 30 quits at the town.
  s.on_poll = [&](long idle) {
    if (idle == 10) {
      message = s.text(22, 23, 28);
      ready = s.text(33, 14, 14);
    }
  };
  s.key('k', 20);
  s.key('#', 30);
  s.run();
  EXPECT_EQ(message, "ＤＩＳＫがセットされてません");
  EXPECT_EQ(ready, "準備ができたら");
  EXPECT_EQ(s.banners.back(), 1);
  // The answering key is still in input_key after the run.
  EXPECT_EQ(s.g.input_key, 'k');
}

}  // namespace
}  // namespace kal::testing
