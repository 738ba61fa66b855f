/*
 * Moves, breaks, equips and identifies items in a roster character's eight slots. Each move copies
 * the item number and passes the flags through with_flags_of, so only the digits from the hundreds
 * up travel and each field's two attribute digits stay put. bind_cursed_item compares kind digits
 * through ICAL, leaving item_code and item_props from its last slot.
 */
#include "rules/item_slots.hpp"

#include <algorithm>

#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

float& flags(GameTables& t, int c, int n) { return t.character_fields(c, fld::item_flags(n)); }
float& item(GameTables& t, int c, int n) { return t.character_fields(c, fld::item_slot(n)); }

// The field of slot n takes the flag digits of `source` above its own attribute.
float with_flags_of(double own, double source) { return to_single(MOD(own, 100) + INT(source / 100) * 100); }

}  // namespace

bool slot_empty(const GameTables& t, int slot, int n) {
  return t.field(slot, fld::item_slot(n)) == 0 && !item_identified(t.field(slot, fld::item_flags(n)));
}

bool slot_broken(const GameTables& t, int slot, int n) {
  return t.field(slot, fld::item_slot(n)) == 0 && item_identified(t.field(slot, fld::item_flags(n)));
}

bool slot_occupied(const GameTables& t, int c, int n) {
  // Any flag digit from the hundreds up counts even with item 0, so a broken item occupies its
  // slot.
  return t.character_fields(c, fld::item_slot(n)) > 0 || INT(t.character_fields(c, fld::item_flags(n)) / 100) > 0;
}

// Since items lie packed from slot 1, an occupied slot 8 means all eight are taken.
bool member_full(const GameTables& t, int c) { return slot_occupied(t, c, 8); }

int occupied_slot_count(const GameTables& t, int c) {
  int count = 0;
  for (int n = 1; n <= 8; ++n)
    if (slot_occupied(t, c, n)) ++count;
  return count;
}

void hand_over_item(GameTables& t, int g, int n, int r) {
  int j = 1;
  while (j <= 8 && !(item(t, r, j) < 1 && flags(t, r, j) < 100)) ++j;
  if (j > 8) return;  // the callers test fullness first
  item(t, r, j) = item(t, g, n);
  flags(t, r, j) = with_flags_of(flags(t, r, j), flags(t, g, n));
  close_up_item_slots(t, g, n);
}

void close_up_item_slots(GameTables& t, int c, int n) {
  for (int j = n; j <= 7; ++j) {
    item(t, c, j) = item(t, c, j + 1);
    flags(t, c, j) = with_flags_of(flags(t, c, j), flags(t, c, j + 1));
  }
  item(t, c, 8) = 0;
  // Slot 8 keeps only its attribute digits.
  flags(t, c, 8) = static_cast<float>(MOD(flags(t, c, 8), 100));
}

void break_item(GameTables& t, int c, int k) {
  item(t, c, k) = 0;
  // Flags 11057 become 57 + 100 = 157: identified only.
  flags(t, c, k) = to_single(MOD(flags(t, c, k), 100) + 100.0);
}

// Flags 11157 become 157.
float take_off_flags(double f) { return static_cast<float>(MOD(f, 1000)); }

// Flags 157 become 1157; 10157 become 11157.
float put_on_flags(double f) { return to_single(INT(f / 10000) * 10000 + 1000 + MOD(f, 1000)); }

bool class_banned(const GameTables& t, int c) {
  // Class 5 reads cell 1 + 1 = 2 at digit 3 - 1 = 2.
  return digit(t.item_props[ip::class_ban_low + c / 4], 3 - c % 4) == 1;
}

IdentifyThresholds identify_thresholds(int knowledge, double level) {
  const int l = static_cast<int>(std::min(INT(level / 10), 25.0));
  // Knowledge 15, level 40: l = 4, success below 64, failure below 64 + INT(37 / 2) = 82.
  const int success = (knowledge - 10) * 2 + 50 + l;
  return {success, success + static_cast<int>(INT((101 - success) / 2.0))};
}

IdentifyRoll identify_roll(float r, IdentifyThresholds th) {
  // Above 95 is a curse check even when the thresholds reach past 95.
  if (r > 95) return IdentifyRoll::curse_check;
  if (r < th.success_below) return IdentifyRoll::success;
  if (r < th.failure_below) return IdentifyRoll::failure;
  return IdentifyRoll::curse_check;
}

// Flags 1057 become 1000 + 100 + 57 = 1157.
float identified_flags(double f) { return to_single(INT(f / 1000) * 1000 + 100 + MOD(f, 100)); }

void bind_cursed_item(GameTables& t, int c, int k) {
  t.game_state[gs::item_code] = item(t, c, k);
  ICAL(t);
  const int kind = item_kind_of(t.item_props[ip::item_kind_code]);
  for (int j = 1; j <= 8; ++j) {
    if (item(t, c, j) < 1) continue;
    t.game_state[gs::item_code] = item(t, c, j);
    ICAL(t);
    // Flags of 9999 or less mean not cursed; cursed items of the same kind stay on.
    if (item_kind_of(t.item_props[ip::item_kind_code]) == kind && flags(t, c, j) <= 9999)
      flags(t, c, j) = take_off_flags(flags(t, c, j));
  }
  // Slot k itself may have been taken off in the loop; it now gets the equipped and cursed digits
  // above its attribute.
  flags(t, c, k) = static_cast<float>(11000 + MOD(flags(t, c, k), 1000));
}

}  // namespace kal
