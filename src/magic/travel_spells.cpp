// The teleport, the wall step and the other magic effect types from 14 up.
#include "magic/travel_spells.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "floor/floor_encoding.hpp"
#include "floor/floor_read.hpp"
#include "floor/return_to_town.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "magic/map_viewer.hpp"
#include "magic/spell_payment.hpp"
#include "magic/spell_routines.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"

namespace kal {

namespace {

// Effect types as compared with the cast's cast_effect; teleport_dispatch picks one routine for
// each of the three, and any other value does nothing.
inline constexpr float teleport_effect = 14;
inline constexpr float map_effect = 17;
inline constexpr float wall_step_effect = 19;
// The effect table sends a cast code above 80 down the combat road.
inline constexpr double combat_dispatch_above = 80;
// A spell_request above 90 marks a teleport cast in combat. Codes from 81 to 90 still end every
// type but the teleport, because teleport_dispatch tests the teleport before it tests
// combat_dispatch_above.
inline constexpr double teleport_in_combat_above = 90;

// Result codes left in spell_request: 1000 for a move on the floors, 2000 for leaving the fight
// and 2500 for arriving in town.
inline constexpr float moved = 1000;
inline constexpr float travel_left_the_fight = 2000;
inline constexpr float travel_back_in_town = 2500;
// Spell 51 is the request handed to SPU when a long jump costs more. School 1, level 7 select the
// caster's teleport spell points in teleport_range and show_range.
inline constexpr int teleport_spell = 51;
inline constexpr int teleport_level = 7;
inline constexpr int travel_magic = 1;
// One spell point per 1000 floors. top_floor caps the highest floor a range can offer. After a
// read, any floor above 999 clears identify_effect.
inline constexpr double floors_per_point = 1000;
inline constexpr double top_floor = 30000;
inline constexpr double identify_lost_above = 999;

// The content code is the content layer's value modulo 100, so the stair and rock tests ignore the
// hundreds.
int party_cell_content(const Game& g, int x, int y) { return MOD(g.floor_map(x, y, layer::content), 100); }

// Expert Mode lets the party teleport only from the stairs of its floor.
bool expert_mode_forbids(const Game& g) {
  // Only the value 1 switches Expert Mode on, so any other value lets the teleport go ahead.
  if (g.game_state[gs::expert_mode] != 1) return false;
  const double p = g.party_table[pt::party_position];
  const int code = party_cell_content(g, position_x(p), position_y(p));
  return code != content::stairs_up && code != content::stairs_down;
}

// The digits from 10000 up hold the facing, and they are kept. For example, position 21507 with
// landing x 3, y 4 becomes 2*10000 + 300 + 4 = 20304. previous_position and previous_floor are
// then set to the landing place itself.
void set_landing(Game& g, int x, int y) {
  const double facing = INT(g.party_table[pt::party_position] / 10000.0);
  g.party_table[pt::party_position] = to_single(facing * 10000 + x * 100 + y);
  g.party_table[pt::previous_position] = g.party_table[pt::party_position];
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
}

// FLREAD for the floor the party moves to, with the message on row 14.
void read_new_floor(Game& g) {
  // The flag is set only while FLREAD runs and is cleared right after it. For example, arriving on
  // floor 1000 clears identify_effect, but arriving on floor 999 keeps it.
  g.game_state[gs::moving_message_row] = 1;
  FLREAD(g);
  g.game_state[gs::moving_message_row] = 0;
  if (g.party_table[pt::current_floor] > identify_lost_above) g.party_table[pt::identify_effect] = 0;
}

// --- in combat ----------------------------------------------------------------

void teleport_in_combat(Game& g, double start) {
  // The first draw decides whether the party moves. Above 0.5, or with deepest_floor 1, up stays
  // 0. Otherwise up is 0..9, capped at start-1 so the party never rises above floor 1. For
  // example, start 4 with a draw of 7 gives up 3, which lands on floor 1.
  double up = 0;
  const double stay = g.rng.rnd();
  if (!(stay * 10 > 5 || g.party_table[pt::deepest_floor] == 1)) {
    up = INT(double{g.rng.rnd()} * 10);
    if (up > start - 1) up = start - 1;
  }
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
  g.party_table[pt::current_floor] = to_single(start - up);
  // The floor is read only when it changed. With up 0, the map in memory is still the right one.
  if (up > 0) {
    g.game_state[gs::floor_left] = g.party_table[pt::previous_floor];
    read_new_floor(g);
  }
  // A rock cell is drawn again unless the third draw keeps it.
  int x = 0, y = 0;
  for (;;) {
    // Both coordinates fall in 0..19, the floor's width and height.
    x = to_int32(INT(double{g.rng.rnd()} * 20));
    y = to_int32(INT(double{g.rng.rnd()} * 20));
    const double r = g.rng.rnd();
    if (!(party_cell_content(g, x, y) == content::rock && r * 5 > 1)) break;
  }
  set_landing(g, x, y);
  g.game_state[gs::spell_request] = travel_left_the_fight;
}

// --- out of combat: the floor -------------------------------------------------

struct Range {
  // Both bounds are inclusive, as ask_floor tests them.
  double lowest = 0, highest = 0;
};

Range teleport_range(const Game& g, const SpellCast& c, double start) {
  // The range starts as 0 (town) up to one floor above the deepest reached, and it is then
  // narrowed around the starting floor.
  Range r{0, g.party_table[pt::deepest_floor] - 1.0};
  const double most = g.character_fields(c.cast_caster, fld::max_spell_points(travel_magic, teleport_level));
  const double left = g.character_fields(c.cast_caster, fld::spell_points(travel_magic, teleport_level));
  // A caster with at most 9 points in total gets ±1000 floors. For example, deepest 2500, start
  // 1200 gives 200..2200.
  if (most <= 9) {
    r.highest = std::min(r.highest, start + floors_per_point);
    r.lowest = std::max(r.lowest, start - floors_per_point);
    return r;
  }
  double allowance;
  // For an item cast, spell_multiplier sets the allowance. Otherwise it is the points left plus
  // one, capped at 10 (total up to 99) or 30. For example, 4 points left out of 50 gives allowance
  // 5, so ±5000 floors.
  if (g.game_state[gs::item_cast] == 1) {
    allowance = to_int32(g.game_state[gs::spell_multiplier]);
  } else {
    allowance = to_int32(left + 1);
    const double cap = most <= 99 ? 10 : 30;
    if (allowance > cap) allowance = cap;
  }
  // An allowance below 1 (points spent below 0) would leave no floor to
  // answer with: it counts as 1.
  if (allowance < 1) allowance = 1;
  const double top = std::min(static_cast<double>(to_int32(start + floors_per_point * allowance)), top_floor);
  r.highest = std::min(r.highest, top);
  r.lowest = std::max(r.lowest, start - floors_per_point * allowance);
  return r;
}

void show_range(Game& g, const SpellCast& c, const Range& r, double start) {
  Runtime& rt = g.rt;
  rt.colour(6);
  rt.print_at(27, 19, "Input " + number_print(r.lowest) + "-" + number_print(r.highest));
  // The cost line appears only from deepest floor 1002 on and never for an item cast. It says
  // points are spent when the caster has more than 9 in total and more than 1 left, and otherwise
  // that one jump reaches 1000 floors at most.
  if (g.party_table[pt::deepest_floor] >= 1002 && g.game_state[gs::item_cast] != 1) {
    const bool pays = g.character_fields(c.cast_caster, fld::max_spell_points(travel_magic, teleport_level)) > 9 &&
                      g.character_fields(c.cast_caster, fld::spell_points(travel_magic, teleport_level)) > 1;
    rt.print_at(19, 21, pays ? SJ("１０００階につき１ＭＰを消費します") : SJ("一回の移動距離は１０００階以内です"));
  }
  rt.print_at(23, 23, SJ("現在は地下") + number_print(start) + SJ("階にいます"));
}

// Asked until the answer lies in the range; there is no way to cancel.
double ask_floor(Game& g, const Range& r) {
  Runtime& rt = g.rt;
  for (;;) {
    rt.print_at(21, 17, std::string(58, ' '));
    rt.colour(7);
    rt.locate(21, 17);
    const std::string answer = rt.line_input(SJ("地下何階に移動しますか ?  "));
    // Only the first five bytes of the answer are read. So "123456" is taken as 12345 and then
    // tested against the range.
    const double floor = INT(VAL(left_bytes(answer, 5)));
    if (floor >= r.lowest && floor <= r.highest) return floor;
  }
}

// Every started thousand floors beyond the first costs the caster (or the
// item's user) one more level-7 point, whatever the balance.
void pay_distance(Game& g, const SpellCast& c, double distance) {
  // A jump of up to 1000 floors costs nothing here. For example, a distance of 1001 gives extra 1
  // and a distance of 2500 gives INT(2499/1000) = 2. The game_state slots are loaded before SPU
  // reads them, and spell_request is then overwritten by the landing's result.
  if (distance <= floors_per_point) return;
  const double extra = INT((distance - 1) / floors_per_point);
  g.game_state[gs::current_character] = static_cast<float>(c.cast_caster);
  g.game_state[gs::spell_request] = teleport_spell;
  g.game_state[gs::spell_multiplier] = to_single(extra);
  g.game_state[gs::caster_slot] = 0;
  SPU(g);
}

// --- out of combat: the cell --------------------------------------------------

void draw_picker_buttons(Runtime& rt) {
  // Two rows of ten buttons, 63 pixels apart. Row one shows 0..9, and row two shows the letters
  // 55+i, 'A'..'J' for i 10..19, each above its number at double size.
  for (int i = 0; i < 20; ++i) {
    const int c = i % 10, r = i / 10;
    rt.box(63 * c + 19, 48 * r + 336, 63 * c + 63, 48 * r + 380, 15);
    rt.fill_box(63 * c + 20, 48 * r + 337, 63 * c + 62, 48 * r + 379, 1, 1);
    if (i < 10)
      rt.gtext(63 * c, 48 * r + 349, number_str(i), 13);
    else
      rt.gtext(63 * c + 8, 48 * r + 349, std::string(1, static_cast<char>(55 + i)), 13);
    rt.gtext(63 * c + (i < 10 ? 17 : 9), 48 * r + 340, number_str(i), 13, 2, 2);
  }
}

int picked_button(Game& g) {
  const int k = wait_key_or_click(g);
  // A key press is mapped through picker_button_for_key. Without a key, the mouse position read
  // from game_state is mapped instead. Both give -1 for no button.
  if (k != key::none) return picker_button_for_key(k);
  return picker_button_at(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]));
}

