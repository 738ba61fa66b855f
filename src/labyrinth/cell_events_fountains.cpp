// Fountains: one member steps into the water and something happens to it.
#include <string>

#include "game/game.hpp"
#include "labyrinth/cell_events.hpp"
#include "labyrinth/cell_events_screen.hpp"
#include "floor/floor_encoding.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "ui/party_status_rows.hpp"

namespace kal {

namespace {

void draw_dialog(Game& g, int size) {
  Runtime& rt = g.rt;
  g.game_state[gs::member_choice] = 18;
  HYOJI(g);
  for (int i = 1; i <= size; ++i) g.rt.print_at(0, 17 + i, std::to_string(i));
  rt.box(200, 135, 440, 260, gcol::yellow);
  rt.fill_box(201, 136, 439, 259, gcol::black, gcol::black);
  rt.gtext(272, 154, SJ("泉があります"), gcol::yellow);
  for (int i = 1; i <= size; ++i) {
    draw_button(rt, 38 * i + 169, 218, 38 * i + 205, 251);
    rt.gtext(38 * i + 179, 226, std::to_string(i), gcol::yellow, 2, 1);
  }
  draw_button(rt, 390, 186, 438, 211);
  rt.gtext(398, 190, SJ("戻る"), gcol::yellow);
  rt.gtext(228, 190, SJ("だれが入りますか ?"), gcol::white);
}

constexpr int fountain_back = 0;
constexpr int no_choice = -1;

// A click on the dialog: back, a member 1..size, or nothing. The back button
// answers only inside its lower part (y 190..211), the member buttons not on
// the one-pixel gaps between them.
int clicked_choice(double x, double y, int size) {
  if (x > 389 && x < 439 && y > 189 && y < 212) return fountain_back;
  if (x < 207 || x > 38.0 * size + 205 || y < 218 || y > 251) return no_choice;
  for (int k = 1; k <= size; ++k)
    if (x > 38.0 * k + 168 && x < 38.0 * k + 206) return k;
  return no_choice;
}

// A key: "0" is back, a digit 1..size a member, anything else nothing.
int key_choice(int k, int size) {
  if (k == '0') return fountain_back;
  if (k >= '1' && k <= '9' && k - '0' <= size) return k - '0';
  return no_choice;
}

int fountain_choose_member(Game& g, int size) {
  for (;;) {
    const int k = wait_key_or_click(g);
    const int choice = k == key::none ? clicked_choice(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], size)
                                      : key_choice(k, size);
    if (choice != no_choice) return choice;
  }
}

}  // namespace

void fountain_effect(Game& g, int kind, int s) {
  switch (kind) {
    case 1: {  // a new alignment, possibly the old one
      float& code = g.field(s, fld::character_identity_code);
      const double a = INT(g.rng.rnd() * 3.0) + 1;
      code = to_single(INT(code / 1000.0) * 1000 + a * 100 + MOD(code, 100));
      break;
    }
    case 2:  // full HP, whatever the status
      g.character_wide(s, wide::char_hp) = g.character_wide(s, wide::char_max_hp);
      break;
    case 3: {  // the spell points of two levels four apart, both schools
      const double floor = g.party_table[pt::current_floor];
      for (const int level : {MOD(floor, 8) + 1, MOD(floor + 4, 8) + 1}) {
        for (int school = 0; school < 2; ++school)
          g.field(s, fld::spell_points(school, level)) = g.field(s, fld::max_spell_points(school, level));
      }
      break;
    }
    case 4: {  // a status by the die, replacing the old one whole
      static constexpr float by_die[] = {status::normal, 101, status::poisoned_can_act,
                                         status::stoned, status::dead, status::soul};
      const int d = to_int32(INT(g.rng.rnd() * 6.0));
      g.field(s, fld::status_code) = by_die[d];
      break;
    }
    default:  // no fountain the floors make
      break;
  }
}

CellEventEnd fountain_event(Game& g) {
  const int size = cell_event::party_size(g);
  draw_dialog(g, size);
  const int k = fountain_choose_member(g, size);
  if (k == fountain_back) return CellEventEnd::to(CellNext::ReturnToExploration);

  const int s = party_member_slot(g, k);
  g.game_state[gs::current_character] = static_cast<float>(s);
  g.rt.fill_box(201, 136, 439, 259, gcol::black, gcol::black);
  for (int i = 1; i <= size; ++i) g.rt.print_at(0, 17 + i, " ");
  g.rt.colour(6);
  g.rt.print_at(26, 10, g.character_names[s] + SJ(" に何かが起こった"));
  TMWAIT(g);
  const double value = g.floor_map(g.cell_x, g.cell_y, layer::content);
  fountain_effect(g, to_int32(INT(value / 100)), s);
  g.rt.cls();
  return CellEventEnd::to(CellNext::ExplorationScreenPanel);
}

}  // namespace kal
