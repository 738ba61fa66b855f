// The holy utility spells: identify, the return to town and light.
#include <string>

#include "floor/floor_encoding.hpp"
#include "floor/return_to_town.hpp"
#include "game/game.hpp"
#include "magic/spell_routines.hpp"
#include "magic/status_spells.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr float party_back_in_town = 2500;
inline constexpr float endless_light_from = 500;
inline constexpr double endless_light = 999;

float amount_of(const Game& g, const SpellCast& c) { return g.spell_table(c.cast_spell, spl::value); }

// The caster's own effect: roster slot x 1000 + amount.
float caster_effect(const SpellCast& c, double amount) { return to_single(c.cast_caster * 1000.0 + amount); }

// Expert Mode lets the party go home only from the stairs (the start or the
// exit cell) of its floor; the bonus labyrinth lets it go from anywhere.
bool may_return(const Game& g) {
  if (g.game_state[gs::expert_mode] == 0 || g.game_state[gs::bonus_labyrinth_floor] > 0) return true;
  const double p = g.party_table[pt::party_position];
  const int code = MOD(g.floor_map(position_x(p), position_y(p), layer::content), 100);
  return code == content::stairs_up || code == content::stairs_down;
}

}  // namespace

void identify_spell(Game& g, const SpellCast& c) {
  const float amount = amount_of(g, c);
  if (amount == 1 && g.game_state[gs::spell_request] < 90) return;
  g.party_table[pt::identify_effect] = caster_effect(c, amount);
}

void return_to_town_spell(Game& g, const SpellCast&) {
  if (!may_return(g)) return movement_refused(g);
  if (g.game_state[gs::bonus_labyrinth_floor] > 0) {
    // current_floor is still the floor the bonus labyrinth was entered from,
    // whose explored cells the archive holds.
    g.game_state[gs::mirror_fight] = 0;
    g.game_state[gs::bonus_labyrinth_floor] = 0;
  }
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  KIKAN(g);
  g.game_state[gs::spell_request] = party_back_in_town;
}

void light_spell(Game& g, const SpellCast& c) {
  const float amount = amount_of(g, c);
  // A new light replaces the old one, also a longer one.
  g.party_table[pt::light_effect] = caster_effect(c, amount < endless_light_from ? amount : endless_light);
}

}  // namespace kal
