#include "state/val.hpp"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace kal {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

double hex_val(std::string_view s) {
  std::uint32_t bits = 0;
  int significant = 0;
  for (char c : s) {
    const int h = hex_value(c);
    if (h < 0) break;
    if (significant > 0 || h != 0) ++significant;
    if (significant > 8) return 0;
    bits = bits << 4 | static_cast<std::uint32_t>(h);
  }
  return static_cast<double>(static_cast<std::int32_t>(bits));
}

}  // namespace

double VAL(std::string_view s) {
#if defined(KALDERON_PLANT_VAL_NAN)
  // Planted fault of a test configuration: a number no prompt may store.
  if (s == "1E+39") return std::numeric_limits<double>::quiet_NaN();
#endif
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (s.size() - i >= 2 && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) return hex_val(s.substr(i + 2));

  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // The mantissa's digits without leading zeros, and where its point falls.
  std::string digits;
  long point_shift = 0;  // decimal exponent contributed by the digits' position
  bool any_digit = false;
  bool seen_point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (is_digit(c)) {
      any_digit = true;
      if (digits.empty() && c == '0') {
        if (seen_point) --point_shift;
        continue;
      }
      digits += c;
      if (seen_point) --point_shift;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit || digits.empty()) return 0;

  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool exp_negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp_negative = s[j++] == '-';
    for (; j < s.size() && is_digit(s[j]); ++j) {
      if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');  // far beyond any double
    }
    if (exp_negative) exponent = -exponent;
  }

  // Value = digits * 10^(point_shift + exponent); both terms stay small enough
  // (digits are bounded by the string, the exponent by the clamp above).
  const long scale = point_shift + exponent;
  const std::string text = digits + "e" + std::to_string(scale);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small: decide by the position of the first digit.
    const long first_digit_exponent = scale + static_cast<long>(digits.size()) - 1;
    value = first_digit_exponent > 0 ? DBL_MAX : 0.0;
  } else if (ec != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

}  // namespace kal
