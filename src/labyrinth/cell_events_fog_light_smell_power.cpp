// Poison fog, mysterious light, strange smell and strange power: a message, a
// wait for a key or a click, then the cell's effect.
#include <algorithm>
#include <string_view>
#include <vector>

#include "game/game.hpp"
#include "labyrinth/cell_events.hpp"
#include "labyrinth/cell_events_screen.hpp"
#include "rules/combat_values.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {

struct Line {
  int col, row;
  std::string_view text;
};

enum class Screen { MessageBox, White };

// The screen, the lines in one text colour, "Click Left Button", the wait.
void show_and_wait(Game& g, Screen screen, int text_colour, const std::vector<Line>& lines, int prompt_row) {
  if (screen == Screen::MessageBox)
    cell_event::draw_message_box(g);
  else
    cell_event::white_screen(g);
  g.rt.colour(text_colour);
  for (const Line& l : lines) g.rt.print_at(l.col, l.row, l.text);
  g.rt.print_at(32, prompt_row, "Click Left Button");
  wait_key_or_click(g);
}

}  // namespace

CellEventEnd poison_fog_event(Game& g) {
  show_and_wait(g, Screen::MessageBox, 3, {{34, 9, SJ("毒の霧だ !")}}, 12);
  const int size = cell_event::party_size(g);
  for (int p = 1; p <= size; ++p) {
    // The draw comes first, for every member whatever its state.
    const double r = g.rng.rnd();
    if (r * 70 < g.member_record(p - 1, mr::current_attribute(6))) continue;
    float& status = g.field(party_member_slot(g, p), fld::status_code);
    if (status > 9999) continue;
    status = to_single(MOD(status, 1000) + 1000.0);
  }
  return cell_event::end_at_input(g);
}

// Steps of darkness the mysterious light leaves on floor f (one draw, also
// where the random part can only be 0).
double light_blind_steps(double f, double r) {
  const double steps = INT(f / 500) + INT(r * (INT(f / 1000) + 1)) + 20;
  return std::min(steps, 499.0);
}

CellEventEnd mysterious_light_event(Game& g) {
  show_and_wait(g, Screen::White, 1,
                {{32, 9, SJ("謎の光に包まれた !")}, {32, 11, SJ("眩しくて眼が見えない")}}, 14);
  // The new count replaces what was left.
  g.game_state[gs::blind_steps] = to_single(light_blind_steps(g.entry_floor, g.rng.rnd()));
  return cell_event::end_at_input(g);
}

CellEventEnd strange_smell_event(Game& g) {
  // Any member can go mad, whatever its state.
  g.game_state[gs::mad_member] = to_single(INT(g.rng.rnd() * cell_event::party_size(g)) + 1);
  g.encounter_kind = 1;
  show_and_wait(g, Screen::White, 5, {{32, 10, SJ("奇妙な香りがする !")}}, 14);
  g.rt.cls();
  return CellEventEnd::to(CellNext::StartFight);
}

CellEventEnd strange_power_event(Game& g) {
  show_and_wait(g, Screen::MessageBox, 6, {{30, 9, SJ("不思議な力を感じた !")}}, 12);
  const int size = cell_event::party_size(g);
  int count = 0;
  for (int p = 1; p <= size; ++p)
    if (g.field(party_member_slot(g, p), fld::status_code) < 19999) ++count;
  if (count >= 2) {
    int n = (count + 1) / 2;
    // Each pass over the party takes a member with one chance in two, so the
    // passes end long before this bound with any fair generator; the bound
    // only keeps a generator that never draws 0.5 or less from holding the
    // game here for ever.
    for (int pass = 0; pass < strange_power_max_passes && n > 0; ++pass) {
      for (int p = 1; p <= size && n > 0; ++p) {
        if (g.rng.rnd() * 10 > 5) continue;
        float& status = g.field(party_member_slot(g, p), fld::status_code);
        if (status > 19999) continue;
        // An already stoned member is taken again and uses up a stoning.
        status = to_single(MOD(status, 10000) + 10000.0);
        --n;
      }
    }
  }
  return cell_event::end_at_input(g);
}

}  // namespace kal