struct Cell {
  int x = 0, y = 0;
};

// The north question answers y, the east question x; the east question is
// printed again after every input that chose nothing.
Cell pick_cell(Game& g) {
  Runtime& rt = g.rt;
  for (int row = 17; row <= 21; ++row) rt.print_at(10, row, std::string(65, ' '));
  rt.print_at(17, 23, std::string(50, ' '));
  rt.print_at(19, 17, SJ("北にいくつの地点へ移動しますか ?"));
  draw_picker_buttons(rt);
  Cell cell;
  // The north question waits silently until a button is chosen, with no reprint.
  while ((cell.y = picked_button(g)) < 0) {
  }
  rt.print_at(17, 17, std::string(60, ' '));
  do {
    rt.print_at(25, 17, SJ("東にいくつの地点へ移動しますか ?"));
    cell.x = picked_button(g);
  } while (cell.x < 0);
  return cell;
}

void land(Game& g, double floor, const Cell& cell) {
  const double here = g.party_table[pt::party_position];
  const bool own_floor = floor == g.party_table[pt::current_floor];
  // Choosing the party's own cell on its own floor returns with no result code and no move.
  if (own_floor && cell.x == position_x(here) && cell.y == position_y(here)) return;
  // On another floor, the previous floor and position are saved, and floor_left is set to the
  // floor being left before current_floor changes, so that FLREAD knows both.
  if (!own_floor) {
    g.rt.fill_box(1, 330, 639, 430, 0, 0);
    g.rt.print_at(10, 17, std::string(65, ' '));
    g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
    g.party_table[pt::previous_position] = g.party_table[pt::party_position];
    g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
    g.rt.colour(4);
    g.party_table[pt::current_floor] = to_single(floor);
    // arrival_mode stays 0: FLREAD leaves the party's cell alone.
    read_new_floor(g);
  }
  set_landing(g, cell.x, cell.y);
  g.game_state[gs::spell_request] = moved;
}

