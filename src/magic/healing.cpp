/*
 * Walks the party in order, setting effect_index to each position so that place_spell_cursor and
 * refresh_member_hp act on that member; each member taken gets the amount added to the wide HP,
 * one printed line and a pause.
 */
#include "magic/healing.hpp"

#include <algorithm>
#include <string>

#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_routines.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {
inline constexpr float full_healing = 99;
inline constexpr double full_healing_cap = 1000;
// The test is strictly greater, so a status of exactly 10000 is still healed.
inline constexpr float cannot_heal_above = 10000;
}  // namespace

void healing_spell(Game& g, SpellCast& c) {
  const float scope = g.spell_table(c.cast_spell, spl::target_scope);
  const float sides = g.spell_table(c.cast_spell, spl::value);
  const float dice = g.spell_table(c.cast_spell, spl::count);
  for (int i = 1; i <= party_size(g); ++i) {
    c.effect_index = i;
    const int m = party_member_slot(g, i);
    if (scope < 3 && m != c.cast_target) continue;
    if (g.character_fields(m, fld::status_code) > cannot_heal_above) continue;
    double& hp = g.character_wide(m, wide::char_hp);
    const double missing = g.character_wide(m, wide::char_max_hp) - hp;
    double amount = 0;
    if (sides == full_healing) {
      amount = std::min(missing, full_healing_cap);
    } else {
      // Each die gives 1 to sides; for example, 3 dice of 8 sides give 3 to 24 before the
      // multiplier.
      for (int d = 1; d <= dice; ++d) amount += INT(static_cast<double>(g.rng.rnd()) * sides) + 1;
    }
    amount *= g.game_state[gs::spell_multiplier];
    // The cap comes after the multiplier: with 30 missing, 20 rolled and multiplier 2, the 40
    // becomes 30, and the capped amount is what is printed.
    if (amount > missing) amount = missing;
    hp += amount;
    place_spell_cursor(g);
    g.rt.print(std::string(50, ' '));
    place_spell_cursor(g);
    g.rt.colour(5);
    g.rt.print(g.character_names[m] + SJ(" は HP が ") + number_print(amount) + SJ(" だけ回復した"));
    refresh_member_hp(g, c);
    TMWAIT(g);
  }
}

}  // namespace kal
