/*
 * Converts text between UTF-8 and Shift-JIS in code page 932, and cuts Shift-JIS strings by bytes
 * or by characters. UTF-8 to Shift-JIS goes through an iconv Converter kept per thread. Shift-JIS
 * to UTF-8 looks each character up in a 65536-entry table, decoded once by a Converter in the
 * other direction and indexed by a single byte or by lead << 8 | trail. sjis_char_bytes fixes the
 * character boundaries that the decoder and left_chars follow, and the byte cutters clamp their
 * counts to the string.
 */
#include "state/sjis.hpp"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace kal {

namespace {

// One conversion descriptor per thread and direction: iconv_t keeps shift
// state, so it must not be shared between threads.
class Converter {
 public:
  // iconv_open signals failure with (iconv_t)-1, not with null.
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Whole-string conversion; false on a sequence that has no form in the target.
  bool convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
    // Four output bytes per input byte plus some slack covers most conversions without taking the
    // growth path below.
    std::string buf(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = buf.data();
    std::size_t dst_left = buf.size();
    while (src_left > 0) {
      // A result other than -1 means all of the input was consumed.
      if (iconv(cd_, &src, &src_left, &dst, &dst_left) != static_cast<std::size_t>(-1)) break;
      if (errno != E2BIG) return false;  // EILSEQ or an incomplete sequence at the end
      // The count of bytes written is taken before resizing, because resize may move the buffer
      // and leave dst pointing at freed memory.
      const std::size_t used = buf.size() - dst_left;
      buf.resize(buf.size() * 2);
      dst = buf.data() + used;
      dst_left = buf.size() - used;
    }
    // Drops the unused tail of the buffer; an empty input skips the loop and yields an empty
    // string.
    buf.resize(buf.size() - dst_left);
    out = std::move(buf);
    return true;
  }

 private:
  iconv_t cd_;
};

// Code page 932 only: "SHIFT_JIS" and "SJIS" would turn 0x5C into the yen sign
// and 0x7E into an overline.
constexpr const char* kCodePage = "CP932";

Converter& to_sjis() {
  thread_local Converter c(kCodePage, "UTF-8");
  return c;
}

// Unicode of every single-byte code and every lead/trail pair, built once.
using CodeTable = std::array<char32_t, 0x10000>;

std::unique_ptr<CodeTable> build_code_table() {
  auto table = std::make_unique<CodeTable>();
  table->fill(0);
  Converter conv("UTF-32LE", kCodePage);
  auto decode = [&](std::string_view bytes) -> char32_t {
    std::string out;
    // Zero marks a failed conversion or a result other than exactly one UTF-32 unit, and later
    // lookups treat 0 as no mapping.
    if (!conv.convert(bytes, out) || out.size() != 4) return 0;
    const auto* u = reinterpret_cast<const unsigned char*>(out.data());
    // The four bytes are assembled little-endian, matching the UTF-32LE output.
    return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24));
  };
  for (unsigned b = 0; b < 0x100; ++b) {
    // Lead bytes alone stay 0, since they only have a meaning together with a trail byte.
    if (is_sjis_lead(static_cast<std::uint8_t>(b))) continue;
    const char c = static_cast<char>(b);
    (*table)[b] = decode(std::string_view(&c, 1));
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!is_sjis_lead(static_cast<std::uint8_t>(lead))) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (!is_sjis_trail(static_cast<std::uint8_t>(trail))) continue;
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      (*table)[lead << 8 | trail] = decode(std::string_view(pair, 2));
    }
  }
  return table;
}

const CodeTable& code_table() {
  static const std::unique_ptr<CodeTable> table = build_code_table();  // thread-safe init
  return *table;
}

// Standard UTF-8 encoding in one to four bytes; for example, U+00E9 becomes C3 A9.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::uint8_t byte_at(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

