// The random player's stuck watch: when a place of at most two screens gets
// the escape set, and when it is stuck.
#include <gtest/gtest.h>

#include "../../tools/stuck_watch.hpp"

namespace kal {
namespace {

using Next = StuckWatch::Next;

// Feeds `screens` in turn for `events` events; returns the last answer.
Next play(StuckWatch& w, std::initializer_list<std::size_t> screens, long events, std::size_t escape_size) {
  Next n = Next::play;
  std::size_t index = 0;
  for (long i = 0; i < events; ++i) {
    const std::size_t s = *(screens.begin() + i % screens.size());
    n = w.after(s, index);
    if (n == Next::escape && index >= escape_size) n = w.used_up(s);
    if (n == Next::stuck) return n;
  }
  return n;
}

TEST(StuckWatch, TwoScreensTakingTurnsGetTheEscapeSetAndAreStuckWhenItLeavesNeither) {
  StuckWatch w(100);
  EXPECT_EQ(play(w, {1, 2}, 99, 3), Next::play);
  std::size_t index = 9;
  EXPECT_EQ(w.after(2, index), Next::escape);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(w.escapes(), 1);
  // Screen 2 has had input 0; each screen gets its own set of 3.
  EXPECT_EQ(w.after(1, index), Next::escape);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(w.after(2, index), Next::escape);
  EXPECT_EQ(index, 1u);
  EXPECT_EQ(play(w, {1, 2}, 20, 3), Next::stuck);
  EXPECT_EQ(w.same(), 100 + 7);
}

TEST(StuckWatch, AnEscapeInputThatShowsAThirdScreenEndsTheEscape) {
  StuckWatch w(100);
  EXPECT_EQ(play(w, {1, 2}, 101, 3), Next::escape);  // the last shown: 1
  std::size_t index = 0;
  EXPECT_EQ(w.after(3, index), Next::play);
  EXPECT_EQ(w.same(), 1);
  // The place is now screens 1 and 3: another 100 events before the next escape.
  EXPECT_EQ(play(w, {1, 3}, 98, 3), Next::play);
  EXPECT_EQ(play(w, {1, 3}, 1, 3), Next::escape);
  EXPECT_EQ(w.escapes(), 2);
}

TEST(StuckWatch, OneScreenIsStuckOnceItsSetIsUsedUp) {
  StuckWatch w(100);
  EXPECT_EQ(play(w, {1}, 100 + 3, 4), Next::escape);
  EXPECT_EQ(play(w, {1}, 2, 4), Next::stuck);
}

TEST(StuckWatch, AScreenThatNeverShowsTheOtherAgainIsStuckAfterTwiceTheLimit) {
  StuckWatch w(100);
  EXPECT_EQ(play(w, {1, 2}, 100, 4), Next::escape);  // the last shown: 2
  // Screen 2 has its set used up; random inputs follow until the place has had 200 events.
  EXPECT_EQ(play(w, {2}, 4, 4), Next::play);
  EXPECT_EQ(w.same(), 104);
  EXPECT_EQ(play(w, {2}, 95, 4), Next::play);
  EXPECT_EQ(play(w, {2}, 1, 4), Next::stuck);
}

TEST(StuckWatch, ANewStartIsANewPlace) {
  StuckWatch w(100);
  EXPECT_EQ(play(w, {1, 2}, 101, 3), Next::escape);
  w.restart();
  EXPECT_EQ(play(w, {1, 2}, 99, 3), Next::play);
  EXPECT_EQ(w.same(), 99);
}

}  // namespace
}  // namespace kal
