// 2-D lines, depth-tested 3-D lines and depth-tested spans, clipped to the
// viewport and to the rows of the raster they are drawn on.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "base/worker_pool.h"
#include "renderer/palette.h"
#include "renderer/raster.h"
#include "renderer/renderer.h"

namespace loghouse {

namespace {

using Wide = __int128;

struct LinePoint {
  std::int64_t x, y, depth;
};

// start + (step * difference) / steps, truncating toward zero.
std::int64_t Interpolate(std::int64_t start, std::int64_t difference, std::int64_t step, std::int64_t steps) {
  return start + (step * difference) / steps;
}

// Yields start + (k * difference) / steps, truncated toward zero, for k = 1, 2, ...
// without a division per step (the picture's inner loops run through it).
class TruncatedSteps {
 public:
  TruncatedSteps(std::int64_t start, std::int64_t difference, std::int64_t steps)
      : start_(start), negative_(difference < 0), size_(std::llabs(difference)), steps_(steps) {
    // A 32-bit division where the numbers allow: every line and span starts
    // with one, and a 64-bit division costs several times more on many processors.
    if (steps == 1) {  // a single step: the whole difference
      whole_ = size_;
      part_ = 0;
    } else if (size_ <= INT32_MAX && steps <= INT32_MAX) {
      whole_ = std::int32_t(size_) / std::int32_t(steps);
      part_ = std::int32_t(size_) % std::int32_t(steps);
    } else {
      whole_ = size_ / steps;
      part_ = size_ % steps;
    }
  }

  // Goes on as if Next had been called k times.
  void Skip(std::int64_t k) {
    if (k <= 0) return;
    // In 64 bits where the product fits (a 128-bit division is a library call).
    if (k <= INT32_MAX && size_ <= INT32_MAX) {
      const std::int64_t total = k * size_;
      quotient_ = total / steps_;
      remainder_ = total % steps_;
      return;
    }
    const Wide total = Wide(k) * size_;
    quotient_ = std::int64_t(total / steps_);
    remainder_ = std::int64_t(total % steps_);
  }

  std::int64_t Next() {
    quotient_ += whole_;
    remainder_ += part_;
    if (remainder_ >= steps_) ++quotient_, remainder_ -= steps_;
    return negative_ ? start_ - quotient_ : start_ + quotient_;
  }

