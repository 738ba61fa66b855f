/*
 * Implements formatted print by walking the template one Shift-JIS character at a time: literal
 * text is copied, and each "@" or each run of "#" consumes the next item. numeric_field does the
 * rounding and width fitting for "#" runs. has_any_field is checked first, so items given to a
 * template without a field fail before anything is printed.
 */
#include "state/print_using.hpp"

#include <cmath>
#include <cstdio>

#include "state/game_error.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int kTypeMismatch = 13;
constexpr int kIllegalFunctionCall = 5;

// The digits of a whole number held in a double (exact for every magnitude).
std::string whole_digits(double magnitude) {
  // The whole part of a finite double has at most 309 digits, which fits in this buffer.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", magnitude);
  return buf;
}

std::string numeric_field(double v, std::size_t width) {
  if (!std::isfinite(v)) raise_error(err::overflow, "formatted print of a non-finite number");
  // A value of -0.4 rounds to -0.0, which fails the test whole < 0, so no minus sign is printed
  // for it.
  const double whole = std::round(v);  // halves away from zero
  const bool negative = whole < 0;
  std::string text = (negative ? "-" : "") + whole_digits(std::fabs(whole));
  if (text.size() <= width) return std::string(width - text.size(), ' ') + text;
  // When the number is too wide, 123 in two columns gives "% 123" and -123 gives "%-123".
  return std::string("%") + (negative ? "" : " ") + text;
}

bool has_any_field(std::string_view tmpl) {
  for (std::size_t i = 0; i < tmpl.size(); i += sjis_char_bytes(tmpl, i)) {
    if (tmpl[i] == '#' || tmpl[i] == '@') return true;
  }
  return false;
}

}  // namespace

std::string print_using(std::string_view tmpl, const std::vector<UsingItem>& items) {
  const bool has_field = has_any_field(tmpl);
  if (!has_field && !items.empty()) raise_error(kIllegalFunctionCall, "formatted print without a field");

  std::string out;
  std::size_t next = 0;
  std::size_t pos = 0;
  for (;;) {
    if (pos == tmpl.size()) {
      // A template without a field can never use an item, so it is not restarted.
      if (next == items.size() || !has_field) break;
      pos = 0;  // items remain: the template starts again
    }
    const char c = tmpl[pos];
    if (c != '#' && c != '@') {
      const std::size_t len = sjis_char_bytes(tmpl, pos);
      out += tmpl.substr(pos, len);
      pos += len;
      continue;
    }
    if (next == items.size()) break;
    const UsingItem& item = items[next++];
    if (c == '@') {
      const auto* s = std::get_if<std::string>(&item.value);
      if (s == nullptr) raise_error(kTypeMismatch, "number given to an @ field");
      out += *s;
      ++pos;
      continue;
    }
    std::size_t width = 0;
    // The whole run of "#" sets the width, which is at least 1 because the current character is
    // "#".
    while (pos < tmpl.size() && tmpl[pos] == '#') {
      ++width;
      ++pos;
    }
    const auto* d = std::get_if<double>(&item.value);
    if (d == nullptr) raise_error(kTypeMismatch, "string given to a # field");
    out += numeric_field(*d, width);
  }
  return out;
}

}  // namespace kal
