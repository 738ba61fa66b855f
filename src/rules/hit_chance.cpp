#include "rules/hit_chance.hpp"

#include "state/arith.hpp"

namespace kal {

namespace {

// The base of the party's high-level formula for x = L + A. The caller passes
// x rounded to a single, as the game keeps it: from 2^24 on a sum just below a
// multiple of 10,000,000 rounds up to it and the base rises by one. The
// divisions stay in double, as the game's expressions do.
double party_base(double x) {
  if (x < 0) return 0;
  if (x < 11) return x + 1;
  if (x < 101) return INT(x / 10) + 10;
  if (x < 1001) return INT(x / 100) + 19;
  if (x < 10001) return INT(x / 1000) + 28;
  if (x < 100001) return INT(x / 10000) + 37;
  if (x < 1000001) return INT(x / 100000) + 46;
  if (x < 10000001) return INT(x / 1000000) + 55;
  return INT(x / 10000000) + 64;
}

// The monsters' high-level formula for W = L + AC, before the defence; W is
// passed rounded to a single, like x above.
double monster_high(double w) {
  if (w < 0) return w;
  if (w < 11) return 2 * w;
  if (w < 101) return 2 * INT(w / 10) + 20;
  if (w < 1001) return 2 * INT(w / 100) + 40;
  return 2 * INT(w / 1000) + 60;
}

constexpr double party_cap = 95;
constexpr double lowest_monster_ac = -30000;

}  // namespace

float party_hit_chance_simple(double level, double ac, double strength, double hit_bonus, double penalty) {
  float c = to_single(5 * (level + ac) + 2 * (strength - 10) + hit_bonus - penalty);
  if (c > party_cap) c = static_cast<float>(party_cap);
  return c;
}

float party_hit_chance_high(double level, double ac, double strength, double hit_bonus, double penalty) {
  const double base = party_base(to_single(level + ac));
  double u = -ac;
  if (u < 1) u = 1;
  double q = INT(level / u);
  if (q > 50) q = 50;
  float c = to_single(base + q + 2 * (strength - 10) + hit_bonus);
  if (c > 100) c = 100;
  c = to_single(c - penalty);
  if (c > party_cap) c = static_cast<float>(party_cap);
  return c;
}

float monster_hit_chance(double level, double ac, double defence, bool high_formula) {
  if (ac < lowest_monster_ac) ac = lowest_monster_ac;
  float c = to_single(high_formula ? monster_high(to_single(level + ac)) - defence : 5 * (level + ac) - defence);
  const double a = ac < 1 ? 1 : ac;
  double raise = INT(level / a);
  if (raise > 50) raise = 50;
  c = to_single(c + raise);
  if (c < 1) c = 1;
  if (c > 95) c = 95;
  return c;
}

}  // namespace kal
