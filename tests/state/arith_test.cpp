/*
 * Tests the numeric helpers for flooring, remainder and integer division, and for storing into
 * whole and single variables. INT floors and stays a double. MOD and IDIV round each operand half
 * away from zero before dividing. to_int32, to_int16 and to_single round halves to even or to the
 * nearest float, then check the range. Failures arrive as GameError and are compared by code
 * through error_code_of.
 */
#include "state/arith.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "state/game_error.hpp"

namespace kal {
namespace {

// Runs f and returns the code of the GameError it throws, or 0 when f returns normally; any other
// exception type passes through. Only captureless lambdas convert to this function pointer, so
// every test lambda here captures nothing.
int error_code_of(void (*f)()) {
  try {
    f();
  } catch (const GameError& e) {
    return e.code();
  }
  return 0;
}

// INT floors toward negative infinity, so -2.1 gives -3 where truncation would give -2.
TEST(Arith, IntIsFloor) {
  EXPECT_EQ(INT(2.9), 2.0);
  EXPECT_EQ(INT(-2.1), -3.0);
  EXPECT_EQ(INT(-3.0), -3.0);
  EXPECT_EQ(INT(0.9999999), 0.0);
  // 1e20 is far outside int32, so INT must work on the double without going through an integer
  // type.
  EXPECT_EQ(INT(1e20), 1e20);  // stays a double, no conversion
}

// One row: dividend a, divisor m, the expected MOD result and the expected integer quotient.
struct DivCase {
  double a, m;
  std::int32_t mod, idiv;
};

// Example: 7.5 and 2.5 round to 8 and 3, so MOD gives 2 and the quotient 2; 7.49 and 2.49 round
// down to 7 and 2.
TEST(Arith, ModAndIntegerDivisionRoundOperandsAwayFromZero) {
  const DivCase cases[] = {
      {-90000, 7, -1, -12857},        // remainder takes the dividend's sign
      {90000, -7, 1, -12857},
      {-7, -2, -1, 3},
      {100.5, 1000, 101, 0},          // half rounds away from zero, not to even
      {-100.5, 1000, -101, 0},
      {7.5, 2.5, 2, 2},               // 8 MOD 3, 8 \ 3
      {7.49, 2.49, 1, 3},             // 7 MOD 2, 7 \ 2
      {2147483647.4, 2, 1, 1073741823},
      {-2147483648.0, -1, 0, 0},      // IDIV overflows: checked below
      {-2147483648.0, 2, 0, -1073741824},
      {5, 0.5, 0, 5},                 // 0.5 rounds to 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " MOD/\\ " << c.m);
    EXPECT_EQ(MOD(c.a, c.m), c.mod);
    // -2147483648 divided by -1 is 2147483648, one above INT32_MAX, so this row checks only MOD
    // and leaves the quotient to the error test.
    if (!(c.a == -2147483648.0 && c.m == -1)) {
      EXPECT_EQ(IDIV(c.a, c.m), c.idiv);
    }
  }
}

// A divisor that rounds to 0 is division by zero. An operand that rounds outside int32, NaN,
// infinity, or a quotient outside int32 is overflow.
TEST(Arith, ModAndIntegerDivisionErrors) {
  EXPECT_EQ(error_code_of([] { (void)MOD(5, 0); }), err::division_by_zero);
  EXPECT_EQ(error_code_of([] { (void)MOD(5, 0.4); }), err::division_by_zero);   // 0.4 rounds to 0
  EXPECT_EQ(error_code_of([] { (void)IDIV(5, -0.49); }), err::division_by_zero);
  EXPECT_EQ(error_code_of([] { (void)MOD(2147483647.5, 3); }), err::overflow);  // rounds to 2^31
  EXPECT_EQ(error_code_of([] { (void)MOD(-2147483648.5, 3); }), err::overflow);
  // The range check applies to each operand on its own: a divisor of 1e10 fails even though 3 MOD
  // 1e10 would be small.
  EXPECT_EQ(error_code_of([] { (void)MOD(3, 1e10); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)IDIV(-2147483648.0, -1); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)MOD(std::nan(""), 3); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)IDIV(std::numeric_limits<double>::infinity(), 3); }), err::overflow);
}

// Unlike MOD, storing whole rounds halves to even: 100.5 gives 100, 101.5 gives 102 and -0.5 gives
// 0. -2147483648.5 rounds to the even INT32_MIN and stays in range.
TEST(Arith, StoringWholeRoundsHalvesToEven) {
  const std::pair<double, std::int32_t> cases[] = {
      {100.5, 100}, {101.5, 102}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {-0.5, 0},
      {2.4999999, 2}, {2.5000001, 3}, {-2147483648.5, INT32_MIN}, {2147483647.4, INT32_MAX},
  };
  for (const auto& [x, want] : cases) {
    SCOPED_TRACE(x);
    EXPECT_EQ(to_int32(x), want);
  }
  // to_int16 keeps the same rounding with 16-bit bounds: -32768.5 rounds to the even -32768.
  EXPECT_EQ(to_int16(32767.4), 32767);
  EXPECT_EQ(to_int16(-32768.5), -32768);
}

TEST(Arith, StoringWholeOutOfRangeIsOverflow) {
  // Rounding comes before the range check: 2147483647.5 rounds to even 2147483648, one past
  // INT32_MAX.
  EXPECT_EQ(error_code_of([] { (void)to_int32(2147483647.5); }), err::overflow);  // rounds to 2^31
  EXPECT_EQ(error_code_of([] { (void)to_int32(-2147483649.0); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)to_int32(1e300); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)to_int32(std::nan("")); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)to_int32(-std::numeric_limits<double>::infinity()); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)to_int16(32767.5); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)to_int16(-32769); }), err::overflow);
}

TEST(Arith, HpThroughModAndThroughAWholeVariable) {
  // The same 100.5 gives 101 through MOD and 100 when stored whole.
  EXPECT_EQ(MOD(100.5, 1000), 101);
  EXPECT_EQ(to_int32(100.5), 100);
}

// to_single rounds the double to the nearest float. It fails only when the input is NaN or the
// rounded result would be infinite.
TEST(Arith, StoringSingleRoundsToFloatAndChecksRange) {
  EXPECT_EQ(to_single(0.1), 0.1f);
  // 16777217 lies halfway between the floats 16777216 and 16777218, and ties to even picks
  // 16777216.
  EXPECT_EQ(to_single(16777217.0), 16777216.0f);  // nearest float, ties to even
  EXPECT_EQ(to_single(0x1.fffffefffp127), FLT_MAX);  // just above FLT_MAX still rounds to it
  EXPECT_EQ(error_code_of([] { (void)to_single(0x1.ffffffp127); }), err::overflow);  // would round to infinity
  EXPECT_EQ(error_code_of([] { (void)to_single(-1e39); }), err::overflow);
  EXPECT_EQ(error_code_of([] { (void)to_single(std::nan("")); }), err::overflow);
}

}  // namespace
}  // namespace kal
