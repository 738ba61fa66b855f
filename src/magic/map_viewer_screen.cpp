// The map of the viewed floor: the grid of explored cells with their sides,
// doors and marks, the party's cell, the location text, the detail offer,
// the closing wait and the end of the viewer.
#include "magic/map_viewer_screen.hpp"

#include <string>

#include "floor/floor_encoding.hpp"
#include "floor/map_marks.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int party_colour = gcol::cyan;
constexpr int mark_colour = tcol::white;
constexpr int location_colour = tcol::yellow;
constexpr int wait_colour = tcol::green;

// The map's anchor and the data fault's.
constexpr int map_anchor_col = 55, map_anchor_row = 4;
constexpr int fault_anchor_col = 55, fault_anchor_row = 9;

// The detail offer's buttons.
constexpr int offer_left = 380, offer_top = 360, offer_right = 630, offer_bottom = 416;
// Clicks inside the offer box from this x on answer no, and those left of it answer yes. The gap
// between the buttons (497 to 504) therefore counts as yes, and 505 to 513 counts as no.
constexpr int offer_no_from = 505;
// Charges the detail view takes, on top of the one that map_viewer_end takes for a request.
constexpr int detail_price = 3;

bool viewer_in_bonus_labyrinth(const Game& g) { return g.game_state[gs::bonus_labyrinth_floor] > 0; }
bool viewing_other(const Game& g) { return g.game_state[gs::viewing_other_floor] == 1; }
bool requested(const Game& g) { return g.game_state[gs::map_view_request] > 0; }

int viewed_slot(const Game& g, const MapView& v) {
  // The explored slot of a floor is (floor + 9) MOD 10: floor 1 uses slot 0, floor 10 slot 9, and
  // floor 11 slot 0 again.
  return MOD(viewing_other(g) ? v.chosen_floor + 9 : double{g.party_table[pt::current_floor]} + 9, 10);
}

// The explored digit of cell (x, y) of the viewed floor.
int explored_digit(const Game& g, const MapView& v, int x, int y) {
  // Each stored value packs the digits of five cells along x; x / 5 picks the value and x % 5 the
  // decimal place. For x = 7 and value 43210: 43210 / 100 = 432, MOD 10 gives digit 2.
  const int number = x / 5;
  float e;
  // The bonus labyrinth reads its own explored table without a slot, and another floor reads the
  // file loaded by the entry.
  if (viewer_in_bonus_labyrinth(g)) {
    e = g.explored_floor(y, number);
  } else if (viewing_other(g)) {
    e = g.explored_loaded(viewed_slot(g, v), y, number);
  } else {
    e = g.explored_archive(viewed_slot(g, v), y, number);
  }
  double place = 1;
  for (int i = 0; i < x % 5; ++i) place *= 10;
  return MOD(INT(double{e} / place), 10);
}

// A layer of cell (x, y) of the viewed floor, as its code (value MOD 100).
int viewer_code_at(const Game& g, int x, int y, int l) {
  const float v = viewing_other(g) ? g.other_floor_map(x, y, l) : g.floor_map(x, y, l);
  return MOD(v, 100);
}

int side_colour(MapSide s) { return s == MapSide::open ? gcol::black : gcol::white; }

// One explored cell: the dot, the west and east sides with their door
// marks, the south and north sides with theirs, then the content mark.
void draw_cell(Game& g, int x, int y) {
  Runtime& rt = g.rt;
  // Cells are 16 pixels wide and 18 high. y is flipped, so y = 0 is drawn lowest, at Y = 378.
  const int X = 16 * x, Y = 18 * (21 - y);
  const MapSide west = map_side(viewer_code_at(g, x, y, layer::west), 3);
  // The east and north sides come from the neighbouring cell's west and south layers, wrapping at
  // the floor's edge.
  const MapSide east = map_side(viewer_code_at(g, (x + 1) % floor_size, y, layer::west), 1);
  const MapSide south = map_side(viewer_code_at(g, x, y, layer::south), 2);
  const MapSide north = map_side(viewer_code_at(g, x, (y + 1) % floor_size, layer::south), 0);
  rt.pset(X + 27, Y + 9, gcol::white);
  rt.line(X + 19, Y, X + 19, Y + 17, side_colour(west));
  rt.line(X + 34, Y, X + 34, Y + 17, side_colour(east));
  if (west == MapSide::door) rt.box(X + 19, Y + 14, X + 21, Y + 3, gcol::white);
  if (east == MapSide::door) rt.box(X + 32, Y + 14, X + 34, Y + 3, gcol::white);
  rt.line(X + 20, Y + 17, X + 35, Y + 17, side_colour(south));
  rt.line(X + 20, Y, X + 35, Y, side_colour(north));
  if (south == MapSide::door) rt.box(X + 23, Y + 15, X + 31, Y + 17, gcol::white);
  if (north == MapSide::door) rt.box(X + 23, Y, X + 31, Y + 2, gcol::white);
  // The content mark uses the text grid: column 2x + 3 and the same flipped row, 21 - y.
  rt.locate(2 * x + 3, 21 - y);
  rt.print(content_mark(viewer_code_at(g, x, y, layer::content), viewer_in_bonus_labyrinth(g)));
}

