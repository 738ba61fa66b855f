#include "game/input_wait.hpp"

#include "state/game_tables.hpp"

namespace kal {

namespace {

bool clicked(const Game& g) { return g.game_state[gs::mouse_clicked] != 0; }

void arm_click(Game& g) {
  g.game_state[gs::mouse_clicked] = 0;
  g.rt.click_events(true);
}

// After the loop: a key switches the event off itself; after a click the
// handler already did, and the key read at the same poll (if any) is dropped.
int finish(Game& g, int k) {
  if (clicked(g)) return key::none;
  g.rt.click_events(false);
  return k;
}

}  // namespace

int wait_key(Game& g) {
  int k = key::none;
  do {
    k = g.rt.inkey_wait();
  } while (k == key::none);
  return k;
}

int wait_key_or_click(Game& g) {
  arm_click(g);
  int k = key::none;
  do {
    k = g.rt.inkey_wait();
  } while (k == key::none && !clicked(g));
  return finish(g, k);
}

int wait_key_or_click(Game& g, const WaitLook& look) {
  arm_click(g);
  int k = key::none;
  do {
    long waited = 0;
    k = g.rt.inkey_wait(look.polls_to_next(), waited);
    look.after_poll();
  } while (k == key::none && !clicked(g));
  return finish(g, k);
}

std::string_view click_prompt() { return "Click Left Button"; }
std::string_view key_prompt() { return "   Hit Any Key   "; }

int next_prompt_count(int counter, int wrap_above) {
  ++counter;
  return counter > wrap_above ? 0 : counter;
}

int advance_prompt_count(int counter, long polls, int wrap_above) {
  const long long cycle = static_cast<long long>(wrap_above) + 1;
  long long c = static_cast<long long>(counter) + polls;
  if (c > wrap_above) c = (c - cycle) % cycle;
  return static_cast<int>(c);
}

std::string_view prompt_for_count(int counter) {
  return (counter / prompt_phase_polls) % 2 == 1 ? key_prompt() : click_prompt();
}

long polls_until_prompt_changes(int counter, int wrap_above) {
  const long next_phase = (counter / prompt_phase_polls + 1L) * prompt_phase_polls;
  if (next_phase <= wrap_above) return next_phase - counter;
  // The counter restarts at 0 first, which shows "Click Left Button".
  const long to_restart = wrap_above + 1L - counter;
  return prompt_for_count(counter) == click_prompt() ? to_restart + prompt_phase_polls : to_restart;
}

int wait_with_prompt(Game& g, int col, int row, int wrap_above) {
  int counter = 0;
  return wait_with_running_prompt(g, col, row, counter, wrap_above);
}

int wait_with_running_prompt(Game& g, int col, int row, int& counter, int wrap_above) {
  arm_click(g);
#if defined(KALDERON_PLANT_BUSY_PROMPT)
  for (;;) {
    const int k = g.rt.inkey();
    if (k != key::none || clicked(g)) return finish(g, k);
    g.rt.locate(col, row);
    counter = next_prompt_count(counter, wrap_above);
    g.rt.print(prompt_for_count(counter));
  }
#endif
  // The first empty poll prints the prompt; after that the wait sleeps until
  // input comes or the prompt's text changes, and the polls it slept count.
  bool printed = false;
  for (;;) {
    long waited = 0;
    const int k = g.rt.inkey_wait(printed ? polls_until_prompt_changes(counter, wrap_above) : 1, waited);
    if (k != key::none || clicked(g)) return finish(g, k);
    g.rt.locate(col, row);
    counter = advance_prompt_count(counter, waited, wrap_above);
    g.rt.print(prompt_for_count(counter));
    printed = true;
  }
}

}  // namespace kal
