#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/input_wait.hpp"
#include "../ui/ui_test_support.hpp"

namespace kal {
namespace {

using testing::ScriptedGame;
using testing::screen_bytes;
using testing::UiFixture;

TEST(PromptCounter, CountsAndRestartsOnceItPassesTheLimit) {
  struct Case {
    int counter, wrap, next;
  } cases[] = {{0, 30000, 1}, {29999, 30000, 30000}, {30000, 30000, 0}, {29998, 29999, 29999}, {29999, 29999, 0}};
  for (const Case& c : cases) EXPECT_EQ(next_prompt_count(c.counter, c.wrap), c.next) << c.counter << " " << c.wrap;
}

TEST(PromptCounter, AlternatesEveryFiveThousand) {
  const std::map<int, std::string_view> shown = {{0, "Click Left Button"}, {1, "Click Left Button"},
                                                 {4999, "Click Left Button"}, {5000, "   Hit Any Key   "},
                                                 {9999, "   Hit Any Key   "}, {10000, "Click Left Button"},
                                                 {29999, "   Hit Any Key   "}, {30000, "Click Left Button"}};
  for (const auto& [count, text] : shown) EXPECT_EQ(prompt_for_count(count), text) << count;
}

TEST(PromptCounter, PollsUntilTheTextChangesAndTheCountAfterThem) {
  struct Case {
    int counter, wrap;
    long until;
  } cases[] = {{0, 30000, 5000},     {1, 30000, 4999},      {4999, 30000, 1},  {5000, 30000, 5000},
               {25000, 30000, 5000},  // to 30000, "Click Left Button"
               {29999, 30000, 1},     {30000, 30000, 5001},  // 0 shows the same text: on to 5000
               {25000, 29999, 5000},  // to the restart at 0
               {29999, 29999, 1}};
  for (const Case& c : cases) {
    const long n = polls_until_prompt_changes(c.counter, c.wrap);
    EXPECT_EQ(n, c.until) << c.counter << " " << c.wrap;
    // The same as counting one poll at a time.
    int one_by_one = c.counter;
    for (long i = 0; i < n; ++i) {
      EXPECT_EQ(prompt_for_count(one_by_one), prompt_for_count(c.counter)) << c.counter << " " << i;
      one_by_one = next_prompt_count(one_by_one, c.wrap);
    }
    EXPECT_NE(prompt_for_count(one_by_one), prompt_for_count(c.counter)) << c.counter;
    EXPECT_EQ(advance_prompt_count(c.counter, n, c.wrap), one_by_one) << c.counter;
  }
  EXPECT_EQ(advance_prompt_count(30000, 30001), 30000);  // a whole round
  EXPECT_EQ(advance_prompt_count(10, 0), 10);
}

// A backend that sleeps each wait to its end, as the window left alone does,
// and has a key come once `key_after` empty polls have passed.
struct SleepingBackend final : Backend {
  long polls = 0, key_after = 0, sleeps = 0;
  bool sent = false;
  void pump(std::vector<InputEvent>& out) override {
    if (!sent && polls >= key_after) {
      out.push_back({InputEvent::Kind::Key, 'k', {}, 0, 0, 0});
      sent = true;
    }
  }
  void idle_poll() override { ++polls; }
  long idle_wait(long max_polls) override {
    ++sleeps;
    const long n = std::min(max_polls, std::max(1L, key_after - polls));
    polls += n;
    return n;
  }
  void pause_ticks(int) override {}
  void present(const Frame&) override {}
  void text_input(bool, int, int) override {}
};

TEST(PromptWait, SleepsBetweenTheChangesAndCountsThePollsItSlept) {
  struct Case {
    int start, wrap;
    long key_after;
  } cases[] = {{0, 30000, 35002}, {29990, 29999, 20}, {4999, 30000, 1}, {7, 30000, 0}};
  for (const Case& c : cases) {
    ScriptedGame<SleepingBackend> s(std::filesystem::temp_directory_path(), LocalTime{});
    SleepingBackend& backend = s.backend;
    Runtime& rt = s.rt;
    Game& g = s.g;
    backend.key_after = c.key_after;
    int counter = c.start;
    EXPECT_EQ(wait_with_running_prompt(g, 32, 15, counter, c.wrap), 'k');
    EXPECT_EQ(counter, advance_prompt_count(c.start, c.key_after, c.wrap)) << c.start;
    // One wake-up for the first prompt, then one for each change of its text.
    EXPECT_LE(backend.sleeps, c.key_after / prompt_phase_polls + 3) << c.start;
    const std::string shown(c.key_after == 0 ? std::string(17, ' ') : std::string(prompt_for_count(counter)));
    EXPECT_EQ(screen_bytes(rt, 32, 15, 17), shown) << c.start;
    // The first screen, the first prompt, then one frame a change of its text.
    EXPECT_LE(rt.poll_counters().frames, static_cast<std::uint64_t>(c.key_after / prompt_phase_polls + 3));
  }
}

TEST(MenuWait, KeyEndsItAndSwitchesClicksOff) {
  UiFixture f;
  f.g.game_state[gs::mouse_clicked] = 1;  // an old click does not count
  f.backend.key('5', 3);
  EXPECT_EQ(wait_key_or_click(f.g), '5');
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 0);
  EXPECT_FALSE(f.rt.click_events_on());
  EXPECT_GE(f.backend.idle_polls, 3);
}

TEST(MenuWait, ClickWinsOverAKeyOfTheSamePoll) {
  UiFixture f;
  f.backend.key('5', 2);
  f.backend.press(100, 200, 2);
  EXPECT_EQ(wait_key_or_click(f.g), key::none);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 1);
  EXPECT_EQ(f.g.game_state[gs::mouse_x], 100);
  EXPECT_EQ(f.g.game_state[gs::mouse_y], 200);
  EXPECT_FALSE(f.rt.click_events_on());
}

