// Lost in rock: the party stands inside solid rock and is lost there.
#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/save_game.hpp"
#include "labyrinth/cell_events.hpp"
#include "labyrinth/cell_events_screen.hpp"
#include "rules/combat_values.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"

namespace kal {

CellEventEnd lost_in_rock_event(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(6);
  g.rt.print_at(31, 11, SJ("岩の中にいる !!"));
  TMWAIT(g);
  // Keys typed during the pause must not end the wait below.
  cell_event::empty_keys(g);
  rt.colour(4);
  wait_with_prompt(g, 30, 14);

  // Every member is lost where the party stands, whatever its state.
  const float floor = g.party_table[pt::current_floor];
  const float position = g.party_table[pt::party_position];
  const int size = cell_event::party_size(g);
  for (int i = 1; i <= size; ++i) {
    const int s = party_member_slot(g, i);
    g.field(s, fld::status_code) = status::lost;
    g.field(s, fld::character_left_floor) = floor;
    g.field(s, fld::character_left_position) = position;
  }
  for (int i = 0; i <= pt::identify_effect; ++i) g.party_table[i] = 0;
  for (int r = 0; r < max_party_size; ++r)
    for (int f = 0; f < mr::moving_fields; ++f) g.member_record(r, f) = 0;

  save_game(g);
  close_tune(g);
  rt.cls();
  rt.fill_box(0, 0, 639, 431, 10, 10);
  return CellEventEnd::leave(Place::TownMusic);
}

}  // namespace kal
