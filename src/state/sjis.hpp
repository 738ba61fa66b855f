#pragma once
// The game's strings are Shift-JIS (code page 932) bytes in std::string.
// Lengths, cuts and columns count bytes; a full-width character takes two.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

bool is_sjis_lead(std::uint8_t b);   // 0x81..0x9F, 0xE0..0xFC
bool is_sjis_trail(std::uint8_t b);  // 0x40..0x7E, 0x80..0xFC

// UTF-8 -> Shift-JIS. Throws std::invalid_argument when a character has no
// Shift-JIS form (sjis_try_from_utf8 reports it instead).
std::string sjis_from_utf8(std::string_view utf8);
bool sjis_try_from_utf8(std::string_view utf8, std::string& out);
// Shift-JIS -> UTF-8, for drawing and dumps; a byte that does not form a
// character becomes U+FFFD.
std::string utf8_from_sjis(std::string_view sjis);
// One Shift-JIS character code (single byte, or lead << 8 | trail) -> Unicode
// code point, 0 when it maps to nothing.
char32_t unicode_from_sjis_code(unsigned code);

// A source literal in UTF-8, converted once: SJ("開始　").
#define SJ(utf8_literal)                                                          \
  ([]() -> const std::string& {                                                   \
    static const std::string kal_sj_converted = ::kal::sjis_from_utf8(utf8_literal); \
    return kal_sj_converted;                                                      \
  }())

// The game's own cuts: byte counts, a cut inside a double-byte character keeps its lead byte.
std::string left_bytes(std::string_view s, long n);
std::string right_bytes(std::string_view s, long n);
std::string mid_bytes(std::string_view s, long start1, long n = -1);  // 1-based start; n < 0: to the end
// A cut that never leaves a lone lead byte: at most n bytes, whole characters only.
std::string left_chars(std::string_view s, long n);

// Bytes of the character that starts at s[i]: 2 for a lead byte followed by a
// trail byte, otherwise 1 (a lone lead byte counts as one); 0 at or past the end.
std::size_t sjis_char_bytes(std::string_view s, std::size_t i);

}  // namespace kal