 private:
  std::int64_t start_;
  bool negative_;
  std::int64_t size_;
  std::int64_t whole_, part_, steps_;
  std::int64_t quotient_ = 0, remainder_ = 0;
};

// Moves `p` along the segment p..q onto the line where the coordinate picked by
// `axis` equals `edge`, interpolating the other coordinate and the depth.
void MoveOntoEdge(LinePoint& p, const LinePoint& q, std::int64_t LinePoint::*axis, std::int64_t LinePoint::*other,
                  std::int64_t edge) {
  std::int64_t difference = q.*axis - p.*axis;
  if (difference == 0) difference = 1;
  const std::int64_t along = edge - p.*axis;
  p.*other = Interpolate(p.*other, q.*other - p.*other, along, difference);
  p.depth = Interpolate(p.depth, q.depth - p.depth, along, difference);
  p.*axis = edge;
}

// Cuts the segment a..b to the viewport; false when nothing of it lies inside.
bool ClipToViewport(const PixelRect& v, LinePoint& a, LinePoint& b) {
  const auto inside = [&](const LinePoint& p) {
    return p.x >= v.left && p.x <= v.right && p.y >= v.top && p.y <= v.bottom;
  };
  if (inside(a) && inside(b)) return true;
  if ((a.x < v.left && b.x < v.left) || (a.x > v.right && b.x > v.right) || (a.y < v.top && b.y < v.top) ||
      (a.y > v.bottom && b.y > v.bottom))
    return false;
  struct Edge {
    std::int64_t LinePoint::*axis;
    std::int64_t LinePoint::*other;
    std::int64_t value;
    bool keepAbove;  // the inside lies at coordinates >= value
  };
  const Edge edges[] = {{&LinePoint::x, &LinePoint::y, v.left, true},
                        {&LinePoint::x, &LinePoint::y, v.right, false},
                        {&LinePoint::y, &LinePoint::x, v.top, true},
                        {&LinePoint::y, &LinePoint::x, v.bottom, false}};
  for (const Edge& edge : edges) {
    const auto outside = [&](const LinePoint& p) {
      return edge.keepAbove ? p.*edge.axis < edge.value : p.*edge.axis > edge.value;
    };
    const bool aOut = outside(a), bOut = outside(b);
    if (aOut && bOut) return false;  // the segment passes by the corner
    if (aOut) MoveOntoEdge(a, b, edge.axis, edge.other, edge.value);
    if (bOut) MoveOntoEdge(b, a, edge.axis, edge.other, edge.value);
  }
  return true;
}

// Both in 64 bits where the numbers fit (a 128-bit division is a library call).
bool Fits64(Wide value) { return value >= Wide(INT64_MIN) && value <= Wide(INT64_MAX); }

Wide CeilDivide(Wide value, Wide divisor) {  // divisor > 0
  if (Fits64(value) && Fits64(divisor)) {
    const std::int64_t v = std::int64_t(value), d = std::int64_t(divisor), q = v / d;
    return q * d < v ? q + 1 : q;
  }
  const Wide q = value / divisor;
  return q * divisor < value ? q + 1 : q;
}

Wide FloorDivide(Wide value, Wide divisor) {  // divisor > 0
  if (Fits64(value) && Fits64(divisor)) {
    const std::int64_t v = std::int64_t(value), d = std::int64_t(divisor), q = v / d;
    return q * d > v ? q - 1 : q;
  }
  const Wide q = value / divisor;
  return q * divisor > value ? q - 1 : q;
}

// The steps k in 1..steps whose pixel row lies in rows top..bottom: the row
// is a.y + sign * trunc(k * rise / steps) (rise >= 0), and k itself for a
// line that steps along y.
void StepsInRows(std::int64_t ay, std::int64_t sign, std::int64_t rise, std::int64_t steps, std::int64_t top,
                 std::int64_t bottom, std::int64_t& first, std::int64_t& last) {
  // The range of the offset q = trunc(k * rise / steps) that the rows allow.
  const Wide qLow = sign > 0 ? Wide(top) - ay : Wide(ay) - bottom;
  const Wide qHigh = sign > 0 ? Wide(bottom) - ay : Wide(ay) - top;
  first = 1, last = steps;
  if (qHigh < 0 || qLow > qHigh) {
    last = 0;
    return;
  }
  if (rise == 0) {
    if (qLow > 0) last = 0;
    return;
  }
  if (qLow > 0) first = std::int64_t(std::min<Wide>(CeilDivide(qLow * steps, rise), Wide(steps) + 1));
  last = std::int64_t(std::min<Wide>(FloorDivide((qHigh + 1) * steps - 1, rise), steps));
}

// Steps of a line from a (left out) to b whose rows lie in top..bottom,
// calling draw(x, y, depth, majorCoordinate, k) for step k.
template <typename Draw>
void WalkLine(const LinePoint& a, const LinePoint& b, std::int64_t top, std::int64_t bottom, Draw draw) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y, dz = b.depth - a.depth;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
  if (steps == 0) return;
  std::int64_t first = 1, last = steps;
  if (std::min(a.y, b.y) < top || std::max(a.y, b.y) > bottom) {
    if (alongX)
      StepsInRows(a.y, dy < 0 ? -1 : 1, std::llabs(dy), steps, top, bottom, first, last);
    else
      StepsInRows(a.y, dy < 0 ? -1 : 1, steps, steps, top, bottom, first, last);
    if (first > last) return;
  }
  TruncatedSteps minor(alongX ? a.y : a.x, alongX ? dy : dx, steps), depth(a.depth, dz, steps);
  minor.Skip(first - 1);
  depth.Skip(first - 1);
  const std::int64_t direction = (alongX ? dx : dy) > 0 ? 1 : -1;
  for (std::int64_t k = first; k <= last; ++k) {
    const std::int64_t major = (alongX ? a.x : a.y) + direction * k;
    const std::int64_t other = minor.Next();
    const std::int64_t z = depth.Next();
    draw(int(alongX ? major : other), int(alongX ? other : major), int(z), major, k);
  }
}

bool Even(std::int64_t coordinate) { return coordinate % 2 == 0; }

std::ptrdiff_t Entry(const Raster& r, int x, int y) {
  if (x < 0 || y < 0 || x >= r.bufW || y >= r.bufH) return -1;
  return std::ptrdiff_t(r.bufH - 1 - y) * r.bufW + x;
}

void WindowPut(Raster& r, int x, int y, std::uint32_t color) {
  const PixelRect& clip = r.windowClip;
  if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
  const std::ptrdiff_t entry = Entry(r, x, y);
  if (entry < 0) return;
  r.window[entry] = color;
  r.windowChanged = true;
}

void Put2D(Raster& r, int x, int y) {
  const std::ptrdiff_t entry = Entry(r, x, y);
  if (entry >= 0) r.frame[entry] = r.curPixel;
  WindowPut(r, x, y, r.curPenColor);
}

void Put3D(Raster& r, int x, int y, int depth) {
  const std::ptrdiff_t entry = Entry(r, x, y);
  if (entry < 0) return;
  std::int32_t& stored = r.depth[entry];
  if (r.requestedColor == 0) {
    stored = DepthEmpty;  // drawing in colour 0 erases
  } else {
    if (stored > depth) return;
    stored = depth;
  }
  r.frame[entry] = r.curPixel;
  if (r.directDraw) WindowPut(r, x, y, r.curPenColor);
}

void PutXor(Raster& r, int x, int y) {
  const std::ptrdiff_t entry = Entry(r, x, y);
  if (entry < 0) return;
  const std::uint32_t inverted = r.frame[entry] ^ PaletteColor(r.curColor);
  r.frame[entry] = inverted;
  WindowPut(r, x, y, inverted);
}

// The common depth-tested line: solid, in a colour, wholly within the
// buffer (and the window clip, when drawing directly), stepped in 32 bits
// through the buffer entries. Draws the steps k = first..last of WalkLine
// that lie in the raster's rows as Put3D would: the steps before a band's
// rows (a line crossing the edge of a band) are skipped by a multiplication.
// False (nothing drawn) for any other line.
bool SolidLineInside(Raster& r, const LinePoint& a, const LinePoint& b) {
  const bool onWindow = r.directDraw != 0;
  std::int64_t left = 0, right = r.bufW - 1, rowLow = 0, rowHigh = r.bufH - 1;
  if (onWindow) {
    left = std::max<std::int64_t>(left, r.windowClip.left), right = std::min<std::int64_t>(right, r.windowClip.right);
    rowLow = std::max<std::int64_t>(rowLow, r.windowClip.top);
    rowHigh = std::min<std::int64_t>(rowHigh, r.windowClip.bottom);
  }
  if (std::min(a.x, b.x) < left || std::max(a.x, b.x) > right || std::min(a.y, b.y) < rowLow ||
      std::max(a.y, b.y) > rowHigh)
    return false;
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y, dz = b.depth - a.depth;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const auto steps = std::uint32_t(alongX ? std::llabs(dx) : std::llabs(dy));
  if (steps == 0) return true;
  std::int64_t first = 1, last = steps;
  if (std::min(a.y, b.y) < r.rowTop || std::max(a.y, b.y) > r.rowBottom) {
    StepsInRows(a.y, dy < 0 ? -1 : 1, alongX ? std::llabs(dy) : std::int64_t(steps), steps, r.rowTop, r.rowBottom,
                first, last);
    if (first > last) return true;
  }
  const std::int64_t minorDifference = alongX ? dy : dx;
  const auto minorSize = std::uint32_t(std::llabs(minorDifference));
  const auto depthSize = std::uint32_t(std::llabs(dz));
  // Entries step along the major axis every step, along the minor one when
  // its quotient grows; rows are stored bottom-up.
  const std::ptrdiff_t w = r.bufW;
  const std::ptrdiff_t majorStep = alongX ? (dx > 0 ? 1 : -1) : (dy > 0 ? -w : w);
  const std::ptrdiff_t minorStep = alongX ? (dy > 0 ? -w : w) : (dx > 0 ? 1 : -1);
  const std::uint32_t depthWhole = depthSize / steps, depthPart = depthSize % steps;
  const std::uint32_t minorPart = minorSize % steps;  // minorSize <= steps: the whole is 0 or 1
  const bool minorWhole = minorSize == steps;
  // depth + change or depth - change, as (change ^ sign) - sign with sign all ones for a falling depth.
  const std::uint32_t depthSign = dz < 0 ? ~0u : 0u;
  std::ptrdiff_t entry = std::ptrdiff_t(r.bufH - 1 - a.y) * w + a.x;
  auto depth = std::uint32_t(std::int32_t(a.depth));
  std::uint32_t minorRemainder = 0, depthRemainder = 0;
  if (first > 1) {
    // Where step first - 1 leaves the quotients and their remainders.
    const auto skipped = std::uint64_t(first - 1);
    const std::uint64_t minorTotal = skipped * minorSize, depthTotal = skipped * depthSize;
    minorRemainder = std::uint32_t(minorTotal % steps);
    depthRemainder = std::uint32_t(depthTotal % steps);
    entry += std::ptrdiff_t(skipped) * majorStep + std::ptrdiff_t(minorTotal / steps) * minorStep;
    depth += std::uint32_t(depthTotal / steps) ^ depthSign;
    depth -= depthSign;
  }
  const std::uint32_t pixel = r.curPixel, pen = r.curPenColor;
  bool written = false;
  for (auto k = std::uint32_t(first); k <= std::uint32_t(last); ++k) {
    // The carries without a branch: a slanted line's come as they please.
    minorRemainder += minorPart;
    const std::uint32_t minorCarry = minorWhole || minorRemainder >= steps;
    minorRemainder -= steps & (0u - std::uint32_t(minorRemainder >= steps));
    entry += majorStep + (minorStep & -std::ptrdiff_t(minorCarry));
    depthRemainder += depthPart;
    const std::uint32_t depthCarry = depthRemainder >= steps;
    depthRemainder -= steps & (0u - depthCarry);
    depth += (depthWhole + depthCarry) ^ depthSign;
    depth -= depthSign;
    const auto z = std::int32_t(depth);
    std::int32_t& stored = r.depth[entry];
    if (stored > z) continue;
    stored = z;
    r.frame[entry] = pixel;
    if (onWindow) r.window[entry] = pen, written = true;
  }
  if (written) r.windowChanged = true;
  return true;
}

void Finish(RenderState& state, const Raster& r) {
  if (r.windowChanged) state.windowChanged = true;
}

}  // namespace

