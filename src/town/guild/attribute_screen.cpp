// The attribute screen of a creation: the bonus points are rolled and spread
// one at a time over the eight attributes (each between the race's base value
// and base + 10) while the class list shows which classes are open.
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/guild/bonus_points.hpp"
#include "town/guild/class_eligibility.hpp"
#include "town/guild/guild_screens.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

namespace {

// Values are read from the creation slot's fields and bases from the race table, both as ints.
int value(const Guild& gd, int k) { return attribute_value(gd.g.character_fields(gd.creation_slot, fld::attribute(k))); }
int base(const Guild& gd, int k) { return to_int32(gd.g.race_base_attributes(gd.creation_race, k)); }
// Raising needs a point left and a value below base + 10; lowering needs a value above base. With
// base 7 the value stays within 7 to 17.
bool can_raise(const Guild& gd, int k) { return gd.bonus_points >= 1 && value(gd, k) < base(gd, k) + 10; }
bool can_lower(const Guild& gd, int k) { return value(gd, k) > base(gd, k); }
// Openness is tested against the current fields and alignment, so it changes as points move.
bool open(const Guild& gd, int c) { return class_eligibility_test(gd.g, gd.creation_slot, gd.creation_alignment, c); }

std::string two_columns(double v) { return print_using("##", {v}); }

void fixed_parts(Guild& gd) {
  Runtime& rt = gd.rt;
  // The cancel button covers 500..620 by 390..420, the same area read_click maps to Cancel.
  draw_button(rt, 500, 390, 620, 420);
  rt.colour(6);
  rt.print_at(61, 22, SJ("Z  登録取り止め"));
  for (int k = 0; k < attribute_count; ++k)
    rt.print_at(2, 8 + 2 * k, gd.g.attribute_names[k] + SJ("度  ") + two_columns(value(gd, k)));
}

void class_list_redraw(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  // any_class_open is recomputed here and read by allocation_rows_redraw, so this redraw must run
  // first.
  gd.any_class_open = false;
  for (int c = 0; c < class_count; ++c) {
    const bool is_open = open(gd, c);
    gd.any_class_open = gd.any_class_open || is_open;
    rt.colour(is_open ? 6 : 2);
    rt.print_at(46, 1 + 2 * c, g.class_names[c]);
    // The requirement columns are greyed when the class's forbidden entry for this alignment ends
    // in the digit 1; this is independent of whether the class is open.
    rt.colour(MOD(g.class_table(c, cls::alignment_forbidden(gd.creation_alignment)), 10) == 1 ? 2 : 6);
    for (int j = 1; j <= attribute_count; ++j)
      rt.print_at(54 + 3 * j, 1 + 2 * c, two_columns(g.class_table(c, j)));
  }
}

void allocation_rows_redraw(Guild& gd) {
  Runtime& rt = gd.rt;
  for (int k = 0; k < attribute_count; ++k) {
    // Row k spans y 138+36k to 168+36k; k = 2 gives 210 to 240. read_click maps this back through
    // r = k + 1, taking y strictly between 209 and 239.
    const int y1 = 138 + 36 * k, y2 = 168 + 36 * k;
    rt.fill_box(152, y1, 296, y2, 0, 0);
    const bool up = can_raise(gd, k);
    rt.colour(up ? 6 : 2);
    if (up) draw_button(rt, 152, y1, 200, y2);
    rt.print_at(16, 8 + 2 * k, number_print(k + 1) + "  UP");
    const bool down = can_lower(gd, k);
    rt.colour(down ? 6 : 2);
    if (down) draw_button(rt, 240, y1, 288, y2);
    rt.print_at(28, 8 + 2 * k, std::string(1, static_cast<char>('A' + k)) + "  DOWN");
  }
  // Finish is boxed only when every point is spent and some class is open, the same rule
  // finish_allowed applies.
  if (gd.bonus_points > 0 || !gd.any_class_open) {
    rt.fill_box(332, 390, 468, 420, 0, 0);
    rt.colour(2);
  } else {
    rt.colour(6);
    draw_button(rt, 332, 390, 468, 420);
  }
  rt.print_at(40, 22, SJ("9  能力値変更終了"));
  rt.colour(6);
  rt.print_at(47, 18, SJ("ボーナスポイント  ") + number_print(gd.bonus_points));
  rt.colour(7);
  rt.print_at(43, 20, SJ("どの能力値を変更しますか ?"));
  rt.colour(6);
}

enum class Action { None, Up, Down, Finish, Cancel };
struct Input {
  Action action = Action::None;
  int k = 0;  // the attribute of Up and Down
};

Input read_key(int key) {
  // Z cancels, and A..H in either case lower attributes 0..7. After that, key_value values 1..8
  // raise attributes 0..7 and 9 finishes.
  if (key == 'Z' || key == 'z') return {Action::Cancel};
  if (key >= 'A' && key <= 'H') return {Action::Down, key - 'A'};
  if (key >= 'a' && key <= 'h') return {Action::Down, key - 'a'};
  const int v = key_value(key);
  if (v >= 1 && v <= 8) return {Action::Up, v - 1};
  if (v == 9) return {Action::Finish};
  return {};
}

Input read_click(double x, double y) {
  // Cancel and finish are tested before the attribute rows; both lie in y 390 to 420.
  if (x > 499 && x < 621 && y > 389 && y < 421) return {Action::Cancel};
  if (x > 323 && x < 468 && y > 389 && y < 421) return {Action::Finish};
  // Outside the span of the up and down buttons nothing is chosen.
  if (x < 152 || x > 288 || y < 138 || y > 420) return {};
  for (int r = 1; r <= attribute_count; ++r) {
    // Row r takes y strictly between 101+36r and 131+36r. In it, x below 201 is up, x above 239 is
    // down, and the gap chooses nothing. For example, (170, 150) raises attribute 0.
    if (y > 36 * r + 101 && y < 36 * r + 131) {
      if (x < 201) return {Action::Up, r - 1};
      if (x > 239) return {Action::Down, r - 1};
      return {};
    }
  }
  return {};
}

// Recomputes openness instead of reading any_class_open, so it holds even without a redraw since
// the last change.
bool finish_allowed(const Guild& gd) {
  if (gd.bonus_points > 0) return false;
  for (int c = 0; c < class_count; ++c)
    if (open(gd, c)) return true;
  return false;
}

// Clears the prompts, the finish and cancel area and the up/down column before registration. The
// attribute values and the class list stay on screen.
void clear_controls(Runtime& rt) {
  for (int row = 20; row <= 22; ++row) blanks_at(rt, 40, row, 40);
  blanks_at(rt, 40, 23, 39);
  rt.fill_box(320, 390, 638, 431, 0, 0);
  for (int row = 8; row <= 22; ++row) blanks_at(rt, 16, row, 22);
  rt.fill_box(152, 138, 288, 430, 0, 0);
}

}  // namespace

