/*
 * Prepares a roster slot for a new character. first_free_slot picks the slot. reset_creation_slot
 * then marks it with status 1, so the next search skips it. The two setters rewrite single digits
 * of the identity code in double arithmetic and store the result back as single precision.
 */
#include "town/guild/creation_slot.hpp"

#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

int first_free_slot(const GameTables& t) {
  for (int s = 0; s < roster_slots; ++s)
    if (t.character_fields(s, fld::status_code) == 0) return s;
  return roster_slots;
}

void reset_creation_slot(GameTables& t, int slot) {
  for (int f = 1; f <= 83; ++f) t.character_fields(slot, f) = 0;
  for (int w = 1; w < wide_columns; ++w) t.character_wide(slot, w) = 0;
  t.character_fields(slot, fld::status_code) = 1;
  t.character_fields(slot, fld::level_low) = 1;
  t.character_wide(slot, wide::char_level) = 1;
}

std::string guild_name_cut(std::string_view typed) { return left_chars(typed, name_bytes); }

void set_identity_alignment(GameTables& t, int slot, int alignment) {
  float& code = t.character_fields(slot, fld::character_identity_code);
  // For example, code 3205 with alignment 1 gives 3205 - 200 + 100 = 3105.
  code = to_single(code - 100.0 * digit(code, 2) + 100.0 * alignment);
}

void set_identity_race(GameTables& t, int slot, int race) {
  float& code = t.character_fields(slot, fld::character_identity_code);
  // For example, 3105 with race 1 gives 0 + 1000 + 105 = 1105; the digits from the ten-thousands
  // up stay.
  code = to_single(INT(code / 10000) * 10000 + 1000.0 * race + MOD(code, 1000));
}

}  // namespace kal
