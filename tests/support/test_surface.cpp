// The test raster, its palette and the golden picture comparison.
#include "support/test_surface.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace loghouse::test {

// Draws into memory what a window would show, so that tests can inspect pixels and compare them
// with stored pictures. Line and span calls add the viewport's corner to their coordinates and end
// in pixels_, while depth_ decides which 3-D lines and spans stay visible. SetColor works out the
// drawing colour from the background scheme in force at that moment, so the scheme has to be set
// first. The PNG functions carry finished rasters to files and back for the comparison.
uint32_t PaletteColour(int i) {
  static const uint32_t kBase[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                     0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  auto rgb = [](int r, int g, int b) { return uint32_t(r << 16 | g << 8 | b); };
  if (i < 0) i = 0;
  if (i < 16) return kBase[i];
  if (i >= 528) return rgb(63, 63, 63);
  // Indices 16 to 527 form eight ramps of 64 steps, with v running from 63 to 252. Index 100 gives
  // ramp 1, step 20 and v = 123, so rgb(63, 63, 123).
  const int ramp = (i - 16) / 64, v = 3 * ((i - 16) % 64) + 63;
  switch (ramp) {
    case 0: return rgb(v, v, v);
    case 1: return rgb(63, 63, v);
    case 2: return rgb(63, v, 63);
    case 3: return rgb(63, v, v);
    case 4: return rgb(v, 63, 63);
    case 5: return rgb(v, 63, v);
    case 6: return rgb(v, v, 63);
    default: return rgb(v, v, v);
  }
}

// Larger depths win, so the empty value lies far below zero for ordinary depths to cover it.
static constexpr int32_t kDepthEmpty = int32_t(0xC0FF0000u);

TestSurface::TestSurface(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height), depth_(pixels_.size(), kDepthEmpty) {
  right_ = width - 1, bottom_ = height - 1;
}

void TestSurface::InitFrameBuffer() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  std::fill(depth_.begin(), depth_.end(), kDepthEmpty);
}

// Only indices 0, 7, 8 and 15 follow the scheme, which must be 0 to 4 to index the table. Under
// scheme 1, index 0 becomes 528. The index as asked for stays in requested_, because Plot3D
// recognises erasing by it.
void TestSurface::SetColor(int index) {
  requested_ = index;
  static const int kRemap[5][4] = {{0, 7, 8, 15}, {528, 7, 8, 15}, {7, 0, 8, 0}, {8, 70, 40, 0}, {15, 70, 40, 0}};
  const int column = index == 0 ? 0 : index == 7 ? 1 : index == 8 ? 2 : index == 15 ? 3 : -1;
  colour_ = column >= 0 ? kRemap[scheme_][column] : std::min(index, 528);
  pixel_ = PaletteColour(colour_);
}

void TestSurface::SetViewport(int left, int top, int right, int bottom) {
  left_ = left, top_ = top, right_ = right, bottom_ = bottom;
}

// Takes absolute, inclusive coordinates, clips to the raster but not to the viewport, and leaves
// depth_ alone. kFill repeats the first column of kRemap, so a cleared area matches lines drawn in
// index 0.
void TestSurface::BufferBar(int left, int top, int right, int bottom) {
  static const int kFill[5] = {0, 528, 7, 8, 15};
  const uint32_t fill = PaletteColour(kFill[scheme_]);
  for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, width_ - 1); ++x) pixels_[std::size_t(y) * width_ + x] = fill;
}

void TestSurface::ClearViewport() { BufferBar(left_, top_, right_, bottom_); }

bool TestSurface::Inside(int x, int y) const {
  return x >= left_ && x <= right_ && y >= top_ && y <= bottom_ && x >= 0 && y >= 0 && x < width_ && y < height_;
}

void TestSurface::Plot(int x, int y) {
  if (Inside(x, y)) pixels_[std::size_t(y) * width_ + x] = pixel_;
}

void TestSurface::Plot3D(int x, int y, int depth) {
  if (!Inside(x, y)) return;
  const std::size_t e = std::size_t(y) * width_ + x;
  // XOR drawing bypasses the depth buffer, so drawing the same line again in the same colour
  // restores the pixels.
  if (xor_) {
    pixels_[e] ^= pixel_;
    return;
  }
  // Index 0 erases at any depth and empties the cell, so that farther things can be drawn there
  // later. Other colours win ties, while SpanXY needs a strictly greater depth, so a line lying on
  // a face stays visible in either drawing order.
  if (requested_ == 0) {
    pixels_[e] = pixel_;
    depth_[e] = kDepthEmpty;
  } else if (depth_[e] <= depth) {
    pixels_[e] = pixel_;
    depth_[e] = depth;
  }
}

void TestSurface::MoveTo(int x, int y) { x2_ = x, y2_ = y; }

// Steps along the longer axis and interpolates the other: (0,0) to (4,2) takes n = 4 and gives y =
// 0, 0, 1, 1, 2. A zero-length line still plots one point.
void TestSurface::LineTo(int x, int y) {
  ++lines2D;
  const int x1 = x2_ + left_, y1 = y2_ + top_, xe = x + left_, ye = y + top_;
  const int n = std::max(std::abs(xe - x1), std::abs(ye - y1));
  for (int k = 0; k <= n; ++k) {
    if (style_ != 0 && k > 0 && k % 9 == 8) continue;
    Plot(n ? x1 + (xe - x1) * k / n : x1, n ? y1 + (ye - y1) * k / n : y1);
  }
  x2_ = x, y2_ = y;
}

