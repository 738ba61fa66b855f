#pragma once
// The castle's arithmetic: the hit dice of a level rise with their re-rolls,
// what the rolled maximum HP becomes at its edges, the rise or fall of an
// attribute, and where judging level after level stops.
#include <cstdint>

#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

// A member above this level gets no judgement: no level passes 99,999,999.
inline constexpr double castle_top_judged_level = 99999998;
// The castle never sets a maximum HP above this.
inline constexpr double castle_hp_ceiling = 300000000;
// From this level on a rise cuts the maximum HP down to (die + 2) x level.
inline constexpr double castle_hp_limit_level = 10000;

// The maximum HP rolled for reaching `level`: 8 plus level - 1 dice
// INT(RND x die) + 1, then one draw; while the total is not above `old_max`
// and that draw x 100 is below `health`, all dice and the draw again.
double roll_max_hp(Rng& rng, double level, int die, double old_max, int health);

struct MaxHpRise {
  bool changes = false;   // false: the old maximum was above 299,999,999; nothing else is set
  double shown = 0;       // the number printed at column 49, row 5
  bool rise_text = false; // whether "ＨＰが " + rise + " 上昇した" is printed
  double rise = 0;        // new - old
  double max_hp = 0;      // the new maximum
  double hp = 0;          // the new current HP
};
// What a rolled maximum becomes: at least old + 1, at most 300,000,000, from
// level 10,000 on at most (die + 2) x level, which may take it below the old
// maximum (then the current HP comes down to it and no rise is printed).
MaxHpRise settle_max_hp(double rolled, double old_max, double hp, double level, int die);

// What the draw r (1..100) of a touched attribute does to its value a, with
// the race's base value `base` (the limit is base + 10): -1, 0 or +1.
int attribute_step(int r, int a, int base);

// Where judging a member of class `cls` again and again stops, from `level`
// with `experience`: `level` reached, and either the level limit or the
// experience still missing (the refusal's figure).
struct CastleReach {
  double level = 0;
  bool at_limit = false;
  double missing = 0;
};
CastleReach castle_reach(const GameTables& t, int cls, double level, double experience);

}  // namespace kal
