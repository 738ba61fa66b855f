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
  enum class Kind { Key, Text, Click, Line, Shot };
  Kind kind = Kind::Key;
  int key = 0;
  int x = 0, y = 0;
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

  void pump(std::vector<InputEvent>& out) override;
  void idle_poll() override;
  // The script goes on during a run that never waits, as it does in a wait.
  void busy_poll() override { idle_poll(); }
  void pause_ticks(int) override {}
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool on, int, int) override { text_on_ = on; }
  void click_events(bool on) override { clicks_on_ = on; }

  bool script_finished() const { return finished_; }
  // Takes the "end" shot and marks the script finished (the game ended by itself).
  void finish();
  std::size_t position() const { return next_; }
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
  long idle_ = 0;
  bool text_on_ = false;
  bool clicks_on_ = false;
  bool finished_ = false;
};

}  // namespace kal
