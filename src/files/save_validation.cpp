/*
 * Runs the load tests that look at values rather than lines: the marker and version test on
 * global_record, the deepest-floor copy test, and the usability test. The usability test walks the
 * roster slots, party cells, labyrinth number, exploration digits and kill flags, then checks that
 * every number could be written again. Each test returns at its first failure, so one fault is
 * reported at a time. whole_in and usable_position hold the range rules that the roster and party
 * checks share.
 */
#include "files/save_validation.hpp"

#include <cmath>

#include "files/save_layout.hpp"
#include "files/save_number_line.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/labyrinth_limit.hpp"

namespace kal::save {

namespace {

// This is true only for a whole number inside lo..hi, both ends included. NaN fails, because every
// comparison with it is false.
bool whole_in(double v, double lo, double hi) { return v == std::floor(v) && v >= lo && v <= hi; }

constexpr double deepest_possible_floor = 30000;

bool usable_position(double p) {
  // The bound 31919 caps the packed number first. unpack_position then checks each part, since a
  // number under the bound can still unpack to a part out of range.
  if (!whole_in(p, 0, 3 * 10000 + 19 * 100 + 19)) return false;
  const Position pos = unpack_position(p);
  return pos.facing <= 3 && pos.x <= 19 && pos.y <= 19;
}

std::string slot_text(int slot) { return "roster slot " + std::to_string(slot); }

bool savable(double v) { return std::fabs(v) <= max_saved_value; }

// The first number of the file whose plain value the next save could not write.
std::optional<std::string> unsavable_value(const GameTables& t) {
  // This walks all roster_fields, not only the saved ones, so a value the tail carries is checked
  // too.
  for (int c = 0; c < roster_slots; ++c)
    for (int j = 0; j < roster_fields; ++j)
      if (!savable(t.field(c, j))) return slot_text(c) + ", field " + std::to_string(j) + ": too large to save";
  for (int i = 0; i < party_cells; ++i)
    if (!savable(t.party_table[i])) return "party cell " + std::to_string(i) + ": too large to save";
  for (int i = 0; i < stock_pairs; ++i) {
    if (!savable(t.item_stock_digits[i])) return "item stock element " + std::to_string(i) + ": too large to save";
    if (!savable(t.monster_kill_flags[i]))
      return "monster kill-flag element " + std::to_string(i) + ": too large to save";
  }
  if (!savable(t.game_state[gs::music_off])) return "music_off: too large to save";
  return std::nullopt;
}

}  // namespace

SaveError marker_and_version_test(const GameTables& t) {
  const float cell0 = t.global_record(gr::marker_1444);
  // Example: 1444 gives 444 and passes. 888 passes only as itself, so 1888, whose remainder is
  // 888, fails.
  if (MOD(cell0, 1000) != 333 && MOD(cell0, 1000) != 444 && cell0 != 888) return SaveError::markers;

  const float cell8 = t.global_record(gr::marker_222_a);
  const float cell11 = t.global_record(gr::marker_222_b);
  // Cell 11 must match only when cell 8 holds 222 or 666; any other cell 8 passes whatever cell 11
  // holds.
  if (cell8 != cell11 && (cell8 == 222 || cell8 == 666)) return SaveError::marker_pair;

  if (t.global_record(gr::marker_3410_a) == 3410 && t.global_record(gr::marker_3410_b) == 0)
    return SaveError::marker_cleared;

  const float version = t.global_record(gr::save_format_version);
  // A version above the current one fails as 10 before the refused-version test 11 is reached.
  if (version > gr::current_format_version) return SaveError::version_too_new;
  if (version == 2 || version == 3 || version == 5) return SaveError::version_refused;
  return SaveError::none;
}

bool deepest_floor_copy_agrees(const GameTables& t) {
  // The check value is recomputed from the stored deepest floor and must equal the copy kept in
  // its own cell.
  return deepest_floor_check_for(t.party_table[pt::deepest_floor]) == t.party_table[pt::deepest_floor_check];
}

std::optional<std::string> unusable_value(const GameTables& t) {
  for (int c = 0; c < roster_slots; ++c) {
    // A free slot is skipped whole, so its leftover fields are never range-checked.
    if (t.field(c, fld::status_code) == status::free_slot) continue;
    // Example: 2108 fails because its class part, 08, exceeds 7.
    const double code = t.field(c, fld::character_identity_code);
    // class + 100 x alignment + 1000 x race, each inside its table.
    if (!whole_in(code, 100, 4999) || MOD(code, 100) > 7 || identity_alignment(code) < 1 ||
        identity_alignment(code) > 3)
      return slot_text(c) + ": identity code outside the class, alignment and race tables";
    if (!whole_in(t.field(c, fld::character_left_floor), 0, deepest_possible_floor))
      return slot_text(c) + ": floor outside 0..30000";
    if (!usable_position(t.field(c, fld::character_left_position)))
      return slot_text(c) + ": position outside the grid";
  }

  const double size = t.party_table[pt::party_size];
  if (!whole_in(size, 0, max_party_size)) return "party size outside 0..6";
  // p runs from 1 to the size just checked, so at most six member cells are read. Each must name a
  // slot as slot + 1.
  for (int p = 1; p <= size; ++p) {
    if (!whole_in(t.party_table[pt::party_members(p)], 1, roster_slots))
      return "party member " + std::to_string(p) + " outside the roster";
  }
  for (int cell : {pt::previous_floor, pt::current_floor, pt::deepest_floor}) {
    if (!whole_in(t.party_table[cell], 0, deepest_possible_floor))
      return "party cell " + std::to_string(cell) + ": floor outside 0..30000";
  }
  for (int cell : {pt::previous_position, pt::party_position}) {
    if (!usable_position(t.party_table[cell])) return "party cell " + std::to_string(cell) + ": position outside the grid";
  }

  // A number no adventure can reach: its explored-cell files could not hold
  // their marks (and the start-up skips 4001 draws for every earlier one).
  if (!whole_in(t.global_record(gr::labyrinth_number), 0, max_labyrinth_number))
    return "labyrinth number outside 0.." + std::to_string(max_labyrinth_number);

  // Dizziness, blind steps and the deepest part are the digits of a number
  // the game never writes below 0: split and joined again at every save, a
  // negative one would grow at each.
  if (t.global_record(gr::exploration_digits) < 0) return "exploration digits below 0";

  // Fifteen flags fit in 0..32767, so anything outside that range or fractional fails.
  for (int i = 0; i < kill::flag_elements; ++i) {
    if (!whole_in(t.monster_kill_flags[i], 0, 32767))
      return "monster kill-flag element " + std::to_string(i) + " above 15 flags";
  }
  // The savability check runs last, after every range test has passed.
  return unsavable_value(t);
}

}  // namespace kal::save
