#include "state/number_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kal {

namespace {

// Extra digits asked of printf beyond the P kept, so that the digit deciding
// the rounding is exact (printf rounds only its own last digit).
constexpr int kGuardDigits = 24;

// The magnitude of x rounded to `digits` significant digits, halves away from
// zero: the digits without trailing zeros and the decimal exponent of the first.
struct Rounded {
  std::string digits;
  int exponent = 0;
};

Rounded round_significant(double magnitude, int digits) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1 + kGuardDigits, magnitude);
  // buf: d.ddd...e+XX
  std::string all;
  all += buf[0];
  const char* p = buf + 2;
  while (*p != 'e') all += *p++;
  Rounded r;
  r.exponent = std::atoi(p + 1);
  r.digits = all.substr(0, static_cast<std::size_t>(digits));
  if (all[static_cast<std::size_t>(digits)] >= '5') {
    int i = digits - 1;
    while (i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9') r.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++r.digits[static_cast<std::size_t>(i)];
    } else {
      r.digits.insert(r.digits.begin(), '1');
      r.digits.pop_back();
      ++r.exponent;
    }
  }
  while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

std::string format_number(double x, int precision, char exponent_letter, int exponent_width) {
  if (std::isnan(x)) return " NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : " Inf";
  std::string out = x < 0 ? "-" : " ";
  if (x == 0) return out + "0";
  // A whole number of at most `precision` digits prints as its digits: the
  // common case, without the significant-digit rounding.
  static constexpr double powers_of_ten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                             1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
  const double magnitude = std::fabs(x);
  if (precision >= 0 && precision <= 16 && magnitude < powers_of_ten[precision] &&
      magnitude == std::floor(magnitude))
    return out + std::to_string(static_cast<long long>(magnitude));

  const Rounded r = round_significant(std::fabs(x), precision);
  const int k = static_cast<int>(r.digits.size());
  const int e = r.exponent;
  const bool plain = e >= 0 ? e < precision : (-e - 1) + k <= precision;
  if (plain) {
    if (e >= 0) {
      const auto int_len = static_cast<std::size_t>(e + 1);
      if (r.digits.size() <= int_len) {
        out += r.digits;
        out.append(int_len - r.digits.size(), '0');
      } else {
        out += r.digits.substr(0, int_len);
        out += '.';
        out += r.digits.substr(int_len);
      }
    } else {
      out += '.';
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out += r.digits;
    }
    return out;
  }
  out += r.digits[0];
  if (k > 1) {
    out += '.';
    out += r.digits.substr(1);
  }
  out += exponent_letter;
  out += e < 0 ? '-' : '+';
  std::string exp_text = std::to_string(std::abs(e));
  if (static_cast<int>(exp_text.size()) < exponent_width) {
    exp_text.insert(0, static_cast<std::size_t>(exponent_width) - exp_text.size(), '0');
  }
  return out + exp_text;
}

}  // namespace

std::string number_str(float v) { return format_number(v, 6, 'E', 2); }
std::string number_str(double v) { return format_number(v, 15, 'D', 3); }
std::string number_print(float v) { return number_str(v) + ' '; }
std::string number_print(double v) { return number_str(v) + ' '; }

std::string hex_upper_long(long long v) {
  if (v < -2147483648LL || v > 4294967295LL) detail::raise_overflow();
  const auto bits = static_cast<unsigned long>(static_cast<unsigned long long>(v) & 0xFFFFFFFFULL);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%lX", bits);
  return buf;
}

std::string hex_upper(double v) {
  const double r = detail::round_half_even(v);
  if (!(r >= -2147483648.0 && r <= 4294967295.0)) detail::raise_overflow();
  return hex_upper_long(static_cast<long long>(r));
}

}  // namespace kal
