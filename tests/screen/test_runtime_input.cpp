// Keys, clicks, the window close and line input as the game sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fake_backend.hpp"
#include "screen/file_system.hpp"
#include "screen/runtime.hpp"
#include "screen/window_closed.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

// Each test gets a runtime over the fake backend whose clock starts two seconds before a year's
// end, so that a pause can carry both the time and the date over midnight.
struct RuntimeFixture : ::testing::Test {
  testing::FakeBackend backend;
  ManualClock clock{LocalTime{2026, 12, 31, 23, 59, 58}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, std::filesystem::temp_directory_path()}};
  int clicks = 0, cx = -1, cy = -1;

  RuntimeFixture() {
    // The handler turns click events off before it counts, as a screen does once it has its click;
    // PressesCountOnlyWhileClickEventsAreOn relies on this to show that a second press in the same
    // poll is dropped.
    rt.set_click_handler([this](int x, int y) {
      rt.click_events(false);
      ++clicks;
      cx = x;
      cy = y;
    });
  }
};

// Keys come back in the order the backend queued them, and the backend counts an idle poll only
// for the read that found the queue empty.
TEST_F(RuntimeFixture, KeysAreBufferedInOrderAndAnEmptyPollIsIdle) {
  backend.key('a');
  backend.key(key::up);
  EXPECT_EQ(rt.inkey(), 'a');
  EXPECT_EQ(rt.inkey(), key::up);
  EXPECT_EQ(backend.idle_polls, 0);
  EXPECT_EQ(rt.inkey(), key::none);
  EXPECT_EQ(backend.idle_polls, 1);
}

// The first inkey presents the initial screen and sets the base; after that a present follows only
// a print that changed a cell's byte or colour, and the frames counter matches the total presents.
TEST_F(RuntimeFixture, OnlyAChangedScreenIsPresented) {
  rt.inkey();  // the first screen
  const int first = backend.presents;
  struct Step {
    const char* text;
    int colour;
    bool presented;
  } steps[] = {{"Click Left Button", 4, true},
               {"Click Left Button", 4, false},  // the text already there
               {"Click Left Button", 6, true},   // the same text in another colour
               {"   Hit Any Key   ", 6, true}};
  int expected = first;
  for (const Step& s : steps) {
    rt.colour(s.colour);
    rt.locate(32, 15);
    rt.print(s.text);
    rt.inkey();
    expected += s.presented ? 1 : 0;
    EXPECT_EQ(backend.presents, expected) << s.text << " " << s.colour;
  }
  EXPECT_EQ(rt.poll_counters().frames, static_cast<std::uint64_t>(expected));
}

// An empty read returns none after one idle poll and reports waited 1; a read that finds a key
// reports waited 0; pump_wait waits once, so the runtime counts three rounds, two of which waited.
TEST_F(RuntimeFixture, AWaitingReadSleepsInTheBackendAndCountsItsPolls) {
  // FakeBackend sleeps one poll at a time (the default idle_wait).
  long waited = -1;
  EXPECT_EQ(rt.inkey_wait(5000, waited), key::none);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(backend.idle_polls, 1);
  backend.key('a');
  EXPECT_EQ(rt.inkey_wait(5000, waited), 'a');
  EXPECT_EQ(waited, 0);
  EXPECT_EQ(rt.pump_wait(), 1);
  const PollCounters c = rt.poll_counters();
  EXPECT_EQ(c.rounds, 3u);
  EXPECT_EQ(c.waited, 2u);
}

