#include "screen/line_field.hpp"

#include "state/sjis.hpp"

namespace kal {

LineField parse_line_field(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  s = s.substr(b, e - b);
  if (!s.empty() && s.front() == '"') {
    // Quoted: the text up to the closing quote; what follows it must be blank.
    std::size_t close = s.find('"', 1);
    if (close == std::string_view::npos) return {true, std::string(s.substr(1))};
    std::string_view rest = s.substr(close + 1);
    for (char c : rest)
      if (c != ' ') return {false, {}};
    return {true, std::string(s.substr(1, close - 1))};
  }
  // Scan by characters: a trail byte may equal ',' or ':' only if it is ASCII,
  // which Shift-JIS trail bytes (0x40 and up) never are; still walk whole characters.
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<std::uint8_t>(s[i]);
    if (is_sjis_lead(c) && i + 1 < s.size()) {
      i += 2;
      continue;
    }
    if (c == ',' || c == ':') return {false, {}};
    ++i;
  }
  return {true, std::string(s)};
}

}  // namespace kal