Step attribute_screen(Guild& gd, bool from_start) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  const int slot = gd.creation_slot;
  // from_start rolls a new bonus pool and resets every attribute to its race base. Without it, the
  // earlier allocation and the remaining points are kept.
  if (from_start) {
    for (int row = 6; row <= 22; ++row) blanks_at(rt, 0, row, 80);
    blanks_at(rt, 0, 23, 79);
    gd.bonus_points = bonus_point_roll(g.rng);
    for (int k = 0; k < attribute_count; ++k)
      g.character_fields(slot, fld::attribute(k)) = g.race_base_attributes(gd.creation_race, k);
  }
  fixed_parts(gd);
  for (;;) {
    // Both lists are redrawn after each accepted change, since a single point can open or close
    // classes and buttons.
    class_list_redraw(gd);
    allocation_rows_redraw(gd);
    // Input that changes nothing loops here without redrawing.
    for (bool changed = false; !changed;) {
      const int key = wait_key_or_click(g);
      const Input in = key == key::none ? read_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y])
                                        : read_key(key);
      switch (in.action) {
        case Action::Cancel:
          // Cancel empties the name and zeroes the status code of the slot before returning to the
          // menu.
          g.character_names[slot].clear();
          g.character_fields(slot, fld::status_code) = 0;
          return Step::Menu;
        case Action::Finish:
          // A refused finish is ignored and the wait continues.
          if (!finish_allowed(gd)) break;
          clear_controls(rt);
          return Step::Registration;
        case Action::Up:
          // This is the same test as can_raise, so input on a greyed up button does nothing.
          if (gd.bonus_points <= 0 || value(gd, in.k) >= base(gd, in.k) + 10) break;
          // Each point moves one unit between the pool and an attribute, so the bonus points plus
          // the sum of value minus base stays equal to the roll.
          g.character_fields(slot, fld::attribute(in.k)) += 1;
          --gd.bonus_points;
          changed = true;
          break;
        case Action::Down:
          if (!can_lower(gd, in.k)) break;
          g.character_fields(slot, fld::attribute(in.k)) -= 1;
          ++gd.bonus_points;
          changed = true;
          break;
        case Action::None:
          break;
      }
      if (changed) {
        rt.colour(6);
        // Only the changed attribute's number is rewritten, at column 10 of row 8 + 2k.
        rt.print_at(10, 8 + 2 * in.k, two_columns(value(gd, in.k)));
      }
    }
  }
}

}  // namespace kal::guild
