#pragma once
// The one text field that the keyboard text entry returns: blanks at both
// ends dropped, a text in double quotes taken from between the quotes, and a
// comma or colon outside quotes refused (the entry then asks again).
#include <string>
#include <string_view>

namespace kal {

struct LineField {
  bool ok = true;
  std::string text;
};

LineField parse_line_field(std::string_view line_sjis);

}  // namespace kal
