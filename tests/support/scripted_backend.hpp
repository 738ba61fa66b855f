#pragma once
// The backend of the tests that play a Game: the test's events come in
// steps, each released at a pump once the game has polled an empty keyboard
// often enough, and a game that waits for input nobody gives fails the test
// instead of hanging.
//
// Two ways of counting the empty polls:
// - from the start (the default): a step comes at the first pump after the
//   game has made at least its `after_idle` empty polls in all; every step
//   that is due comes at that pump, in the order of the script;
// - in turn (in_turn): one step after the other, each once the game has made
//   `idle_between` empty polls since the step before.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "screen/backend.hpp"

namespace kal::testing {

inline InputEvent key_event(int k) { return {InputEvent::Kind::Key, k, {}, 0, 0, 0}; }
inline InputEvent press_event(int x, int y) { return {InputEvent::Kind::Press, 0, {}, 0, x, y}; }
inline InputEvent text_event(const std::string& utf8) { return {InputEvent::Kind::Text, 0, utf8, 0, 0, 0}; }
inline InputEvent quit_event() { return {InputEvent::Kind::Quit, 0, {}, 0, 0, 0}; }

class ScriptedBackend : public Backend {
 public:
  struct Step {
    std::vector<InputEvent> events;  // all come at one poll
    long after_idle = 0;             // counted from the start; unused in turn
  };
  // What a step does whose press (or typed line) the game takes no input for
  // yet (click events off, no line edited): it comes all the same (the
  // runtime drops a press), waits, or fails the test.
  enum class Closed { deliver, hold, fail };

  std::deque<Step> steps;
  long idle_polls = 0;  // empty polls in all
  long idle = 0;        // empty polls since the last step came
  long give_up_after = 200000;
  bool clicks_on = false;
  bool text_on = false;
  int paused_ticks = 0;

  // Called at every pump with the empty polls so far.
  std::function<void(long idle_polls)> on_pump;
  // Called at every empty poll, before it counts: a look at the screen while
  // the game waits.
  std::function<void()> on_idle;
  // In turn: called once for each step, at the empty poll after which it
  // comes, before anything of it is released.
  std::function<void()> before_event;
  // Called at each timed pause with its length in 10 ms ticks.
  std::function<void(int ticks)> on_pause;
  // Called at an empty poll when no step is left (it throws to end the run).
  std::function<void()> when_used_up;

  // Releases the steps in turn, each `between` empty polls after the one
  // before; `closed` says what a step does that the game takes no input for.
  void in_turn(long between, Closed closed) {
    in_turn_ = true;
    idle_between = between;
    closed_ = closed;
  }
  long idle_between = 0;

  void add(std::vector<InputEvent> events, long after_idle = 0) { steps.push_back({std::move(events), after_idle}); }
  void key(int k, long after_idle = 0) { add({key_event(k)}, after_idle); }
  void keys(const std::string& ks) {
    for (unsigned char k : ks) key(k);
  }
  void press(int x, int y, long after_idle = 0) { add({press_event(x, y)}, after_idle); }
  void click(int x, int y) { press(x, y); }
  // A committed line: its text, then Enter.
  void line(const std::string& utf8) {
    add({text_event(utf8)});
    key(key::enter);
  }
  bool done() const { return steps.empty(); }
  std::size_t left() const { return steps.size(); }
  void clear() {
    steps.clear();
    announced_ = false;
  }

  void pump(std::vector<InputEvent>& out) override {
    if (on_pump) on_pump(idle_polls);
    if (!in_turn_) {
      for (auto it = steps.begin(); it != steps.end();) {
        if (it->after_idle <= idle_polls) {
          for (InputEvent& e : it->events) out.push_back(std::move(e));
          it = steps.erase(it);
        } else {
          ++it;
        }
      }
      return;
    }
    if (steps.empty() || idle < idle_between) return;
    if (closed_ == Closed::hold && !clicks_on && has(steps.front(), InputEvent::Kind::Press)) return;
    for (InputEvent& e : steps.front().events) out.push_back(std::move(e));
    steps.pop_front();
    idle = 0;
    announced_ = false;
  }
  void idle_poll() override {
    if (on_idle) on_idle();
    if (steps.empty() && when_used_up) when_used_up();
    ++idle_polls;
    if (++idle > give_up_after && in_turn_) throw std::runtime_error("the game waits for input nobody gives");
    if (idle_polls > give_up_after && !in_turn_) throw std::runtime_error("the game waits for input nobody gives");
    if (in_turn_ && !announced_ && !steps.empty() && idle >= idle_between) {
      announced_ = true;
      if (closed_ == Closed::fail) {
        if (has(steps.front(), InputEvent::Kind::Press) && !clicks_on)
          throw std::runtime_error("a click while clicks are off");
        if (has(steps.front(), InputEvent::Kind::Text) && !text_on)
          throw std::runtime_error("a line while no line is read");
      }
      if (before_event) before_event();
    }
  }
  void pause_ticks(int t) override {
    paused_ticks += t;
    if (on_pause) on_pause(t);
  }
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool on, int, int) override { text_on = on; }
  void click_events(bool on) override { clicks_on = on; }

 private:
  static bool has(const Step& s, InputEvent::Kind kind) {
    for (const InputEvent& e : s.events)
      if (e.kind == kind) return true;
    return false;
  }
  bool in_turn_ = false;
  Closed closed_ = Closed::deliver;
  bool announced_ = false;
};

// One step at each wait: the next step comes at the pump after the game's
// next empty poll; a press while click events are off, a line while no line
// is read, or a wait after the script is used up fails the test.
struct StepBackend : ScriptedBackend {
  StepBackend() {
    in_turn(1, Closed::fail);
    when_used_up = [] { throw std::runtime_error("the game waits after the script is used up"); };
  }
};

// The steps in turn, each once the game has polled an empty keyboard
// `idle_between` times (3 unless the test says otherwise) since the one
// before; a step with a press waits until click events are on.
struct QueueBackend : ScriptedBackend {
  QueueBackend() {
    in_turn(3, Closed::hold);
    give_up_after = 100000;
  }
};

}  // namespace kal::testing
