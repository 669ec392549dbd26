// The work plane's mappings, the cursor steps and the plane keys.
#include "ui/work_plane.h"

#include <cmath>

namespace loghouse {
namespace {

using Row = std::array<double, 3>;

// Converts points between world, work plane and pixels, and keeps the cursor consistent with the
// plane. Rows 0 and 1 of plane.axes span the plane and row 2 is its normal; the dot products give
// true coordinates only while the rows are perpendicular unit vectors. The two functions that set
// the plane also project the cursor onto it, so the cursor never stays behind on the old plane.
double Dot(const Row& r, double x, double y, double z) { return r[0] * x + r[1] * y + r[2] * z; }

}  // namespace

Vec3 WorldToPlane(const WorkPlane& plane, const Vec3& p) {
  const double x = double(p.x) - plane.origin.x, y = double(p.y) - plane.origin.y,
               z = double(p.z) - plane.origin.z;
  return {float(Dot(plane.axes[0], x, y, z)), float(Dot(plane.axes[1], x, y, z)),
          float(Dot(plane.axes[2], x, y, z))};
}

// Takes away the part of the offset that lies along the normal, which leaves the point straight
// below or above on the plane.
Vec3 ProjectOntoPlane(const WorkPlane& plane, const Vec3& p) {
  const Row& n = plane.axes[2];
  const double off = Dot(n, double(p.x) - plane.origin.x, double(p.y) - plane.origin.y,
                         double(p.z) - plane.origin.z);
  return {float(p.x - off * n[0]), float(p.y - off * n[1]), float(p.z - off * n[2])};
}

Pixel PlaneToPixel(const ViewState& view, const Vec3& local) {
  const Vec3 w = PlaneToWorld(view.plane, local);
  return WorldToPixel(view, w.x, w.y, w.z);
}

Vec3 PixelToPlane(const ViewState& view, int px, int py, float& height) {
  const Vec2 s = PixelToScreenPlane(view, px, py);
  const Matrix3& m = view.projCoef;
  const Row p0 = {s.u * m[0][0] + s.v * m[1][0], s.u * m[0][1] + s.v * m[1][1],
                  s.u * m[0][2] + s.v * m[1][2]};
  const Row& d = m[2];
  const Row& n = view.plane.axes[2];
  const double nd = Dot(n, d[0], d[1], d[2]);
  Row q;
  if (std::abs(nd) > 0.01) {
    // Solves n·(p0 + t·d) = depth + height for t. With n and d both (0, 0, 1), p0 = (3, 4, 0),
    // depth 5 and height 2, t is 7 and the point is (3, 4, 7). As nd nears 0 the division would
    // throw the point far away, hence the other branch.
    const double t = (double(view.plane.depth) + height - Dot(n, p0[0], p0[1], p0[2])) / nd;
    q = {p0[0] + t * d[0], p0[1] + t * d[1], p0[2] + t * d[2]};
  } else {
    // Edge-on: the line of sight of the pixel at the depth of the plane's origin.
    const Vec3& o = view.plane.origin;
    const double w = Dot(d, o.x, o.y, o.z);
    q = {p0[0] + w * d[0], p0[1] + w * d[1], p0[2] + w * d[2]};
  }
  Vec3 local = WorldToPlane(view.plane, {float(q[0]), float(q[1]), float(q[2])});
  if (std::abs(nd) > 0.01)
    local.z = height;  // exact, whatever the rounding of the intersection
  else
    height = local.z;
  return local;
}

bool PixelInWindow(const ViewState& view, const Pixel& p) {
  return p.x >= 0 && p.x <= view.winW && p.y >= 0 && p.y <= view.winH;
}

void SetCursorSteps(CursorState& cursor, float step) {
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(step > 0) || !std::isfinite(step)) return;
  cursor.cursorStep = cursor.stepX = cursor.stepY = cursor.stepZ = step;
}

void SetGridStep(CursorState& cursor, float step) {
  if (!(step > 0) || !std::isfinite(step)) return;
  cursor.gridStep = cursor.gridStepX = cursor.gridStepY = step;
  SetCursorSteps(cursor, step);
}

// From 12 a step of 10 goes to 20 (22 / 10 rounds to 2) and a step of -10 goes to 0. A zero delta
// returns the value unchanged and avoids the division.
float StepToMultiple(float value, float delta) {
  const double step = std::abs(double(delta));
  if (!(step > 0)) return value;
  return float(std::nearbyint((double(value) + delta) / step) * step);
}

void MakePlaneParallelToScreen(ViewState& view, CursorState& cursor) {
  view.plane.axes = view.viewMatrix;
  view.plane.origin = {};
  view.plane.depth = 0;
  cursor.pos = ProjectOntoPlane(view.plane, cursor.pos);
}

void SetPlaneDepth(ViewState& view, CursorState& cursor, float depth) {
  const Row& n = view.plane.axes[2];
  view.plane.depth = depth;
  // The origin is kept at depth times the normal, since PixelToPlane uses depth and WorldToPlane
  // uses the origin for the same plane.
  view.plane.origin = {float(depth * n[0]), float(depth * n[1]), float(depth * n[2])};
  cursor.pos = ProjectOntoPlane(view.plane, cursor.pos);
}

}  // namespace loghouse
