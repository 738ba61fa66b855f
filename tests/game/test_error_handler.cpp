// The program-wide error handler around file work.
#include "game/error_handler.hpp"

#include "../app/app_test_support.hpp"
#include "state/game_error.hpp"

namespace kal::testing {
namespace {

// Codes 60 and 72 share one message. Each case raises its code twice, so the operation runs three
// times, and each error shows the message and waits for input.
TEST(ErrorHandler, DiskErrorsWaitAndRetryTheWholeOperation) {
  struct Case {
    int code;
    const char* message;
  } cases[] = {{60, "ＤＩＳＫがセットされてません"},
               {72, "ＤＩＳＫがセットされてません"},
               {67, "ＤＩＳＫにスペースがないです"},
               {73, "ＤＩＳＫが書き込み禁止です　"}};
  for (const Case& c : cases) {
    GameDir dir;
    Session s(dir);
    s.g.game_state[gs::file_activity] = 1;
    // The handler closes this music device, as the music record at the end shows.
    s.g.music_device_strings[2] = "MIDI1";
    std::string message, prompt;
    // The screen is read when idle reaches 5001, before the key at 5010 ends the first wait.
    s.on_poll = [&](long idle) {
      if (idle == 5001) {
        message = s.text(22, 23, 28);
        prompt = s.text(32, 15, 17);
      }
    };
    // The key ends the first wait and the click at 5020 ends the second.
    s.key('k', 5010);
    s.press(1, 1, 5020);
    int tries = 0;
    EXPECT_TRUE(run_handled(s.g, where::save_write, [&] {
      if (++tries <= 2) raise_error(c.code);
    }));
    EXPECT_EQ(tries, 3) << c.code;
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(prompt, "   Hit Any Key   ");
    EXPECT_EQ(s.rt.text().cell(22, 23).colour, 6);
    EXPECT_EQ(s.g.game_state[gs::mouse_clicked], 1) << "a click ended the second wait";
    // Click events are switched off again after the waits.
    EXPECT_FALSE(s.rt.click_events_on());
    EXPECT_EQ(s.rt.music().record(), std::vector<std::string>{"CLOSE MIDI1"});
  }
}

TEST(ErrorHandler, AMissingFileIsUnexpectedOutsideTheStartUpFiles) {
  struct Case {
    float file_activity;
    MissingFile missing;
  } cases[] = {{1, MissingFile::wait_for_it}, {0, MissingFile::unexpected}};
  for (const Case& c : cases) {
    GameDir dir;
    Session s(dir);
    s.g.game_state[gs::file_activity] = c.file_activity;
    std::string shown;
    s.on_poll = [&](long) { shown = s.text(60, 15, 8); };
    s.key('x', 10);
    try {
      // Both cases end unhandled with code 63 at location 77, whichever file_activity and
      // MissingFile they are given.
      run_handled(s.g, 77, [] { raise_error(err::file_not_found); }, c.missing);
      FAIL() << "the handler went on";
    } catch (const UnhandledError& e) {
      EXPECT_EQ(e.code, 63);
      EXPECT_EQ(e.location, 77);
    }
    // The display shows the code and then the location until the 'x' key dismisses it, which
    // leaves the text screen blank.
    EXPECT_EQ(shown, " 63  77 ");
    EXPECT_TRUE(s.text_blank());
  }
}

TEST(ErrorHandler, APictureFailureSwitchesThePicturesOffSilently) {
  GameDir dir;
  Session s(dir);
  s.g.picture_loading = 1;
  s.g.music_device_strings[2] = "MIDI1";
  // A picture failure makes the handler return false without retrying or showing anything, and the
  // music device stays open.
  EXPECT_FALSE(run_handled(s.g, 1, [] { raise_error(err::file_not_found); }));
  EXPECT_EQ(s.g.picture_loading, 0);
  EXPECT_EQ(s.g.game_state[gs::pictures_off], 1);
  EXPECT_TRUE(s.text_blank());
  EXPECT_TRUE(s.rt.music().record().empty()) << "the tune plays on";
}

TEST(ErrorHandler, AnErrorEscapingAPlaceEndsTheRunOnTheErrorScreen) {
  GameDir dir;
  Session s(dir);
  std::string shown;
  s.on_banner = [&](int step) {
    // A value no save line can hold: saving refuses it with error 6.
    if (step == 1) s.g.field(3, fld::spare_80) = 1e9f;
  };
  s.on_poll = [&](long) { shown = s.text(60, 15, 8); };
  s.key('9');
  s.key('x', 10);
  try {
    s.run();
    FAIL() << "the run ended normally";
  } catch (const GameError& e) {
    // The overflow escapes run() as a GameError once the 'x' key dismisses the display.
    EXPECT_EQ(e.code(), err::overflow);
  }
  EXPECT_EQ(shown, " 6  101 ");
  // The record file holds no Shift JIS copy of that text.
  EXPECT_EQ(dir.read("RECORD.DAT").find(sjis_from_utf8("終了")), std::string::npos);
}

}  // namespace
}  // namespace kal::testing
