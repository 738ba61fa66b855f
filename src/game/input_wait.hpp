#pragma once
// The game's shared input waits.
//
// Both waits clear mouse_clicked, switch the left-button event on and poll the
// keyboard until a key arrives or mouse_clicked is set (the click handler
// installed at start-up sets it and switches the event off), sleeping between
// polls until input comes (Runtime::inkey_wait).
// When a key ended the wait the event is switched off here. When a key and a
// click arrive at the same poll the click wins and the key is dropped.
#include <functional>
#include <string_view>

#include "game/game.hpp"

namespace kal {

// The menu wait: the key that ended the wait, or key::none when a click ended
// it (its position is in mouse_x and mouse_y, mouse_clicked is 1).
int wait_key_or_click(Game& g);
// What a screen does while its menu wait runs: how many empty polls the wait
// may sleep before the next look, and the look itself, after every poll (the
// one that found the key or click too).
struct WaitLook {
  std::function<long()> polls_to_next;
  std::function<void()> after_poll;
};
// The menu wait of a screen that changes while it waits (the labyrinth
// entrance's row of pictures): as wait_key_or_click, with `look` between the
// polls.
int wait_key_or_click(Game& g, const WaitLook& look);
// A key, with click events left as they are (the two-digit entries of the
// spell lists take no click).
int wait_key(Game& g);

// A key by its numeric value, as the digit menus read it: a digit gives its
// value, every other key 0.
inline int key_value(int key) { return key >= '0' && key <= '9' ? key - '0' : 0; }
// The YES keys ("Y", "y", "5", "+") and the NO keys ("N", "n", "0", "-").
inline bool is_yes_key(int k) { return k == 'Y' || k == 'y' || k == '5' || k == '+'; }
inline bool is_no_key(int k) { return k == 'N' || k == 'n' || k == '0' || k == '-'; }

// The poll counter of the alternating prompt restarts at 0 once it exceeds
// this value (29999 on the data error screen).
inline constexpr int prompt_wrap_above = 30000;
inline constexpr int prompt_phase_polls = 5000;

// The two 17-column prompts that take turns.
std::string_view click_prompt();  // "Click Left Button"
std::string_view key_prompt();    // "   Hit Any Key   "

// The counter after one more empty poll: +1, and 0 once it exceeds wrap_above.
int next_prompt_count(int counter, int wrap_above = prompt_wrap_above);
// The counter after `polls` more empty polls.
int advance_prompt_count(int counter, long polls, int wrap_above = prompt_wrap_above);
// The empty polls after which the prompt of `counter` changes its text.
long polls_until_prompt_changes(int counter, int wrap_above = prompt_wrap_above);
// The prompt shown for a counter value: "Click Left Button" while
// INT(counter / 5000) is even, "   Hit Any Key   " while it is odd.
std::string_view prompt_for_count(int counter);

// The key-or-click wait with the alternating prompt at (col, row), in the text
// colour the caller set. Every poll that finds nothing counts one more and
// shows the prompt for the new count, so the first prompt is "Click Left
// Button"; a key or click waiting already ends the wait before any prompt is
// printed. Between the changes of the prompt's text the wait sleeps, and the
// polls the sleep stands for count (in the window kWaitPollsPerSecond, so a
// text stays 2 s). The prompt stays on screen. Returns like wait_key_or_click.
int wait_with_prompt(Game& g, int col, int row, int wrap_above = prompt_wrap_above);
// The same wait for a screen whose poll counter runs on from one wait to the
// next: `counter` is where the last wait left it, and is left where this one
// ends.
int wait_with_running_prompt(Game& g, int col, int row, int& counter, int wrap_above = prompt_wrap_above);

}  // namespace kal
