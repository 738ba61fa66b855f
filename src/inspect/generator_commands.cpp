// draws N: the first N draws of the generator from its start state, as whole
// numbers k (draw = k / 2^23), one a line.
// random-table L: the fixed random table of labyrinth L, 4001 lines "j value".
#include "inspect/generator_commands.hpp"

#include "inspect/commands.hpp"
#include "state/arith.hpp"
#include "state/fixed_random_table.hpp"
#include "state/rng.hpp"

namespace kal::inspect {

std::unique_ptr<GameTables> labyrinth_tables(long long labyrinth) {
  auto tables = std::make_unique<GameTables>();
  tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  Rng rng;
  build_fixed_random_table(*tables, rng);
  return tables;
}

int draws_command(Invocation& in) {
  in.expect_count(1);
  const long long n = in.number(0, 0);
  Rng rng;
  for (long long i = 0; i < n; ++i) {
    in.out << rng.rnd_units() << '\n';
    in.out.pass_on();
  }
  return 0;
}

int random_table_command(Invocation& in) {
  in.expect_count(1);
  const auto tables = labyrinth_tables(in.number(0, 0, largest_labyrinth_number));
  for (int j = 0; j < fixed_random_entries; ++j)
    in.out << j << ' ' << to_int32(tables->fixed_random_table[j]) << '\n';
  return 0;
}

}  // namespace kal::inspect
