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

// The value of a line of a sign and at most nine digits, the form the game
// writes for every whole number: exactly what VAL gives for it ("-0" is 0),
// without VAL's general work, which costs most of a load's 5,766 lines.
std::optional<double> whole_number(std::string_view s) {
  std::size_t i = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
  if (i == s.size() || s.size() - i > 9) return std::nullopt;
  long n = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return std::nullopt;
    n = n * 10 + (s[i] - '0');
  }
  return static_cast<double>(negative ? -n : n);
}

}  // namespace

std::string number_line(float value) {
  // A whole number below a million (nearly every line) prints as its digits,
  // as number_print does, without its general work.
  if (std::fabs(value) < 1e6f && value == std::floor(value)) {
    char buf[12];
    char* p = buf + sizeof buf;
    *--p = ' ';
    auto n = static_cast<long>(std::fabs(value));
    do {
      *--p = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
    *--p = value < 0 ? '-' : ' ';
    return std::string(p, static_cast<std::size_t>(buf + sizeof buf - p));
  }
  return number_print(value);
}

std::optional<float> parse_number_line(std::string_view line) {
  std::size_t begin = 0, end = line.size();
  while (begin < end && is_blank(line[begin])) ++begin;
  while (end > begin && is_blank(line[end - 1])) --end;
  const std::string_view text = line.substr(begin, end - begin);
  double value;
  if (const std::optional<double> whole = whole_number(text)) {
    value = *whole;
  } else {
    if (!is_number_form(text)) return std::nullopt;
    value = VAL(text);
  }
  if (!(std::fabs(value) <= max_line_value)) return std::nullopt;
  return to_single(value);
}

bool writable_number(float value) { return std::fabs(value) <= max_line_value; }

}  // namespace kal::save
