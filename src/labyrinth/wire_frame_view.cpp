#include "labyrinth/wire_frame_view.hpp"

#include <array>
#include <string>

#include "floor/floor_encoding.hpp"
#include "labyrinth/view_slots.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace wire_frame_view_colour {
inline constexpr int label_text = tcol::yellow;
}  // namespace wire_frame_view_colour

struct Seg {
  int x1, y1, x2, y2;
};
using Box = Seg;  // two opposite corners

// --- the walls ahead (places 0, 1, 2) ----------------------------------------
// The wall box of column C at depth d is the square of half-size 144 / 2^d
// about (320, 215); the columns L and R sit one width to either side (cut at
// the view frame at depth 0). The door covers the middle two thirds of the
// wall from a third of the half-size below its top; the darkness box is the
// wall box one pixel in.
struct AheadWall {
  Box wall, door, dark;
};
constexpr std::array<AheadWall, 20> ahead_walls = [] {
  std::array<AheadWall, 20> a{};
  a[0] = {{176, 71, 464, 359}, {224, 119, 416, 359}, {177, 72, 463, 358}};
  a[1] = {{5, 71, 176, 359}, {5, 119, 128, 359}, {6, 72, 175, 358}};
  a[2] = {{464, 71, 635, 359}, {512, 119, 635, 359}, {465, 72, 634, 358}};
  a[5] = {{248, 143, 392, 287}, {272, 167, 368, 287}, {249, 144, 391, 286}};
  a[6] = {{104, 143, 248, 287}, {128, 167, 224, 287}, {105, 144, 247, 286}};
  a[7] = {{392, 143, 536, 287}, {416, 167, 512, 287}, {393, 144, 535, 286}};
  a[10] = {{284, 179, 356, 251}, {296, 191, 344, 251}, {285, 180, 355, 250}};
  a[11] = {{212, 179, 284, 251}, {224, 191, 272, 251}, {213, 180, 283, 250}};
  a[12] = {{356, 179, 428, 251}, {368, 191, 416, 251}, {357, 180, 427, 250}};
  a[15] = {{302, 197, 338, 233}, {308, 203, 332, 233}, {303, 198, 337, 232}};
  a[16] = {{266, 197, 302, 233}, {272, 203, 296, 233}, {267, 198, 301, 232}};
  a[17] = {{338, 197, 374, 233}, {344, 203, 368, 233}, {339, 198, 373, 232}};
  return a;
}();

