// Drawing in the view: depth-tested 3-D lines of world points, point marks,
// flat sheet lines, and faces drawn as outlines or shaded fills.
#pragma once

#include <cmath>

#include "output/canvas.h"

namespace loghouse {

void MoveTo3D(Canvas& g, float x, float y, float z);
void LineTo3D(Canvas& g, float x, float y, float z);
// (x, y) taken as screen-plane coordinates and z as the depth coordinate.
void MoveToFlat(Canvas& g, float x, float y, float z);
void LineToFlat(Canvas& g, float x, float y, float z);
// kind 1 diagonal cross, 2 square, 3 upright cross, 0 depth-tested diamond.
void DrawPointMark(Canvas& g, int kind, float x, float y, float z);

// The fill colour of a face with unit normal n in the current colour class;
// 0 for class 0 (not filled). Inline, as the shade of every face of a redraw is
// worked out here.
inline int ShadeColor(const ViewState& view, int colorClass, const Vec3& n) {
  if (colorClass <= 0 || colorClass > 7) return 0;
  const Vec3 r = RotatePoint(view, n.x, n.y, n.z);
  const double light = 0.3 * r.x + 0.3 * r.y + 0.9 * r.z;
  const int k = int(RoundHalfAway(50 * std::fabs(light)));
  return 64 * colorClass + 27 + k;
}
// The shade of triangle p1 p2 p3 (of its normal) in the colour class; 0 for none.
inline int TriangleShade(const ViewState& view, int colorClass, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  if (colorClass <= 0 || colorClass > 7) return 0;
  Vec3 a{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}, b{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  Vec3 n = Cross3(a, b);
  Normalize3(n.x, n.y, n.z);
  return ShadeColor(view, colorClass, n);
}
// The viewport rows that faces fill: those of the client area.
void FaceRowLimits(const Canvas& g, int& top, int& bottom);
void DrawTriangle3D(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3);
void DrawQuad3D(Canvas& g, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4);

// The triangles a shaded quadrangle is split into, along its shorter diagonal.
struct QuadSplit {
  int a[3], b[3];  // vertex numbers 0..3
};
QuadSplit SplitQuad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4);

}  // namespace loghouse
