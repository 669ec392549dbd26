// Pictures as PNG files: the window's picture written for screenshots, and read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace loghouse {

struct PngPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top-down
};

// Writes width x height pixels whose rows are stored bottom-up (as the frame
// buffer holds them) as an 8-bit RGB PNG. Returns an error message, empty on success.
std::string WritePng(const std::string& path, const std::vector<std::uint32_t>& bottomUpPixels, int width,
                     int height);

// Reads an 8-bit RGB or RGBA PNG; an error message on failure.
std::string ReadPng(const std::string& path, PngPicture& picture);

}  // namespace loghouse
