// Golden picture comparison over the program's own PNG reader and writer.
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>

#include "platform/png_file.h"

namespace loghouse::test_support {

namespace {

// The PNG writer takes rows bottom-up, as the frame buffer holds them.
std::string WriteTopDown(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  // Rows are copied into a second buffer, so the caller's pixels keep their order and can still be
  // compared or written again afterwards.
  std::vector<std::uint32_t> bottomUp(pixels.size());
  // Row y lands at height - 1 - y: with a height of 3, row 0 goes to row 2, row 1 stays and row 2
  // goes to row 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + std::ptrdiff_t(y) * width, width,
                bottomUp.begin() + std::ptrdiff_t(height - 1 - y) * width);
  return WritePng(path, bottomUp, width, height);
}

}  // namespace

std::string CompareWithGolden(const std::string& name, int width, int height,
                              const std::vector<std::uint32_t>& pixels) {
  return CompareWithPicture(std::string(LOGHOUSE_TEST_DATA) + "/golden/" + name, width, height, pixels);
}

std::string CompareWithPicture(const std::string& stem, int width, int height,
                               const std::vector<std::uint32_t>& pixels) {
  const std::string golden = stem + ".png", out = stem + ".out.png", diffPath = stem + ".diff.png";
  // This check comes first because the row copy and the pixel loop below index the vector by width
  // and height. It also keeps a picture of the wrong size from being stored as golden.
  if (pixels.size() != std::size_t(width) * std::size_t(height)) return "the picture drawn is not " +
      std::to_string(width) + "x" + std::to_string(height);
  // Only the presence of the variable counts, so setting it to 0 or to nothing also rewrites the
  // golden picture.
  if (std::getenv("LOGHOUSE_UPDATE_GOLDEN")) {
    const std::string error = WriteTopDown(golden, width, height, pixels);
    return error.empty() ? "" : "cannot write " + golden + ": " + error;
  }
  PngPicture expected;
  // A golden picture that cannot be read is a failure, but the drawing is still saved so that it
  // can be looked at.
  if (const std::string error = ReadPng(golden, expected); !error.empty()) {
    WriteTopDown(out, width, height, pixels);
    return "no golden picture " + golden + " (" + error + "); the picture drawn is in " + out;
  }
  // The loop below uses one index for both pictures, so pictures of different sizes must not reach
  // it.
  if (expected.width != width || expected.height != height) {
    WriteTopDown(out, width, height, pixels);
    return "golden " + golden + " is " + std::to_string(expected.width) + "x" + std::to_string(expected.height) +
           ", drawn " + std::to_string(width) + "x" + std::to_string(height) + "; see " + out;
  }
  int differing = 0, firstX = -1, firstY = -1;
  std::vector<std::uint32_t> diff(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == expected.pixels[i]) {
      // The shift divides each channel by four, and the mask drops the bits that slid in from the
      // channel above: 0xFF8040 shifts to 0x3FE010 and is masked to 0x3F2010.
      diff[i] = (expected.pixels[i] >> 2) & 0x3F3F3F;  // the golden picture, dimmed
    } else {
      diff[i] = 0xFF0000;
      // The post-increment makes this true for the first difference only. With a width of 640,
      // index 1285 gives x 5, y 2.
      if (differing++ == 0) firstX = int(i % std::size_t(width)), firstY = int(i / std::size_t(width));
    }
  }
  if (differing == 0) return "";
  WriteTopDown(out, width, height, pixels);
  WriteTopDown(diffPath, width, height, diff);
  return std::to_string(differing) + " pixels differ from " + golden + " (first at " + std::to_string(firstX) +
         "," + std::to_string(firstY) + "); drawn: " + out + ", differences in red: " + diffPath;
}

// On failure the size and the pixels of the caller are left as they were.
bool ReadPicture(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels) {
  PngPicture picture;
  if (!ReadPng(path, picture).empty()) return false;
  width = picture.width;
  height = picture.height;
  pixels = std::move(picture.pixels);
  return true;
}

// The size is taken from the file itself, so a screenshot of another size is reported by the size
// check against the golden picture.
std::string ComparePngWithGolden(const std::string& path, const std::string& name) {
  PngPicture picture;
  if (const std::string error = ReadPng(path, picture); !error.empty()) return "no picture " + path + ": " + error;
  return CompareWithGolden(name, picture.width, picture.height, picture.pixels);
}

}  // namespace loghouse::test_support
