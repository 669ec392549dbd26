// Drawing in the view: depth-tested 3-D lines of world points, point marks,
// flat sheet lines, and faces drawn as outlines or shaded fills.
#pragma once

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
// 0 for class 0 (not filled).
int ShadeColor(const ViewState& view, int colorClass, const Vec3& n);
// The shade of triangle p1 p2 p3 (of its normal) in the colour class; 0 for none.
int TriangleShade(const ViewState& view, int colorClass, const Vec3& p1, const Vec3& p2, const Vec3& p3);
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
