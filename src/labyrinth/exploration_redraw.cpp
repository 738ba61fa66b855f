#include "labyrinth/exploration_redraw.hpp"

#include <string>

#include "floor/floor_encoding.hpp"
#include "labyrinth/view_slots.hpp"
#include "labyrinth/wire_frame_view.hpp"
#include "screen/colours.hpp"
#include "ui/party_panel.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/party_status_rows.hpp"

namespace kal {

namespace {

void draw_party_rows(Game& g) {
  g.game_state[gs::member_choice] = 18;
  HYOJI(g);
}

// The dark tunnel: five nested gray outlines, the largest first.
void draw_dark_view(Game& g) {
  g.rt.cls();
  for (int i = 0; i < 5; ++i) g.rt.box(7 + 50 * i, 17 + 40 * i, 633 - 50 * i, 413 - 40 * i, gcol::gray);
  // Darkness puts out the light, an unlimited one included.
  g.party_table[pt::light_effect] = 0;
  classify_view_slot(g, 0);
  if (g.game_state[gs::screen_mode] < 2) draw_party_rows(g);
}

}  // namespace

void draw_exploration_hp_bar(Game& g, int i) {
  const int y1 = 305 + 18 * i, y2 = 322 + 18 * i;
  const int m = party_member_slot(g, i);
  const double status = g.character_fields(m, fld::status_code);
  const double hp = g.character_wide(m, wide::char_hp);
  const double max = g.character_wide(m, wide::char_max_hp);
  g.rt.fill_box(1, y1, 21, y2, gcol::black, gcol::black);
  if (status > 19000) {
    g.rt.gtext(3, y1, SJ("Ｘ"), gcol::blue);
    return;
  }
  if (status == status::normal && hp == max) {
    g.rt.fill_box(1, y1, 21, y2, gcol::cyan, gcol::cyan);
    return;
  }
  const int c = status == status::normal ? gcol::yellow
                : status == status::poisoned_can_act ? gcol::magenta
                                                     : gcol::red;
  // hp_bar_end gives the 2-pixel minimum bar for a maximum of 0 and keeps a
  // bar of HP outside 0..max within the strip's reach.
  g.rt.fill_box(1, y1, hp_bar_end(hp, max), y2, c, c);
}

void redraw_exploration(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.box(5, 17, 635, 413, gcol::white);
  const std::string blanks(79, ' ');
  rt.locate(0, 22);
  rt.print(blanks);
  rt.locate(0, 23);
  rt.print(blanks);

  if (g.cell_code == content::darkness || g.game_state[gs::blind_steps] != 0) {
    draw_dark_view(g);
    return;
  }
  MAP3D(g);
  const float mode = g.game_state[gs::screen_mode];
  if (mode == 2) return;
  draw_party_rows(g);
  if (mode == 0) return;
  const int size = party_size(g);
  for (int i = 1; i <= size; ++i) draw_exploration_hp_bar(g, i);
}

}  // namespace kal
