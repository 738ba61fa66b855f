#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "fake_backend.hpp"
#include "screen/bitmap.hpp"
#include "screen/file_system.hpp"
#include "screen/png.hpp"
#include "screen/runtime.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

using Bytes = std::vector<std::uint8_t>;

void le16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void le32(Bytes& b, std::uint32_t v) {
  le16(b, v & 0xFFFF);
  le16(b, v >> 16);
}

// A BMP file with a 40-byte header; `rows` are the stored pixel rows, padding included.
struct BmpLayout {
  std::int32_t width = 0, height = 0;
  int bpp = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  std::vector<std::uint32_t> masks;    // bit fields after the header
  Bytes pixels;
};

Bytes make_bmp(const BmpLayout& s) {
  Bytes info;
  le32(info, 40);
  le32(info, static_cast<std::uint32_t>(s.width));
  le32(info, static_cast<std::uint32_t>(s.height));
  le16(info, 1);
  le16(info, static_cast<unsigned>(s.bpp));
  le32(info, s.compression);
  le32(info, static_cast<std::uint32_t>(s.pixels.size()));
  le32(info, 2835);
  le32(info, 2835);
  le32(info, static_cast<std::uint32_t>(s.palette.size()));
  le32(info, 0);
  for (auto m : s.masks) le32(info, m);
  for (auto c : s.palette) le32(info, c);
  Bytes f = {'B', 'M'};
  const std::uint32_t off = static_cast<std::uint32_t>(14 + info.size());
  le32(f, static_cast<std::uint32_t>(off + s.pixels.size()));
  le32(f, 0);
  le32(f, off);
  f.insert(f.end(), info.begin(), info.end());
  f.insert(f.end(), s.pixels.begin(), s.pixels.end());
  return f;
}

// 2 x 2, 24 bits, bottom-up: the file's first row is the picture's bottom row.
BmpLayout rgb24() {
  BmpLayout s;
  s.width = 2;
  s.height = 2;
  s.pixels = {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0, 0,   // bottom: 010203, 040506
              0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0, 0};  // top: 102030, 405060
  return s;
}

void expect_pixels(const Bitmap& b, int w, int h, std::initializer_list<Rgb> px) {
  EXPECT_EQ(b.width, w);
  EXPECT_EQ(b.height, h);
  EXPECT_EQ(b.px, std::vector<Rgb>(px));
}

int error_code(const Bytes& bytes) {
  try {
    decode_bmp(bytes);
  } catch (const GameError& e) {
    return e.code();
  }
  return 0;
}

TEST(Bmp, Decodes24BitBottomUpAndTopDown) {
  expect_pixels(decode_bmp(make_bmp(rgb24())), 2, 2, {0x102030, 0x405060, 0x010203, 0x040506});
  BmpLayout s = rgb24();
  s.height = -2;
  expect_pixels(decode_bmp(make_bmp(s)), 2, 2, {0x010203, 0x040506, 0x102030, 0x405060});
}

TEST(Bmp, DecodesPaletteDepths) {
  BmpLayout s;
  s.width = 3;
  s.height = 1;
  s.bpp = 8;
  s.palette = {0x000000, 0xFF8000, 0x123456};
  s.pixels = {2, 1, 0, 0};
  expect_pixels(decode_bmp(make_bmp(s)), 3, 1, {0x123456, 0xFF8000, 0x000000});

  s.bpp = 4;
  s.pixels = {0x21, 0x00, 0, 0};
  expect_pixels(decode_bmp(make_bmp(s)), 3, 1, {0x123456, 0xFF8000, 0x000000});

  s.bpp = 1;
  s.palette = {0x0000FF, 0xFFFFFF};
  s.width = 10;
  s.pixels = {0b10100000, 0b01000000, 0, 0};
  expect_pixels(decode_bmp(make_bmp(s)), 10, 1,
                {0xFFFFFF, 0x0000FF, 0xFFFFFF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0xFFFFFF});
}

TEST(Bmp, DecodesSixteenAndThirtyTwoBits) {
  BmpLayout s;
  s.width = 2;
  s.height = 1;
  s.bpp = 16;  // 5-5-5
  s.pixels = {0x00, 0x7C, 0x1F, 0x00};
  expect_pixels(decode_bmp(make_bmp(s)), 2, 1, {0xFF0000, 0x0000FF});
  s.compression = 3;  // 5-6-5 bit fields
  s.masks = {0xF800, 0x07E0, 0x001F};
  s.pixels = {0xE0, 0x07, 0x00, 0x80};  // full green; red 16/31 scales to 131, rounded down
  expect_pixels(decode_bmp(make_bmp(s)), 2, 1, {0x00FF00, 0x830000});
  s.bpp = 32;
  s.compression = 0;
  s.masks = {};
  s.pixels = {0x33, 0x22, 0x11, 0xFF, 0x66, 0x55, 0x44, 0x00};
  expect_pixels(decode_bmp(make_bmp(s)), 2, 1, {0x112233, 0x445566});
}

