#pragma once
// Numbers as the game prints them.
//
// number_str (STR$): a blank before a value that is not negative, "-" before a
// negative one, nothing after. number_print (PRINT of a number): the same and
// one blank after: " 25 ", "-21654 ".
//
// The digits follow the precision of the value's type:
//   float  (single-precision cells): at most 6 significant digits;
//   double (wide values and every computed expression): at most 15.
// With P the number of digits:
//   - the value is rounded to P significant digits, halves away from zero,
//     and trailing zeros are dropped;
//   - plain digits when the rounded magnitude is below 10^P, and for fractions
//     when the plain form needs no more than P digits after the point;
//     a fraction has no leading zero: " .5", "-.25", " .001";
//   - otherwise the exponent form: first digit, the rest after a point,
//     "E" with a sign and two exponent digits for float (" 1.23457E+06",
//     " 1E-07"), "D" with a sign and three digits for double (" 1D+015",
//     " 1.23456789012346D+015", " 3.33333333333333D-003").
//   - 0 and -0 give " 0". (NaN and infinities cannot come out of the game's
//     checked arithmetic; they print as " NaN", " Inf", "-Inf".)
//
// Whole-number arguments (int, long, ...) are treated as double: the overloads
// below take any integral type, so number_str(25) is never ambiguous.
#include <concepts>
#include <string>
#include <utility>

#include "state/arith.hpp"

namespace kal {

std::string number_str(float v);
std::string number_str(double v);
template <std::integral I>
std::string number_str(I v) {
  return number_str(static_cast<double>(v));
}

std::string number_print(float v);
std::string number_print(double v);
template <std::integral I>
std::string number_print(I v) {
  return number_print(static_cast<double>(v));
}

// HEX$: upper-case hexadecimal of a whole number; negative values as their
// 32-bit two's complement (HEX$(-1) = "FFFFFFFF"). The value must lie in
// -2^31 .. 2^32 - 1, otherwise error 6. A double is first rounded halves to
// even, as when it is stored into a whole-number variable.
std::string hex_upper_long(long long v);
std::string hex_upper(double v);
template <std::integral I>
std::string hex_upper(I v) {
  if (std::cmp_less(v, -2147483648LL) || std::cmp_greater(v, 4294967295LL)) detail::raise_overflow();
  return hex_upper_long(static_cast<long long>(v));
}

}  // namespace kal
