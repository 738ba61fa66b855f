#pragma once
// The game's whole-number arithmetic. C++ `/`, `%` and casts truncate and
// leave out-of-range conversions undefined; the game's rules differ:
//   INT(x)       the largest whole number not above x (floor).
//   a MOD m,     both operands first rounded to 32-bit integers, halves away
//   a \ m        from zero; the quotient is truncated and the remainder takes
//                the sign of the dividend: (-90000) MOD 7 = -1, 100.5 MOD 1000 = 101.
//   to_int32     storing into a 32-bit whole-number variable: nearest whole
//                number, halves to even (100.5 -> 100, 101.5 -> 102).
// A result outside the target range (and NaN) raises error 6, a divisor that
// rounds to 0 raises error 11. Every double -> integer conversion of a game
// value goes through these helpers, never through a raw cast.
#include <cmath>
#include <cstdint>

namespace kal {

namespace detail {
[[noreturn]] void raise_overflow();
[[noreturn]] void raise_division_by_zero();

// Round half away from zero to int32; error 6 outside the range (NaN included).
inline std::int32_t round_away_int32(double x) {
  const double r = std::round(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise_overflow();
  return static_cast<std::int32_t>(r);
}

// Nearest whole number, halves to even, independent of the FPU rounding mode.
inline double round_half_even(double x) {
  const double f = std::floor(x);
  const double frac = x - f;  // exact: the fraction of a double is representable
  if (frac > 0.5) return f + 1.0;
  if (frac < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}
}  // namespace detail

// INT(x): floor. Stays a double, as in the game's expressions.
inline double INT(double x) { return std::floor(x); }

// a MOD m: operands rounded half away from zero, remainder with the dividend's sign.
inline std::int32_t MOD(double a, double m) {
  const std::int32_t ia = detail::round_away_int32(a);
  const std::int32_t im = detail::round_away_int32(m);
  if (im == 0) detail::raise_division_by_zero();
  if (im == -1) return 0;  // INT32_MIN % -1 would overflow in C++
  return ia % im;
}

// a \ m: integer division, operands rounded half away from zero, quotient truncated.
inline std::int32_t IDIV(double a, double m) {
  const std::int32_t ia = detail::round_away_int32(a);
  const std::int32_t im = detail::round_away_int32(m);
  if (im == 0) detail::raise_division_by_zero();
  if (im == -1) {
    if (ia == INT32_MIN) detail::raise_overflow();
    return -ia;
  }
  return ia / im;
}

// Store into a 32-bit whole-number variable: halves to even, error 6 out of range.
inline std::int32_t to_int32(double x) {
  const double r = detail::round_half_even(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) detail::raise_overflow();
  return static_cast<std::int32_t>(r);
}

// Store into a 16-bit whole-number variable: halves to even, error 6 out of range.
inline std::int16_t to_int16(double x) {
  const double r = detail::round_half_even(x);
  if (!(r >= -32768.0 && r <= 32767.0)) detail::raise_overflow();
  return static_cast<std::int16_t>(r);
}

// Store into a single-precision cell: nearest float; a value that would become
// infinite (or NaN) raises error 6.
inline float to_single(double x) {
  // Up to FLT_MAX plus half an ulp the value still rounds to FLT_MAX.
  constexpr double limit = 0x1.ffffffp127;
  if (!(std::fabs(x) < limit)) detail::raise_overflow();
  return static_cast<float>(x);
}

}  // namespace kal
