#include "screen/bitmap.hpp"

#include <SDL.h>

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "state/game_error.hpp"

namespace kal {

namespace {

// Every fault of a picture file is the game's "file not found".
[[noreturn]] void bad(const std::string& why) { raise_error(err::file_not_found, "bad picture: " + why); }

struct CloseRw {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
std::atomic<long> surfaces_alive{0};

struct FreeSurface {
  void operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
    count_sdl_surface(false);
  }
};
using Rw = std::unique_ptr<SDL_RWops, CloseRw>;
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface counted(SDL_Surface* s) {
  if (s) count_sdl_surface(true);
  return Surface(s);
}

// The largest picture accepted: far above anything the game draws, and small
// enough that a hostile header cannot make us allocate gigabytes.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 4096 * 4096;

// A little-endian field of the header.
std::uint32_t le(std::span<const std::uint8_t> b, std::size_t pos, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[pos + static_cast<std::size_t>(i)];
  return v;
}

// What SDL's loader does not look at for us. It allocates the whole surface
// from the header's size before it reads a pixel, so a damaged size must not
// get that far; and it reads the rows of a compression it does not know (JPEG
// or PNG inside a BMP, the OS/2 Huffman and RLE24 codings) as if they were
// plain pixels. The smallest BMP (the old 12-byte header, no pixels) is 26
// bytes; anything shorter is not a picture.
void check_header(std::span<const std::uint8_t> b) {
  if (b.size() < 26) bad("truncated");
  if (b.size() > static_cast<std::size_t>(INT_MAX)) bad("too large");  // SDL's memory streams count in int
  const std::uint32_t info_size = le(b, 14, 4);
  const bool core = info_size == 12;  // the old OS/2 header keeps 16-bit sizes and no compression
  std::int64_t w = le(b, 18, 2), h = le(b, 20, 2);
  if (!core) {  // signed: a negative height is a top-down picture
    w = static_cast<std::int32_t>(le(b, 18, 4));
    h = static_cast<std::int32_t>(le(b, 22, 4));
  }
  const std::int64_t aw = w < 0 ? -w : w, ah = h < 0 ? -h : h;
  if (aw > kMaxSide || ah > kMaxSide || aw * ah > kMaxPixels) bad("size");
  if (core || b.size() < 34) return;
  const std::uint32_t compression = le(b, 30, 4);
  const bool os2 = info_size == 64;  // OS/2 2.x: 3 and 4 are its own codings
  const bool known = compression <= 2 || (!os2 && (compression == 3 || compression == 6));
  if (!known) bad("compression");
}

}  // namespace

long live_sdl_surfaces() { return surfaces_alive.load(); }
void count_sdl_surface(bool made) { surfaces_alive += made ? 1 : -1; }

Bitmap decode_bmp(std::span<const std::uint8_t> bytes) {
  check_header(bytes);
  // SDL's loader needs no SDL_Init: it only reads memory and builds surfaces.
  const Rw rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!rw) bad(SDL_GetError());
  const Surface loaded = counted(SDL_LoadBMP_RW(rw.get(), 0));
  if (!loaded) bad(SDL_GetError());
  // Whatever the file's depth, palette or compression: red, green, blue bytes.
  const Surface rgb = counted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) bad(SDL_GetError());
  if (rgb->w <= 0 || rgb->h <= 0) bad("size");

  Bitmap out;
  out.width = rgb->w;
  out.height = rgb->h;
  out.px.resize(static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h));
  if (SDL_LockSurface(rgb.get()) != 0) bad(SDL_GetError());
  const auto* base = static_cast<const std::uint8_t*>(rgb->pixels);
  for (int y = 0; y < rgb->h; ++y) {
    const std::uint8_t* src = base + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
    Rgb* dst = &out.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb->w)];
    for (int x = 0; x < rgb->w; ++x, src += 3)
      dst[x] = (static_cast<Rgb>(src[0]) << 16) | (static_cast<Rgb>(src[1]) << 8) | src[2];
  }
  SDL_UnlockSurface(rgb.get());
  return out;
}

}  // namespace kal