void teleport_out_of_combat(Game& g, const SpellCast& c, double start) {
  // With a deepest floor below 2, no range is offered, so the teleport is refused.
  if (g.party_table[pt::deepest_floor] < 2) return movement_refused(g);
  const Range r = teleport_range(g, c, start);
  show_range(g, c, r, start);
  const double floor = ask_floor(g, r);
  for (int row : {21, 23}) g.rt.print_at(9, row, std::string(60, ' '));
  // The payment comes before the landing and before the town branch, so a jump to floor 0 is
  // charged too.
  pay_distance(g, c, std::fabs(floor - start));
  if (floor == 0) {
    // An item's cast in town names no floor group: KIKAN writes no file then.
    g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
    KIKAN(g);
    g.game_state[gs::spell_request] = travel_back_in_town;
    return;
  }
  land(g, floor, pick_cell(g));
}

void teleport(Game& g, const SpellCast& c) {
  // Both refusals apply in combat and out of it, before the combat test.
  if (g.game_state[gs::bonus_labyrinth_floor] > 0) return movement_refused(g);
  if (expert_mode_forbids(g)) return movement_refused(g);
  const double start = g.party_table[pt::current_floor];
  if (g.game_state[gs::spell_request] > teleport_in_combat_above) return teleport_in_combat(g, start);
  teleport_out_of_combat(g, c, start);
}