// A press is never kept for later: one that arrives while clicks are off is dropped, and switching
// clicks on discards presses already queued.
TEST_F(RuntimeFixture, PressesCountOnlyWhileClickEventsAreOn) {
  backend.press(10, 20);
  EXPECT_EQ(rt.inkey(), key::none);  // off: dropped, not remembered
  rt.click_events(true);
  EXPECT_EQ(rt.inkey(), key::none);
  EXPECT_EQ(clicks, 0);

  backend.press(5, 6);                // queued while off...
  rt.click_events(false);
  rt.click_events(true);              // ...and dropped when switched on
  rt.inkey();
  EXPECT_EQ(clicks, 0);

  backend.press(30, 40);
  backend.press(50, 60);              // the handler switched events off: dropped
  rt.inkey();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cx, 30);
  EXPECT_EQ(cy, 40);
  EXPECT_FALSE(rt.click_events_on());
  rt.click_events(true);
  rt.inkey();
  EXPECT_EQ(clicks, 1);
}

// A pump hands the press to the click handler but leaves the key queued for the next inkey.
TEST_F(RuntimeFixture, APumpRunsTheClickButReadsNoKey) {
  rt.click_events(true);
  backend.key('x');
  backend.press(1, 2);
  rt.pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rt.inkey(), 'x');
}

// Trace: "A" shows at once (1); "B" waits while less than present_interval_ms has passed and shows
// once it has (2); with nothing new there is no present; all four reads poll busy. A waiting inkey
// presents "C" (3) and idles once, and it restarts the interval, so "D" is held back.
TEST_F(RuntimeFixture, AnUnpacedReadPresentsAtMostOncePerIntervalAndNeverIdles) {
  rt.print_at(0, 0, "A");
  EXPECT_EQ(rt.inkey_unpaced(), key::none);
  EXPECT_EQ(backend.presents, 1) << "the first change shows at once";
  rt.print_at(0, 0, "B");
  clock.advance_ms(Runtime::present_interval_ms - 1);
  rt.inkey_unpaced();
  EXPECT_EQ(backend.presents, 1) << "too soon after the last present";
  clock.advance_ms(1);
  rt.inkey_unpaced();
  EXPECT_EQ(backend.presents, 2) << "what changed meanwhile shows now";
  rt.inkey_unpaced();
  EXPECT_EQ(backend.presents, 2) << "nothing changed";
  EXPECT_EQ(backend.idle_polls, 0);
  EXPECT_EQ(backend.busy_polls, 4);

  rt.print_at(0, 0, "C");
  rt.inkey();
  EXPECT_EQ(backend.presents, 3) << "a waiting read presents every change";
  rt.print_at(0, 0, "D");
  rt.inkey_unpaced();
  EXPECT_EQ(backend.presents, 3) << "the interval counts from the waiting read's present";
  EXPECT_EQ(backend.idle_polls, 1);
}

// The key is returned and the click handled in the same read, and a quit raises WindowClosed here
// as it does for inkey.
TEST_F(RuntimeFixture, AnUnpacedReadTakesKeysAndClicksAsInkeyDoes) {
  rt.click_events(true);
  backend.key('0');
  backend.press(416, 398);
  EXPECT_EQ(rt.inkey_unpaced(), '0');
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cx, 416);
  EXPECT_FALSE(rt.click_events_on());
  backend.press(1, 1);  // off: dropped
  EXPECT_EQ(rt.inkey_unpaced(), key::none);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(backend.busy_polls, 1);
  backend.quit();
  EXPECT_THROW(rt.inkey_unpaced(), WindowClosed);
}

// The quit wins over the key queued before it, and the following pump raises as well.
TEST_F(RuntimeFixture, ClosingTheWindowEndsAtTheNextPoll) {
  backend.key('a');
  backend.quit();
  EXPECT_THROW(rt.inkey(), WindowClosed);
  EXPECT_THROW(rt.pump(), WindowClosed);
}

