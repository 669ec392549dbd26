// The depth-tested span as the face loops call it, inline: a shaded house
// draws millions of spans of two or three pixels, so the cost of a span is
// its setup. The common span (within the buffer's columns, of a width that
// fits 31 bits) is stepped here in 32-bit arithmetic, which wraps exactly as
// the 64-bit depth narrowed to 32 bits does; any other goes to RasterSpan.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <utility>

#include "base/face_rows.h"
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
    remainder += part;
    const std::uint32_t over = remainder >= width;
    remainder -= width & (0u - over);
    depth += whole + (carry & (0u - over));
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

namespace span_fill {

// The depth steps of a span from (ax, az) to (bx, bz), ax <= bx, as RasterSpan
// takes them: z(x) = az + trunc((x - ax + 1) * (bz - az) / width), width =
// bx - ax or 1; the quotient of the difference's size is stepped and added
// or taken away.
struct SpanSteps {
  std::uint32_t whole, carry, part, width;
};
[[gnu::always_inline]] inline SpanSteps StepsOf(std::int64_t ax, std::int32_t az, std::int64_t bx, std::int32_t bz) {
  const std::int64_t difference = std::int64_t(bz) - az;
  const auto size = std::uint32_t(difference < 0 ? -difference : difference);
  const auto width = std::uint32_t(bx - ax == 0 ? 1 : bx - ax);
  std::uint32_t whole = size, part = 0;
  if (width == 2)
    whole = size >> 1, part = size & 1;
  else if (width != 1)
    whole = size / width, part = size % width;
  std::uint32_t carry = 1;
  if (difference < 0) whole = 0u - whole, carry = 0u - 1u;
  return {whole, carry, part, width};
}

// A span of a face that lies wholly inside the viewport's and the buffer's
// columns (and the window clip, for Window 1), on the row at `rowStart`.
template <int Window>
[[gnu::always_inline]] inline void InsideSpan(Raster& r, std::ptrdiff_t rowStart, std::int64_t ax, std::int32_t az,
                                              std::int64_t bx, std::int32_t bz) {
  if (ax > bx) std::swap(ax, bx), std::swap(az, bz);
  const SpanSteps steps = StepsOf(ax, az, bx, bz);
  if (StepColumns<Window>(r.depth + rowStart, r.frame + rowStart, r.window + rowStart, ax, bx, std::uint32_t(az),
                          steps.whole, steps.carry, steps.part, steps.width, r.curPixel, r.curPenColor, 0, 0))
    r.windowChanged = true;
}

}  // namespace span_fill