// --- the walls ahead of the side cells at depths 1 to 3 --------------------
// Seen through one of two gaps: the centre path (through the centre cell and
// its side wall) or the side path (through the side cell of the row before).
// Each gap shows only its part of the wall: the outer part (side path) or
// the inner part (centre path), split at the frame edge of the row before.
struct WallPart {
  std::array<Seg, 3> wall;
  std::array<Seg, 2> door;
  Box dark;
};
struct FarSideWall {
  int slot;
  int side_cell;                // the slot whose far cell is this wall's own cell
  int centre_a, centre_b, centre_cell;  // the centre path: two slots and its cell
  int side_a, side_b, side_cell_before;  // the side path: two slots and its cell
  WallPart outer, inner;
};
constexpr std::array<FarSideWall, 6> far_side_walls = {{
    {6, 1, 0, 8, 0, 3, 1, 3,
     {{{{104, 143, 176, 143}, {104, 143, 104, 287}, {104, 287, 176, 287}}},
      {{{128, 167, 128, 287}, {128, 167, 176, 167}}},
      {105, 144, 175, 286}},
     {{{{176, 143, 248, 143}, {176, 287, 248, 287}, {248, 143, 248, 287}}},
      {{{176, 167, 224, 167}, {224, 167, 224, 287}}},
      {177, 144, 247, 286}}},
    {7, 2, 0, 9, 0, 4, 2, 4,
     {{{{464, 143, 536, 143}, {464, 287, 536, 287}, {536, 143, 536, 287}}},
      {{{464, 167, 512, 167}, {512, 167, 512, 287}}},
      {465, 144, 535, 286}},
     {{{{392, 143, 464, 143}, {392, 287, 464, 287}, {392, 143, 392, 287}}},
      {{{416, 167, 464, 167}, {416, 167, 416, 287}}},
      {393, 144, 463, 286}}},
    {11, 6, 5, 13, 5, 8, 6, 1,
     {{{{212, 179, 248, 179}, {212, 251, 248, 251}, {212, 179, 212, 251}}},
      {{{224, 191, 224, 251}, {224, 191, 248, 191}}},
      {213, 180, 247, 250}},
     {{{{248, 179, 284, 179}, {248, 251, 284, 251}, {284, 179, 284, 251}}},
      {{{248, 191, 272, 191}, {272, 191, 272, 251}}},
      {249, 180, 283, 250}}},
    {12, 7, 5, 14, 5, 9, 7, 2,
     {{{{392, 179, 428, 179}, {392, 251, 428, 251}, {428, 179, 428, 251}}},
      {{{392, 191, 416, 191}, {416, 191, 416, 251}}},
      {393, 180, 427, 250}},
     {{{{356, 179, 392, 179}, {356, 251, 392, 251}, {356, 179, 356, 251}}},
      {{{368, 191, 368, 251}, {368, 191, 392, 191}}},
      {357, 180, 391, 250}}},
    {16, 11, 10, 18, 10, 13, 11, 6,
     {{{{266, 197, 284, 197}, {266, 233, 284, 233}, {266, 197, 266, 233}}},
      {{{272, 203, 272, 233}, {272, 203, 284, 203}}},
      {267, 198, 283, 232}},
     {{{{284, 197, 302, 197}, {284, 233, 302, 233}, {302, 197, 302, 233}}},
      {{{284, 203, 296, 203}, {296, 203, 296, 233}}},
      {285, 198, 301, 232}}},
    {17, 12, 10, 19, 10, 14, 12, 7,
     {{{{356, 197, 374, 197}, {356, 233, 374, 233}, {374, 197, 374, 233}}},
      {{{356, 203, 368, 203}, {368, 203, 368, 233}}},
      {357, 198, 373, 232}},
     {{{{338, 197, 356, 197}, {338, 233, 356, 233}, {338, 197, 338, 233}}},
      {{{344, 203, 344, 233}, {344, 203, 356, 203}}},
      {339, 198, 355, 232}}},
}};

const FarSideWall& far_side_wall(int s) {
  for (const auto& w : far_side_walls)
    if (w.slot == s) return w;
  return far_side_walls[0];  // not reached: callers pass 6, 7, 11, 12, 16, 17
}

// --- the side walls (places 3, 4) ------------------------------------------
// A side wall joins the frame of the row before to the frame of its own row;
// the right side is the left side mirrored (x -> 640 - x). A door is its near
// and far edges and its top.
struct SideWall {
  std::array<Seg, 4> wall;
  std::array<Seg, 3> door;
};
constexpr std::array<SideWall, 4> left_side_walls = {{
    {{{{32, 21, 32, 409}, {176, 71, 176, 359}, {126, 21, 176, 71}, {126, 409, 176, 359}}},
     {{{68, 37, 68, 407}, {140, 95, 140, 391}, {68, 37, 140, 95}}}},
    {{{{176, 71, 176, 359}, {248, 143, 248, 287}, {176, 71, 248, 143}, {176, 359, 248, 287}}},
     {{{194, 119, 194, 341}, {230, 155, 230, 305}, {194, 119, 230, 155}}}},
    {{{{248, 143, 248, 287}, {284, 179, 284, 251}, {248, 143, 284, 179}, {248, 287, 284, 251}}},
     {{{257, 167, 257, 278}, {275, 185, 275, 260}, {257, 167, 275, 185}}}},
    {{{{284, 179, 284, 251}, {302, 197, 302, 233}, {284, 179, 302, 197}, {284, 251, 302, 233}}},
     {{{289, 192, 289, 246}, {297, 200, 297, 238}, {289, 192, 297, 200}}}},
}};

