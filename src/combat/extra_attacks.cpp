// The extra attacks after the countdown: fighters of level 100 and above
// strike again at the group they fought, the front rank at monsters other
// than the one it aimed at, as often as the digits of its level say, the
// back rank (which does not strike in the countdown) once to three times.
#include <cmath>
#include <string>

#include "combat/rounds.hpp"
#include "combat/encounter_setup.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

constexpr float fight_command = 1;
constexpr double extra_attack_level = 100;

// Digit k (weight 10^k) of a whole level, for any level.
double level_digit(double level, int k) {
  const double above = INT(level / std::pow(10.0, k));
  return above - 10 * INT(above / 10);
}

// The front rank's attacks: six draws, one for the digits from the
// hundred-millions up, then one per digit position from the millions down
// to the hundreds, each certain below the level's leading digit.
int front_rank_attacks(Game& g, double level) {
  int n = 0;
  if (fight_rnd(g) * 10 < INT(level / 10000000)) ++n;
  for (int k = 6; k >= 2; --k) {
    const double threshold = std::pow(10.0, k + 1) - 1;  // 9,999,999 .. 999
    const double r = fight_rnd(g);
    if (r * 10 < level_digit(level, k) || level > threshold) ++n;
  }
  return n;
}

int back_rank_attacks(double level) {
  int n = 0;
  if (level > 99) ++n;
  if (level > 9999) ++n;
  if (level > 999999) ++n;
  return n;
}

// The first monster of group grp with HP left, other than `spared` (-1:
// none spared); -1 when there is none.
int next_monster(const GameTables& t, int grp, int spared) {
  for (int k = 0; k < 9; ++k)
    if (k != spared && t.enemy_monster_state(grp, k, ems::monster_hp) >= 1) return k;
  return -1;
}

void extra_attack(Game& g, Fight& f, int p, int slot, int grp, int k) {
  g.member_record(p - 1, mr::combat_target) = static_cast<float>(grp * 10 + k);
  f.melee_damage_total = 0;
  f.blow_damage = 0;
  g.rt.colour(5);
  for (int row = 8; row <= 14; ++row) g.rt.print_at(19, row, std::string(55, ' '));
  f.acting_index = p - 1;
  f.actor_slot = slot;
  f.work_index = grp;
  party_melee_attack(g, f);
}

// The member at position p when he qualifies: his fight command of this
// round, his target group still there, his status (exactly 1 in the front
// rank, 1 or 1001 behind it) and his level. Returns his roster slot, or -1.
int qualifying_slot(Game& g, int p, bool front) {
  if (p > party_size(g)) return -1;
  if (g.member_record(p - 1, mr::command_copy) != fight_command) return -1;
  const float target = g.member_record(p - 1, mr::extra_attack_target);
  if (target == 0) return -1;
  const int slot = party_member_slot(g, p);
  const float status = g.field(slot, fld::status_code);
  if (front ? status != 1 : status != 1 && status != 1001) return -1;
  if (g.enemy_group_source[MOD(INT(target / 10.0), 10)] < 0) return -1;
  if (g.character_wide(slot, wide::char_level) < extra_attack_level) return -1;
  return slot;
}

}  // namespace

void extra_attack_phase(Game& g, Fight& f) {
  if (f.flee_chosen == 1) return;
  for (int p = 1; p <= 6; ++p) {
    const bool front = p <= 3;
    const int slot = qualifying_slot(g, p, front);
    if (slot < 0) continue;
    const float target = g.member_record(p - 1, mr::extra_attack_target);
    const int grp = MOD(INT(target / 10.0), 10);
    const double level = g.character_wide(slot, wide::char_level);
    const int aimed = front ? MOD(target, 10) : -1;
    const int attacks = front ? front_rank_attacks(g, level) : back_rank_attacks(level);
    for (int a = 1; a <= attacks; ++a) {
      const int k = next_monster(g, grp, aimed);
      if (k >= 0) extra_attack(g, f, p, slot, grp, k);
    }
  }
}

}  // namespace kal
