#pragma once
// The labyrinth's fixed supply of random numbers, and the seeding of the
// generator from the clock that follows it at start-up.
//
// The table is drawn from the generator in its start state, before anything
// else in the run draws: first 4001 draws are discarded for every earlier
// labyrinth, then entry j (0..4000) becomes INT(d * 10000) of the next draw d.
// So labyrinth L always gets draws 4001 L + 1 .. 4001 L + 4001 of the one
// stream, and the same labyrinth always gets the same floors. Only then is
// the generator seeded from the clock, so that everything after differs from
// run to run.
#include <cstdint>

namespace kal {

class Rng;
struct GameTables;

// Reads labyrinth_number (global_record cell 19) and writes all 4001 entries
// of fixed_random_table. `rng` must be the run's generator, untouched so far.
void build_fixed_random_table(GameTables& tables, Rng& rng);

// How many draws the table of labyrinth `labyrinth_number` skips: 4001 for
// each earlier labyrinth (the count of a FOR loop from 1 to the number).
std::int64_t fixed_random_skipped_draws(float labyrinth_number);

// Seeds the generator with the seconds of the clock's time of day, 0..59
// (state XOR seconds).
void seed_from_clock(Rng& rng, int seconds);

}  // namespace kal
