// 3-D lines, point marks and faces of the view.
#include "graphics/view_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace loghouse {

// Draws lines, point marks and faces by projecting their points to pixels with a depth, which goes
// along to the surface's 3-D calls. A line starts at the point left by the move or line before it,
// so each figure begins with a move. Faces take one of two ways by view.shadedView: outlines when
// it is zero, otherwise triangles filled row by row in a colour taken from their normal, with a
// quadrilateral first split in two.
void MoveTo3D(Graphics& g, float x, float y, float z) {
  const auto p = WorldToPixelDepth(g.view, x, y, z);
  g.surface.MoveTo3D(p.x, p.y, p.depth);
}

void LineTo3D(Graphics& g, float x, float y, float z) {
  const auto p = WorldToPixelDepth(g.view, x, y, z);
  g.surface.LineTo3D(p.x, p.y, p.depth);
}

static PixelDepth FlatPixel(const ViewState& view, float x, float y, float z) {
  const auto p = ScreenPlaneToPixel(view, x, y);
  // x and y are already in the screen plane and only z becomes a depth: z = 20 with panZ 10 and
  // scaleZ 0.5 gives 20. The clamp comes before the rounding so that the result fits an int.
  return {p.x, p.y, int(std::lround(std::clamp((double(z) - view.panZ) / view.scaleZ, -1e9, 1e9)))};
}

void MoveToFlat(Graphics& g, float x, float y, float z) {
  const auto p = FlatPixel(g.view, x, y, z);
  g.surface.MoveTo3D(p.x, p.y, p.depth);
}

void LineToFlat(Graphics& g, float x, float y, float z) {
  const auto p = FlatPixel(g.view, x, y, z);
  g.surface.LineTo3D(p.x, p.y, p.depth);
}

void DrawPointMark(Graphics& g, int kind, float x, float y, float z) {
  const auto p = WorldToPixelDepth(g.view, x, y, z);
  auto& s = g.surface;
  constexpr int r = 4;
  // Kinds 1 to 3 are drawn with plain lines that carry no depth; the diamond of the other kinds
  // passes the depth of its point.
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
  // Returning 0 tells FillTriangle to leave the face out.
  if (colorClass <= 0 || colorClass > 7) return 0;
  const auto r = RotatePoint(view, n.x, n.y, n.z);
  const double light = 0.3 * r.x + 0.3 * r.y + 0.9 * r.z;
  // The absolute value lights both sides of a face alike, so the order of its corners does not
  // matter. For a unit normal k stays within 0 to 50: a normal along z gives 45, and in class 1
  // the colour 64 + 27 + 45 = 136. Class 1 thus spans 91 to 141 and class 2 starts at 155, so the
  // classes do not mix.
  const int k = int(std::lround(50 * std::fabs(light)));
  return 64 * colorClass + 27 + k;
}

static float Distance2(const Vec3& a, const Vec3& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

QuadSplit SplitQuad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  // Cuts along the shorter diagonal, and along p2-p4 when both are equal. The numbers are indices
  // into the four corners, counted from 0; squared lengths are enough for the comparison.
  if (Distance2(p4, p2) <= Distance2(p3, p1)) return {{0, 1, 3}, {1, 2, 3}};
  return {{0, 1, 2}, {0, 2, 3}};
}

