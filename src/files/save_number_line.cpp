#include "files/save_number_line.hpp"

#include <cmath>

#include "state/arith.hpp"
#include "state/number_text.hpp"
#include "state/val.hpp"

namespace kal::save {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether s is exactly: [sign] digits [. digits] [(E|D) [sign] digits], with
// at least one digit in the mantissa.
bool is_number_form(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa_digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++mantissa_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::string number_line(float value) { return number_print(value); }

std::optional<float> parse_number_line(std::string_view line) {
  std::size_t begin = 0, end = line.size();
  while (begin < end && is_blank(line[begin])) ++begin;
  while (end > begin && is_blank(line[end - 1])) --end;
  const std::string_view text = line.substr(begin, end - begin);
  if (!is_number_form(text)) return std::nullopt;
  const double value = VAL(text);
  if (!(std::fabs(value) <= max_line_value)) return std::nullopt;
  return to_single(value);
}

bool writable_number(float value) { return std::fabs(value) <= max_line_value; }

}  // namespace kal::save
