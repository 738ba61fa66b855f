#include "state/fixed_random_table.hpp"

#include <cmath>

#include "state/arith.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

std::int64_t fixed_random_skipped_draws(float labyrinth_number) {
  // FOR i = 1 TO n runs INT(n) times for n >= 1 and not at all below 1.
  const double n = INT(labyrinth_number);
  if (!(n >= 1.0)) return 0;
  // A float holds at most about 3.4e38; clamp before converting so that no
  // stored value can overflow the count.
  const double limit = 1.0e15;
  return static_cast<std::int64_t>(n < limit ? n : limit) * fixed_random_entries;
}

void build_fixed_random_table(GameTables& tables, Rng& rng) {
  const std::int64_t skip = fixed_random_skipped_draws(tables.global_record(gr::labyrinth_number));
  for (std::int64_t i = 0; i < skip; ++i) rng.rnd_units();
  for (int j = 0; j < fixed_random_entries; ++j) {
    // The draw is single precision, the product is formed in double
    // precision: a single-precision product rounds some entries up by one.
    const double d = rng.rnd();
    tables.fixed_random_table[j] = static_cast<float>(INT(d * 10000.0));
  }
}

void seed_from_clock(Rng& rng, int seconds) {
  // The last two characters of "hh:mm:ss".
  rng.seed(seconds);
}

}  // namespace kal
