// Dizziness: the cell that makes the party dizzy, and the turn that the
// dizziness gives on the following steps.
#include "game/game.hpp"
#include "labyrinth/cell_events.hpp"
#include "labyrinth/cell_events_screen.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"

namespace kal {

CellEventEnd dizziness_event(Game& g) {
  g.game_state[gs::dizzy] = 1;
  cell_event::draw_message_box(g);
  g.rt.colour(4);
  g.rt.print_at(30, 9, SJ("めまいがするようだ !"));
  g.rt.print_at(32, 12, "Click Left Button");
  wait_key_or_click(g);
  return cell_event::end_at_input(g);
}

void dizzy_turn(Game& g) {
  if (g.rng.rnd() * 4 > 1) return;
  float& position = g.party_table[pt::party_position];
  // A new facing, possibly the old one; x and y stay.
  position = to_single(INT(g.rng.rnd() * 4) * 10000 + MOD(position, 10000));
  if (g.rng.rnd() * 20 < 1) g.game_state[gs::dizzy] = 0;
}

}  // namespace kal
