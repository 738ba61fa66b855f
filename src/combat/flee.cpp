// The flight: when a member chose to flee, one attempt for the whole party,
// after every command is known and before the monsters plan.
#include <string>
#include <utility>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

constexpr float flee_command = 6;

bool someone_flees(const Game& g) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p)
    if (g.member_record(p - 1, mr::combat_command) == flee_command) return true;
  return false;
}

// The draws of one attempt in their order; true when it succeeds.
bool attempt_succeeds(Game& g, const Fight& f) {
  // Inside the bonus labyrinth no flight succeeds, but the draw is made.
  if (fight_rnd(g) * 20 > 19 || g.game_state[gs::bonus_labyrinth_floor] > 0) return false;
  for (int slot = 0; slot < 4; ++slot)
    if (g.enemy_group_source[slot] >= 0 && g.enemy_group_record(slot, egr::no_flight) > 9999) return false;
  if (fight_rnd(g) * 10 > 9 || f.surprise_state == 1) return true;
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const double a = fight_rnd(g) * 36;
    const double b = fight_rnd(g) * 36;
    const double agility = g.member_record(p - 1, mr::current_attribute(attribute_agility));
    const double luck = g.member_record(p - 1, mr::current_attribute(attribute_luck));
    if (a > agility - 2.0 * f.on_swamp && b > luck) return false;
  }
  return true;
}

// The party steps back to the cell it came from; sleepers wake.
void escape(Game& g) {
  std::swap(g.party_table[pt::current_floor], g.party_table[pt::previous_floor]);
  std::swap(g.party_table[pt::party_position], g.party_table[pt::previous_position]);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    float& status = g.character_fields(party_member_slot(g, p), fld::status_code);
    if (status < 12000) status = to_single(INT(status / 100.0) * 100 + 1);
  }
  g.rt.print_at(27, 8, std::string(20, ' '));
  g.rt.print_at(29, 11, std::string(20, ' '));
  g.game_state[gs::spell_request] = 0;
}

}  // namespace

bool flee_step(Game& g, Fight& f) {
  f.flee_failed = 0;
  if (!someone_flees(g)) return false;
  if (attempt_succeeds(g, f)) {
    escape(g);
    return true;
  }
  f.flee_failed = 1;
  for (int row = 0; row < max_party_size; ++row) g.member_record(row, mr::combat_command) = 0;
  return false;
}

}  // namespace kal