// FillSpan on a row known to lie in the viewport, the raster's rows and the buffer.
[[gnu::always_inline]] inline void FillRowSpan(Raster& r, std::int64_t row, int x1, int y, int depth1, int x2,
                                               int depth2) {
  const PixelRect& v = r.viewport;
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
  const auto [whole, carry, part, width] = span_fill::StepsOf(ax, az, bx, bz);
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

// RasterSpan, with the common span drawn inline.
[[gnu::always_inline]] inline void FillSpan(Raster& r, int x1, int y, int depth1, int x2, int depth2) {
  const PixelRect& v = r.viewport;
  const std::int64_t row = std::int64_t(y) + v.top;
  if (row < v.top || row > v.bottom || row < r.rowTop || row > r.rowBottom || row < 0 || row >= r.bufH) return;
  FillRowSpan(r, row, x1, y, depth1, x2, depth2);
}

namespace span_fill {

// trunc(difference * s / rows) for s = s0, s0 + 1, ... (s0 >= 0, rows > 0),
// as sign * floor(|difference| * s / rows) stepped without dividing: where an
// edge of a face crosses the rows, counted from the vertex it starts at.
class EdgeSteps {
 public:
  EdgeSteps(std::int64_t difference, std::int64_t rows, std::int64_t s0)
      : negative_(difference < 0), rows_(rows) {
    const std::int64_t size = difference < 0 ? -difference : difference;
    whole_ = size / rows, part_ = size % rows;
    if (s0 > 0) quotient_ = size * s0 / rows, remainder_ = size * s0 % rows;
  }
  std::int64_t Value() const { return negative_ ? -quotient_ : quotient_; }
  void Next() {
    // Without a branch: the carries of a slanted edge come as they please.
    remainder_ += part_;
    const std::int64_t carry = remainder_ >= rows_;
    remainder_ -= rows_ & -carry;
    quotient_ += whole_ + carry;
  }

 private:
  bool negative_;
  std::int64_t rows_, whole_ = 0, part_ = 0, quotient_ = 0, remainder_ = 0;
};

// Where the edge from -> to crosses the rows y0, y0 + 1, ... (or y0, y0 - 1,
// ... walking up), x and depth; the rows counted from `from`, a zero row
// difference counted as 1.
class Edge {
 public:
  Edge(const PixelDepth& from, const PixelDepth& to, std::int64_t s0)
      : from_(from),
        x_(std::int64_t(to.x) - from.x, Rows(from, to), s0),
        depth_(std::int64_t(to.depth) - from.depth, Rows(from, to), s0) {}
  int X() const { return from_.x + int(x_.Value()); }
  int Depth() const { return from_.depth + int(depth_.Value()); }
  void Next() { x_.Next(), depth_.Next(); }

 private:
  static std::int64_t Rows(const PixelDepth& from, const PixelDepth& to) {
    return to.y == from.y ? 1 : std::llabs(std::int64_t(to.y) - from.y);
  }
  PixelDepth from_;
  EdgeSteps x_, depth_;
};

// Whether a - b fits 31 bits.
inline bool Near(int a, int b) { return std::llabs(std::int64_t(a) - b) < (std::int64_t(1) << 30); }

}  // namespace span_fill

namespace span_fill {

// FillTriangle's rows first..last of the face p (in row order) that lies
// inside the columns its spans may write.
template <int Window>
inline void FillInsideTriangle(Raster& r, const PixelDepth (&p)[3], std::int64_t first, std::int64_t last) {
  const std::int64_t left = r.viewport.left, top = r.viewport.top;
  const std::ptrdiff_t w = r.bufW;
  std::int64_t y = std::max<std::int64_t>(p[0].y, first);
  const std::int64_t middle = std::min<std::int64_t>(p[1].y, last);
  if (y <= middle) {
    std::ptrdiff_t rowStart = std::ptrdiff_t(r.bufH - 1 - (y + top)) * w;
    for (Edge e01(p[0], p[1], y - p[0].y), e02(p[0], p[2], y - p[0].y); y <= middle; ++y, rowStart -= w) {
      InsideSpan<Window>(r, rowStart, e01.X() + left, e01.Depth(), e02.X() + left, e02.Depth());
      e01.Next(), e02.Next();
    }
  }
  const std::int64_t upper = std::max<std::int64_t>(std::int64_t(p[1].y) + 1, first);
  y = std::min<std::int64_t>(p[2].y, last);
  if (upper <= y) {
    std::ptrdiff_t rowStart = std::ptrdiff_t(r.bufH - 1 - (y + top)) * w;
    for (Edge e21(p[2], p[1], p[2].y - y), e20(p[2], p[0], p[2].y - y); y >= upper; --y, rowStart += w) {
      InsideSpan<Window>(r, rowStart, e21.X() + left, e21.Depth(), e20.X() + left, e20.Depth());
      e21.Next(), e20.Next();
    }
  }
}

}  // namespace span_fill

// The rows top..bottom of the triangle a, b, c as ForEachTriangleRow makes
// them, each drawn by FillSpan. Its rows are cut to those the raster may
// write first, and the rows below the middle vertex are walked upward from
// the bottom vertex, so that every edge steps forward from where it starts
// (the rows of one face never share a pixel, so their order does not matter).
inline void FillTriangle(Raster& r, const PixelDepth& a, const PixelDepth& b, const PixelDepth& c, int top,
                         int bottom) {
  using span_fill::Edge;
  using span_fill::FillInsideTriangle;
  using span_fill::Near;
  if (!(Near(a.x, b.x) && Near(a.x, c.x) && Near(b.x, c.x) && Near(a.y, b.y) && Near(a.y, c.y) &&
        Near(b.y, c.y) && Near(a.depth, b.depth) && Near(a.depth, c.depth) && Near(b.depth, c.depth))) {
    ForEachTriangleRow(a, b, c, top, bottom,
                       [&](const DepthSpan& s) { FillSpan(r, s.x1, s.y, s.depth1, s.x2, s.depth2); });
    return;
  }
  const PixelRect& v = r.viewport;
  // Viewport rows y are buffer rows y + v.top; those FillSpan would drop are left out.
  const std::int64_t rowLow = std::max<std::int64_t>({std::int64_t(v.top), r.rowTop, 0});
  const std::int64_t rowHigh = std::min<std::int64_t>({std::int64_t(v.bottom), r.rowBottom, r.bufH - 1});
  const std::int64_t first = std::max<std::int64_t>(top, rowLow - v.top);
  const std::int64_t last = std::min<std::int64_t>(bottom, rowHigh - v.top);
  PixelDepth p[3] = {a, b, c};
  // By row, vertices on the same row kept in their order.
  if (p[1].y < p[0].y) std::swap(p[0], p[1]);
  if (p[2].y < p[1].y) std::swap(p[1], p[2]);
  if (p[1].y < p[0].y) std::swap(p[0], p[1]);
  // A face inside the columns every span may write (the common face) is
  // drawn without clipping a span.
  const std::int64_t left = std::int64_t(std::min({a.x, b.x, c.x})) + v.left;
  const std::int64_t right = std::int64_t(std::max({a.x, b.x, c.x})) + v.left;
  std::int64_t columnLow = std::max<std::int64_t>(v.left, 0), columnHigh = std::min<std::int64_t>(v.right, r.bufW - 1);
  const PixelRect& clip = r.windowClip;
  if (r.directDraw)
    columnLow = std::max<std::int64_t>(columnLow, clip.left), columnHigh = std::min<std::int64_t>(columnHigh, clip.right);
  const bool rowsOnWindow = first + v.top >= clip.top && last + v.top <= clip.bottom;
  const bool inside = left >= columnLow && right <= columnHigh && (r.directDraw == 0 || rowsOnWindow);
  if (inside) {
    if (r.directDraw)
      FillInsideTriangle<1>(r, p, first, last);
    else
      FillInsideTriangle<0>(r, p, first, last);
    return;
  }
  std::int64_t y = std::max<std::int64_t>(p[0].y, first);
  const std::int64_t middle = std::min<std::int64_t>(p[1].y, last);
  if (y <= middle)
    for (Edge e01(p[0], p[1], y - p[0].y), e02(p[0], p[2], y - p[0].y); y <= middle; ++y) {
      FillRowSpan(r, y + v.top, e01.X(), int(y), e01.Depth(), e02.X(), e02.Depth());
      e01.Next(), e02.Next();
    }
  const std::int64_t upper = std::max<std::int64_t>(std::int64_t(p[1].y) + 1, first);
  y = std::min<std::int64_t>(p[2].y, last);
  if (upper <= y)
    for (Edge e21(p[2], p[1], p[2].y - y), e20(p[2], p[0], p[2].y - y); y >= upper; --y) {
      FillRowSpan(r, y + v.top, e21.X(), int(y), e21.Depth(), e20.X(), e20.Depth());
      e21.Next(), e20.Next();
    }
}

}  // namespace loghouse
