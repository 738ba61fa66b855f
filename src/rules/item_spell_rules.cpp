#include "rules/item_spell_rules.hpp"

#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// The scroll selectors cast with multiplier 1.
constexpr int single_selectors[] = {1, 5, 6, 10, 12, 16, 18, 20, 22, 23, 30, 31, 40, 43, 45, 46, 48, 49};

bool holy(int spell) { return spell <= 30; }

}  // namespace

bool item_spell_allowed(const GameTables& t, int spell, bool in_town) {
  const float e = t.spell_table(spell, spl::effect_type);
  if (holy(spell)) {
    if ((e >= 4 && e <= 12) || e == 17) return false;
    return !(in_town && e >= 3 && e <= 17);
  }
  return e >= 14 && !in_town;
}

ItemSpellTarget item_spell_target(const GameTables& t, int spell) {
  const float e = t.spell_table(spell, spl::effect_type);
  const float scope = t.spell_table(spell, spl::target_scope);
  if (!holy(spell) || (e >= 13 && e <= 17) || (e < 4 && scope == 1)) return ItemSpellTarget::user;
  if (e > 5 || scope == 3) return ItemSpellTarget::none;
  return ItemSpellTarget::chooser;
}

int item_spell_multiplier(float item) {
  const int n = item_index(item);
  const int v = MOD(INT(n / 20.0), 50);
  for (int single : single_selectors)
    if (v == single) return 1;
  return to_int32(INT(n / 1000.0)) + 1;
}

}  // namespace kal
