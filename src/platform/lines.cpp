// 2-D lines, depth-tested 3-D lines and depth-tested spans, clipped to the viewport.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "platform/renderer.h"

namespace loghouse {

namespace {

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
      : start_(start), negative_(difference < 0), steps_(steps) {
    const std::int64_t size = std::llabs(difference);
    // A 32-bit division where the numbers allow: every line and span starts
    // with one, and a 64-bit division costs several times more on many processors.
    if (steps == 1) {  // a single step: the whole difference
      whole_ = size;
      part_ = 0;
    } else if (size <= INT32_MAX && steps <= INT32_MAX) {
      whole_ = std::int32_t(size) / std::int32_t(steps);
      part_ = std::int32_t(size) % std::int32_t(steps);
    } else {
      whole_ = size / steps;
      part_ = size % steps;
    }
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

// Steps of a line from a (left out) to b, calling draw(x, y, depth, majorCoordinate).
template <typename Draw>
void WalkLine(const LinePoint& a, const LinePoint& b, Draw draw) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y, dz = b.depth - a.depth;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
  if (steps == 0) return;
  TruncatedSteps minor(alongX ? a.y : a.x, alongX ? dy : dx, steps), depth(a.depth, dz, steps);
  const std::int64_t direction = (alongX ? dx : dy) > 0 ? 1 : -1;
  for (std::int64_t k = 1; k <= steps; ++k) {
    const std::int64_t major = (alongX ? a.x : a.y) + direction * k;
    const std::int64_t other = minor.Next();
    const std::int64_t z = depth.Next();
    draw(int(alongX ? major : other), int(alongX ? other : major), int(z), major);
  }
}

bool Even(std::int64_t coordinate) { return coordinate % 2 == 0; }

void DrawLine2D(RenderState& state, int x1, int y1, int x2, int y2) {
  // Widened before the origin is added, so that no coordinate can overflow.
  LinePoint a{std::int64_t(x1) + state.viewport.left, std::int64_t(y1) + state.viewport.top, 0};
  LinePoint b{std::int64_t(x2) + state.viewport.left, std::int64_t(y2) + state.viewport.top, 0};
  if (!ClipToViewport(state.viewport, a, b)) return;
  const int style = state.lineStyle;
  if (style == kLineSolid || (a.x == b.x && a.y == b.y)) PutPixel2D(state, int(a.x), int(a.y));
  int dashCounter = 0;
  WalkLine(a, b, [&](int x, int y, int, std::int64_t major) {
    bool draw = true;
    if (style == kLineDotted) {
      draw = Even(major);
    } else if (style != kLineSolid) {
      draw = ++dashCounter < 9;  // 8 on, 1 off
      if (dashCounter >= 9) dashCounter = 0;
    }
    if (draw) PutPixel2D(state, x, y);
  });
}

}  // namespace

void MoveTo(RenderState& state, int x, int y) {
  state.curX2D = x;
  state.curY2D = y;
}

void LineTo(RenderState& state, int x, int y) {
  DrawLine2D(state, state.curX2D, state.curY2D, x, y);
  MoveTo(state, x, y);
}

void LineXY(RenderState& state, int x1, int y1, int x2, int y2) {
  DrawLine2D(state, x1, y1, x2, y2);
  MoveTo(state, x2, y2);
}

void MoveTo3D(RenderState& state, int x, int y, int depth) {
  state.curX3D = x;
  state.curY3D = y;
  state.curDepth3D = depth;
}

void LineTo3D(RenderState& state, int x, int y, int depth) {
  LinePoint a{std::int64_t(state.curX3D) + state.viewport.left, std::int64_t(state.curY3D) + state.viewport.top,
              state.curDepth3D};
  LinePoint b{std::int64_t(x) + state.viewport.left, std::int64_t(y) + state.viewport.top, depth};
  MoveTo3D(state, x, y, depth);
  if (!ClipToViewport(state.viewport, a, b)) return;
  const int style = state.lineStyle;
  int dashCounter = 0;
  WalkLine(a, b, [&](int px, int py, int pz, std::int64_t major) {
    if (state.xorMode) {
      if (style == kLineSolid || Even(major)) PutXorPixel(state, px, py);
      return;
    }
    bool draw = true;
    if (style == kLineDotted) {
      draw = Even(major);
    } else if (style != kLineSolid) {
      draw = ++dashCounter < 19;  // 18 on, 3 off
      if (dashCounter > 20) dashCounter = 0;
    }
    if (draw) PutPixel3D(state, px, py, pz);
  });
}

void SpanXY(RenderState& state, int x1, int y, int depth1, int x2, int depth2) {
  const PixelRect& v = state.viewport;
  std::int64_t ax = std::int64_t(x1) + v.left, bx = std::int64_t(x2) + v.left;
  const std::int64_t row = std::int64_t(y) + v.top;
  if (row < v.top || row > v.bottom) return;
  if ((ax < v.left && bx < v.left) || (ax > v.right && bx > v.right)) return;
  ax = std::clamp<std::int64_t>(ax, v.left, v.right);
  bx = std::clamp<std::int64_t>(bx, v.left, v.right);
  std::int64_t az = depth1, bz = depth2;
  if (ax > bx) std::swap(ax, bx), std::swap(az, bz);
  const std::int64_t width = bx - ax == 0 ? 1 : bx - ax;
  if (row < 0 || row >= state.bufH) return;
  // z(x) = az + ((x - ax + 1) * (bz - az)) / width, stepped without dividing.
  TruncatedSteps depths(az, bz - az, width);
  const std::ptrdiff_t rowStart = BufferEntry(state, 0, int(row));
  std::int32_t* const depthRow = &state.depthBuffer[std::size_t(rowStart)];
  std::uint32_t* const pixelRow = &state.frameBuffer[std::size_t(rowStart)];
  std::uint32_t* const windowRow = &state.windowPixels[std::size_t(rowStart)];
  // The columns where the window shows what is written (none unless drawing directly).
  const PixelRect& clip = state.windowClip;
  const bool onWindow = state.directDraw && row >= clip.top && row <= clip.bottom;
  const std::int64_t windowLeft = onWindow ? clip.left : 1, windowRight = onWindow ? clip.right : 0;
  const std::uint32_t pixel = state.curPixel, pen = state.curPenColor;
  bool windowWritten = false;
  for (std::int64_t x = ax; x <= bx; ++x) {
    const auto depth = std::int32_t(depths.Next());
    if (x < 0 || x >= state.bufW) continue;
    // Equal depth loses, so that edges drawn as lines stay on top of faces.
    if (depthRow[x] >= depth) continue;
    depthRow[x] = depth;
    pixelRow[x] = pixel;
    if (x >= windowLeft && x <= windowRight) windowRow[x] = pen, windowWritten = true;
  }
  if (windowWritten) state.windowChanged = true;
}

void SpansXY(RenderState& state, const DepthSpan* spans, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    SpanXY(state, spans[i].x1, spans[i].y, spans[i].depth1, spans[i].x2, spans[i].depth2);
}

}  // namespace loghouse
