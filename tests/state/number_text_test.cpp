/*
 * Tests the text forms of numbers. number_str puts a blank or a minus before the digits, and
 * number_print also adds a blank after them. A single keeps six significant digits and switches to
 * E notation. A double keeps fifteen and uses D with a three-digit exponent. hex_upper prints
 * uppercase hex of a 32-bit value. Integer arguments are formatted as doubles, and the last kept
 * digit rounds half away from zero.
 */
#include "state/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>

#include "state/game_error.hpp"

namespace kal {
namespace {

TEST(NumberText, PrintHasABlankOrMinusBeforeAndABlankAfter) {
  EXPECT_EQ(number_print(25.0f), " 25 ");
  EXPECT_EQ(number_print(-21654.0f), "-21654 ");
  EXPECT_EQ(number_print(25.0), " 25 ");
  EXPECT_EQ(number_str(25.0f), " 25");
  EXPECT_EQ(number_str(-21654.0), "-21654");
  // Negative zero prints as " 0", without a minus.
  EXPECT_EQ(number_str(-0.0), " 0");
  EXPECT_EQ(number_str(0.0f), " 0");
}

// Integer arguments take the double path, so seven significant digits survive where a single would
// keep six.
TEST(NumberText, WholeNumbersPrintAsDoubles) {
  EXPECT_EQ(number_str(42), " 42");
  EXPECT_EQ(number_print(-7L), "-7 ");
  EXPECT_EQ(number_str(1234567), " 1234567");  // not cut to six digits
  EXPECT_EQ(number_str(static_cast<unsigned char>(200)), " 200");
}

struct SingleCase {
  float v;
  const char* text;
};

// Plain form holds while the rounded value needs at most six significant digits and at most six
// places after the point; a zero before the point is dropped. For example, 999999.5 rounds to
// 1000000 at six digits, and that needs E.
TEST(NumberText, SingleKeepsSixDigitsAndUsesEFromAMillion) {
  const SingleCase cases[] = {
      {1.0f / 3.0f, " .333333"},
      {2.0f / 3.0f, " .666667"},
      {0.1f, " .1"},                 // the float's 0.100000001... is cut to six digits
      {-0.25f, "-.25"},
      {100.5f, " 100.5"},
      {999999.0f, " 999999"},
      {999999.5f, " 1E+06"},         // rounds up to a million: exponent form
      {1000000.0f, " 1E+06"},
      {1234567.0f, " 1.23457E+06"},
      {1234565.0f, " 1.23457E+06"},  // an exact half rounds away from zero
      {-16777216.0f, "-1.67772E+07"},
      {FLT_MAX, " 3.40282E+38"},
      {0.001f, " .001"},
      {0.000001f, " .000001"},       // six digits after the point still plain
      {0.0000015f, " 1.5E-06"},      // seven would be needed
      {1e-7f, " 1E-07"},
      {-1.25e-20f, "-1.25E-20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_str(c.v), c.text);
  }
}

struct DoubleCase {
  double v;
  const char* text;
};

// The D exponent always carries a sign and three digits, as in D+015 and D-003. 1/300 goes to D
// form while 0.001 stays plain, so fifteen significant digits behind leading zeros are too many
// places for plain form.
TEST(NumberText, DoubleKeepsFifteenDigitsAndUsesDFrom1e15) {
  const DoubleCase cases[] = {
      {1.0 / 3.0, " .333333333333333"},
      {2.0 / 3.0, " .666666666666667"},
      {static_cast<double>(0.1f), " .100000001490116"},  // a single widened into an expression
      {0.1, " .1"},
      {123456789012.345, " 123456789012.345"},
      {999999999999999.0, " 999999999999999"},
      {123456789012344.5, " 123456789012345"},  // exact half: away from zero, not to even
      {999999999999999.5, " 1D+015"},
      {1e15, " 1D+015"},
      {1234567890123456.0, " 1.23456789012346D+015"},
      {-2.5e100, "-2.5D+100"},
      {1.0 / 300.0, " 3.33333333333333D-003"},
      {0.001, " .001"},
      {1e-300, " 1D-300"},
      {1234567.0, " 1234567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_str(c.v), c.text);
  }
}

// A negative value prints as its 32-bit two's complement, so -1 gives FFFFFFFF. Floating arguments
// are first stored whole, halves to even. Anything outside INT32_MIN up to 4294967295 is overflow.
TEST(NumberText, HexIsUpperCaseWithNegativesAsThirtyTwoBits) {
  EXPECT_EQ(hex_upper(255), "FF");
  EXPECT_EQ(hex_upper(0), "0");
  EXPECT_EQ(hex_upper(-1), "FFFFFFFF");
  EXPECT_EQ(hex_upper(-2147483648LL), "80000000");
  EXPECT_EQ(hex_upper(4294967295ULL), "FFFFFFFF");
  EXPECT_EQ(hex_upper(48879u), "BEEF");
  EXPECT_EQ(hex_upper(10.5), "A");   // stored whole: halves to even
  EXPECT_EQ(hex_upper(11.5), "C");
  EXPECT_EQ(hex_upper(-0.4), "0");
  // The unary plus turns each captureless lambda into a function pointer, so the braced list has a
  // single element type. The three values are 2^32, one below INT32_MIN, and the largest uint64.
  for (auto f : {+[] { (void)hex_upper(4294967296LL); }, +[] { (void)hex_upper(-2147483649.0); },
                 +[] { (void)hex_upper(18446744073709551615ULL); }}) {
    try {
      f();
      // Reached only when f returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const GameError& e) {
      EXPECT_EQ(e.code(), err::overflow);
    }
  }
}

}  // namespace
}  // namespace kal
