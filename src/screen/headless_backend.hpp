#pragma once
// The headless backend: no window; keys, clicks and typed lines come from a
// script, released only once the game waits for input; shots are taken on
// request. A scripted key or click is released after the game has polled an
// empty keyboard more than 100 times in a row, a click only while click events
// are on, a line or committed text only while a line is being typed.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "screen/backend.hpp"

namespace kal {

struct ScriptEvent {
  // Text: committed text as an input method hands it over (no Enter after
  // it); "keys" gives it for each run of characters other than ASCII.
  // Clock: the virtual clock moves on by `seconds`. Close: the window is
  // closed (the runner starts the game again in the same directory). Fault:
  // the `x`th file write from here on fails with error code `y`, and so does
  // every write after it until the next event is released. Idle: the game is
  // left alone for `seconds` of its virtual time (`text` names the wait).
  enum class Kind { Key, Text, Click, Line, Shot, Clock, Close, Fault, Idle };
  Kind kind = Kind::Key;
  int key = 0;
  int x = 0, y = 0;
  long long seconds = 0;
  std::string text;  // Text, Line: UTF-8; Shot: the name
  int source_line = 0;
};

// Parses a script; throws std::invalid_argument naming the line on a bad event.
std::vector<ScriptEvent> parse_script(const std::string& text);

// Raised when the script cannot go on (the game never waits for what comes next).
struct ScriptStuck {
  std::string why;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::vector<ScriptEvent> script);

  // Called for each shot event with its name, and with "end" when the script is used up.
  void on_shot(std::function<void(const std::string&)> f) { shot_ = std::move(f); }
  // Called for each clock event with its seconds, and for each fault event.
  void on_clock(std::function<void(long long seconds)> f) { clock_ = std::move(f); }
  void on_fault(std::function<void(int nth_write, int code)> f) { fault_ = std::move(f); }
  // Called at the start and at the end of each idle event with its name and
  // the virtual seconds it lasted (0 at the start). The game's virtual time
  // moves by its empty polls (kWaitPollsPerSecond) and its pauses.
  void on_idle(std::function<void(const std::string& name, double seconds, bool end)> f) {
    idle_cb_ = std::move(f);
  }
  // Called once at each wait, when the game has polled long enough for the
  // next event, before anything is released.
  void on_wait(std::function<void()> f) { wait_ = std::move(f); }
  // Asked for more events once the script is used up, while the game waits:
  // it appends them and returns true, or returns false to end the script.
  void on_more(std::function<bool(std::vector<ScriptEvent>&)> f) { more_ = std::move(f); }

  void pump(std::vector<InputEvent>& out) override;
  void idle_poll() override;
  // The script goes on during a run that never waits, as it does in a wait.
  void busy_poll() override { idle_poll(); }
  // Idle polls until an event is released or the script moved on (a shot, a
  // clock move ...), at most max_polls.
  long idle_wait(long max_polls) override;
  void pause_ticks(int ticks) override { virtual_polls_ += static_cast<long long>(ticks) * kWaitPollsPerSecond / 100; }
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool on, int, int) override { text_on_ = on; }
  void click_events(bool on) override { clicks_on_ = on; }

  bool script_finished() const { return finished_; }
  // Takes the "end" shot and marks the script finished (the game ended by itself).
  void finish();
  std::size_t position() const { return next_; }
  // After a run of the game ended: whether the script starts it again,
  // because a close event ended the run or, when the game ended by itself,
  // a close event comes next (it is taken).
  bool take_restart() {
    bool c = closed_by_script_;
    closed_by_script_ = false;
    if (!c && !finished_ && next_ < script_.size() && script_[next_].kind == ScriptEvent::Kind::Close) {
      ++next_;
      c = true;
    }
    ready_.clear();  // released, never read: the game is gone
    return c;
  }
  bool clicks_on() const { return clicks_on_; }
  bool text_on() const { return text_on_; }
  const std::vector<ScriptEvent>& script() const { return script_; }

  // Empty polls after which a waiting event is released.
  static constexpr int kReleaseAfter = 100;
  // Empty polls after which an event that cannot be released stops the run.
  static constexpr long kGiveUpAfter = 5'000'000;

 private:
  std::vector<ScriptEvent> script_;
  std::size_t next_ = 0;
  std::vector<InputEvent> ready_;
  std::function<void(const std::string&)> shot_;
  std::function<void(long long)> clock_;
  std::function<void(int, int)> fault_;
  std::function<bool(std::vector<ScriptEvent>&)> more_;
  std::function<void()> wait_;
  std::function<void(const std::string&, double, bool)> idle_cb_;
  bool closed_by_script_ = false;
  long idle_ = 0;
  long long virtual_polls_ = 0;  // the virtual time, in polls
  bool idling_ = false;          // an idle event runs
  long long idle_start_ = 0;
  bool text_on_ = false;
  bool clicks_on_ = false;
  bool finished_ = false;
};

}  // namespace kal
