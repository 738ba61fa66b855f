/*
 * Tests Rng, which starts from state 204 and gives float draws strictly between 0 and 1, each a
 * unit count over 2^23; a step whose draw would be 0 is taken again. The tests also cover
 * sum_of_draws against one-by-one draws, and seeding by XOR. They check scripted fractions, which
 * stand in for the generator without stepping it. They check the labyrinth tables as consecutive
 * blocks of 4001 draws.
 */
#include "state/rng.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "state/arith.hpp"

namespace kal {
namespace {

// One labyrinth's table: 4001 draws per earlier labyrinth skipped, then
// INT(d * 10000) computed in double for 4001 draws.
std::vector<int> labyrinth_table(int labyrinth) {
  Rng rng;
  // Skipping 4001 draws per earlier labyrinth makes labyrinth n's table begin at draw 4001 * n.
  for (int i = 0; i < 4001 * labyrinth; ++i) rng.rnd();
  std::vector<int> table;
  // The float draw is widened to double before multiplying by 10000. INT floors the product and
  // to_int32 stores it whole.
  for (int j = 0; j < 4001; ++j) table.push_back(to_int32(INT(static_cast<double>(rng.rnd()) * 10000.0)));
  return table;
}

TEST(Rng, FirstStatesAndDrawsFromTheStartState) {
  Rng rng;
  EXPECT_EQ(rng.state(), 204u);
  const std::uint32_t states[] = {0x12F1BB9Fu, 0xED2D56AEu, 0x16D3A1A9u, 0x2F954200u};
  const std::uint32_t units[] = {620765u, 7771819u, 747984u, 1559201u};
  for (int i = 0; i < 4; ++i) {
    const float d = rng.rnd();
    EXPECT_EQ(rng.state(), states[i]);
    // 8388608 is 2^23, so each draw is its unit count scaled down exactly.
    EXPECT_EQ(d, static_cast<float>(units[i]) / 8388608.0f);
  }
  EXPECT_EQ(rng.draws(), 4u);
}

TEST(Rng, UnitsAreTheDrawTimesTwoToThe23) {
  Rng a, b;
  // a and b walk the same sequence, so this checks that rnd_units times Rng::unit equals rnd for
  // the same step.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(static_cast<float>(a.rnd_units()) * Rng::unit, b.rnd());
}

TEST(Rng, AZeroDrawStepsAgain) {
  Rng rng;
  rng.set_state(0x9639B67Du);  // the next state is 100: its draw would be 0
  // The state is stepped twice, but draws() counts one draw, and the units come from the second
  // step.
  EXPECT_EQ(rng.rnd_units(), 1904536u);
  EXPECT_EQ(rng.state(), 0x3A1F3117u);
  EXPECT_EQ(rng.draws(), 1u);
}

TEST(Rng, ASumOfDrawsIsTheSumOfItsTermsDrawnOneByOne) {
  // 0 sides makes every term 0, and 1 side floors every term to 0 because draws stay below 1.
  for (std::uint32_t sides : {0u, 1u, 4u, 5u, 7u, 8u, 100u}) {
    Rng bulk, single;
    // From the state before a zero draw, so the skipped step is inside the sum.
    bulk.set_state(0x9639B67Du);
    single.set_state(0x9639B67Du);
    std::uint64_t expected = 0;
    // Each term is INT(draw * sides) formed in double, as the table builder does.
    for (int i = 0; i < 5000; ++i) expected += static_cast<std::uint64_t>(INT(static_cast<double>(single.rnd()) * sides));
    EXPECT_EQ(bulk.sum_of_draws(5000, sides), expected) << sides;
    // Ending in the same state shows the bulk sum also stepped past the zero draw.
    EXPECT_EQ(bulk.state(), single.state());
    EXPECT_EQ(bulk.draws(), 5000u);
  }
  Rng none;
  EXPECT_EQ(none.sum_of_draws(0, 8), 0u);
  // A count of 0 draws nothing and leaves the start state untouched.
  EXPECT_EQ(none.state(), Rng::start_state);

  Rng scripted;
  scripted.script({0.9f, 0.125f, 0.99999994f});
  // 0.9 * 8 = 7.2 floors to 7, 0.125 * 8 is exactly 1, and 0.99999994 * 8 floors to 7.
  EXPECT_EQ(scripted.sum_of_draws(3, 8), 7u + 1u + 7u);
  EXPECT_EQ(scripted.draws(), 3u);
  // The script held three fractions, so a fourth draw throws logic_error.
  EXPECT_THROW(scripted.sum_of_draws(1, 8), std::logic_error);
}

TEST(Rng, SeedingXorsTheState) {
  Rng rng;
  rng.set_state(0x9639B67Du);
  // seed XORs the state with the argument as 32 bits: -1 flips every bit, 0x9639B67D ^ 0xFFFFFFFF
  // = 0x69C64982. Seeding with 0 then changes nothing.
  rng.seed(-1);
  EXPECT_EQ(rng.state(), 0x69C64982u);
  rng.seed(0);
  EXPECT_EQ(rng.state(), 0x69C64982u);
  rng.seed(59);
  EXPECT_EQ(rng.state(), 0x69C64982u ^ 59u);
}

TEST(Rng, LabyrinthTablesAreConsecutiveBlocksOfDraws) {
  const auto t0 = labyrinth_table(0);
  EXPECT_EQ(std::vector<int>(t0.begin(), t0.begin() + 5), (std::vector<int>{740, 9264, 891, 1858, 1422}));
  EXPECT_EQ(std::vector<int>(t0.end() - 3, t0.end()), (std::vector<int>{910, 8017, 2574}));
  // Entry 402 is exact only when the product is formed in double.
  EXPECT_EQ(t0[402], 2118);
  Rng rng;
  for (int i = 0; i < 402; ++i) rng.rnd();
  const float d = rng.rnd();
  // Formed in float, the product floors to 2119, one above the double result 2118 held at t0[402].
  EXPECT_EQ(std::floor(d * 10000.0f), 2119.0f);  // the single-precision product the game must not use

  const auto t1 = labyrinth_table(1);
  EXPECT_EQ(std::vector<int>(t1.begin(), t1.begin() + 5), (std::vector<int>{7437, 7365, 8518, 3043, 2118}));
  const auto t2 = labyrinth_table(2);
  EXPECT_EQ(std::vector<int>(t2.begin(), t2.begin() + 5), (std::vector<int>{2461, 2495, 4382, 2597, 8474}));
}

TEST(Rng, DrawsStayStrictlyBetweenZeroAndOne) {
  Rng rng;
  // 200000 draws give the open-interval bound a long run.
  for (int i = 0; i < 200000; ++i) {
    const float d = rng.rnd();
    ASSERT_GT(d, 0.0f);
    ASSERT_LT(d, 1.0f);
  }
}

TEST(Rng, ScriptedDrawsComeInOrderAndRunOut) {
  Rng rng;
  const std::uint32_t before = rng.state();
  rng.script({0.5f, 0.0f, 0.999f});
  EXPECT_TRUE(rng.scripted());
  EXPECT_EQ(rng.rnd(), 0.5f);
  // A scripted 0.0 is returned as 0 units; the zero skip applies only to generated steps.
  EXPECT_EQ(rng.rnd_units(), 0u);
  EXPECT_FALSE(rng.script_done());
  EXPECT_EQ(rng.rnd(), 0.999f);
  EXPECT_TRUE(rng.script_done());
  EXPECT_EQ(rng.draws(), 3u);
  EXPECT_THROW(rng.rnd(), std::logic_error);
  EXPECT_EQ(rng.state(), before);  // scripted draws do not step the generator
  rng.unscript();
  // After unscript the untouched state resumes, so the next units equal the first draw from the
  // start state.
  EXPECT_EQ(rng.rnd_units(), 620765u);
}

TEST(Rng, ScriptRefusesFractionsOutsideTheUnitInterval) {
  Rng rng;
  // script takes only fractions in [0, 1): 1.0, negatives and NaN throw invalid_argument, and a
  // refused script leaves the Rng unscripted.
  EXPECT_THROW(rng.script({0.2f, 1.0f}), std::invalid_argument);
  EXPECT_THROW(rng.script({-0.1f}), std::invalid_argument);
  EXPECT_THROW(rng.script({std::nanf("")}), std::invalid_argument);
  EXPECT_FALSE(rng.scripted());
}

}  // namespace
}  // namespace kal