// A pause of 300 ticks moves the clock from 23:59:58 to 00:00:01, three seconds, and rolls the
// two-digit year date from 26/12/31 to 27/01/01; the key queued before the pause is still there
// after it.
TEST_F(RuntimeFixture, PausesDeliverNoInputAndMoveTheClock) {
  EXPECT_EQ(rt.time_of_day(), "23:59:58");
  EXPECT_EQ(rt.date(), "26/12/31");
  backend.key('k');
  rt.pause(300);
  EXPECT_EQ(backend.paused_ticks, 300);
  EXPECT_EQ(rt.time_of_day(), "00:00:01");
  EXPECT_EQ(rt.date(), "27/01/01");
  EXPECT_EQ(rt.inkey(), 'k');
}

// Every attempt but the last is one the runtime refuses and asks again for.
struct LineCase {
  std::vector<std::string> typed;  // one UTF-8 line per attempt, each ended by Enter
  const char* result;              // UTF-8
};

class LineInputCases : public RuntimeFixture, public ::testing::WithParamInterface<LineCase> {};

// All attempts are queued as text followed by Enter before line_input runs; the prompt goes in as
// Shift-JIS and the result is turned back into UTF-8 for the comparison, and text input must be
// off afterwards.
TEST_P(LineInputCases, ReturnsOneField) {
  for (const std::string& t : GetParam().typed) {
    backend.text(t.c_str());
    backend.key(key::enter);
  }
  rt.locate(19, 9);
  std::string got = rt.line_input(SJ("名前は何にしますか ?  "));
  EXPECT_EQ(utf8_from_sjis(got), GetParam().result);
  EXPECT_FALSE(backend.text_on);
}

// Spaces around a field are trimmed; quotes keep the spaces, commas and colons inside them; an
// unquoted comma or colon makes the runtime ask again, so the second attempt is the one returned.
INSTANTIATE_TEST_SUITE_P(
    Fields, LineInputCases,
    ::testing::Values(LineCase{{"  カルデロン  "}, "カルデロン"},
                      LineCase{{""}, ""},
                      LineCase{{"   "}, ""},
                      LineCase{{"\" a,b: \""}, " a,b: "},
                      LineCase{{"a,b", "ok"}, "ok"},
                      LineCase{{"x:y", "\"q\""}, "q"},
                      // A character with no Shift-JIS form is refused; its neighbours stay.
                      LineCase{{"A😀B"}, "AB"},
                      // "ソ" ends in byte 0x5C and is kept whole.
                      LineCase{{"ソ"}, "ソ"}));

// The request to type again is printed only while the runtime waits; after the accepted line the
// screen holds the prompt and the answer, and no request.
TEST_F(RuntimeFixture, ACommaAsksAgainAndTheRequestIsErasedAfterwards) {
  backend.text("a,b");
  backend.key(key::enter);
  backend.text("c");
  backend.key(key::enter);
  rt.locate(0, 5);
  EXPECT_EQ(rt.line_input("? "), "c");
  std::string dump = rt.text_dump_utf8();
  EXPECT_EQ(dump.find("もう一度入力してください"), std::string::npos);
  EXPECT_NE(dump.find("? c"), std::string::npos);
}

// Delivers one batch of events per pump and lets the test look at the
// screen before each batch.
struct StagedBackend : testing::FakeBackend {
  std::vector<std::vector<InputEvent>> batches;
  std::function<void(std::size_t)> before_batch;
  std::size_t next = 0;
  // Each call hands over exactly one batch and nothing more once the batches run out, so every
  // call to before_batch sees the screen as the earlier batches left it.
  void pump(std::vector<InputEvent>& out) override {
    if (next >= batches.size()) return;
    if (before_batch) before_batch(next);
    out.insert(out.end(), batches[next].begin(), batches[next].end());
    ++next;
  }
};

// Events carry only their kind and either a key code or UTF-8 text; the remaining fields are zero.
InputEvent key_event(int k) { return {InputEvent::Kind::Key, k, {}, 0, 0, 0}; }
InputEvent text_event(const char* utf8) { return {InputEvent::Kind::Text, 0, utf8, 0, 0, 0}; }
InputEvent editing_event(const char* utf8) { return {InputEvent::Kind::Editing, 0, utf8, 0, 0, 0}; }

