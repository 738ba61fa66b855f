#include "screen/bitmap.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/game_error.hpp"

namespace kal {

namespace {

// Every fault of a picture file is the game's "file not found".
[[noreturn]] void bad(const char* why) { raise_error(err::file_not_found, std::string("bad picture: ") + why); }

// The largest picture accepted: far above anything the game draws, and small
// enough that a hostile header cannot make us allocate gigabytes.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 4096 * 4096;

// Little-endian reads with bounds checks.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}
  std::size_t size() const { return b_.size(); }
  bool has(std::uint64_t pos, std::uint64_t n) const { return pos <= b_.size() && n <= b_.size() - pos; }
  std::uint8_t u8(std::uint64_t pos) const {
    if (!has(pos, 1)) bad("truncated");
    return b_[static_cast<std::size_t>(pos)];
  }
  std::uint16_t u16(std::uint64_t pos) const {
    if (!has(pos, 2)) bad("truncated");
    return static_cast<std::uint16_t>(b_[pos] | (b_[pos + 1] << 8));
  }
  std::uint32_t u32(std::uint64_t pos) const {
    if (!has(pos, 4)) bad("truncated");
    return static_cast<std::uint32_t>(b_[pos]) | (static_cast<std::uint32_t>(b_[pos + 1]) << 8) |
           (static_cast<std::uint32_t>(b_[pos + 2]) << 16) | (static_cast<std::uint32_t>(b_[pos + 3]) << 24);
  }
  std::int32_t i32(std::uint64_t pos) const { return static_cast<std::int32_t>(u32(pos)); }

 private:
  std::span<const std::uint8_t> b_;
};

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6 };

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (!mask) return;
    while (!((mask >> shift) & 1u)) ++shift;
    max = mask >> shift;
  }
  std::uint32_t get(std::uint32_t v) const {
    if (!max) return 0;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>((v & mask) >> shift) * 255 + max / 2) / max);
  }
};

struct Header {
  std::int64_t width = 0, height = 0;
  bool top_down = false;
  int bpp = 0;
  std::uint32_t compression = kRgb;
  std::uint64_t palette_pos = 0;
  int palette_entry = 4;  // bytes per palette entry (3 in the old OS/2 header)
  std::uint64_t palette_count = 0;
  std::uint32_t masks[3] = {0, 0, 0};
};

Header read_header(const Reader& r) {
  if (r.size() < 14 + 12 || r.u8(0) != 'B' || r.u8(1) != 'M') bad("not a BMP");
  Header h;
  const std::uint32_t info_size = r.u32(14);
  const std::uint64_t info = 14;
  std::uint32_t colours_used = 0;
  if (info_size == 12) {  // the old OS/2 core header
    h.width = r.u16(info + 4);
    h.height = r.u16(info + 6);
    if (r.u16(info + 8) != 1) bad("planes");
    h.bpp = r.u16(info + 10);
    h.palette_entry = 3;
  } else if (info_size == 40 || info_size == 52 || info_size == 56 || info_size == 64 || info_size == 108 ||
             info_size == 124) {
    if (!r.has(info, info_size)) bad("truncated header");
    h.width = r.i32(info + 4);
    const std::int64_t height = r.i32(info + 8);
    h.top_down = height < 0;
    h.height = height < 0 ? -height : height;
    if (r.u16(info + 12) != 1) bad("planes");
    h.bpp = r.u16(info + 14);
    h.compression = r.u32(info + 16);
    colours_used = r.u32(info + 32);
    if (info_size == 64 && h.compression > kRle4) bad("OS/2 compression");
    if (h.compression == kBitfields || h.compression == kAlphaBitfields) {
      // The masks sit in the larger headers, or just after the plain one.
      const std::uint64_t at = info + 40;
      for (int i = 0; i < 3; ++i) h.masks[i] = r.u32(at + 4 * static_cast<std::uint64_t>(i));
    }
  } else {
    bad("unknown header");
  }
  std::uint64_t after = info + info_size;
  if (info_size == 40 && h.compression == kBitfields) after += 12;
  if (info_size == 40 && h.compression == kAlphaBitfields) after += 16;
  h.palette_pos = after;

  if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide ||
      h.width * h.height > kMaxPixels)
    bad("size");
  switch (h.compression) {
    case kRgb:
      if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32) bad("depth");
      break;
    case kRle8:
      if (h.bpp != 8 || h.top_down) bad("RLE8");
      break;
    case kRle4:
      if (h.bpp != 4 || h.top_down) bad("RLE4");
      break;
    case kBitfields:
    case kAlphaBitfields:
      if (h.bpp != 16 && h.bpp != 32) bad("bit fields");
      break;
    default:
      bad("compression");
  }
  if (h.bpp <= 8) {
    const std::uint64_t full = 1ull << h.bpp;
    h.palette_count = (colours_used == 0 || colours_used > full) ? full : colours_used;
    if (info_size == 12) {
      // Old files may carry fewer entries: as many as fit before the pixels.
      const std::uint64_t off = r.u32(10);
      if (off > h.palette_pos) h.palette_count = std::min<std::uint64_t>(full, (off - h.palette_pos) / 3);
    }
    if (!r.has(h.palette_pos, h.palette_count * static_cast<std::uint64_t>(h.palette_entry))) bad("palette");
  }
  return h;
}

