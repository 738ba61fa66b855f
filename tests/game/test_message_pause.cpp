/*
 * Checks TMWAIT's two modes, chosen by game_state[gs::message_wait]. Every value here other than
 * 10000 is a timed pause of that value divided by 20, truncated, in ticks, with no input polled. A
 * value of 10000 waits for a key or a click under an alternating prompt at column 32 of row 15.
 * The wait-mode tests queue keys and presses that arrive after a set number of empty polls, and
 * they read the screen through on_pump while the wait is still running.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/message_pause.hpp"
#include "../ui/ui_test_support.hpp"

namespace kal {
namespace {

using testing::UiFixture;

TEST(MessagePause, TimedValuesPauseInTicksOfTenMilliseconds) {
  struct Case {
    float wait;
    int ticks;
  } cases[] = {{0, 0},     {1, 0},     {19, 0},     {20, 1},     {2000, 100},
               {777, 38},  {9900, 495}, {10001, 500}, {30002, 1500}};
  for (const Case& c : cases) {
    UiFixture f;
    f.rt.colour(2);
    f.g.game_state[gs::message_wait] = c.wait;
    TMWAIT(f.g);
    EXPECT_EQ(f.backend.paused_ticks, c.ticks) << c.wait;
    EXPECT_EQ(f.rt.text().colour(), 2) << c.wait;  // the caller's colour stays
    EXPECT_EQ(f.backend.idle_polls, 0) << c.wait;  // no input is taken
    EXPECT_TRUE(f.row_blank(15));
  }
}

TEST(MessagePause, WaitModeEndsOnAKeyAndBlanksThePrompt) {
  UiFixture f;
  f.g.game_state[gs::message_wait] = 10000;
  f.g.game_state[gs::mouse_clicked] = 1;  // an earlier click does not end the pause
  f.rt.locate(30, 15);
  f.rt.print("ab");
  f.rt.locate(50, 15);
  f.rt.print("Z");
  int prompt_colour = -1;
  // The prompt's colour is read while the wait runs, because the prompt is blanked once the wait
  // ends.
  f.backend.on_pump = [&](long idle) {
    if (idle == 3) prompt_colour = f.colour(32, 15);
  };
  f.backend.key(key::enter, 50);
  TMWAIT(f.g);
  EXPECT_GE(f.backend.idle_polls, 50);
  EXPECT_EQ(prompt_colour, 4);
  EXPECT_EQ(f.text(30, 15, 21), "ab                  Z");  // columns 32..49 blank, the rest kept
  // After the wait the colour is 6 and the cursor sits at column 50, just past the blanked
  // stretch.
  EXPECT_EQ(f.rt.text().colour(), 6);
  EXPECT_EQ(f.rt.text().col(), 50);
  EXPECT_EQ(f.rt.text().row(), 15);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 0);
  EXPECT_FALSE(f.rt.click_events_on());
  EXPECT_EQ(f.rt.inkey(), key::none);  // the key was consumed
}

TEST(MessagePause, WaitModeEndsOnAClick) {
  UiFixture f;
  f.g.game_state[gs::message_wait] = 10000;
  f.backend.press(300, 40, 7);
  TMWAIT(f.g);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 1);
  EXPECT_EQ(f.g.game_state[gs::mouse_x], 300);
  EXPECT_FALSE(f.rt.click_events_on());
  EXPECT_TRUE(f.row_blank(15));
  EXPECT_EQ(f.rt.text().colour(), 6);
}

TEST(MessagePause, PromptAlternatesAtRowFifteen) {
  UiFixture f;
  f.g.game_state[gs::message_wait] = 10000;
  std::map<long, std::string> seen;
  f.backend.on_pump = [&](long idle) {
    for (long n : {1L, 4999L, 5000L, 29999L, 30000L, 30001L, 35000L, 35001L})
      if (idle == n) seen[n] = f.text(32, 15, 17);
  };
  // The count restarts after 30000, so 35001 polls bring it to 5000 and the text turns to Hit Any
  // Key at exactly that poll.
  f.backend.key('x', 35001);
  TMWAIT(f.g);
  const std::string click = "Click Left Button", hit = "   Hit Any Key   ";
  const std::map<long, std::string> expected = {{1, click},     {4999, click},  {5000, hit},   {29999, hit},
                                                {30000, click}, {30001, click}, {35000, click}, {35001, hit}};
  EXPECT_EQ(seen, expected);
}

TEST(MessagePause, KeyWaitingAlreadyEndsTheWaitAtOnce) {
  UiFixture f;
  f.g.game_state[gs::message_wait] = 10000;
  f.backend.key(key::up);
  TMWAIT(f.g);
  // A key already queued ends the wait before any idle poll, so no prompt is ever drawn.
  EXPECT_EQ(f.backend.idle_polls, 0);
  EXPECT_TRUE(f.row_blank(15));
  EXPECT_EQ(f.rt.text().colour(), 6);
}

}  // namespace
}  // namespace kal
