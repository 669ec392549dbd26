// PNG writing and reading with libpng.
#include "platform/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace loghouse {

namespace {

// Converts between packed 0x00RRGGBB pixels and PNG files, reporting failure as a message and
// success as an empty string. Writing goes row by row through libpng's classic interface, whose
// errors jump back to a setjmp point; reading uses the simplified interface, which returns a
// status instead. The writer takes rows bottom-up and the reader delivers them top-down, so a
// picture read back has its rows in the opposite order to the writer's input.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string WritePng(const std::string& path, const std::vector<std::uint32_t>& bottomUpPixels, int width,
                     int height) {
  // The signs are tested first because a negative int would turn into a huge size_t; the product
  // is formed in size_t so that it cannot overflow int.
  if (width <= 0 || height <= 0 || bottomUpPixels.size() != std::size_t(width) * std::size_t(height))
    return "no picture to write";
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return path + ": " + std::strerror(errno);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return "out of memory for the PNG writer";
  }
  // Built before setjmp, so a jump back finds it alive and the return frees it.
  std::vector<png_byte> row(std::size_t(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return path + ": the PNG could not be written";
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // File row 0 is the last stored row: with width 4 and height 3 it starts at entry 8.
    const std::uint32_t* source = &bottomUpPixels[std::size_t(height - 1 - y) * std::size_t(width)];
    for (int x = 0; x < width; ++x) {
      row[3 * x] = png_byte(source[x] >> 16);
      row[3 * x + 1] = png_byte(source[x] >> 8);
      row[3 * x + 2] = png_byte(source[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Forces buffered bytes out while an error can still be reported; FileCloser ignores the result
  // of fclose.
  if (std::fflush(file.get()) != 0) return path + ": " + std::strerror(errno);
  return {};
}

std::string ReadPng(const std::string& path, PngPicture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return path + ": " + image.message;
  // Set after the header is read and before PNG_IMAGE_SIZE, which depends on it: three bytes per
  // pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return path + ": " + image.message;
  }
  // The caller's picture is touched only from here on, so a failed read leaves it as it was.
  picture.width = int(image.width);
  picture.height = int(image.height);
  picture.pixels.resize(std::size_t(image.width) * image.height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = (std::uint32_t(bytes[3 * i]) << 16) | (std::uint32_t(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
  return {};
}

}  // namespace loghouse