std::vector<Rgb> read_palette(const Reader& r, const Header& h) {
  // Indices beyond the stored palette show black.
  std::vector<Rgb> pal(256, 0);
  for (std::uint64_t i = 0; i < h.palette_count; ++i) {
    const std::uint64_t p = h.palette_pos + i * static_cast<std::uint64_t>(h.palette_entry);
    pal[i] = (static_cast<Rgb>(r.u8(p + 2)) << 16) | (static_cast<Rgb>(r.u8(p + 1)) << 8) | r.u8(p);
  }
  return pal;
}

void decode_rows(const Reader& r, const Header& h, std::uint64_t data, Bitmap& out) {
  const std::uint64_t w = static_cast<std::uint64_t>(h.width), ht = static_cast<std::uint64_t>(h.height);
  const std::uint64_t stride = (w * static_cast<std::uint64_t>(h.bpp) + 31) / 32 * 4;
  const std::uint64_t row_bytes = (w * static_cast<std::uint64_t>(h.bpp) + 7) / 8;
  // The last row's padding may be missing; anything else missing is a truncated file.
  if (!r.has(data, stride * (ht - 1) + row_bytes)) bad("truncated pixels");
  std::vector<Rgb> pal;
  if (h.bpp <= 8) pal = read_palette(r, h);
  Channel red, green, blue;
  if (h.bpp == 16 || h.bpp == 32) {
    std::uint32_t m[3] = {h.masks[0], h.masks[1], h.masks[2]};
    if (h.compression == kRgb) {
      if (h.bpp == 16) {
        m[0] = 0x7C00, m[1] = 0x03E0, m[2] = 0x001F;  // 5-5-5
      } else {
        m[0] = 0xFF0000, m[1] = 0x00FF00, m[2] = 0x0000FF;
      }
    }
    red = Channel(m[0]), green = Channel(m[1]), blue = Channel(m[2]);
  }
  for (std::uint64_t fy = 0; fy < ht; ++fy) {
    const std::uint64_t y = h.top_down ? fy : ht - 1 - fy;
    const std::uint64_t row = data + fy * stride;
    Rgb* dst = &out.px[y * w];
    for (std::uint64_t x = 0; x < w; ++x) {
      switch (h.bpp) {
        case 1:
          dst[x] = pal[(r.u8(row + x / 8) >> (7 - x % 8)) & 1];
          break;
        case 4:
          dst[x] = pal[(r.u8(row + x / 2) >> (x % 2 ? 0 : 4)) & 15];
          break;
        case 8:
          dst[x] = pal[r.u8(row + x)];
          break;
        case 16: {
          const std::uint32_t v = r.u16(row + 2 * x);
          dst[x] = (red.get(v) << 16) | (green.get(v) << 8) | blue.get(v);
          break;
        }
        case 24: {
          const std::uint64_t p = row + 3 * x;
          dst[x] = (static_cast<Rgb>(r.u8(p + 2)) << 16) | (static_cast<Rgb>(r.u8(p + 1)) << 8) | r.u8(p);
          break;
        }
        case 32: {
          const std::uint32_t v = r.u32(row + 4 * x);
          dst[x] = (red.get(v) << 16) | (green.get(v) << 8) | blue.get(v);
          break;
        }
      }
    }
  }
}

// Run-length encoded 8- or 4-bit pictures, always bottom-up. Pixels the
// runs never reach keep palette entry 0.
void decode_rle(const Reader& r, const Header& h, std::uint64_t data, Bitmap& out) {
  const std::vector<Rgb> pal = read_palette(r, h);
  const std::int64_t w = h.width, ht = h.height;
  std::fill(out.px.begin(), out.px.end(), pal[0]);
  const bool four = h.compression == kRle4;
  std::int64_t x = 0, y = 0;  // y counts rows from the bottom
  const auto put = [&](unsigned index) {
    if (x < w && y < ht) out.px[static_cast<std::size_t>((ht - 1 - y) * w + x)] = pal[index];
    ++x;
  };
  std::uint64_t p = data;
  while (r.has(p, 1)) {
    const unsigned count = r.u8(p), value = r.u8(p + 1);
    p += 2;
    if (count > 0) {  // a run of one index (RLE4: two alternating indices)
      for (unsigned i = 0; i < count; ++i) put(four ? ((i % 2) ? value & 15 : value >> 4) : value);
    } else if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      return;
    } else if (value == 2) {  // move right and up
      x += r.u8(p);
      y += r.u8(p + 1);
      p += 2;
    } else {  // `value` literal indices, padded to a whole 16-bit word
      const std::uint64_t bytes = four ? (value + 1) / 2 : value;
      if (!r.has(p, bytes)) bad("truncated run");
      for (unsigned i = 0; i < value; ++i) put(four ? ((r.u8(p + i / 2) >> ((i % 2) ? 0 : 4)) & 15) : r.u8(p + i));
      p += (bytes + 1) / 2 * 2;
    }
    if (y >= ht) return;  // everything beyond the top is cut off
  }
}

}  // namespace

Bitmap decode_bmp(std::span<const std::uint8_t> bytes) {
  const Reader r(bytes);
  const Header h = read_header(r);
  const std::uint64_t data = r.u32(10);
  if (data >= r.size()) bad("pixel offset");
  Bitmap out;
  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.px.assign(static_cast<std::size_t>(h.width * h.height), 0);
  if (h.compression == kRle8 || h.compression == kRle4) decode_rle(r, h, data, out);
  else decode_rows(r, h, data, out);
  return out;
}

}  // namespace kal