// Clamp a BASIC count to 0 .. size.
std::size_t clamp_count(long n, std::size_t size) {
  if (n <= 0) return 0;
  const auto un = static_cast<unsigned long>(n);
  return un < size ? static_cast<std::size_t>(un) : size;
}

}  // namespace

bool is_sjis_lead(std::uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_sjis_trail(std::uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

bool sjis_try_from_utf8(std::string_view utf8, std::string& out) {
  std::string converted;
  // out is left untouched when the conversion fails.
  if (!to_sjis().convert(utf8, converted)) return false;
  out = std::move(converted);
  return true;
}

std::string sjis_from_utf8(std::string_view utf8) {
  std::string out;
  if (!sjis_try_from_utf8(utf8, out)) {
    throw std::invalid_argument("text has no Shift-JIS form: " + std::string(utf8));
  }
  return out;
}

std::string utf8_from_sjis(std::string_view sjis) {
  constexpr char32_t replacement = 0xFFFD;
  const CodeTable& table = code_table();
  std::string out;
  out.reserve(sjis.size() * 3 / 2 + 4);
  std::size_t i = 0;
  while (i < sjis.size()) {
    const std::uint8_t b = byte_at(sjis, i);
    // A lead byte at the end of the string, or one before a non-trail byte, is decoded as a single
    // byte.
    if (sjis_char_bytes(sjis, i) == 2) {
      const char32_t cp = table[b << 8 | byte_at(sjis, i + 1)];
      append_utf8(out, cp != 0 ? cp : replacement);
      i += 2;
      continue;
    }
    const char32_t cp = table[b];
    // Byte 0 maps to U+0000, which the table also stores as 0, so it is exempt from the
    // replacement.
    append_utf8(out, (cp != 0 || b == 0) ? cp : replacement);
    ++i;
  }
  return out;
}

char32_t unicode_from_sjis_code(unsigned code) {
  if (code >= 0x10000) return 0;
  // Two-byte codes must have a valid lead and trail byte. Lower codes index the single-byte
  // entries, where a lead byte reads 0.
  if (code >= 0x100 && (!is_sjis_lead(static_cast<std::uint8_t>(code >> 8)) ||
                        !is_sjis_trail(static_cast<std::uint8_t>(code & 0xFF)))) {
    return 0;
  }
  return code_table()[code];
}

std::size_t sjis_char_bytes(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  if (is_sjis_lead(byte_at(s, i)) && i + 1 < s.size() && is_sjis_trail(byte_at(s, i + 1))) return 2;
  return 1;
}

std::string left_bytes(std::string_view s, long n) { return std::string(s.substr(0, clamp_count(n, s.size()))); }

std::string right_bytes(std::string_view s, long n) {
  const std::size_t k = clamp_count(n, s.size());
  // right_bytes("ABCDE", 2) takes the string from byte 3 onward and gives "DE".
  return std::string(s.substr(s.size() - k));
}

std::string mid_bytes(std::string_view s, long start1, long n) {
  // Positions are 1-based: mid_bytes("ABCDE", 2, 3) starts at byte 1 and gives "BCD". A start past
  // the end gives an empty string.
  const std::size_t start = start1 <= 1 ? 0 : clamp_count(start1 - 1, s.size());
  const std::string_view rest = s.substr(start);
  // A negative count takes the rest of the string.
  return n < 0 ? std::string(rest) : std::string(rest.substr(0, clamp_count(n, rest.size())));
}

std::string left_chars(std::string_view s, long n) {
  const std::size_t limit = clamp_count(n, s.size());
  std::size_t end = 0;
  while (end < s.size()) {
    const std::size_t len = sjis_char_bytes(s, end);
    // The limit counts bytes: for "A" followed by a two-byte character and n = 2, the pair would
    // end at byte 3, so only "A" is kept.
    if (end + len > limit) break;
    if (len == 1 && is_sjis_lead(byte_at(s, end)) && end + 1 == limit) break;  // would end on a lone lead
    end += len;
  }
  return std::string(s.substr(0, end));
}

}  // namespace kal