// Fills a triangle with its shade, depth-tested row by row.
static void FillTriangle(Graphics& g, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  // Faces of class 0 are not filled.
  Vec3 a{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}, b{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  Vec3 n = Cross3(a, b);
  Normalize3(n.x, n.y, n.z);
  const int colour = ShadeColor(g.view, g.colors.colorClass, n);
  if (colour == 0) return;
  g.surface.SetColor(colour);
  PixelDepth v[3] = {WorldToPixelDepth(g.view, p1.x, p1.y, p1.z),
                     WorldToPixelDepth(g.view, p2.x, p2.y, p2.z),
                     WorldToPixelDepth(g.view, p3.x, p3.y, p3.z)};
  // Rows of the drawing viewport (pixel rows are relative to it).
  const int top = -g.view.winTop - g.view.winMargin;
  const int bottom = g.surface.ScreenHeight() - 1 + top;
  if (std::max({v[0].y, v[1].y, v[2].y}) < top || std::min({v[0].y, v[1].y, v[2].y}) > bottom)
    return;
  // After sorting, the edge from v[0] to v[2] spans all the rows, and v[1] divides them into an
  // upper and a lower part with one loop each.
  std::sort(v, v + 3, [](const PixelDepth& a, const PixelDepth& b) { return a.y < b.y; });
  auto interpolate = [](const PixelDepth& from, const PixelDepth& to, int y, int& x, int& d) {
    // A level edge has no height to divide by; its only row is from.y, so the product is 0 and the
    // result is `from` itself. The products are 64-bit because a depth difference times a row
    // count can exceed an int. From x = 10 at row 0 to x = 20 at row 4, row 2 gives 15.
    const int dy = to.y - from.y == 0 ? 1 : to.y - from.y;
    x = from.x + int((int64_t(to.x - from.x) * (y - from.y)) / dy);
    d = from.depth + int((int64_t(to.depth - from.depth) * (y - from.y)) / dy);
  };
  for (int y = std::max(v[0].y, top); y <= std::min(v[1].y, bottom); ++y) {
    int xa, da, xb, db;
    interpolate(v[0], v[1], y, xa, da);
    interpolate(v[0], v[2], y, xb, db);
    g.surface.SpanXY(xa, y, da, xb, db);
  }
  // Starts one row below v[1], whose row the first loop has already filled.
  for (int y = std::max(v[1].y + 1, top); y <= std::min(v[2].y, bottom); ++y) {
    int xa, da, xb, db;
    interpolate(v[2], v[1], y, xa, da);
    interpolate(v[2], v[0], y, xb, db);
    g.surface.SpanXY(xa, y, da, xb, db);
  }
}

void DrawTriangle3D(Graphics& g, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  if (g.view.shadedView == 0) {
    const Vec3 c{(p1.x + p2.x + p3.x) / 3, (p1.y + p2.y + p3.y) / 3, (p1.z + p2.z + p3.z) / 3};
    auto shrink = [&](const Vec3& p) {
      // Pulls each corner a tenth of the way to the centroid, so that neighbouring triangles show
      // separate outlines instead of one common edge: a corner at x = 0 with the centroid at 10
      // moves to 1.
      return Vec3{0.9f * p.x + 0.1f * c.x, 0.9f * p.y + 0.1f * c.y, 0.9f * p.z + 0.1f * c.z};
    };
    const Vec3 a = shrink(p1), b = shrink(p2), d = shrink(p3);
    MoveTo3D(g, a.x, a.y, a.z);
    LineTo3D(g, b.x, b.y, b.z);
    LineTo3D(g, d.x, d.y, d.z);
    LineTo3D(g, a.x, a.y, a.z);
    return;
  }
  FillTriangle(g, p1, p2, p3);
  g.surface.SetLineStyle(0, 0, 0);
}

void DrawQuad3D(Graphics& g, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  if (g.view.shadedView == 0) {
    MoveTo3D(g, p1.x, p1.y, p1.z);
    LineTo3D(g, p2.x, p2.y, p2.z);
    LineTo3D(g, p3.x, p3.y, p3.z);
    LineTo3D(g, p4.x, p4.y, p4.z);
    LineTo3D(g, p1.x, p1.y, p1.z);
    return;
  }
  const Vec3 p[4] = {p1, p2, p3, p4};
  const auto split = SplitQuad(p1, p2, p3, p4);
  // Each half gets its own normal, so a quadrilateral that is not flat can show two shades.
  DrawTriangle3D(g, p[split.a[0]], p[split.a[1]], p[split.a[2]]);
  DrawTriangle3D(g, p[split.b[0]], p[split.b[1]], p[split.b[2]]);
}

}  // namespace loghouse
