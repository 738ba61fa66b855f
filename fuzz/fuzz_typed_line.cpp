// Text committed by the input method mixed with editing keys, through the
// runtime's line editor and its free-text rule, then through VAL, as every
// prompt of the game reads a line. Every line returned:
//   - is whole Shift-JIS (no lead byte without its second byte, also after a
//     backspace over a double-byte character);
//   - holds no byte below 0x20 (0x1A included);
//   - holds a comma or a colon only when a double quote was typed;
//   - gives a finite VAL, and the texts the game prints of that value read
//     back by VAL as the value they show.
//
// The input is a list of events: a byte chooses the kind (text of characters
// from a choice of ranges, a key, a pre-edit text), the bytes after it its
// content. The first byte places the prompt (column 0..79). When the events
// are used up, the line being typed is ended.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"

namespace {

using namespace kal;

void put_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One character of the range `kind` picks, from two bytes.
char32_t character(int kind, std::uint16_t v) {
  switch (kind % 6) {
    case 0: return 0x20 + v % 0x5F;           // printable ASCII
    case 1: return 0xFF61 + v % 0x3F;         // half-width kana
    case 2: return 0x3041 + v % 0x56;         // hiragana
    case 3: return 0x4E00 + v % 0x5200;       // kanji, most with a Shift-JIS form
    case 4: return v % 0x20 == 0x1A ? 0x1A : v % 0x20;  // control characters
    default: {
      const char32_t c = v % 0x10000;
      return c >= 0xD800 && c < 0xE000 ? 0xFFFD : c;  // anything of the plane
    }
  }
}

// The value a printed number text shows, read as C reads it.
double shown_value(std::string text) {
  for (char& c : text)
    if (c == 'D') c = 'E';
  return std::strtod(text.c_str(), nullptr);
}

void check_printed(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return;
  const float f = static_cast<float>(v);
  for (const std::string& s : {number_str(f), number_print(f)})
    fuzz::require(static_cast<float>(VAL(s)) == static_cast<float>(shown_value(s)));
  const std::string d = number_str(v);
  fuzz::require(VAL(d) == shown_value(d));
}

void check_line(const std::string& line, bool quote_typed) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(line[i]);
    fuzz::require(b >= 0x20);
    if (is_sjis_lead(b)) {
      fuzz::require(i + 1 < line.size() && is_sjis_trail(static_cast<std::uint8_t>(line[i + 1])));
      ++i;
    } else if (b == ',' || b == ':') {
      fuzz::require(quote_typed);
    }
  }
  const double v = VAL(line);
  fuzz::require(std::isfinite(v));
  check_printed(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bytes in(data, size);
  fuzz::GameRig rig;
  const int col = in.byte() % 80;
  bool quote_typed = false;
  while (!in.empty()) {
    const std::uint8_t op = in.byte();
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {  // committed text
        std::string utf8;
        const int n = 1 + in.byte() % 16;
        for (int i = 0; i < n; ++i) put_utf8(utf8, character(op / 8, in.u16()));
        if (utf8.find('"') != std::string::npos) quote_typed = true;
        rig.backend.text(std::move(utf8));
        break;
      }
      case 3: {  // the editing keys
        static constexpr int keys[] = {key::enter, key::backspace, key::left, key::right, key::up, key::down};
        rig.backend.key(keys[in.byte() % 6]);
        break;
      }
      case 4:
      case 5: {  // any byte as a key
        const int k = in.byte();
        if (k == '"') quote_typed = true;
        rig.backend.key(k);
        break;
      }
      case 6: {  // pre-edit text, then perhaps its end
        std::string utf8;
        const int n = in.byte() % 4;
        for (int i = 0; i < n; ++i) put_utf8(utf8, character(op / 8, in.u16()));
        rig.backend.editing(std::move(utf8), in.byte() % 8);
        break;
      }
      default:  // Enter
        rig.backend.key(key::enter);
        break;
    }
  }
  // Every line until the input runs out (the last line is then ended).
  while (!rig.backend.done()) {
    rig.rt.locate(col, 20);
    check_line(rig.rt.line_input(SJ("? ")), quote_typed);
  }
  return 0;
}
