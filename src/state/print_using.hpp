#pragma once
// Formatted print (PRINT USING) with the game's two field kinds:
//   "#" run of n  a numeric field of n columns: the next item, a number,
//                 rounded to a whole number (halves away from zero, as the
//                 runtime's formatted print does) and right-aligned; a minus
//                 sign takes one of the columns (a value that rounds to 0
//                 prints "0", never "-0"). A number that needs more columns
//                 than the field is printed in full after "%" and a blank (or
//                 its minus sign): "##" with 123 gives "% 123", and the text
//                 after it moves right by the excess.
//   "@"           the whole next item, a string (Shift-JIS bytes).
// Every other template character is printed as it stands (a double-byte
// character whole, so a trail byte 0x40 is never taken for "@"). When the template
// is used up and items remain, it starts again from its beginning; when the
// items are used up, printing stops at the next field (the literal text before
// it is printed). A number for "@" or a string for "#" raises error 13 (type
// mismatch); items with a template that has no field raise error 5.
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kal {

struct UsingItem {
  std::variant<double, std::string> value;

  UsingItem(double v) : value(v) {}  // NOLINT: implicit on purpose, as are the others
  template <std::integral I>
  UsingItem(I v) : value(static_cast<double>(v)) {}  // NOLINT
  UsingItem(std::string s) : value(std::move(s)) {}         // NOLINT
  UsingItem(std::string_view s) : value(std::string(s)) {}  // NOLINT
  UsingItem(const char* s) : value(std::string(s)) {}       // NOLINT
};

std::string print_using(std::string_view tmpl, const std::vector<UsingItem>& items);

}  // namespace kal
