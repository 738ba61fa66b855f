// SPK and the order of the spell list.
#include "magic/spell_lookup.hpp"

#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/game_tables.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

bool learnable(const GameTables& t, int s) {
  const float code = t.spell_table(s, spl::learn_code);
  return MOD(code, 10) > 0 && MOD(INT(code / 10.0), 1000) > 0;
}

bool known(const GameTables& t, int slot, int s) {
  return digit(t.character_fields(slot, known_spell_field(s)), (s - 1) % 5) != 0;
}

bool costs_a_level(const GameTables& t, int s) {
  return MOD(INT(t.spell_table(s, spl::learn_code) / 10000.0), 2) == 1;
}

}  // namespace

std::vector<int> listed_spells(const GameTables& t, int slot, int school) {
  std::vector<int> spells;
  for (int level = 1; level <= 8; ++level)
    for (int s = 30 * school + 1; s <= 30 * school + 30; ++s)
      if (MOD(t.spell_table(s, spl::level), 10) == level && learnable(t, s) && known(t, slot, s)) spells.push_back(s);
  return spells;
}

void SPK(GameTables& t) {
  const int slot = to_int32(t.game_state[gs::current_character]);
  const int school = to_int32(t.game_state[gs::spell_school]);
  const double p = t.game_state[gs::spell_choice];
  const std::vector<int> spells = listed_spells(t, slot, school);
  t.game_state[gs::spell_choice] = 0;
  int n = 0;
  int s = 0;
  for (int candidate : spells)
    if (++n == p) {
      s = candidate;
      break;
    }
  if (s == 0) return;
  const int level = MOD(t.spell_table(s, spl::level), 10);
  // Points below 1 pay for nothing: a balance driven below 0 by an item's
  // long teleport is refused like an empty one.
  if (t.character_fields(slot, fld::spell_points(spell_school(s), level)) < 1) return;
  if (costs_a_level(t, s)) {
    const int k = MOD(t.character_fields(slot, fld::character_identity_code), 100);
    const int start_field = school == 0 ? cls::holy_start_level : cls::magic_start_level;
    const int step_field = school == 0 ? cls::holy_level_step : cls::magic_level_step;
    double needed = t.class_table(k, start_field) + (level - 1.0) * t.class_table(k, step_field);
    if (needed < 3.0 * level - 2) needed = 3.0 * level - 2;
    if (t.character_wide(slot, wide::char_level) < needed) return;
  }
  t.game_state[gs::spell_choice] = static_cast<float>(s);
}

int typed_spell_number(const GameTables& t, int slot, std::string_view line) {
  int s = 0;
  for (int n = 1; n <= 60 && s == 0; ++n)
    if (t.spell_names[n] == line) s = n;
  if (s == 0) return 0;
  // Below 1 point, not only exactly 0: the payment has no lower limit.
  if (t.character_fields(slot, fld::spell_points(spell_school(s), MOD(t.spell_table(s, spl::level), 10))) < 1) return 0;
  return known(t, slot, s) ? s : 0;
}

}  // namespace kal
