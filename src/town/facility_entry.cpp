/*
 * Draws the common entry screen of a town facility and runs the member chooser on it. game_state's
 * member_choice goes in holding the chooser's top, and after HYOJI2 it holds the chosen position
 * that is returned.
 */
#include "town/facility_entry.hpp"

#include <string>

#include "game/game.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/member_chooser.hpp"

namespace kal {

namespace {
constexpr int question_colour = tcol::white;
constexpr int chooser_top = 120;
}  // namespace

void draw_facility_frame(Game& g, int facility, int frame_colour) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.fill_box(0, 0, 639, 431, frame_colour, frame_colour);
  rt.fill_box(20, 20, 619, 411, 0, 0);
  // facility is 1-based, so facility 1 reads ft::first_facility.
  const std::string& name = g.facility_texts[ft::first_facility + facility - 1];
  // Centring counts bytes: a 12-byte name starts at column 32.
  rt.print_at(38 - static_cast<int>(name.size()) / 2, 2, name);
}

int facility_member_choice(Game& g, int facility, int frame_colour) {
  Runtime& rt = g.rt;
  draw_facility_frame(g, facility, frame_colour);
  rt.colour(question_colour);
  rt.print_at(31, 5, SJ("誰が入りますか ?"));
  g.game_state[gs::member_choice] = chooser_top;
  g.game_state[gs::chooser_mark] = 0;
  HYOJI2(g);
  return to_int32(g.game_state[gs::member_choice]);
}

}  // namespace kal
