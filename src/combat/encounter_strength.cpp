// The encounter strength, the monster numbers of the groups and the first
// group pictures. Every random term of a test is drawn, in order, even when
// another term already decides it.
#include "combat/encounter_setup.hpp"
#include "game/game.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

// Floors 21 and deeper: steps of the strength beyond the first value.
double deep_strength(Game& g, const Fight& f, double F) {
  // The base grows with the floor, for example F = 40 gives S = 37. T = INT(F/1000) makes the jump
  // tests below easier on very deep floors.
  double S = INT(F / 2) + 17;
  const double T = INT(F / 1000);
  if (g.game_state[gs::expert_mode] != 0) {
    // Expert mode adds up to six steps of 50; step i needs draw*10 > 4 + i, and the first failed
    // step stops the rest.
    for (int i = 0; i <= 5; ++i) {
      if (!(fight_rnd(g) * 10 > 4 + i)) break;
      S += 50;
    }
  }
  bool reached_top = false;
  // Each pass draws all three values before testing. Only the third test decides whether the pass
  // repeats, and passing 29998 clamps S to 29999 and skips the small steps.
  for (;;) {
    const double r1 = fight_rnd(g);
    if (r1 * 2000 > 2004 - T && S < 20000) S += 10000;
    const double r2 = fight_rnd(g);
    if (r2 * 200 > 199 - T && F > 499 && S < 29000) S += 1000;
    const double r3 = fight_rnd(g);
    if (!(r3 * 100 > 99 - T && F > 99 && S < 29900)) break;
    S += 100;
    if (S > 29998) {
      S = 29999;
      reached_top = true;
      break;
    }
  }
  if (!reached_top) {
    for (;;) {
      const double chance = fight_rnd(g);
      if (!(F > 35 ? chance * 6 > 5 : chance * 10 > 9)) break;
      S += INT(fight_rnd(g) * 5) + 1;
      if (S > 29998) break;
      const double a = fight_rnd(g), b = fight_rnd(g);
      // The cap at 5F is skipped only when a*100 <= 1 and b*1000 >= 999.
      if (5 * F < S && (a * 100 > 1 || b * 1000 < 999)) {
        S = 5 * F;
        break;
      }
      if (!(S < 29995)) break;
    }
    // For example, F = 30 limits S to 300 here.
    if (10 * F < S) S = 10 * F;
    if (S > 29998) S = 29999;
  }
  // Above floor 20 and below floor 100, a top level of 10 limits S to 80.
  if (8 * f.party_top_level < S && F < 100) S = INT(8 * f.party_top_level);
  const float p = g.party_table[pt::party_position];
  // The position is encoded as x*100 + y, so 1205 gives x 12, y 5.
  const int x = MOD(INT(p / 100.0), 100), y = MOD(p, 100);
  // On a cell whose room value ends in 00, S drops to four fifths, for example 37 to 29, and never
  // below 1.
  if (MOD(g.floor_room_map(x, y), 100) == 0) {
    S = INT(S * 4 / 5);
    if (S < 1) S = 1;
  }
  return S;
}

}  // namespace

void compute_encounter_strength(Game& g, Fight& f) {
  const double F = g.party_table[pt::current_floor];
  const double B = g.game_state[gs::bonus_labyrinth_floor];
  double S = 0, N = 0;
  if (B > 0) {
    // Inside the bonus labyrinth B takes the floor's place: B = 30 gives S 20 and N = 14 +
    // INT(draw*6), with minimums 10 and 5.
    S = INT(B * 2 / 3);
    N = INT(B * 7 / 15) + INT(fight_rnd(g) * INT(B / 5));
    if (N < 5) N = 5;
    if (S < 10) S = 10;
  } else if (F < 4) {
    // For example F = 2 gives S 7 and N = INT(draw*7) + 1.
    S = 3 * F + 1;
    N = INT(fight_rnd(g) * (2 * F + 3)) + F - 1;
  } else if (F < 21) {
    S = F + 7;
    N = INT(fight_rnd(g) * 9) + F - 1;
  } else {
    S = deep_strength(g, f, F);
    const double H = INT(S / 2) + 1;
    N = INT(fight_rnd(g) * H) + H;
  }
  f.encounter_strength = to_int32(S);
  f.monster_number = to_int32(N);
  // With N >= 0 this gives kind pictures 1..50, for example N 123 gives 24.
  f.kind_picture = MOD(N, 50) + 1;
}

void choose_enemy_groups(Game& g, Fight& f) {
  if (g.game_state[gs::mad_member] > 0) {
    build_mad_member_group(g, f);
  } else if (g.game_state[gs::mirror_fight] != 0) {
    for (int slot = 0; slot < 4; ++slot) build_mirror_group(g, f, slot);
  } else {
    generate_monster_record(g, g.rng, 0, f.monster_number);
    // Slot s is absent when the draw beats absent_above[s], or when the fight floor equals s. So
    // floor 1 gives only group 0, and one absent slot empties every later slot.
    static constexpr double absent_above[4] = {0, 95, 90, 85};
    const double S = f.encounter_strength;
    for (int slot = 1; slot < 4; ++slot) {
      const double absence = fight_rnd(g);
      if (f.fight_floor == slot || absence * 100 > absent_above[slot]) {
        for (int j = slot; j < 4; ++j) {
          g.enemy_group_source[j] = -1;
          g.enemy_group_count[j] = 0;
        }
        break;
      }
      // Deeper than floor 7, the draw is repeated until it reaches at least S/2.
      double N = INT(fight_rnd(g) * S);
      // With S = 1 (a party whose best level is 0, only from a damaged save)
      // no draw could ever reach the half: the first one stays.
      while (N < S / 2 && f.fight_floor > 7 && S > 1) N = INT(fight_rnd(g) * S);
      f.monster_number = to_int32(N);
      generate_monster_record(g, g.rng, slot, f.monster_number);
    }
  }
  for (int i = 0; i < 4; ++i) {
    // The source is saved before any picture is drawn, so the victory can still mark groups that
    // later vanished.
    f.starting_group_source[i] = g.enemy_group_source[i];
    if (g.game_state[gs::pictures_off] == 0) draw_group_picture(g, f, i);
  }
}

}  // namespace kal