// --- the wall step --------------------------------------------------------------

void wall_step(Game& g) {
  // Inside the bonus labyrinth the wall step does nothing and leaves no result code.
  if (g.game_state[gs::bonus_labyrinth_floor] > 0) return;
  Position p = unpack_position(g.party_table[pt::party_position]);
  // Facings 0 to 2 are north, east and south by their offsets, and any other value steps west. The
  // grid wraps: x 0 facing west becomes 19, because (0+19) % 20 is 19.
  switch (p.facing) {
    case 0: p.y = (p.y + 1) % 20; break;
    case 1: p.x = (p.x + 1) % 20; break;
    case 2: p.y = (p.y + 19) % 20; break;
    default: p.x = (p.x + 19) % 20; break;
  }
  g.party_table[pt::party_position] = pack_position(p);
}

}  // namespace

int picker_button_at(int x, int y) {
  // Each column j takes x from 63j+19 to 63j+63, so clicks in the 18-pixel gaps answer -1. For
  // example, x 100, y 400 falls in column 1 with y above 382, so the answer is 11. x 70 answers
  // -1.
  if (x < 19 || x > 630 || y < 336 || y > 428) return -1;
  for (int j = 0; j <= 9; ++j)
    if (x >= 63 * j + 19 && x <= 63 * j + 63) return y > 382 ? j + 10 : j;
  return -1;
}

int picker_button_for_key(int key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'A' && key <= 'J') return key - 'A' + 10;
  if (key >= 'a' && key <= 'j') return key - 'a' + 10;
  return -1;
}

void teleport_dispatch(Game& g, SpellCast& c) {
  const float e = c.cast_effect;
  if (e == teleport_effect) return teleport(g, c);
  // Outside the teleport, a cast code above 80 ends every type at once.
  if (g.game_state[gs::spell_request] > combat_dispatch_above) return;
  // Type 17, the map spells: the floor-map viewer.
  if (e == map_effect) return map_viewer_entry(g, c);
  if (e == wall_step_effect) return wall_step(g);
  // Types 15, 16 and 18 have no effect.
}

}  // namespace kal
