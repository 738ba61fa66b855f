/*
 * Moves characters between roster slots and keeps the party and running effects pointing at the
 * same people. copy_character, empty_slot and the swap in exchange_roster_characters all act on
 * the same data: fields 0..83, carried_value, every wide column and the name. Deletion shifts each
 * later slot down one and empties the last. Party member values, stored as slot + 1, are then
 * renumbered in party_table. Each caller then passes move_effect_casters a lambda that maps an old
 * caster slot to its new one, or to -1 when the caster is gone.
 */
#include "town/guild/roster_moves.hpp"

#include <utility>

#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

// The party_table cells that hold a running effect; 0 means the effect is not running, and
// effect_caster reads the caster's slot out of any other value.
constexpr int effect_cells[] = {pt::light_effect, pt::protection_effect, pt::identify_effect};

// The fields of a row that belong to its character: 0..83 and 85.
template <class F>
void for_character_fields(F f) {
  // Any field outside 0..83 and carried_value stays with its row when characters are copied,
  // emptied or swapped.
  for (int j = 0; j <= 83; ++j) f(j);
  f(fld::carried_value);
}

void copy_character(GameTables& t, int from, int to) {
  t.character_names[to] = t.character_names[from];
  for_character_fields([&](int j) { t.character_fields(to, j) = t.character_fields(from, j); });
  for (int w = 0; w < wide_columns; ++w) t.character_wide(to, w) = t.character_wide(from, w);
}

void empty_slot(GameTables& t, int s) {
  t.character_names[s].clear();
  for_character_fields([&](int j) { t.character_fields(s, j) = 0; });
  for (int w = 0; w < wide_columns; ++w) t.character_wide(s, w) = 0;
}

// Rewrites the caster slot of every running effect: `to_slot` gives the new
// slot of a caster, or -1 when the caster is gone (the effect then ends).
template <class F>
void move_effect_casters(GameTables& t, F to_slot) {
  for (int cell : effect_cells) {
    float& e = t.party_table[cell];
    if (e == 0) continue;
    const int caster = effect_caster(e);
    const int moved = to_slot(caster);
    // An unchanged caster leaves the value untouched, so an exchange between two other slots does
    // not disturb it.
    if (moved == caster) continue;
    if (moved >= 0) {
      // The caster slot counts in steps of 1000 of the value, so a caster moving from slot 5 to 4
      // lowers it by 1000; to_single rounds the result back to a float.
      e = to_single(e + 1000.0 * (moved - caster));
      continue;
    }
    e = 0;
    // Ending the protection removes its armour bonus by zeroing ac_modifier on every current party
    // member, not only the caster.
    if (cell == pt::protection_effect)
      for (int j = 1; j <= party_size(t); ++j) t.character_fields(party_member_slot(t, j), fld::ac_modifier) = 0;
  }
}

}  // namespace

void delete_roster_character(GameTables& t, int c) {
  // Copying upward from c (slot c+1 into c, then c+2 into c+1) keeps the order; the last slot
  // still holds a duplicate afterwards, hence the explicit empty.
  for (int i = c; i < roster_slots - 1; ++i) copy_character(t, i + 1, i);
  empty_slot(t, roster_slots - 1);

  const int size = party_size(t);
  int deleted_position = 0;
  for (int j = 1; j <= size; ++j) {
    float& m = t.party_table[pt::party_members(j)];
    // Member values are slot + 1, so with c = 2 the value 3 is the deleted character and 5 becomes
    // 4.
    if (m == c + 1) deleted_position = j;
    if (m > c + 1) m = to_single(m - 1.0);
  }
  if (deleted_position > 0) {
    // Later positions move up one, the last cell is zeroed and party_size drops; a deleted
    // character outside the party leaves the size as it is.
    for (int j = deleted_position; j < size; ++j)
      t.party_table[pt::party_members(j)] = t.party_table[pt::party_members(j + 1)];
    t.party_table[pt::party_members(size)] = 0;
    t.party_table[pt::party_size] = static_cast<float>(size - 1);
  }
  // The deleted character's effects end; casters above c moved down one slot with their rows.
  move_effect_casters(t, [c](int caster) { return caster == c ? -1 : caster > c ? caster - 1 : caster; });
}

void exchange_roster_characters(GameTables& t, int c, int p) {
  if (c != p) {
    std::swap(t.character_names[c], t.character_names[p]);
    for_character_fields([&](int j) { std::swap(t.character_fields(c, j), t.character_fields(p, j)); });
    for (int w = 0; w < wide_columns; ++w) std::swap(t.character_wide(c, w), t.character_wide(p, w));
  }
  const int size = party_size(t);
  // The old member values are copied to game_state first, and each position is tested against this
  // copy. A value the first test set to p + 1 is therefore not turned back by the second.
  for (int j = 1; j <= size; ++j) t.game_state[gs::old_party_member(j)] = t.party_table[pt::party_members(j)];
  for (int j = 1; j <= size; ++j) {
    const float old = t.game_state[gs::old_party_member(j)];
    if (old == c + 1) t.party_table[pt::party_members(j)] = static_cast<float>(p + 1);
    if (old == p + 1) t.party_table[pt::party_members(j)] = static_cast<float>(c + 1);
  }
  // The two exchanged slots trade their effects; every other caster stays where it is.
  move_effect_casters(t, [c, p](int caster) { return caster == c ? p : caster == p ? c : caster; });
}

}  // namespace kal
