// 3-D lines, point marks and faces of the view.
#include "output/view_draw.h"

#include "base/face_rows.h"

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

// The depth is z less the pan, divided by the Z scale and rounded with halves away from zero: z
// 12, panZ 2 and scaleZ 4 give 2.5, so 3. The clamp to 1e9 either way keeps a huge quotient within
// int before the conversion.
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

// The mark is sized in pixels, 4 to each side of the projected point, so it stays the same size at
// every zoom. Kinds 1 to 3 use the plain 2-D pen and ignore depth; kind 0 and unknown kinds draw
// the diamond, with all its corners at the depth of the point.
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

static float Distance2(const Vec3& a, const Vec3& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Equal diagonals are cut from p2 to p4. For (0,0), (4,0), (5,3), (1,3) in one plane the squares
// are 18 for p2-p4 and 34 for p1-p3, so the result is 0 1 3 and 1 2 3. Both triangles keep the
// winding of the quadrangle.
QuadSplit SplitQuad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  if (Distance2(p4, p2) <= Distance2(p3, p1)) return {{0, 1, 3}, {1, 2, 3}};
  return {{0, 1, 2}, {0, 2, 3}};
}

namespace {

// Collects the rows of a face and hands them to the surface in batches, in order.
class SpanBatch {
 public:
  explicit SpanBatch(Surface& surface) : surface_(surface) {}
  void Add(const DepthSpan& span) {
    // A full batch is handed over before the new row is stored, so the index stays below 128 and
    // the rows keep their order.
    if (count_ == spans_.size()) Flush();
    spans_[count_++] = span;
  }
  void Flush() {
    // Rows still held when the batch goes out of scope are lost, as there is no flushing
    // destructor; the user must call this after the last Add.
    if (count_ > 0) surface_.SpansXY(spans_.data(), count_);
    count_ = 0;
  }

 private:
  Surface& surface_;
  std::array<DepthSpan, 128> spans_;
  std::size_t count_ = 0;
};

}  // namespace

void FaceRowLimits(const Canvas& g, int& top, int& bottom) {
  // Rows of the drawing viewport (pixel rows are relative to it).
  top = -g.view.winTop - g.view.winMargin;
  // Both limits are inclusive. With winTop 10, winMargin 2 and a screen height of 600, the rows
  // run from -12 to 587.
  bottom = g.surface.ScreenHeight() - 1 + top;
}

static PixelDepth Projected(const ViewState& view, const Vec3& p) {
  return WorldToPixelDepth(view, p.x, p.y, p.z);
}

// Fills a triangle with its shade, depth-tested row by row; `pixels` are the
// vertices as WorldToPixelDepth projects them.
static void FillTriangle(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                         const std::array<PixelDepth, 3>& pixels) {
  // Faces of class 0 are not filled.
  const int colour = TriangleShade(g.view, g.colors.colorClass, p1, p2, p3);
  // Leaves before SetColor, so an unfilled face does not change the colour of the surface.
  if (colour == 0) return;
  g.surface.SetColor(colour);
  PixelDepth v[3] = {pixels[0], pixels[1], pixels[2]};
  int top = 0, bottom = 0;
  FaceRowLimits(g, top, bottom);
  // Skips a triangle wholly above or below the visible rows; one that just touches the top or
  // bottom row is still filled.
  if (std::max({v[0].y, v[1].y, v[2].y}) < top || std::min({v[0].y, v[1].y, v[2].y}) > bottom)
    return;
  SpanBatch spans(g.surface);
  ForEachTriangleRow(v[0], v[1], v[2], top, bottom, [&](const DepthSpan& span) { spans.Add(span); });
  spans.Flush();
}

void DrawTriangle3D(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  if (g.view.shadedView == 0) {
    // The outline is drawn a tenth of the way in towards the centroid, so that triangles sharing
    // an edge show separate lines. For corners (0,0), (6,0), (0,3) the centroid is (2,1), and the
    // first corner moves to (0.2,0.1).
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
  // Runs even when FillTriangle returned early, so the line style after a shaded face does not
  // depend on whether it was filled.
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
  // Each half is shaded from its own normal, so a quadrangle that is not flat can show two shades.
  for (const auto& t : {split.a, split.b}) {
    FillTriangle(g, p[t[0]], p[t[1]], p[t[2]], {pixel[t[0]], pixel[t[1]], pixel[t[2]]});
    g.surface.SetLineStyle(0, 0, 0);
  }
}

}  // namespace loghouse
