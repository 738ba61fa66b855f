/*
 * Small screen helpers that the cell events share: they draw the message box frame, wipe the
 * screen to white, drain buffered keys, give a bounded party size and provide the usual way back
 * to exploration input after a message.
 */
#include "labyrinth/cell_events_screen.hpp"

#include <algorithm>

#include "game/game.hpp"
#include "labyrinth/exploration_redraw.hpp"
#include "labyrinth/forward_move.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"

namespace kal::cell_event {

void draw_message_box(Game& g) {
  g.rt.box(200, 135, 440, 260, gcol::yellow);
  g.rt.fill_box(201, 136, 439, 259, gcol::black, gcol::black);
}

void white_screen(Game& g) {
  g.rt.cls();
  g.rt.fill_box(0, 0, 639, 431, gcol::white, gcol::white);
}

// Loops on inkey until it reports key::none, so nothing typed earlier is left to answer the next
// prompt.
void empty_keys(Game& g) {
  while (g.rt.inkey() != key::none) {
  }
}

int party_size(const Game& g) {
  // The stored size is converted to an integer first and then clamped into 0..max_party_size, so a
  // stored 9 gives the maximum and -1 gives 0.
  return std::clamp(to_int32(g.party_table[pt::party_size]), 0, max_party_size);
}

CellEventEnd end_at_input(Game& g) {
  clear_message_box(g);
  redraw_exploration(g);
  return CellEventEnd::to(CellNext::ExplorationInput);
}

}  // namespace kal::cell_event