// Darkness behind an open side wall: an outline one pixel inside the wall's
// lines, then a fill from a point inside it. The two sides are not exact
// mirrors at depth 0, so each slot has its own outline.
struct DarkSide {
  int lines;
  std::array<Seg, 6> outline;
  int fill_x, fill_y;
};
constexpr std::array<DarkSide, 8> dark_sides = {{
    {6,
     {{{33, 22, 33, 408},
       {175, 72, 175, 358},
       {127, 22, 175, 72},
       {127, 408, 175, 358},
       {33, 22, 127, 22},
       {33, 408, 127, 408}}},
     170,
     115},
    {6,
     {{{607, 22, 607, 408},
       {465, 72, 465, 358},
       {465, 72, 513, 22},
       {465, 358, 515, 408},
       {513, 22, 607, 22},
       {515, 408, 607, 408}}},
     540,
     115},
    {4, {{{177, 72, 177, 358}, {247, 144, 247, 286}, {177, 72, 247, 144}, {177, 358, 247, 286}}}, 200, 165},
    {4, {{{393, 144, 393, 286}, {463, 72, 463, 358}, {393, 144, 463, 72}, {393, 286, 463, 358}}}, 400, 165},
    {4, {{{249, 144, 249, 286}, {283, 180, 283, 250}, {249, 144, 283, 180}, {249, 286, 283, 250}}}, 260, 215},
    {4, {{{391, 144, 391, 286}, {357, 180, 357, 250}, {357, 180, 391, 144}, {357, 250, 391, 286}}}, 360, 215},
    {4, {{{285, 180, 285, 250}, {301, 198, 301, 232}, {285, 180, 301, 198}, {285, 250, 301, 232}}}, 300, 215},
    {4, {{{339, 198, 339, 232}, {355, 180, 355, 250}, {339, 198, 355, 180}, {339, 232, 355, 250}}}, 340, 215},
}};

// The slots of one row in drawing order: the side walls, the wall ahead, then
// the walls ahead of the side cells.
constexpr std::array<int, 5> row_places = {3, 4, 0, 1, 2};

class ViewPainter {
 public:
  explicit ViewPainter(Game& g) : g_(g), rt_(g.rt) {}

  void draw_rows() {
    const int light = effect_amount(g_.party_table[pt::light_effect]);
    for (int d = 0; d < 4; ++d) {
      // Without light the party sees rows 0 and 1; a light of 1 or 2 adds
      // row 2, one of 3 or more row 3, as long as the way ahead is open.
      if (d == 2 && (light < 1 || !passes(0))) return;
      if (d == 3 && (light < 3 || !passes(5))) return;
      for (int place : row_places) {
        const int s = 5 * d + place;
        if (d == 3 && (place == 1 || place == 2)) {
          if (visible(s)) {
            classify(s);
            draw(s);
          }
        } else {
          classify(s);
          if (visible(s)) draw(s);
        }
      }
    }
  }

 private:
  void classify(int s) { classify_view_slot(g_, s); }
  int wall_class_of(int s) const { return to_int32(g_.view_cells[s]); }
  bool open(int s) const { return wall_class_of(s) == wall_class::open; }
  bool dark_beyond(int s) const { return g_.view_cells[view_beyond(s)] == content::darkness; }
  // Slot s is open and the cell beyond it lit: the view goes on through it.
  bool passes(int s) const { return open(s) && !dark_beyond(s); }

  bool visible(int s) const {
    const int d = s / 5, place = s % 5;
    if (d == 0) {
      if (place == 1) return passes(3);
      if (place == 2) return passes(4);
      return true;
    }
    if (place == 0 || place >= 3) return passes(5 * (d - 1));
    const FarSideWall& w = far_side_wall(s);
    return !dark_beyond(w.side_cell) && (centre_path_clear(w) || side_path_clear(w));
  }
  bool centre_path_clear(const FarSideWall& w) const {
    return open(w.centre_a) && open(w.centre_b) && !dark_beyond(w.centre_cell);
  }
  bool side_path_clear(const FarSideWall& w) const {
    return open(w.side_a) && open(w.side_b) && !dark_beyond(w.side_cell_before);
  }

  void draw(int s) {
    const int d = s / 5, place = s % 5;
    if (place >= 3)
      draw_side(s, d, place == 4);
    else if (d == 0 || place == 0)
      draw_ahead(s);
    else
      draw_far_side(far_side_wall(s));
  }

  void seg(const Seg& l, int c, bool mirror = false) {
    if (mirror)
      rt_.line(640 - l.x1, l.y1, 640 - l.x2, l.y2, c);
    else
      rt_.line(l.x1, l.y1, l.x2, l.y2, c);
  }
  void outline(const Box& b) { rt_.box(b.x1, b.y1, b.x2, b.y2, gcol::white); }
  void fill(const Box& b) { rt_.fill_box(b.x1, b.y1, b.x2, b.y2, gcol::gray, gcol::gray); }

