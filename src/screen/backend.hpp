#pragma once
// What the runtime needs of a place to show the picture and to take input:
// the SDL2 window, or the headless runner's script.
#include <limits>
#include <string>
#include <vector>

#include "screen/frame.hpp"

namespace kal {

struct InputEvent {
  enum class Kind {
    Key,      // key: one byte as the game reads it (13 Enter, 8 Backspace, 28..31 cursor keys)
    Text,     // text: committed UTF-8 text from the input method (line input only)
    Editing,  // text: the input method's pre-edit UTF-8 text, cursor: its caret (line input only)
    Press,    // x, y: left-button press in graphics pixels, inside the picture
    Quit,     // the window was closed
  };
  Kind kind = Kind::Key;
  int key = 0;
  std::string text;
  int cursor = 0;
  int x = 0, y = 0;
};

// The game's waits count empty polls (the alternating prompt turns every
// 5000 of them). A wait that sleeps stands for the polls its time holds at
// this rate, 2.5 a millisecond, so that a phase of the prompt lasts 2 s on any
// machine.
inline constexpr long kWaitPollsPerSecond = 2500;
// The limit of a wait that ends only with input.
inline constexpr long kNoPollLimit = std::numeric_limits<long>::max();

class Backend {
 public:
  virtual ~Backend() = default;

  // Appends the events that arrived since the last call. Never blocks.
  virtual void pump(std::vector<InputEvent>& out) = 0;

  // Called by the runtime every time the game polled and found nothing for it
  // (an empty keyboard read, an event pump). The window paces the game's busy
  // loops here; the headless runner counts such polls to release its script.
  virtual void idle_poll() = 0;
  // An empty poll of a loop that runs flat out and must not be paced (the
  // castle's run to the limit): the window does nothing here; a script
  // runner may count it as it counts idle polls.
  virtual void busy_poll() {}
  // The game waits for input and has nothing else to do for the next
  // max_polls empty polls (at least 1; kNoPollLimit: until input comes): the
  // window sleeps until an event comes or the time those polls stand for has
  // passed; a script runner counts them as idle polls and stops as soon as it
  // released an event. Returns the empty polls that passed, 1 to max_polls.
  // By default: one idle poll.
  virtual long idle_wait(long /*max_polls*/) {
    idle_poll();
    return 1;
  }

  // A blocking pause of the game; input arriving meanwhile stays queued.
  virtual void pause_ticks(int ticks) = 0;

  // Whether present() wants frames at all (the headless runner composes on demand).
  virtual bool wants_frames() const { return true; }
  // Shows the composed picture; called only when something changed.
  virtual void present(const Frame& frame) = 0;

  // Line input starts or ends; (x, y) is the caret in graphics pixels, for
  // placing the input method's candidate window.
  virtual void text_input(bool on, int x, int y) = 0;

  // Click events were switched on or off by the game.
  virtual void click_events(bool /*on*/) {}

  // Text-layer-only state changes do not matter to backends.
};

}  // namespace kal
