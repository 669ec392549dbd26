// The depth-tested span as the face loops call it, inline: a shaded house
// draws millions of spans of two or three pixels, so the cost of a span is
// its setup. The common span (within the buffer's columns, of a width that
// fits 31 bits) is stepped here in 32-bit arithmetic, which wraps exactly as
// the 64-bit depth narrowed to 32 bits does; any other goes to RasterSpan.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "renderer/raster.h"

namespace loghouse {

namespace span_fill {

// Writes columns x..end of one row; depths step from `depth` by `whole` (and
// `carry` more whenever the remainder passes `width`). Equal depth loses, so
// that edges drawn as lines stay on top of faces. The window row is written
// where `Window` says; gives whether any window pixel was written.
template <int Window>  // 0 none, 1 every column, 2 columns windowLeft..windowRight
inline bool StepColumns(std::int32_t* depthRow, std::uint32_t* pixelRow, std::uint32_t* windowRow, std::int64_t x,
                        std::int64_t end, std::uint32_t depth, std::uint32_t whole, std::uint32_t carry,
                        std::uint32_t part, std::uint32_t width, std::uint32_t pixel, std::uint32_t pen,
                        std::int64_t windowLeft, std::int64_t windowRight) {
  bool written = false;
  std::uint32_t remainder = 0;
  for (; x <= end; ++x) {
    depth += whole;
    remainder += part;
    if (remainder >= width) remainder -= width, depth += carry;
    const auto z = std::int32_t(depth);
    if constexpr (Window == 0) {
      // Without a branch: whether a face's pixel wins is as good as random.
      const std::int32_t old = depthRow[x];
      const bool wins = z > old;
      depthRow[x] = wins ? z : old;
      pixelRow[x] = wins ? pixel : pixelRow[x];
      continue;
    }
    if (depthRow[x] >= z) continue;
    depthRow[x] = z;
    pixelRow[x] = pixel;
    if constexpr (Window == 1) {
      windowRow[x] = pen, written = true;
    } else if constexpr (Window == 2) {
      if (x >= windowLeft && x <= windowRight) windowRow[x] = pen, written = true;
    }
  }
  return written;
}

}  // namespace span_fill

// RasterSpan, with the common span drawn inline.
[[gnu::always_inline]] inline void FillSpan(Raster& r, int x1, int y, int depth1, int x2, int depth2) {
  const PixelRect& v = r.viewport;
  const std::int64_t row = std::int64_t(y) + v.top;
  if (row < v.top || row > v.bottom || row < r.rowTop || row > r.rowBottom || row < 0 || row >= r.bufH) return;
  std::int64_t ax = std::int64_t(x1) + v.left, bx = std::int64_t(x2) + v.left;
  if ((ax < v.left && bx < v.left) || (ax > v.right && bx > v.right)) return;
  ax = std::clamp<std::int64_t>(ax, v.left, v.right);
  bx = std::clamp<std::int64_t>(bx, v.left, v.right);
  std::int32_t az = depth1, bz = depth2;
  if (ax > bx) std::swap(ax, bx), std::swap(az, bz);
  const std::int64_t span = bx - ax == 0 ? 1 : bx - ax;
  if (ax < 0 || span > INT32_MAX) {
    RasterSpan(r, x1, y, depth1, x2, depth2);
    return;
  }
  // z(x) = az + trunc((x - ax + 1) * (bz - az) / span): the quotient of the
  // difference's size is stepped and added or taken away.
  const std::int64_t difference = std::int64_t(bz) - az;
  const auto size = std::uint32_t(difference < 0 ? -difference : difference);
  const auto width = std::uint32_t(span);
  std::uint32_t whole = size, part = 0;
  if (width == 2)
    whole = size >> 1, part = size & 1;
  else if (width != 1)
    whole = size / width, part = size % width;
  std::uint32_t carry = 1;
  if (difference < 0) whole = 0u - whole, carry = 0u - 1u;
  const std::ptrdiff_t rowStart = std::ptrdiff_t(r.bufH - 1 - row) * r.bufW;
  std::int32_t* const depthRow = r.depth + rowStart;
  std::uint32_t* const pixelRow = r.frame + rowStart;
  std::uint32_t* const windowRow = r.window + rowStart;
  const std::int64_t end = std::min<std::int64_t>(bx, r.bufW - 1);
  const PixelRect& clip = r.windowClip;
  const bool onWindow = r.directDraw && row >= clip.top && row <= clip.bottom && clip.left <= end &&
                        clip.right >= ax;
  const auto start = std::uint32_t(az);
  bool written = false;
  if (!onWindow)
    span_fill::StepColumns<0>(depthRow, pixelRow, windowRow, ax, end, start, whole, carry, part, width, r.curPixel,
                              r.curPenColor, 0, 0);
  else if (clip.left <= ax && clip.right >= end)
    written = span_fill::StepColumns<1>(depthRow, pixelRow, windowRow, ax, end, start, whole, carry, part, width,
                                        r.curPixel, r.curPenColor, 0, 0);
  else
    written = span_fill::StepColumns<2>(depthRow, pixelRow, windowRow, ax, end, start, whole, carry, part, width,
                                        r.curPixel, r.curPenColor, clip.left, clip.right);
  if (written) r.windowChanged = true;
}

}  // namespace loghouse
