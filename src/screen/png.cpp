#include "screen/png.hpp"

#include <png.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace kal {

namespace {

// A png_image that is freed however the reading or writing ends.
struct PngImage {
  png_image image{};
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

std::vector<std::uint8_t> encode_png(const Frame& frame) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);
  for (const Rgb c : frame.px) {
    rgb.push_back(static_cast<std::uint8_t>(c >> 16));
    rgb.push_back(static_cast<std::uint8_t>(c >> 8));
    rgb.push_back(static_cast<std::uint8_t>(c));
  }
  PngImage png;
  png.image.width = kScreenWidth;
  png.image.height = kScreenHeight;
  png.image.format = PNG_FORMAT_RGB;
  // Shots are written at every step of a script: speed over size.
  png.image.flags = PNG_IMAGE_FLAG_FAST;
  // The bound holds whatever the compression gives, so one pass writes it all.
  std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(png.image));
  png_alloc_size_t size = out.size();
  if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + png.image.message);
  out.resize(size);
  return out;
}

bool decode_png(const std::vector<std::uint8_t>& bytes, Frame& out) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) return false;
  // The file's own format: 8-bit colour, with or without alpha, no palette.
  if (png.image.width != static_cast<png_uint_32>(kScreenWidth) ||
      png.image.height != static_cast<png_uint_32>(kScreenHeight) ||
      (png.image.format != PNG_FORMAT_RGB && png.image.format != PNG_FORMAT_RGBA))
    return false;
  // Read as RGBA whatever the file holds, so that alpha is kept apart, never
  // composited into the colours, and then dropped. The buffer is not cleared
  // first (a shot is 1.1 MB): the reading fills all of it or fails.
  png.image.format = PNG_FORMAT_RGBA;
  const auto rgba = std::make_unique_for_overwrite<std::uint8_t[]>(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, rgba.get(), 0, nullptr)) return false;
  out.px.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  for (std::size_t i = 0; i < out.px.size(); ++i) {
    const std::uint8_t* p = &rgba[4 * i];
    out.px[i] = (static_cast<Rgb>(p[0]) << 16) | (static_cast<Rgb>(p[1]) << 8) | p[2];
  }
  return true;
}

}  // namespace kal
