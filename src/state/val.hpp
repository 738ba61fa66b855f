#pragma once
// VAL: the number at the start of a string.
//   - leading blanks (spaces) are skipped;
//   - then an optional sign, digits with an optional decimal point, and an
//     optional exponent: "E" or "D" (either case), an optional sign, digits;
//   - the first character that does not fit ends the number ("12AB" is 12,
//     "1E" is 1, "1 2" is 1); a string without a number gives 0;
//   - "&H" followed by hexadecimal digits reads a 32-bit two's complement
//     pattern ("&HFF" is 255, "&HFFFFFFFF" is -1); more than 8 significant
//     hexadecimal digits give 0;
//   - the result is never NaN or infinite: a magnitude beyond the double
//     range gives the largest finite double with the sign, one below the
//     smallest gives 0.
#include <string_view>

namespace kal {

double VAL(std::string_view s);

}  // namespace kal
