// Pits, spell-nullification cells and teleporters.
#include <string>

#include "game/game.hpp"
#include "labyrinth/cell_events.hpp"
#include "labyrinth/cell_events_screen.hpp"
#include "floor/floor_encoding.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"

namespace kal {

CellEventEnd pit_event(Game& g) {
  cell_event::draw_message_box(g);
  g.rt.colour(tcol::yellow);
  g.rt.print_at(34, 9, SJ("落とし穴だ !"));
  g.rt.print_at(32, 12, "Click Left Button");
  wait_key_or_click(g);

  const int size = cell_event::party_size(g);
  for (int i = 1; i <= size; ++i) {
    const int s = party_member_slot(g, i);
    double& hp = g.character_wide(s, wide::char_hp);
    double damage = INT(hp * 3 / 20);
    // Every member draws, the dead too.
    const double nimble = static_cast<double>(g.member_record(i - 1, mr::current_attribute(4))) +
                          g.member_record(i - 1, mr::current_attribute(6));
    if (nimble > g.rng.rnd() * 60.0) damage = INT(damage / 2);
    // First at least 1, then at most the HP left: a member at 0 HP loses 0.
    if (damage < 1) damage = 1;
    if (damage > hp) damage = hp;
    hp -= damage;

    g.rt.colour(tcol::yellow);
    g.rt.print_at(45, 17 + i, print_using("#########", {hp}));
    float& status = g.field(s, fld::status_code);
    if (hp < 1 && status < status::dead) {
      status = status::dead;
      g.rt.print_at(26, 10, std::string(30, ' '));
      g.rt.print_at(26, 10, g.character_names[s] + SJ(" は死んだ"));
      TMWAIT(g);
      TMWAIT(g);
    }
    g.rt.colour(tcol::yellow);
    g.rt.print_at(24, 10, std::string(40, ' '));
  }
  return cell_event::end_at_input(g);
}

CellEventEnd nullification_cell_event(Game& g) {
  // Only a cell without a parameter starts the zone; a second one restarts
  // the count.
  if (g.floor_map(g.cell_x, g.cell_y, layer::content) < 100) {
    g.zone_state[zone::nullification] = 1;
    g.game_state[gs::nullification_steps] = 0;
  }
  return CellEventEnd::to(CellNext::EncounterRoll);
}

CellEventEnd teleporter_event(Game& g) {
  const int x = g.cell_x, y = g.cell_y;
  const double position = g.party_table[pt::party_position];
  g.party_table[pt::previous_position] = static_cast<float>(position);
  // The target is in the hundreds of the cell's two wall layers; the facing stays.
  const double target_x = INT(g.floor_map(x, y, layer::west) / 100.0);
  const double target_y = INT(g.floor_map(x, y, layer::south) / 100.0);
  g.party_table[pt::party_position] = to_single(INT(position / 10000) * 10000 + target_x * 100 + target_y);
  return CellEventEnd::to(CellNext::StepTop);
}

}  // namespace kal
