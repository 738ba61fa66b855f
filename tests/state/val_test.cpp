/*
 * The tests pin down how VAL reads the number at the start of a string: spaces before it are
 * skipped but a tab is not, a sign, digits, a point and an E or D exponent are read as far as they
 * form a number, and &H reads hexadecimal. Text with no number at the start gives 0. &HFFFFFFFF
 * gives -1, so eight hex digits are read as a signed 32-bit value. &H123456789 gives 0, while
 * leading zeros as in &H000000001 are allowed.
 */
#include "state/val.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kal {
namespace {

struct ValCase {
  const char* text;
  double value;
};

// Each case names the text in the trace, so a failing case shows which text it was.
TEST(Val, ReadsTheNumberAtTheStart) {
  const ValCase cases[] = {
      {"42", 42},          {"   42", 42},      {"-17", -17},     {"+3.5", 3.5},
      {".5", 0.5},         {"-.25", -0.25},    {"0.05", 0.05},   {"12AB", 12},
      {"1 2", 1},          {"1.5E3", 1500},    {"2d-2", 0.02},   {"1e+2x", 100},
      {"1E", 1},           {"1E-", 1},         {"1.2.3", 1.2},   {"007", 7},
      {"0", 0},            {"", 0},            {"   ", 0},        {"abc", 0},
      {"-", 0},            {".", 0},           {"E5", 0},        {"- 5", 0},
      {"\t5", 0},          {"&HFF", 255},      {"&h1f", 31},     {"&HFFFFFFFF", -1},
      {"&H7FFFFFFF", 2147483647}, {"&H000000001", 1}, {"&H123456789", 0}, {"&HG", 0},
      {"123456789012345678", 123456789012345678.0},
      {"\x82\x4f", 0},     // a full-width digit is not a digit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VAL(c.text), c.value);
  }
}

// Results are clamped: overflow goes to plus or minus DBL_MAX, underflow goes to 0, and the words
// nan and inf are not numbers, so they give 0.
TEST(Val, NeverNanOrInfinity) {
  EXPECT_EQ(VAL("1E400"), DBL_MAX);
  EXPECT_EQ(VAL("-9D999999999999999999"), -DBL_MAX);
  EXPECT_EQ(VAL("1E-400"), 0.0);
  EXPECT_EQ(VAL("0.000E99999"), 0.0);
  EXPECT_EQ(VAL("nan"), 0.0);
  EXPECT_EQ(VAL("inf"), 0.0);
  EXPECT_EQ(VAL("1.7976931348623157E308"), DBL_MAX);
}

}  // namespace
}  // namespace kal