Raster MakeRaster(RenderState& state) {
  Raster r;
  r.frame = state.frameBuffer.data();
  r.depth = state.depthBuffer.data();
  r.window = state.windowPixels.data();
  r.bufW = state.bufW;
  r.bufH = state.bufH;
  r.viewport = state.viewport;
  r.windowClip = state.windowClip;
  r.directDraw = state.directDraw;
  r.xorMode = state.xorMode;
  r.lineStyle = state.lineStyle;
  r.requestedColor = state.requestedColor;
  r.curColor = state.curColor;
  r.curPixel = state.curPixel;
  r.curPenColor = state.curPenColor;
  r.rowTop = INT_MIN;
  r.rowBottom = INT_MAX;
  return r;
}

void SetRasterColor(Raster& r, int backgroundScheme, int index) {
  r.requestedColor = index;
  r.curColor = RemapColor(index, backgroundScheme);
  r.curPixel = PaletteColor(r.curColor);
  r.curPenColor = r.curPixel;
}

void RasterLine2D(Raster& r, int x1, int y1, int x2, int y2) {
  // Widened before the origin is added, so that no coordinate can overflow.
  LinePoint a{std::int64_t(x1) + r.viewport.left, std::int64_t(y1) + r.viewport.top, 0};
  LinePoint b{std::int64_t(x2) + r.viewport.left, std::int64_t(y2) + r.viewport.top, 0};
  if (!ClipToViewport(r.viewport, a, b)) return;
  const int style = r.lineStyle;
  if ((style == kLineSolid || (a.x == b.x && a.y == b.y)) && a.y >= r.rowTop && a.y <= r.rowBottom)
    Put2D(r, int(a.x), int(a.y));
  WalkLine(a, b, r.rowTop, r.rowBottom, [&](int x, int y, int, std::int64_t major, std::int64_t k) {
    bool draw = true;
    if (style == kLineDotted)
      draw = Even(major);
    else if (style != kLineSolid)
      draw = (k - 1) % 9 < 8;  // 8 on, 1 off
    if (draw) Put2D(r, x, y);
  });
}