void TestSurface::MoveTo3D(int x, int y, int depth) { x3_ = x, y3_ = y, d3_ = depth; }

void TestSurface::LineTo3D(int x, int y, int depth) {
  ++lines3D;
  const int x1 = x3_ + left_, y1 = y3_ + top_, xe = x + left_, ye = y + top_;
  // The pen moves before the early returns, so the line after a skipped one still starts at the
  // right point.
  x3_ = x, y3_ = y;
  const int d1 = d3_;
  d3_ = depth;
  if ((x1 < left_ && xe < left_) || (x1 > right_ && xe > right_) || (y1 < top_ && ye < top_) ||
      (y1 > bottom_ && ye > bottom_))
    return;
  const int n = std::max(std::abs(xe - x1), std::abs(ye - y1));
  if (n > 100000) return;  // far outside: the real renderer clips, the test raster skips
  // Starting at 1 leaves out the first point, so in XOR mode the corner shared by two joined lines
  // is not flipped twice. The products are 64-bit because 100000 * 100000 overflows 32 bits.
  for (int k = 1; k <= n; ++k)
    Plot3D(x1 + int(int64_t(xe - x1) * k / n), y1 + int(int64_t(ye - y1) * k / n),
           d1 + int(int64_t(depth - d1) * k / n));
}

void TestSurface::SpanXY(int x1, int y, int d1, int x2, int d2) {
  ++spans;
  y += top_, x1 += left_, x2 += left_;
  if (y < top_ || y > bottom_ || y < 0 || y >= height_) return;
  if (x1 > x2) std::swap(x1, x2), std::swap(d1, d2);
  const int width = x2 - x1 == 0 ? 1 : x2 - x1;
  for (int x = std::max(x1, left_); x <= std::min(x2, right_); ++x) {
    if (x < 0 || x >= width_) continue;
    // Steps are counted from the unclipped x1, so clipping at the left edge does not shift the
    // depths.
    const int z = d1 + int(int64_t(x - x1 + 1) * (d2 - d1) / width);
    const std::size_t e = std::size_t(y) * width_ + x;
    if (depth_[e] < z) pixels_[e] = pixel_, depth_[e] = z;
  }
}

bool TestSurface::KeyPressed() {
  ++keyPressedCalls;
  return keyPressedAfter >= 0 && keyPressedCalls > keyPressedAfter;
}

int TestSurface::ReadKey() {
  ++readKeys;
  // An empty script answers 27 instead of blocking the test.
  if (keys.empty()) return 27;
  const int key = keys.front();
  keys.pop_front();
  return key;
}

int TestSurface::CountPixels(uint32_t rgb) const { return int(std::count(pixels_.begin(), pixels_.end(), rgb)); }

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so this branch has to release both the structs and
  // the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[std::size_t(y) * width + x];
      row[3 * x] = png_byte(p >> 16), row[3 * x + 1] = png_byte(p >> 8), row[3 * x + 2] = png_byte(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format must be set before PNG_IMAGE_SIZE, which computes from it; libpng converts other
  // kinds of PNG to it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return false;
  width = int(image.width), height = int(image.height);
  pixels.resize(std::size_t(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = uint32_t(buffer[3 * i]) << 16 | uint32_t(buffer[3 * i + 1]) << 8 | buffer[3 * i + 2];
  return true;
}

std::string CompareWithGolden(const std::string& name, int width, int height,
                              const std::vector<uint32_t>& pixels) {
  return CompareWithPicture(std::string(LOGHOUSE_TEST_DATA) + "/golden/" + name, width, height, pixels);
}

std::string CompareWithPicture(const std::string& base, int width, int height,
                               const std::vector<uint32_t>& pixels) {
  const std::string golden = base + ".png";
  // Being set is enough, even to an empty value; nothing is compared then.
  if (std::getenv("LOGHOUSE_UPDATE_GOLDEN")) {
    return WritePng(golden, width, height, pixels) ? "" : "cannot write " + golden;
  }
  int gw = 0, gh = 0;
  std::vector<uint32_t> expected;
  const std::string out = base + ".out.png";
  if (!ReadPng(golden, gw, gh, expected)) {
    WritePng(out, width, height, pixels);
    return "no golden picture " + golden + "; the picture drawn is in " + out;
  }
  // Sizes must agree first, since the loop below uses positions in pixels to index expected.
  if (gw != width || gh != height) {
    WritePng(out, width, height, pixels);
    return "golden " + golden + " is " + std::to_string(gw) + "x" + std::to_string(gh) + ", drawn " +
           std::to_string(width) + "x" + std::to_string(height) + "; see " + out;
  }
  int differing = 0, firstX = -1, firstY = -1;
  std::vector<uint32_t> diff(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == expected[i]) {
      // The mask removes bits shifted in from the neighbouring channel: 0xFFFFFF becomes 0x3F3F3F,
      // so a dimmed pixel cannot look like the red marker.
      diff[i] = (expected[i] >> 2) & 0x3F3F3F;  // the golden picture, dimmed
    } else {
      diff[i] = 0xFF0000;
      if (differing++ == 0) firstX = int(i % width), firstY = int(i / width);
    }
  }
  if (differing == 0) return "";
  WritePng(out, width, height, pixels);
  const std::string diffPath = base + ".diff.png";
  WritePng(diffPath, width, height, diff);
  return std::to_string(differing) + " pixels differ from " + golden + " (first at " + std::to_string(firstX) +
         "," + std::to_string(firstY) + "); drawn: " + out + ", differences in red: " + diffPath;
}

}  // namespace loghouse::test
