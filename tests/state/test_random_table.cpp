// The labyrinth random table: known entries of labyrinths 0, 1 and 2, the
// draws it takes from the stream, and the seeding from the clock after it.
#include <gtest/gtest.h>

#include <memory>

#include "state/fixed_random_table.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {
namespace {

std::unique_ptr<GameTables> table_of(float labyrinth, Rng& rng) {
  auto t = std::make_unique<GameTables>();
  t->global_record(gr::labyrinth_number) = labyrinth;
  build_fixed_random_table(*t, rng);
  return t;
}

TEST(FixedRandomTable, KnownEntries) {
  struct Case {
    float labyrinth;
    int index;
    float value;
  };
  const Case cases[] = {
      {0, 0, 740},    {0, 1, 9264},    {0, 2, 891},     {0, 3, 1858},   {0, 4, 1422},
      {0, 402, 2118},  // a single-precision product would give 2119
      {0, 3998, 910}, {0, 3999, 8017}, {0, 4000, 2574},
      {1, 0, 7437},   {1, 1, 7365},    {1, 2, 8518},    {1, 3, 3043},   {1, 4, 2118},
      {2, 0, 2461},   {2, 1, 2495},    {2, 2, 4382},    {2, 3, 2597},   {2, 4, 8474},
      // FOR 1 TO n: a fraction counts as its whole part, below 1 as nothing.
      {1.5f, 0, 7437}, {-3, 0, 740},   {0.75f, 4000, 2574},
  };
  for (const Case& c : cases) {
    Rng rng;
    auto t = table_of(c.labyrinth, rng);
    EXPECT_EQ(t->fixed_random_table[c.index], c.value) << "labyrinth " << c.labyrinth << " entry " << c.index;
  }
}

TEST(FixedRandomTable, ConsecutiveBlocksOfTheOneStream) {
  for (int labyrinth = 0; labyrinth <= 2; ++labyrinth) {
    Rng rng;
    auto t = table_of(static_cast<float>(labyrinth), rng);
    EXPECT_EQ(rng.draws(), 4001u * static_cast<unsigned>(labyrinth + 1));
    for (float v : t->fixed_random_table) {
      ASSERT_GE(v, 0);
      ASSERT_LE(v, 9999);
      ASSERT_EQ(v, static_cast<float>(static_cast<int>(v)));
    }
    // Building again from the start state gives the same table.
    Rng again;
    EXPECT_EQ(table_of(static_cast<float>(labyrinth), again)->fixed_random_table, t->fixed_random_table);
  }
}

TEST(SeedFromClock, XorsTheSeconds) {
  for (int second : {0, 1, 37, 59}) {
    Rng rng;
    table_of(0, rng);
    const std::uint32_t before = rng.state();
    seed_from_clock(rng, second);
    EXPECT_EQ(rng.state(), before ^ static_cast<std::uint32_t>(second)) << second;
  }
}

}  // namespace
}  // namespace kal