// Pads one-digit numbers with a leading space so each label is two characters wide.
std::string two_digits(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

void draw_labels(Runtime& rt) {
  for (int i = 0; i < floor_size; ++i) {
    // Row labels count down from 19 so they match the flipped rows: label 19 - i sits on row i +
    // 2, the row where y = 19 - i is drawn.
    rt.print_at(0, i + 2, two_digits(19 - i));
    rt.print_at(43, i + 2, two_digits(19 - i));
    rt.print_at(2 * i + 2, 1, two_digits(i));
    rt.print_at(2 * i + 2, 22, two_digits(i));
  }
}

// A damaged digit of the party's floor: its explored cells are erased (the
// header row stays) and the grid stops there.
void erase_damaged_floor(Game& g, const MapView& v) {
  // Four values per row cover the 20 cells at five digits each.
  const int slot = viewed_slot(g, v);
  for (int y = 0; y < floor_size; ++y)
    for (int n = 0; n < 4; ++n) g.explored_archive(slot, y, n) = 0;
}

float party_cell(const Game& g) {
  // Inside the bonus labyrinth the party's cell comes from the labyrinth's own position.
  return viewer_in_bonus_labyrinth(g) ? g.game_state[gs::bonus_labyrinth_position] : g.party_table[pt::party_position];
}

// For a request above 0, the last charge is taken and the request is cleared. A map spell (request
// 0) costs nothing here.
void map_viewer_end(Game& g) {
  g.rt.cls();
  g.game_state[gs::viewing_other_floor] = 0;
  if (requested(g)) {
    g.game_state[gs::memory_charges] -= 1;
    g.game_state[gs::map_view_request] = 0;
  }
}

void memory_line(Game& g, int col, int row, int taken) {
  // Shows memory_charges minus the charges still to be taken: 1 for the plain view, and 4 with the
  // detail view (detail_price plus the final one).
  g.rt.print_at(col, row,
                SJ("MEMORY 呪文の効果 残り") + number_print(double{g.game_state[gs::memory_charges]} - taken) + SJ("回"));
}

// map_detail_marks: the mark of every explored cell (and of the party's
// cell; of every cell with the trap map of the party's floor) in its colour.
void map_detail_marks(Game& g, const MapView& v) {
  Runtime& rt = g.rt;
  rt.print_at(56, 17, std::string(22, ' '));
  rt.print_at(55, 19, std::string(23, ' '));
  memory_line(g, 50, 12, 4);
  rt.fill_box(offer_left, offer_top, offer_right, offer_bottom, gcol::black, gcol::black);
  const bool own_floor = !viewing_other(g);
  // The trap map applies only while the party's own floor is viewed and trap_map_floor equals the
  // current floor; then every cell is considered.
  const bool trap_map = own_floor && g.game_state[gs::trap_map_floor] == g.party_table[pt::current_floor];
  const Position party = unpack_position(g.party_table[pt::party_position]);
  for (int y = 0; y < floor_size; ++y) {
    for (int x = 0; x < floor_size; ++x) {
      const bool marked =
          explored_digit(g, v, x, y) != 0 || (own_floor && party.x == x && party.y == y) || trap_map;
      if (!marked) continue;
      const DetailMark m = detail_mark(viewer_code_at(g, x, y, layer::content));
      // Cells whose content has no detail mark print nothing.
      if (m.mark.empty()) continue;
      rt.colour(m.colour);
      rt.print_at(2 * x + 3, 21 - y, m.mark);
    }
  }
  g.game_state[gs::memory_charges] -= detail_price;
}

enum class OfferAnswer { yes, no };

OfferAnswer wait_offer_answer(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    // Keys other than yes and no are ignored, and the wait goes on.
    if (k != key::none) {
      if (is_no_key(k)) return OfferAnswer::no;
      if (is_yes_key(k)) return OfferAnswer::yes;
      continue;
    }
    const int x = to_int32(g.game_state[gs::mouse_x]);
    const int y = to_int32(g.game_state[gs::mouse_y]);
    if (x < offer_left || x > offer_right || y < offer_top || y > offer_bottom) continue;
    return x < offer_no_from ? OfferAnswer::yes : OfferAnswer::no;
  }
}