// 4 x 2, RLE8: a run, the end of a row, literal indices, the end of the picture.
BmpLayout rle8() {
  BmpLayout s;
  s.width = 4;
  s.height = 2;
  s.bpp = 8;
  s.compression = 1;
  s.palette = {0x000000, 0x111111, 0x222222};
  s.pixels = {3, 1,              // bottom row: three of colour 1
              0, 0,              // end of row
              0, 3, 2, 1, 2, 0,  // top row: three literal indices, padded
              0, 1};             // end of picture
  return s;
}

TEST(Bmp, DecodesRunLengthEncodedPictures) {
  BmpLayout s = rle8();
  expect_pixels(decode_bmp(make_bmp(s)), 4, 2,
                {0x222222, 0x111111, 0x222222, 0x000000, 0x111111, 0x111111, 0x111111, 0x000000});
  s.bpp = 4;
  s.compression = 2;
  s.pixels = {4, 0x12,           // bottom row: a 1,2,1,2 run
              0, 0,              // end of row
              0, 2, 1, 0,        // one pixel right
              0, 3, 0x21, 0x20,  // three literal indices 2,1,2
              0, 1};
  expect_pixels(decode_bmp(make_bmp(s)), 4, 2,
                {0x000000, 0x222222, 0x111111, 0x222222, 0x111111, 0x222222, 0x111111, 0x222222});
}

// An 8-bit RLE file written by another program (ImageMagick), 12 x 5: its
// encoder codes every pixel as a run, where the test above codes literals.
TEST(Bmp, DecodesARunLengthFileOfAnotherEncoder) {
  std::ifstream in(std::filesystem::path(KAL_SOURCE_DIR) / "tests/screen/rle8_12x5.bmp", std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(file.empty());
  constexpr Rgb B = 0x204080, W = 0xFFFFFF, R = 0xC01010, G = 0x10A030;
  expect_pixels(decode_bmp(file), 12, 5,
                {W, W, W, W, W, W, W, W, W, W, W, W,  //
                 B, W, R, B, W, R, B, W, R, B, W, R,  //
                 B, B, B, B, B, G, G, G, G, G, G, G,  //
                 G, R, W, B, G, R, W, B, G, R, W, B,  //
                 R, B, B, B, B, B, B, B, B, B, B, R});
}

TEST(Bmp, EveryTruncationIsError63) {
  BmpLayout plain;
  plain.width = 4;  // rows of 12 bytes: no padding to forgive
  plain.height = 3;
  plain.pixels = Bytes(36, 0x7F);
  for (const BmpLayout& s : {plain, rle8()}) {
    const Bytes whole = make_bmp(s);
    ASSERT_EQ(error_code(whole), 0);
    for (std::size_t n = 0; n < whole.size(); ++n) {
      EXPECT_EQ(error_code(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n))),
                err::file_not_found)
          << "compression " << s.compression << ", " << n << " bytes";
    }
  }
}