struct StagedFixture : ::testing::Test {
  StagedBackend backend;
  ManualClock clock;
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, std::filesystem::temp_directory_path()}};
  std::vector<std::string> seen;  // row 5 and row 6 before each batch, UTF-8

  StagedFixture() {
    backend.before_batch = [this](std::size_t) { seen.push_back(row(5) + "|" + row(6)); };
  }
  // Finds the start of row r by skipping r newlines in the dump, cuts the row off at the next
  // newline, and trims trailing spaces.
  std::string row(int r) const {
    std::string dump = rt.text_dump_utf8();
    std::size_t b = 0;
    for (int i = 0; i < r; ++i) b = dump.find('\n', b) + 1;
    std::string line = dump.substr(b, dump.find('\n', b) - b);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
};

// Batch 0 types a line containing a comma, so before batch 1 row 5 shows the request after the
// prompt, with the rest of the long echo blanked; before batch 2 the typed "x" has replaced the
// request. The line then ends with the cursor at column 0 of row 6.
TEST_F(StagedFixture, TheRequestToTypeAgainStandsAfterThePromptUntilTheNextKey) {
  rt.locate(10, 6);
  rt.print("keep");
  backend.batches = {{text_event("a,bcdefghijklmnopqrstuvwxyz0123"), key_event(key::enter)},
                     {key_event('x')},
                     {key_event(key::enter)}};
  rt.locate(0, 5);
  EXPECT_EQ(rt.line_input("? "), "x");
  ASSERT_EQ(seen.size(), 3u);
  // The long refused echo is blanked beyond the request as well; row 6 is untouched.
  EXPECT_EQ(seen[1], "? もう一度入力してください|          keep");
  EXPECT_EQ(seen[2], "? x|          keep");
  EXPECT_EQ(rt.text().col(), 0);
  EXPECT_EQ(rt.text().row(), 6);
}

// While "かる" is still being composed, the backspace and Enter belong to the composition and
// neither delete "ア" nor end the line; the empty editing event clears the pre-edit text, and Enter
// ends the line only after "軽" is committed.
TEST_F(StagedFixture, PreEditTextShowsAtTheCaretAndOwnsEnterAndBackspace) {
  backend.batches = {{text_event("ア"), editing_event("かる")},
                     {key_event(key::backspace), key_event(key::enter), editing_event("")},
                     {text_event("軽"), key_event(key::enter)}};
  rt.locate(0, 5);
  EXPECT_EQ(utf8_from_sjis(rt.line_input("? ")), "ア軽");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1], "? アかる|");
  EXPECT_EQ(seen[2], "? ア|");
}

// The backspace takes both bytes of "イ", leaving "ア" intact for the "b".
TEST_F(RuntimeFixture, BackspaceRemovesAWholeCharacter) {
  backend.text("アイ");
  backend.key(key::backspace);
  backend.key('b');
  backend.key(key::enter);
  EXPECT_EQ(utf8_from_sjis(rt.line_input("")), "アb");
}

TEST_F(RuntimeFixture, TheEchoNeverPassesColumn79) {
  rt.locate(70, 3);
  backend.text("12345");           // columns 72..76
  backend.text("アイ");            // columns 77..78 take "ア"; "イ" no longer fits
  backend.text("z");               // column 79
  backend.text("w");               // no room
  backend.key(key::enter);
  EXPECT_EQ(utf8_from_sjis(rt.line_input("> ")), "12345アz");
}

// The 0x1A byte is dropped both as a key and inside typed text.
TEST_F(RuntimeFixture, ControlBytesNeverEnterALine) {
  backend.key(0x1A);
  backend.text("a\x1a" "b");
  backend.key(key::enter);
  EXPECT_EQ(rt.line_input(""), "ab");
}

}  // namespace
}  // namespace kal