  void draw_side(int s, int d, bool right) {
    const int cls = wall_class_of(s);
    if (cls == wall_class::open) {
      if (!dark_beyond(s)) return;
      const DarkSide& dark = dark_sides[static_cast<std::size_t>(2 * d + (right ? 1 : 0))];
      for (int i = 0; i < dark.lines; ++i) seg(dark.outline[static_cast<std::size_t>(i)], gcol::gray);
      rt_.paint(dark.fill_x, dark.fill_y, gcol::gray, gcol::gray);
      return;
    }
    const SideWall& w = left_side_walls[static_cast<std::size_t>(d)];
    for (const Seg& l : w.wall) seg(l, gcol::white, right);
    if (cls == wall_class::door)
      for (const Seg& l : w.door) seg(l, gcol::white, right);
  }

  void draw_ahead(int s) {
    const AheadWall& w = ahead_walls[static_cast<std::size_t>(s)];
    const int cls = wall_class_of(s);
    if (cls == wall_class::open) {
      if (dark_beyond(s)) fill(w.dark);
      return;
    }
    outline(w.wall);
    if (cls == wall_class::door) outline(w.door);
  }

  void draw_part(const WallPart& p, bool door) {
    for (const Seg& l : p.wall) seg(l, gcol::white);
    if (door)
      for (const Seg& l : p.door) seg(l, gcol::white);
  }

  void draw_far_side(const FarSideWall& w) {
    const AheadWall& whole = ahead_walls[static_cast<std::size_t>(w.slot)];
    const int cls = wall_class_of(w.slot);
    if (cls == wall_class::open) {
      if (!dark_beyond(w.slot)) return;
      // Only the openness of the walls decides how much of the gray shows.
      const bool side_open = open(w.side_a) && open(w.side_b);
      if (side_open && open(w.centre_a) && open(w.centre_b))
        fill(whole.dark);
      else if (side_open)
        fill(w.outer.dark);
      else
        fill(w.inner.dark);
      return;
    }
    const bool door = cls == wall_class::door;
    const bool side = side_path_clear(w);
    if (side && centre_path_clear(w)) {
      outline(whole.wall);
      if (door) outline(whole.door);
    } else if (side) {
      draw_part(w.outer, door);
    } else {
      draw_part(w.inner, door);
    }
  }

  Game& g_;
  Runtime& rt_;
};

void print_label(Runtime& rt, int col, bool on, const std::string& label, int blanks) {
  rt.locate(col, 0);
  rt.print(on ? label : std::string(static_cast<std::size_t>(blanks), ' '));
}

}  // namespace

void end_effects_of_unable_casters(GameTables& t) {
  const int size = party_size(t);
  for (int i = 1; i <= size; ++i) {
    const int c = party_member_slot(t, i);
    if (can_act(t.character_fields(c, fld::status_code))) continue;
    for (int cell : {pt::light_effect, pt::protection_effect, pt::identify_effect}) {
      if (effect_caster(t.party_table[cell]) != c) continue;
      t.party_table[cell] = 0;
      if (cell == pt::protection_effect)
        for (int j = 1; j <= size; ++j) t.character_fields(party_member_slot(t, j), fld::ac_modifier) = 0;
    }
  }
}

void MAP3D(Game& g) {
  Runtime& rt = g.rt;
  rt.locate(29, 12);
  rt.print(std::string(20, ' '));
  rt.box(5, 17, 635, 413, gcol::white);

  // An effect ended here no longer counts for the depth of view or the labels.
  end_effects_of_unable_casters(g);
  ViewPainter(g).draw_rows();

  rt.colour(wire_frame_view_colour::label_text);
  print_label(rt, 28, g.party_table[pt::light_effect] > 0, SJ("照明"), 4);
  print_label(rt, 38, g.party_table[pt::protection_effect] > 0, SJ("防御"), 4);
  print_label(rt, 48, g.party_table[pt::identify_effect] > 0, SJ("識別"), 4);
  print_label(rt, 65, g.game_state[gs::expert_mode] > 0, "Expert Mode", 12);

  if (g.game_state[gs::screen_mode] == 1) {
    rt.box(0, 320, 639, 431, gcol::yellow);
    rt.fill_box(1, 321, 638, 430, gcol::black, gcol::black);
  }
}

}  // namespace kal
