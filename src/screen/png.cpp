#include "screen/png.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace kal {

namespace {

// ---- checksums

const std::array<std::uint32_t, 256>& crc_table() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
  const auto& t = crc_table();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& d) {
  std::uint32_t a = 1, b = 0;
  std::size_t i = 0;
  while (i < d.size()) {
    // 5552 bytes is the most that can be summed before b may overflow.
    const std::size_t end = std::min(d.size(), i + 5552);
    for (; i < end; ++i) {
      a += d[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return (b << 16) | a;
}

// ---- deflate tables

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                     33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// ---- deflate: LZ77 matches coded with the fixed Huffman codes, one block

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void bits(std::uint32_t v, int n) {  // least significant bit first
    acc_ |= static_cast<std::uint64_t>(v) << count_;
    count_ += n;
    while (count_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(acc_));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  void code(std::uint32_t c, int n) {  // Huffman codes go most significant bit first
    std::uint32_t r = 0;
    for (int i = 0; i < n; ++i) r |= ((c >> i) & 1u) << (n - 1 - i);
    bits(r, n);
  }
  void flush() {
    if (count_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_));
    acc_ = 0;
    count_ = 0;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;
  int count_ = 0;
};

void fixed_symbol(BitWriter& w, unsigned sym) {
  if (sym < 144) w.code(0x30 + sym, 8);
  else if (sym < 256) w.code(0x190 + sym - 144, 9);
  else if (sym < 280) w.code(sym - 256, 7);
  else w.code(0xC0 + sym - 280, 8);
}

void fixed_match(BitWriter& w, unsigned len, unsigned dist) {
  unsigned li = 28;
  while (kLengthBase[li] > len) --li;
  fixed_symbol(w, 257 + li);
  w.bits(len - kLengthBase[li], kLengthExtra[li]);
  unsigned di = 29;
  while (kDistBase[di] > dist) --di;
  w.code(di, 5);
  w.bits(dist - kDistBase[di], kDistExtra[di]);
}

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& in) {
  constexpr int kHashBits = 15;
  constexpr std::size_t kWindow = 32768, kMaxLen = 258, kChain = 16;
  std::vector<std::uint8_t> out;
  BitWriter w(out);
  w.bits(1, 1);  // the last block
  w.bits(1, 2);  // fixed codes
  std::vector<std::int64_t> head(1u << kHashBits, -1);
  std::vector<std::int64_t> prev(kWindow, -1);
  const auto hash = [&](std::size_t i) {
    return ((in[i] << 10) ^ (in[i + 1] << 5) ^ in[i + 2]) & ((1u << kHashBits) - 1);
  };
  const auto insert = [&](std::size_t i) {
    if (i + 2 >= in.size()) return;
    const unsigned h = hash(i);
    prev[i % kWindow] = head[h];
    head[h] = static_cast<std::int64_t>(i);
  };
  std::size_t i = 0;
  while (i < in.size()) {
    std::size_t best_len = 0, best_dist = 0;
    if (i + 2 < in.size()) {
      std::int64_t cand = head[hash(i)];
      const std::size_t limit = std::min(kMaxLen, in.size() - i);
      for (std::size_t chain = 0; cand >= 0 && chain < kChain; ++chain) {
        const std::size_t c = static_cast<std::size_t>(cand);
        if (i - c > kWindow - 1) break;
        std::size_t len = 0;
        while (len < limit && in[c + len] == in[i + len]) ++len;
        if (len > best_len) {
          best_len = len;
          best_dist = i - c;
          if (len == limit) break;
        }
        const std::int64_t next = prev[c % kWindow];
        if (next >= cand) break;  // the slot was reused by a newer position
        cand = next;
      }
    }
    if (best_len >= 3) {
      fixed_match(w, static_cast<unsigned>(best_len), static_cast<unsigned>(best_dist));
      for (std::size_t k = 0; k < best_len; ++k) insert(i + k);
      i += best_len;
    } else {
      fixed_symbol(w, in[i]);
      insert(i);
      ++i;
    }
  }
  fixed_symbol(w, 256);
  w.flush();
  return out;
}

// ---- inflate: stored, fixed and dynamic blocks

class Inflater {
 public:
  Inflater(const std::uint8_t* p, std::size_t n, std::size_t limit) : p_(p), n_(n), limit_(limit) {}

  bool run(std::vector<std::uint8_t>& out) {
    out_ = &out;
    bool last = false;
    while (!last) {
      if (!bits(1, last)) return false;
      std::uint32_t type;
      if (!bits(2, type)) return false;
      bool ok = false;
      if (type == 0) ok = stored();
      else if (type == 1) ok = fixed();
      else if (type == 2) ok = dynamic();
      if (!ok) return false;
    }
    return true;
  }
  std::size_t consumed() const { return pos_; }

 private:
  struct Huffman {
    std::array<std::uint16_t, 16> count{};
    std::array<std::uint16_t, 288> symbol{};
  };

  template <typename T>
  bool bits(int n, T& v) {
    std::uint32_t r = 0;
    for (int i = 0; i < n; ++i) {
      if (bit_ == 0) {
        if (pos_ >= n_) return false;
        byte_ = p_[pos_++];
        bit_ = 8;
      }
      r |= static_cast<std::uint32_t>(byte_ & 1) << i;
      byte_ >>= 1;
      --bit_;
    }
    v = static_cast<T>(r);
    return true;
  }

  bool emit(std::uint8_t b) {
    if (out_->size() >= limit_) return false;
    out_->push_back(b);
    return true;
  }

  bool stored() {
    bit_ = 0;  // to the byte boundary
    if (n_ - pos_ < 4) return false;
    const unsigned len = p_[pos_] | (p_[pos_ + 1] << 8), nlen = p_[pos_ + 2] | (p_[pos_ + 3] << 8);
    pos_ += 4;
    if ((len ^ 0xFFFFu) != nlen || n_ - pos_ < len) return false;
    for (unsigned k = 0; k < len; ++k)
      if (!emit(p_[pos_ + k])) return false;
    pos_ += len;
    return true;
  }

  static bool build(Huffman& h, const std::uint8_t* lengths, int n) {
    h.count.fill(0);
    for (int s = 0; s < n; ++s) ++h.count[lengths[s]];
    int left = 1;
    for (int len = 1; len < 16; ++len) {
      left = left * 2 - h.count[len];
      if (left < 0) return false;  // over-subscribed
    }
    std::array<std::uint16_t, 16> offs{};
    for (int len = 1; len < 15; ++len) offs[len + 1] = offs[len] + h.count[len];
    for (int s = 0; s < n; ++s)
      if (lengths[s]) h.symbol[offs[lengths[s]]++] = static_cast<std::uint16_t>(s);
    return true;
  }

  bool decode(const Huffman& h, int& sym) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
      std::uint32_t b;
      if (!bits(1, b)) return false;
      code |= static_cast<int>(b);
      const int count = h.count[len];
      if (code - count < first) {
        sym = h.symbol[index + (code - first)];
        return true;
      }
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return false;
  }

  bool codes(const Huffman& lit, const Huffman& dist) {
    for (;;) {
      int sym;
      if (!decode(lit, sym)) return false;
      if (sym < 256) {
        if (!emit(static_cast<std::uint8_t>(sym))) return false;
      } else if (sym == 256) {
        return true;
      } else {
        sym -= 257;
        if (sym >= 29) return false;
        std::uint32_t extra;
        if (!bits(kLengthExtra[sym], extra)) return false;
        const std::size_t len = kLengthBase[sym] + extra;
        int ds;
        if (!decode(dist, ds) || ds >= 30) return false;
        if (!bits(kDistExtra[ds], extra)) return false;
        const std::size_t d = kDistBase[ds] + extra;
        if (d > out_->size()) return false;
        for (std::size_t k = 0; k < len; ++k)
          if (!emit((*out_)[out_->size() - d])) return false;
      }
    }
  }

  bool fixed() {
    std::array<std::uint8_t, 288> l{};
    for (int s = 0; s < 288; ++s) l[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> d{};
    d.fill(5);
    Huffman lit, dist;
    build(lit, l.data(), 288);
    build(dist, d.data(), 30);
    return codes(lit, dist);
  }

  bool dynamic() {
    std::uint32_t nlen, ndist, ncode;
    if (!bits(5, nlen) || !bits(5, ndist) || !bits(4, ncode)) return false;
    nlen += 257;
    ndist += 1;
    ncode += 4;
    if (nlen > 286 || ndist > 30) return false;
    static constexpr std::array<std::uint8_t, 19> order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 320> lengths{};
    for (std::uint32_t k = 0; k < ncode; ++k) {
      std::uint32_t v;
      if (!bits(3, v)) return false;
      lengths[order[k]] = static_cast<std::uint8_t>(v);
    }
    Huffman lencode;
    if (!build(lencode, lengths.data(), 19)) return false;
    lengths.fill(0);
    std::uint32_t k = 0;
    while (k < nlen + ndist) {
      int sym;
      if (!decode(lencode, sym)) return false;
      if (sym < 16) {
        lengths[k++] = static_cast<std::uint8_t>(sym);
        continue;
      }
      std::uint8_t value = 0;
      std::uint32_t rep;
      if (sym == 16) {
        if (k == 0) return false;
        value = lengths[k - 1];
        if (!bits(2, rep)) return false;
        rep += 3;
      } else if (sym == 17) {
        if (!bits(3, rep)) return false;
        rep += 3;
      } else {
        if (!bits(7, rep)) return false;
        rep += 11;
      }
      if (k + rep > nlen + ndist) return false;
      while (rep--) lengths[k++] = value;
    }
    Huffman lit, dist;
    if (!build(lit, lengths.data(), static_cast<int>(nlen)) ||
        !build(dist, lengths.data() + nlen, static_cast<int>(ndist)))
      return false;
    return codes(lit, dist);
  }

  const std::uint8_t* p_;
  std::size_t n_, pos_ = 0;
  std::size_t limit_;
  std::uint8_t byte_ = 0;
  int bit_ = 0;
  std::vector<std::uint8_t>* out_ = nullptr;
};

// ---- chunks

void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

std::uint32_t get32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

void chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
  put32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  put32(png, crc32(png.data() + start, png.size() - start));
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Frame& frame) {
  // Scanlines without filtering: the game's flat colours compress well as they are.
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(kScreenHeight) * (1 + 3 * kScreenWidth));
  for (int y = 0; y < kScreenHeight; ++y) {
    raw.push_back(0);
    for (int x = 0; x < kScreenWidth; ++x) {
      const Rgb c = frame.at(x, y);
      raw.push_back(static_cast<std::uint8_t>(c >> 16));
      raw.push_back(static_cast<std::uint8_t>(c >> 8));
      raw.push_back(static_cast<std::uint8_t>(c));
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};  // deflate, 32 KiB window
  const std::vector<std::uint8_t> d = deflate(raw);
  z.insert(z.end(), d.begin(), d.end());
  put32(z, adler32(raw));

  std::vector<std::uint8_t> png(kSignature, kSignature + 8);
  std::vector<std::uint8_t> ihdr;
  put32(ihdr, kScreenWidth);
  put32(ihdr, kScreenHeight);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

bool decode_png(const std::vector<std::uint8_t>& bytes, Frame& out) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
  std::size_t pos = 8;
  int channels = 0;
  bool seen_end = false;
  std::vector<std::uint8_t> z;
  while (!seen_end) {
    if (bytes.size() - pos < 12) return false;
    const std::uint32_t len = get32(&bytes[pos]);
    if (len > bytes.size() - pos - 12) return false;
    const std::uint8_t* type = &bytes[pos + 4];
    const std::uint8_t* data = type + 4;
    if (crc32(type, len + 4) != get32(data + len)) return false;
    const std::string t(reinterpret_cast<const char*>(type), 4);
    if (t == "IHDR") {
      if (len != 13 || get32(data) != kScreenWidth || get32(data + 4) != kScreenHeight || data[8] != 8 ||
          data[10] != 0 || data[11] != 0 || data[12] != 0)
        return false;
      if (data[9] == 2) channels = 3;
      else if (data[9] == 6) channels = 4;
      else return false;
    } else if (t == "IDAT") {
      z.insert(z.end(), data, data + len);
    } else if (t == "IEND") {
      seen_end = true;
    } else if (!(type[0] & 0x20)) {
      return false;  // a critical chunk we do not know
    }
    pos += 12 + len;
  }
  if (!channels || z.size() < 6) return false;
  if ((z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[1] & 0x20)) return false;
  const std::size_t stride = static_cast<std::size_t>(kScreenWidth) * channels;
  const std::size_t expect = (stride + 1) * kScreenHeight;
  std::vector<std::uint8_t> raw;
  raw.reserve(expect);
  Inflater inf(z.data() + 2, z.size() - 2, expect);
  if (!inf.run(raw) || raw.size() != expect) return false;
  const std::size_t tail = 2 + inf.consumed();
  if (z.size() - tail < 4 || get32(&z[tail]) != adler32(raw)) return false;

  Frame decoded;
  std::vector<std::uint8_t> prior(stride, 0), cur(stride);
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* line = &raw[static_cast<std::size_t>(y) * (stride + 1)];
    const int filter = line[0];
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= static_cast<std::size_t>(channels) ? cur[i - channels] : 0;
      const int b = prior[i];
      const int c = i >= static_cast<std::size_t>(channels) ? prior[i - channels] : 0;
      int v = line[1 + i];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += paeth(a, b, c); break;
        default: return false;
      }
      cur[i] = static_cast<std::uint8_t>(v);
    }
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint8_t* p = &cur[static_cast<std::size_t>(x) * channels];
      decoded.at(x, y) = (static_cast<Rgb>(p[0]) << 16) | (static_cast<Rgb>(p[1]) << 8) | p[2];
    }
    std::swap(prior, cur);
  }
  out = std::move(decoded);
  return true;
}

}  // namespace kal