TEST(Bmp, GarbageAndAbsurdHeadersAreError63) {
  const auto with = [](auto change) {
    BmpLayout s = rgb24();
    change(s);
    return make_bmp(s);
  };
  const Bytes cases[] = {
      Bytes{'G', 'I', 'F', '8', '9', 'a'},
      Bytes(200, 0x42),
      with([](BmpLayout& s) { s.width = 0; }),
      with([](BmpLayout& s) { s.height = 0; }),
      with([](BmpLayout& s) { s.width = -2; }),
      with([](BmpLayout& s) { s.height = INT32_MIN; }),
      with([](BmpLayout& s) { s.width = 0x7FFFFFFF; }),
      with([](BmpLayout& s) { s.width = 100000, s.height = 100000; }),
      // Refused from the header, before a 14 GB picture is allocated.
      with([](BmpLayout& s) { s.width = 60000, s.height = 60000; }),
      with([](BmpLayout& s) { s.width = 16385, s.height = 1; }),
      with([](BmpLayout& s) { s.width = 4097, s.height = 4096; }),
      with([](BmpLayout& s) { s.bpp = 7; }),
      with([](BmpLayout& s) { s.compression = 4; }),  // JPEG inside
      with([](BmpLayout& s) { s.compression = 5; }),  // PNG inside
      with([](BmpLayout& s) { s.compression = 0x80000000; }),
      with([](BmpLayout& s) { s.compression = 1; }),  // RLE8 with 24 bits
      with([](BmpLayout& s) {  // an index beyond the stored palette
        s.bpp = 8, s.width = 3, s.height = 1;
        s.palette = {0x000000, 0xFF8000, 0x123456};
        s.pixels = {2, 1, 0xFF, 0};
      }),
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(error_code(cases[i]), err::file_not_found) << i;
  // A pixel offset beyond the end.
  Bytes b = make_bmp(rgb24());
  b[10] = 0xF0;
  b[11] = 0xFF;
  EXPECT_EQ(error_code(b), err::file_not_found);
}

TEST(Bmp, APaletteCountBeyondTheStoredEntriesUsesTheStoredOnes) {
  // The header counts 200 colours where the file stores one: the pixels, found
  // by their offset, still show the entry that is there.
  BmpLayout p;
  p.width = 1;
  p.height = 1;
  p.bpp = 8;
  p.palette = {0x010203};
  p.pixels = {0, 0, 0, 0};
  Bytes b = make_bmp(p);
  b[46] = 200;  // colours used
  expect_pixels(decode_bmp(b), 1, 1, {0x010203});
}

TEST(Png, RoundTripsAComposedFrame) {
  Frame f;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      f.at(x, y) = (x < 320) ? kPalette[(x / 40 + y / 54) % 16] : static_cast<Rgb>((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF;
  const auto png = encode_png(f);
  ASSERT_GT(png.size(), 8u);
  Frame back;
  ASSERT_TRUE(decode_png(png, back));
  EXPECT_EQ(back, f);

  Frame black;
  const auto small = encode_png(black);
  EXPECT_LT(small.size(), 10000u);  // flat pictures compress
  ASSERT_TRUE(decode_png(small, back));
  EXPECT_EQ(back, black);
}

TEST(Png, DamagedFilesAreRefused) {
  Frame f;
  f.at(10, 10) = 0xABCDEF;
  const auto png = encode_png(f);
  Frame out;
  // The signature, the header, the picture data, and the data's checksum just
  // before the 12-byte end chunk.
  for (std::size_t at : {std::size_t{0}, std::size_t{20}, png.size() / 2, png.size() - 14}) {
    auto bad = png;
    bad[at] ^= 0x01;
    EXPECT_FALSE(decode_png(bad, out)) << at;
  }
  EXPECT_FALSE(decode_png(std::vector<std::uint8_t>(png.begin(), png.end() - 20), out));
  EXPECT_EQ(out, Frame{});  // untouched
}

// A picture written by libpng's own writer: `format`, width x height, every
// byte of the pixels `fill` (for a colour map: every entry `fill` grey).
Bytes written_png(std::uint32_t format, int width, int height, std::uint8_t fill) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  image.colormap_entries = 256;
  const Bytes pixels(PNG_IMAGE_SIZE(image), fill);
  const Bytes colormap(PNG_IMAGE_COLORMAP_SIZE(image), fill);
  Bytes out(PNG_IMAGE_PNG_SIZE_MAX(image));
  png_alloc_size_t size = out.size();
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, colormap.data()))
      << image.message;
  out.resize(size);
  return out;
}

TEST(Png, ReadsWholeScreensOfEightBitColourOnly) {
  struct Case {
    const char* what;
    std::uint32_t format;
    int width, height;
    bool read;
  };
  const Case cases[] = {
      {"RGB", PNG_FORMAT_RGB, 640, 432, true},
      {"RGBA, alpha kept out of the colours", PNG_FORMAT_RGBA, 640, 432, true},
      {"grey", PNG_FORMAT_GRAY, 640, 432, false},
      {"grey and alpha", PNG_FORMAT_GA, 640, 432, false},
      {"16 bits", PNG_FORMAT_LINEAR_RGB, 640, 432, false},
      {"palette", PNG_FORMAT_RGB_COLORMAP, 640, 432, false},
      {"narrower", PNG_FORMAT_RGB, 639, 432, false},
      {"taller", PNG_FORMAT_RGB, 640, 433, false},
  };
  for (const Case& c : cases) {
    Frame out;
    out.at(0, 0) = 0x123456;
    const bool read = decode_png(written_png(c.format, c.width, c.height, 0x40), out);
    EXPECT_EQ(read, c.read) << c.what;
    EXPECT_EQ(out.at(0, 0), read ? 0x404040u : 0x123456u) << c.what;  // refused: untouched
    EXPECT_EQ(out.at(639, 431), read ? 0x404040u : 0u) << c.what;
  }
}

TEST(Png, AShotHoldsExactlyTheComposedFrame) {
  testing::FakeBackend backend;
  ManualClock clock{LocalTime{2026, 12, 31, 23, 59, 58}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, std::filesystem::path(KAL_SOURCE_DIR) / "tests/screen"}};
  rt.fill_box(0, 0, 639, 431, 2, 2);
  rt.picture_load("RLE8_12X5.BMP");
  rt.picture_draw(100, 50, 339, 149);  // colours of no palette, stretched 20 times
  rt.line(0, 431, 639, 0, 14);
  rt.colour(6);
  rt.print_at(2, 20, "A shot");
  const Frame frame = rt.compose_frame();
  ASSERT_EQ(frame.at(100, 50), 0xFFFFFFu);
  ASSERT_EQ(frame.at(339, 149), 0xC01010u);

  const Bytes png = encode_png(frame);
  Frame back;
  ASSERT_TRUE(decode_png(png, back));
  EXPECT_EQ(back, frame);
  // What any viewer meets: a plain 8-bit RGB picture of the screen's size.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  EXPECT_EQ(image.width, static_cast<png_uint_32>(kScreenWidth));
  EXPECT_EQ(image.height, static_cast<png_uint_32>(kScreenHeight));
  EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  png_image_free(&image);
}

}  // namespace
}  // namespace kal