void RasterLine3D(Raster& r, int x1, int y1, int depth1, int x2, int y2, int depth2) {
  LinePoint a{std::int64_t(x1) + r.viewport.left, std::int64_t(y1) + r.viewport.top, depth1};
  LinePoint b{std::int64_t(x2) + r.viewport.left, std::int64_t(y2) + r.viewport.top, depth2};
  if (!ClipToViewport(r.viewport, a, b)) return;
  const int style = r.lineStyle;
  if (style == kLineSolid && !r.xorMode && r.requestedColor != 0 && SolidLineInside(r, a, b)) return;
  if (r.xorMode) {
    WalkLine(a, b, r.rowTop, r.rowBottom, [&](int px, int py, int, std::int64_t major, std::int64_t) {
      if (style == kLineSolid || Even(major)) PutXor(r, px, py);
    });
    return;
  }
  WalkLine(a, b, r.rowTop, r.rowBottom, [&](int px, int py, int pz, std::int64_t major, std::int64_t k) {
    bool draw = true;
    if (style == kLineDotted)
      draw = Even(major);
    else if (style != kLineSolid)
      draw = (k - 1) % 21 < 18;  // 18 on, 3 off
    if (draw) Put3D(r, px, py, pz);
  });
}

void RasterSpan(Raster& r, int x1, int y, int depth1, int x2, int depth2) {
  const PixelRect& v = r.viewport;
  std::int64_t ax = std::int64_t(x1) + v.left, bx = std::int64_t(x2) + v.left;
  const std::int64_t row = std::int64_t(y) + v.top;
  if (row < v.top || row > v.bottom || row < r.rowTop || row > r.rowBottom) return;
  if ((ax < v.left && bx < v.left) || (ax > v.right && bx > v.right)) return;
  ax = std::clamp<std::int64_t>(ax, v.left, v.right);
  bx = std::clamp<std::int64_t>(bx, v.left, v.right);
  std::int64_t az = depth1, bz = depth2;
  if (ax > bx) std::swap(ax, bx), std::swap(az, bz);
  const std::int64_t width = bx - ax == 0 ? 1 : bx - ax;
  if (row < 0 || row >= r.bufH) return;
  // z(x) = az + ((x - ax + 1) * (bz - az)) / width, stepped without dividing.
  TruncatedSteps depths(az, bz - az, width);
  const std::ptrdiff_t rowStart = std::ptrdiff_t(r.bufH - 1 - row) * r.bufW;
  std::int32_t* const depthRow = r.depth + rowStart;
  std::uint32_t* const pixelRow = r.frame + rowStart;
  std::uint32_t* const windowRow = r.window + rowStart;
  // The columns where the window shows what is written (none unless drawing directly).
  const PixelRect& clip = r.windowClip;
  const bool onWindow = r.directDraw && row >= clip.top && row <= clip.bottom;
  const std::int64_t windowLeft = onWindow ? clip.left : 1, windowRight = onWindow ? clip.right : 0;
  const std::uint32_t pixel = r.curPixel, pen = r.curPenColor;
  // Columns left of the buffer only step the depth; those right of it end the span.
  std::int64_t x = ax;
  if (x < 0) {
    depths.Skip(std::min<std::int64_t>(-x, bx - x + 1));
    x = 0;
  }
  const std::int64_t end = std::min<std::int64_t>(bx, r.bufW - 1);
  bool windowWritten = false;
  for (; x <= end; ++x) {
    const auto depth = std::int32_t(depths.Next());
    // Equal depth loses, so that edges drawn as lines stay on top of faces.
    if (depthRow[x] >= depth) continue;
    depthRow[x] = depth;
    pixelRow[x] = pixel;
    if (x >= windowLeft && x <= windowRight) windowRow[x] = pen, windowWritten = true;
  }
  if (windowWritten) r.windowChanged = true;
}

