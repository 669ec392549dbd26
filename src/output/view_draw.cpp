// 3-D lines, point marks and faces of the view.
#include "output/view_draw.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <utility>

namespace loghouse {

void MoveTo3D(Canvas& g, float x, float y, float z) {
  const auto p = WorldToPixelDepth(g.view, x, y, z);
  g.surface.MoveTo3D(p.x, p.y, p.depth);
}

void LineTo3D(Canvas& g, float x, float y, float z) {
  const auto p = WorldToPixelDepth(g.view, x, y, z);
  g.surface.LineTo3D(p.x, p.y, p.depth);
}

static PixelDepth FlatPixel(const ViewState& view, float x, float y, float z) {
  const auto p = ScreenPlaneToPixel(view, x, y);
  return {p.x, p.y, int(std::lround(std::clamp((double(z) - view.panZ) / view.scaleZ, -1e9, 1e9)))};
}

void MoveToFlat(Canvas& g, float x, float y, float z) {
  const auto p = FlatPixel(g.view, x, y, z);
  g.surface.MoveTo3D(p.x, p.y, p.depth);
}

void LineToFlat(Canvas& g, float x, float y, float z) {
  const auto p = FlatPixel(g.view, x, y, z);
  g.surface.LineTo3D(p.x, p.y, p.depth);
}

void DrawPointMark(Canvas& g, int kind, float x, float y, float z) {
  const auto p = WorldToPixelDepth(g.view, x, y, z);
  auto& s = g.surface;
  constexpr int r = 4;
  switch (kind) {
    case 1:
      s.MoveTo(p.x - r, p.y - r), s.LineTo(p.x + r, p.y + r);
      s.MoveTo(p.x - r, p.y + r), s.LineTo(p.x + r, p.y - r);
      break;
    case 2:
      s.MoveTo(p.x - r, p.y - r), s.LineTo(p.x + r, p.y - r), s.LineTo(p.x + r, p.y + r);
      s.LineTo(p.x - r, p.y + r), s.LineTo(p.x - r, p.y - r);
      break;
    case 3:
      s.MoveTo(p.x - r, p.y), s.LineTo(p.x + r, p.y);
      s.MoveTo(p.x, p.y - r), s.LineTo(p.x, p.y + r);
      break;
    default:
      s.MoveTo3D(p.x - r, p.y, p.depth), s.LineTo3D(p.x, p.y - r, p.depth);
      s.LineTo3D(p.x + r, p.y, p.depth), s.LineTo3D(p.x, p.y + r, p.depth);
      s.LineTo3D(p.x - r, p.y, p.depth);
      break;
  }
}

int ShadeColor(const ViewState& view, int colorClass, const Vec3& n) {
  if (colorClass <= 0 || colorClass > 7) return 0;
  const auto r = RotatePoint(view, n.x, n.y, n.z);
  const double light = 0.3 * r.x + 0.3 * r.y + 0.9 * r.z;
  const int k = int(std::lround(50 * std::fabs(light)));
  return 64 * colorClass + 27 + k;
}

static float Distance2(const Vec3& a, const Vec3& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

QuadSplit SplitQuad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  if (Distance2(p4, p2) <= Distance2(p3, p1)) return {{0, 1, 3}, {1, 2, 3}};
  return {{0, 1, 2}, {0, 2, 3}};
}

namespace {

// Floored quotient and remainder of value / divisor, divisor > 0. The division
// runs in 32 bits when both fit: a face needs several of them, and a 64-bit
// division costs several times more on many processors.
void FloorDivide(std::int64_t value, std::int64_t divisor, std::int64_t& quotient, std::int64_t& remainder) {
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

// Where an edge of a triangle crosses the pixel rows y0, y0 + 1, ...: x and
// depth interpolated from `from` toward `to` by integer division, a zero row
// difference counted as 1.
class EdgeCrossing {
 public:
  EdgeCrossing(const PixelDepth& from, const PixelDepth& to, int y0)
      : from_(from),
        x_(std::int64_t(to.x) - from.x, Rows(from, to), std::int64_t(y0) - from.y),
        depth_(std::int64_t(to.depth) - from.depth, Rows(from, to), std::int64_t(y0) - from.y) {}
  int X() const { return from_.x + int(x_.Value()); }
  int Depth() const { return from_.depth + int(depth_.Value()); }
  void Next() { x_.Next(), depth_.Next(); }

 private:
  static std::int64_t Rows(const PixelDepth& from, const PixelDepth& to) {
    return to.y == from.y ? 1 : std::int64_t(to.y) - from.y;
  }
  PixelDepth from_;
  RowSteps x_, depth_;
};

// Collects the rows of a face and hands them to the surface in batches, in order.
class SpanBatch {
 public:
  explicit SpanBatch(Surface& surface) : surface_(surface) {}
  void Add(const DepthSpan& span) {
    if (count_ == spans_.size()) Flush();
    spans_[count_++] = span;
  }
  void Flush() {
    if (count_ > 0) surface_.SpansXY(spans_.data(), count_);
    count_ = 0;
  }

 private:
  Surface& surface_;
  std::array<DepthSpan, 128> spans_;
  std::size_t count_ = 0;
};

}  // namespace

static PixelDepth Projected(const ViewState& view, const Vec3& p) {
  return WorldToPixelDepth(view, p.x, p.y, p.z);
}

// Fills a triangle with its shade, depth-tested row by row; `pixels` are the
// vertices as WorldToPixelDepth projects them.
static void FillTriangle(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                         const std::array<PixelDepth, 3>& pixels) {
  // Faces of class 0 are not filled.
  Vec3 a{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}, b{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  Vec3 n = Cross3(a, b);
  Normalize3(n.x, n.y, n.z);
  const int colour = ShadeColor(g.view, g.colors.colorClass, n);
  if (colour == 0) return;
  g.surface.SetColor(colour);
  PixelDepth v[3] = {pixels[0], pixels[1], pixels[2]};
  // Rows of the drawing viewport (pixel rows are relative to it).
  const int top = -g.view.winTop - g.view.winMargin;
  const int bottom = g.surface.ScreenHeight() - 1 + top;
  if (std::max({v[0].y, v[1].y, v[2].y}) < top || std::min({v[0].y, v[1].y, v[2].y}) > bottom)
    return;
  std::sort(v, v + 3, [](const PixelDepth& a, const PixelDepth& b) { return a.y < b.y; });
  SpanBatch spans(g.surface);
  // From the first vertex down to the second: the edges 1->2 and 1->3.
  int y = std::max(v[0].y, top);
  for (EdgeCrossing e12(v[0], v[1], y), e13(v[0], v[2], y); y <= std::min(v[1].y, bottom); ++y) {
    spans.Add({e12.X(), y, e12.Depth(), e13.X(), e13.Depth()});
    e12.Next(), e13.Next();
  }
  // Below the second vertex down to the third: the edges 3->2 and 3->1.
  y = std::max(v[1].y + 1, top);
  for (EdgeCrossing e32(v[2], v[1], y), e31(v[2], v[0], y); y <= std::min(v[2].y, bottom); ++y) {
    spans.Add({e32.X(), y, e32.Depth(), e31.X(), e31.Depth()});
    e32.Next(), e31.Next();
  }
  spans.Flush();
}

void DrawTriangle3D(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  if (g.view.shadedView == 0) {
    const Vec3 c{(p1.x + p2.x + p3.x) / 3, (p1.y + p2.y + p3.y) / 3, (p1.z + p2.z + p3.z) / 3};
    auto shrink = [&](const Vec3& p) {
      return Vec3{0.9f * p.x + 0.1f * c.x, 0.9f * p.y + 0.1f * c.y, 0.9f * p.z + 0.1f * c.z};
    };
    const Vec3 a = shrink(p1), b = shrink(p2), d = shrink(p3);
    MoveTo3D(g, a.x, a.y, a.z);
    LineTo3D(g, b.x, b.y, b.z);
    LineTo3D(g, d.x, d.y, d.z);
    LineTo3D(g, a.x, a.y, a.z);
    return;
  }
  FillTriangle(g, p1, p2, p3, {Projected(g.view, p1), Projected(g.view, p2), Projected(g.view, p3)});
  g.surface.SetLineStyle(0, 0, 0);
}

void DrawQuad3D(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  if (g.view.shadedView == 0) {
    MoveTo3D(g, p1.x, p1.y, p1.z);
    LineTo3D(g, p2.x, p2.y, p2.z);
    LineTo3D(g, p3.x, p3.y, p3.z);
    LineTo3D(g, p4.x, p4.y, p4.z);
    LineTo3D(g, p1.x, p1.y, p1.z);
    return;
  }
  // Each corner is projected once for both triangles.
  const Vec3 p[4] = {p1, p2, p3, p4};
  const PixelDepth pixel[4] = {Projected(g.view, p1), Projected(g.view, p2), Projected(g.view, p3),
                               Projected(g.view, p4)};
  const auto split = SplitQuad(p1, p2, p3, p4);
  for (const auto& t : {split.a, split.b}) {
    FillTriangle(g, p[t[0]], p[t[1]], p[t[2]], {pixel[t[0]], pixel[t[1]], pixel[t[2]]});
    g.surface.SetLineStyle(0, 0, 0);
  }
}

}  // namespace loghouse
