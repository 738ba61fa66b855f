/*
 * Tests use this backend to count how often the runtime polled, paused or presented a frame, and
 * to see whether it last turned text input and click events on or off. Events queued by key, text,
 * press and quit reach the runtime in the order they were queued.
 */
#pragma once
// A backend that tests feed directly: events are queued by the test and
// delivered at the next pump.
#include <vector>

#include "screen/backend.hpp"

namespace kal::testing {

class FakeBackend : public Backend {
 public:
  // Events wait here until the next pump; nothing is delivered before it.
  std::vector<InputEvent> queued;
  long idle_polls = 0;
  long busy_polls = 0;
  int paused_ticks = 0;
  bool text_on = false;
  bool clicks_on = false;
  int presents = 0;

  void key(int k) { queued.push_back({InputEvent::Kind::Key, k, {}, 0, 0, 0}); }
  void text(const char* utf8) { queued.push_back({InputEvent::Kind::Text, 0, utf8, 0, 0, 0}); }
  void press(int x, int y) { queued.push_back({InputEvent::Kind::Press, 0, {}, 0, x, y}); }
  void quit() { queued.push_back({InputEvent::Kind::Quit, 0, {}, 0, 0, 0}); }

  // Appends to whatever out already holds, then empties the queue so each event is delivered
  // exactly once.
  void pump(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
  }
  void idle_poll() override { ++idle_polls; }
  void busy_poll() override { ++busy_polls; }
  // Pauses accumulate, so paused_ticks is the sum of every pause requested.
  void pause_ticks(int t) override { paused_ticks += t; }
  void present(const Frame&) override { ++presents; }
  // Only the on/off state is recorded; the two position arguments are ignored.
  void text_input(bool on, int, int) override { text_on = on; }
  void click_events(bool on) override { clicks_on = on; }
};

}  // namespace kal::testing
