#pragma once
// The temple's rules: who needs its help, what the help costs and how a
// revival turns out.
#include <vector>

#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

// The most rows the temple's list shows (text rows 5..23).
inline constexpr int temple_list_rows = 19;

// A roster slot needs the temple when its status is 2..25000 and it is in
// town (left floor 0 or less).
bool needs_temple(const GameTables& t, int slot);
// The first 19 such slots, in roster order.
std::vector<int> temple_list(const GameTables& t);

// The fee, double precision: a soul 500 x level, the dead 250 x level (no
// cap); otherwise stoned 200 x level, one gold more when poisoned and 100 x
// level more when paralysed, capped at 10,000,000.
double temple_fee(double status, double level);

// The status after a paid help of a character of status `status` and health
// `health` (the roster's value): below 12000 cured with no draw; otherwise
// one draw r = RND x 100 in single precision against c = 2 x health + 50: the
// dead revive when r < c and become souls otherwise, anyone else (a soul)
// is lost when r > c and revived otherwise. A revival gives status 1.
float temple_outcome(Rng& rng, double status, double health);

}  // namespace kal