// map_detail_offer; false when the answer ends the viewer at once.
bool map_detail_offer(Game& g, const MapView& v) {
  Runtime& rt = g.rt;
  rt.colour(7);
  rt.print_at(56, 17, SJ("詳細を見ますか ?"));
  rt.colour(6);
  rt.print_at(55, 19, SJ("(３回分消費します)"));
  rt.box(380, 360, 496, 416, gcol::white);
  rt.fill_box(381, 361, 495, 415, 1, 1);
  rt.box(514, 360, 630, 416, gcol::white);
  rt.fill_box(515, 361, 629, 415, 1, 1);
  rt.gtext(390, 370, SJ("ＹＥＳ"), 13, 2, 2);
  rt.gtext(540, 370, SJ("ＮＯ"), 13, 2, 2);
  // A no skips the running prompt: map_key_wait ends the viewer at once.
  if (wait_offer_answer(g) == OfferAnswer::no) return false;
  rt.colour(location_colour);
  map_detail_marks(g, v);
  rt.colour(wait_colour);
  return true;
}

void map_key_wait(Game& g, MapView& v) {
  g.rt.colour(wait_colour);
  // The offer needs a request, at least 4 charges (3 for the detail plus the final one), a deepest
  // floor above 99, no data fault, and a place outside the bonus labyrinth.
  const bool offer = requested(g) && g.game_state[gs::memory_charges] > 3 && g.party_table[pt::deepest_floor] > 99 &&
                     !v.data_fault && g.game_state[gs::bonus_labyrinth_floor] == 0;
  if (offer && !map_detail_offer(g, v)) return map_viewer_end(g);
  wait_with_running_prompt(g, 32, 23, v.prompt_polls);
  map_viewer_end(g);
}

}  // namespace

void map_screen(Game& g, MapView& v) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(mark_colour);
  draw_labels(rt);
  const bool bonus = viewer_in_bonus_labyrinth(g);
  for (int y = 0; y < floor_size; ++y) {
    for (int x = 0; x < floor_size; ++x) {
      const int d = explored_digit(g, v, x, y);
      // On the party's own floor, a digit above 1 counts as damaged. The grid stops before the
      // remaining cells, and data_fault later blocks the detail offer.
      if (d > 1 && !viewing_other(g) && !bonus) {
        erase_damaged_floor(g, v);
        v.data_fault = true;
        v.anchor_col = fault_anchor_col;
        v.anchor_row = fault_anchor_row;
        return map_location_text(g, v);
      }
      if (d == 1) draw_cell(g, x, y);
    }
  }
  if (!viewing_other(g)) {
    // The party is marked with a 5x5 box centred on its cell's dot at (X + 27, Y + 9).
    const Position p = unpack_position(party_cell(g));
    const int X = 16 * p.x, Y = 18 * (21 - p.y);
    rt.fill_box(X + 25, Y + 7, X + 29, Y + 11, party_colour, party_colour);
  }
  v.anchor_col = map_anchor_col;
  v.anchor_row = map_anchor_row;
  map_location_text(g, v);
}

void map_location_text(Game& g, MapView& v) {
  Runtime& rt = g.rt;
  const int C = v.anchor_col, R = v.anchor_row;
  rt.colour(location_colour);
  rt.locate(C - 1, R - 1);
  if (viewer_in_bonus_labyrinth(g)) {
    rt.print(SJ("ボーナスダンジョン"));
  } else {
    const double floor = viewing_other(g) ? v.chosen_floor : double{g.party_table[pt::current_floor]};
    rt.print(SJ("地下") + number_print(floor) + SJ("階"));
  }
  if (!viewing_other(g)) {
    const float p = party_cell(g);
    // North is the position's y and east its x, matching the grid's axes.
    rt.print_at(C - 1, R + 1, SJ("北に") + number_print(static_cast<double>(position_y(p))));
    rt.print_at(C - 1, R + 2, SJ("東に") + number_print(static_cast<double>(position_x(p))));
    rt.print_at(C + 7, R + 3, SJ("の所にいます"));
    rt.print_at(C - 1, R + 5, g.compass_names[position_facing(p)] + SJ("を向いています"));
  }
  // The remaining-charges line assumes one charge is yet to be taken.
  if (requested(g)) memory_line(g, C - 5, R + 8, 1);
  map_key_wait(g, v);
}

}  // namespace kal
