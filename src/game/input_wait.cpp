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
    k = g.rt.inkey();
  } while (k == key::none);
  return k;
}

int wait_key_or_click(Game& g) {
  arm_click(g);
  int k = key::none;
  do {
    k = g.rt.inkey();
  } while (k == key::none && !clicked(g));
  return finish(g, k);
}

std::string_view click_prompt() { return "Click Left Button"; }
std::string_view key_prompt() { return "   Hit Any Key   "; }

int next_prompt_count(int counter, int wrap_above) {
  ++counter;
  return counter > wrap_above ? 0 : counter;
}

std::string_view prompt_for_count(int counter) {
  return (counter / prompt_phase_polls) % 2 == 1 ? key_prompt() : click_prompt();
}

int wait_with_prompt(Game& g, int col, int row, int wrap_above) {
  int counter = 0;
  return wait_with_running_prompt(g, col, row, counter, wrap_above);
}

int wait_with_running_prompt(Game& g, int col, int row, int& counter, int wrap_above) {
  arm_click(g);
  for (;;) {
    const int k = g.rt.inkey();
    if (k != key::none || clicked(g)) return finish(g, k);
    g.rt.locate(col, row);
    counter = next_prompt_count(counter, wrap_above);
    g.rt.print(prompt_for_count(counter));
  }
}

}  // namespace kal
