// The rows of a filled triangle: for every pixel row between its top and
// bottom vertex the crossings of its edges, x and depth interpolated from the
// first (or last) vertex by integer division truncating toward zero. Every
// renderer of faces steps through these rows, so that a face fills the same
// pixels whether it is drawn whole or in horizontal bands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/depth_span.h"
#include "base/view.h"

namespace loghouse {

namespace face_rows {

// Floored quotient and remainder of value / divisor, divisor > 0. The division
// runs in 32 bits when both fit: a face needs several of them, and a 64-bit
// division costs several times more on many processors.
inline void FloorDivide(std::int64_t value, std::int64_t divisor, std::int64_t& quotient,
                        std::int64_t& remainder) {
  if (value == std::int32_t(value) && divisor == std::int32_t(divisor)) {
    quotient = std::int32_t(value) / std::int32_t(divisor);
    remainder = std::int32_t(value) % std::int32_t(divisor);
  } else {
    quotient = value / divisor;
    remainder = value % divisor;
  }
  if (remainder < 0) remainder += divisor, --quotient;
}

// Yields trunc(difference * t / rows) for t = t0, t0 + 1, ..., the integer
// division truncating toward zero, with divisions only at the start in place
// of one per row: the quotient and remainder are kept floored and stepped.
class RowSteps {
 public:
  RowSteps(std::int64_t difference, std::int64_t rows, std::int64_t t0) {
    if (rows < 0) rows = -rows, difference = -difference;
    rows_ = rows;
    FloorDivide(difference, rows, stepQuotient_, stepRemainder_);
    if (t0 == 0)
      quotient_ = remainder_ = 0;  // the usual start, at the edge's first vertex
    else
      FloorDivide(difference * t0, rows, quotient_, remainder_);
  }
  std::int64_t Value() const { return quotient_ < 0 && remainder_ != 0 ? quotient_ + 1 : quotient_; }
  void Next() {
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    const bool carry = remainder_ >= rows_;
    remainder_ -= carry ? rows_ : 0;
    quotient_ += carry;
  }

 private:
  std::int64_t rows_ = 1;
  std::int64_t stepQuotient_ = 0, stepRemainder_ = 0, quotient_ = 0, remainder_ = 0;
};

// Where an edge crosses the pixel rows y0, y0 + 1, ...: x and depth
// interpolated from `from` toward `to`, a zero row difference counted as 1.
class EdgeCrossing {
 public:
  EdgeCrossing(const PixelDepth& from, const PixelDepth& to, int y0)
      : from_(from),
        x_(std::int64_t(to.x) - from.x, Rows(from, to), std::int64_t(y0) - from.y),
        depth_(std::int64_t(to.depth) - from.depth, Rows(from, to), std::int64_t(y0) - from.y) {}
  // Added in 64 bits: a crossing lies between the edge's ends, but its
  // distance from the first may not fit an int (depths a full range apart).
  int X() const { return int(from_.x + x_.Value()); }
  int Depth() const { return int(from_.depth + depth_.Value()); }
  void Next() { x_.Next(), depth_.Next(); }

 private:
  static std::int64_t Rows(const PixelDepth& from, const PixelDepth& to) {
    return to.y == from.y ? 1 : std::int64_t(to.y) - from.y;
  }
  PixelDepth from_;
  RowSteps x_, depth_;
};

}  // namespace face_rows

// Calls emit(DepthSpan) for every row of the triangle a, b, c between rows
// top and bottom (inclusive), from the top down: above the middle vertex the
// edges from the top vertex, below it the edges from the bottom vertex.
template <typename Emit>
void ForEachTriangleRow(const PixelDepth& a, const PixelDepth& b, const PixelDepth& c, int top,
                        int bottom, Emit&& emit) {
  using face_rows::EdgeCrossing;
  PixelDepth v[3] = {a, b, c};
  if (std::max({v[0].y, v[1].y, v[2].y}) < top || std::min({v[0].y, v[1].y, v[2].y}) > bottom) return;
  // By row, vertices on the same row kept in their order (which edges a flat
  // top or bottom is walked along depends on it): three stable exchanges.
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  if (v[2].y < v[1].y) std::swap(v[1], v[2]);
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  int y = std::max(v[0].y, top);
  const int middle = std::min(v[1].y, bottom);
  if (y <= middle)
    for (EdgeCrossing e12(v[0], v[1], y), e13(v[0], v[2], y); y <= middle; ++y) {
      emit(DepthSpan{e12.X(), y, e12.Depth(), e13.X(), e13.Depth()});
      e12.Next(), e13.Next();
    }
  y = std::max(v[1].y + 1, top);
  const int last = std::min(v[2].y, bottom);
  if (y <= last)
    for (EdgeCrossing e32(v[2], v[1], y), e31(v[2], v[0], y); y <= last; ++y) {
      emit(DepthSpan{e32.X(), y, e32.Depth(), e31.X(), e31.Depth()});
      e32.Next(), e31.Next();
    }
}

}  // namespace loghouse