// The wait with a look between the polls: the look runs after every poll, the
// last one too, and each sleep lasts at most what the look allows; the ends
// are those of the plain wait.
TEST(MenuWait, WithALookBetweenThePolls) {
  struct Case {
    std::vector<std::pair<long, int>> keys;    // (after empty polls, key)
    std::vector<std::pair<long, int>> clicks;  // (after empty polls, x)
    int returned;
    int looks;
  } cases[] = {{{{3, '7'}}, {}, '7', 4}, {{}, {{2, 50}}, key::none, 3}, {{{2, '7'}}, {{2, 50}}, key::none, 3}};
  for (const Case& c : cases) {
    UiFixture f;
    for (auto [after, k] : c.keys) f.backend.key(k, after);
    for (auto [after, x] : c.clicks) f.backend.press(x, 9, after);
    int looks = 0;
    EXPECT_EQ(wait_key_or_click(f.g, {[] { return 1L; }, [&] { ++looks; }}), c.returned);
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(f.g.game_state[gs::mouse_clicked], c.clicks.empty() ? 0 : 1);
    EXPECT_FALSE(f.rt.click_events_on());
  }

  ScriptedGame<SleepingBackend> s(std::filesystem::temp_directory_path(), LocalTime{});
  s.backend.key_after = 10;
  int looks = 0;
  EXPECT_EQ(wait_key_or_click(s.g, {[] { return 4L; }, [&] { ++looks; }}), 'k');
  EXPECT_EQ(s.backend.sleeps, 3);  // 4, 4 and the 2 before the key
  EXPECT_EQ(looks, 4);
}

// The screen at the pump after n empty polls shows the prompt of count n.
struct PromptWatch {
  UiFixture& f;
  std::map<long, std::string> seen;
  PromptWatch(UiFixture& fx, int col, int row, std::vector<long> at) : f(fx) {
    f.backend.on_pump = [this, col, row, at](long idle) {
      for (long n : at)
        if (n == idle) seen[n] = f.text(col, row, 17);
    };
  }
};

TEST(PromptWait, AlternatesAtTheBoundariesAndRestarts) {
  for (int wrap : {30000, 29999}) {
    UiFixture f;
    f.rt.colour(3);
    PromptWatch w(f, 30, 14, {1, 4999, 5000, 9999, 10000, 29999, 30000, 30001, 35000, 35001});
    f.backend.key(key::enter, 35002);
    EXPECT_EQ(wait_with_prompt(f.g, 30, 14, wrap), key::enter);
    const std::string click = "Click Left Button", hit = "   Hit Any Key   ";
    EXPECT_EQ(w.seen[1], click);
    EXPECT_EQ(w.seen[4999], click);
    EXPECT_EQ(w.seen[5000], hit);
    EXPECT_EQ(w.seen[9999], hit);
    EXPECT_EQ(w.seen[10000], click);
    // 30000 polls: count 30000 (limit 30000) or 0 (limit 29999); both even.
    EXPECT_EQ(w.seen[29999], hit);
    EXPECT_EQ(w.seen[30000], click);
    EXPECT_EQ(w.seen[30001], click);
    // After the restart the phases are counted from it again.
    EXPECT_EQ(w.seen[35000], wrap == 30000 ? click : hit);
    EXPECT_EQ(w.seen[35001], hit);
    EXPECT_EQ(f.colour(30, 14), 3);
    EXPECT_FALSE(f.rt.click_events_on());
  }
}

TEST(PromptWait, InputWaitingAlreadyEndsItBeforeAnyPrompt) {
  UiFixture f;
  f.backend.key(key::down);
  EXPECT_EQ(wait_with_prompt(f.g, 32, 15), key::down);
  EXPECT_TRUE(f.row_blank(15));
}

TEST(PromptWait, ClickEndsItWithTheHandlersFlag) {
  UiFixture f;
  f.backend.press(5, 6, 10);
  EXPECT_EQ(wait_with_prompt(f.g, 32, 15), key::none);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 1);
  EXPECT_EQ(f.text(32, 15, 17), "Click Left Button");
  EXPECT_FALSE(f.rt.click_events_on());
}

}  // namespace
}  // namespace kal