void MoveTo(RenderState& state, int x, int y) {
  state.curX2D = x;
  state.curY2D = y;
}

void LineTo(RenderState& state, int x, int y) {
  LineXY(state, state.curX2D, state.curY2D, x, y);
}

void LineXY(RenderState& state, int x1, int y1, int x2, int y2) {
  Raster r = MakeRaster(state);
  RasterLine2D(r, x1, y1, x2, y2);
  Finish(state, r);
  MoveTo(state, x2, y2);
}

void MoveTo3D(RenderState& state, int x, int y, int depth) {
  state.curX3D = x;
  state.curY3D = y;
  state.curDepth3D = depth;
}

void LineTo3D(RenderState& state, int x, int y, int depth) {
  Raster r = MakeRaster(state);
  const int x1 = state.curX3D, y1 = state.curY3D, d1 = state.curDepth3D;
  MoveTo3D(state, x, y, depth);
  RasterLine3D(r, x1, y1, d1, x, y, depth);
  Finish(state, r);
}

void XorPixels(RenderState& state, std::span<const Pixel> pixels) {
  if (pixels.empty()) return;
  if (state.xorMode == 0 || state.lineStyle != kLineSolid) {
    for (const Pixel& p : pixels) {
      MoveTo3D(state, p.x - 1, p.y, 0);
      LineTo3D(state, p.x, p.y, 0);
    }
    return;
  }
  // The line from the left neighbour writes the pixel alone, and only when
  // both lie in the viewport (a line cut at the viewport's edge is left with
  // no step); a band writes the pixels of its rows, in order.
  const PixelRect& v = state.viewport;
  const auto draw = [&](Raster& r) {
    for (const Pixel& p : pixels) {
      const std::int64_t x = std::int64_t(p.x) + v.left, y = std::int64_t(p.y) + v.top;
      if (x - 1 < v.left || x > v.right || y < v.top || y > v.bottom || y < r.rowTop || y > r.rowBottom) continue;
      PutXor(r, int(x), int(y));
    }
  };
  constexpr std::size_t kPixelsInBands = 4096;  // fewer are marked on the calling thread
  constexpr std::int64_t kMinBandRows = 4;
  const std::int64_t top = std::max(v.top, 0), bottom = std::min(v.bottom, state.bufH - 1);
  const int bands = int(std::clamp<std::int64_t>(
      std::min<std::int64_t>(2 * std::int64_t(WorkerThreads()), (bottom - top + 1) / kMinBandRows), 1, 64));
  if (pixels.size() < kPixelsInBands || bands == 1) {
    Raster r = MakeRaster(state);
    draw(r);
    Finish(state, r);
  } else {
    const std::int64_t bandRows = (bottom - top + 1 + bands - 1) / bands;
    std::array<char, 64> changed{};
    RunParallel(bands, [&](int band) {
      Raster r = MakeRaster(state);
      r.rowTop = int(top + band * bandRows);
      r.rowBottom = int(std::min(bottom, top + (band + 1) * bandRows - 1));
      draw(r);
      changed[std::size_t(band)] = r.windowChanged;
    });
    for (const char c : changed)
      if (c) state.windowChanged = true;
  }
  MoveTo3D(state, pixels.back().x, pixels.back().y, 0);
}

void SpanXY(RenderState& state, int x1, int y, int depth1, int x2, int depth2) {
  Raster r = MakeRaster(state);
  RasterSpan(r, x1, y, depth1, x2, depth2);
  Finish(state, r);
}

void SpansXY(RenderState& state, const DepthSpan* spans, std::size_t count) {
  Raster r = MakeRaster(state);
  for (std::size_t i = 0; i < count; ++i)
    RasterSpan(r, spans[i].x1, spans[i].y, spans[i].depth1, spans[i].x2, spans[i].depth2);
  Finish(state, r);
}

}  // namespace loghouse
