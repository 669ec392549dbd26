// View arithmetic: projections, pixel mapping, windows, turning, fitting,
// zooming and the saved views.
#include "base/view.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace loghouse {

// Maps world points to pixels and edits the view that does so. The rows of projCoef turn a point
// into screen-plane u, v and a depth; pan is then subtracted, the result divided by the scale, and
// the window centre added, with y flipped. Scales are therefore world units per pixel, and a
// smaller scale is a closer view. Turning and restoring change viewMatrix and then copy it to
// projCoef, which is what the projections read. Fitting and zooming touch only scales and pan, and
// rely on the window geometry being set first.
const std::array<Matrix3, 10> kStandardViews = {{
    kIdentity3,
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
    {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
    {{{0.707107, 0, 0.707107}, {0.5, 0.707107, -0.5}, {-0.5, 0.707107, 0.5}}},
    {{{0.866025, 0, 0.5}, {0.25, 0.866025, -0.433013}, {-0.433013, 0.5, 0.75}}},
    {{{0.866025, 0, -0.5}, {-0.25, 0.866025, -0.433013}, {0.433013, 0.5, 0.75}}},
    {{{0.7071067, 0.7071067, 0}, {-0.5, 0.5, 0.7071067}, {0.5, -0.5, 0.7071067}}},
    {{{0.866025, 0.5, 0}, {-0.25, 0.433013, 0.866025}, {0.433013, -0.75, 0.5}}},
    {{{0.866025, -0.5, 0}, {0.25, 0.433013, 0.866025}, {-0.433013, -0.75, 0.5}}},
}};

// The rows of axes are the plane's axis vectors in world space, so each local coordinate scales a
// whole row; this is the transpose of the product MatrixRow computes.
Vec3 PlaneToWorld(const WorkPlane& plane, const Vec3& p) {
  const auto& a = plane.axes;
  return {float(plane.origin.x + p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0]),
          float(plane.origin.y + p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1]),
          float(plane.origin.z + p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2])};
}

// Sizes use integer division, and the left and upper windows give up 2 pixels as a gap. In an area
// 640 wide, window 2 is 398 wide and window 3 starts 400 from the left.
WindowRect WindowRectangle(int window, int drawLeft, int drawTop, int drawRight, int drawBottom) {
  const int w = drawRight - drawLeft, h = drawBottom - drawTop;
  switch (window) {
    case 2: return {drawLeft, drawTop, 5 * w / 8 - 2, h - 1};
    case 3: return {drawLeft + 5 * w / 8, drawTop, 3 * w / 8, h - 1};
    case 4: return {drawLeft, drawTop, w / 2 - 2, h / 2 - 2};
    case 5: return {drawLeft + w / 2, drawTop, w / 2, h / 2 - 2};
    case 6: return {drawLeft, drawTop + h / 2, w / 2 - 2, h / 2};
    case 7: return {drawLeft + w / 2, drawTop + h / 2, w / 2, h / 2};
    default: return {drawLeft, drawTop, w, h};
  }
}

void SetWindowGeometry(ViewState& view, int window) {
  const auto r = WindowRectangle(window, view.drawLeft, view.drawTop, view.drawRight, view.drawBottom);
  view.curWindow = window;
  view.winLeft = r.left;
  view.winTop = r.top;
  view.winW = r.width;
  view.winH = r.height;
  // The centre is measured from the window's own corner less the margin, not from the drawing
  // area: a 640 x 480 window with margin 2 gives (318, 238).
  view.centreX = view.winW / 2 - view.winMargin;
  view.centreY = view.winH / 2 - view.winMargin;
  view.shiftStepX = view.winW / 4;
  view.shiftStepY = view.winH / 4;
}

// A change to viewMatrix has no effect on projected points until this runs.
void ApplyViewMatrix(ViewState& view) { view.projCoef = view.viewMatrix; }

static double Row(const Matrix3& m, int row, float x, float y, float z) { return MatrixRow(m, row, x, y, z); }

Vec2 ProjectPoint(const ViewState& view, float x, float y, float z) {
  return {float(Row(view.projCoef, 0, x, y, z)), float(Row(view.projCoef, 1, x, y, z))};
}


// The clamp keeps far-off points within int, with room left for adding the window centre.
static int Nearest(double value) {
  return int(RoundHalfAway(std::clamp(value, -1e9, 1e9)));
}

// With pan 0, scale 0.5 and centre (318, 238), the point (10, 10) lands on pixel (338, 218): up on
// the plane is a smaller y.
Pixel ScreenPlaneToPixel(const ViewState& view, float u, float v) {
  return {Nearest((double(u) - view.panX) / view.scaleX) + view.centreX,
          view.centreY - Nearest((double(v) - view.panY) / view.scaleY)};
}

Pixel WorldToPixel(const ViewState& view, float x, float y, float z) {
  const auto p = ProjectPoint(view, x, y, z);
  return ScreenPlaneToPixel(view, p.u, p.v);
}

Vec2 PixelToScreenPlane(const ViewState& view, int px, int py) {
  // The differences are taken wide, so a pixel far from the centre does not
  // overflow; the rest is the same float arithmetic as for any pixel.
  const float dx = float(static_cast<long long>(px) - view.centreX);
  const float dy = float(static_cast<long long>(py) - view.centreY);
  return {dx * view.scaleX + view.panX, view.panY - dy * view.scaleY};
}

PixelDepth WorldToPixelDepth(const ViewState& view, float x, float y, float z) {
  const auto p = WorldToPixel(view, x, y, z);
  const double w = Row(view.projCoef, 2, x, y, z);
  // Depth grows toward the viewer and has its own pan and scale; no centre is added.
  return {p.x, p.y, Nearest((w - view.panZ) / view.scaleZ)};
}

float ViewWidth(const ViewState& view) { return view.winW * view.scaleX; }

// Rotates r about the unit axis a through the origin by the angle (s, c).
static std::array<double, 3> RotateAbout(const std::array<double, 3>& r, const std::array<double, 3>& a,
                                         double s, double c) {
  // Splits r into a part along the axis, which the turn leaves alone, and a part across it, which
  // is turned in its plane. The axis must have unit length for this to hold.
  const double along = r[0] * a[0] + r[1] * a[1] + r[2] * a[2];
  const std::array<double, 3> f = {along * a[0], along * a[1], along * a[2]};
  std::array<double, 3> e = {r[0] - f[0], r[1] - f[1], r[2] - f[2]};
  const double len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  // A vector along the axis does not change, and its zero remainder could not be normalised.
  if (len < 1e-12) return r;
  for (auto& x : e) x /= len;
  const std::array<double, 3> ae = {a[1] * e[2] - a[2] * e[1], a[2] * e[0] - a[0] * e[2],
                                    a[0] * e[1] - a[1] * e[0]};
  std::array<double, 3> out;
  for (int i = 0; i < 3; ++i) out[i] = f[i] + len * (c * e[i] + s * ae[i]);
  return out;
}

void RotateView(ViewState& view, int axis, double sinA, double cosA) {
  std::array<double, 3> a;
  double s = sinA;
  if (axis == 1) {
    // Copied by value, because the loop below rewrites the matrix rows while still using the axis.
    a = view.viewMatrix[0];
  } else {
    a = {0, 0, 0};
    a[std::clamp(view.turnAxis, 1, 3) - 1] = 1;
    // The rows are screen axes in world space, so turning them backwards makes the model appear to
    // turn forwards. From the identity, 90 degrees about axis 3 shows world point (1, 0, 0) at u =
    // 0, v = 1.
    s = -sinA;
  }
  for (auto& row : view.viewMatrix) row = RotateAbout(row, a, s, cosA);
  ApplyViewMatrix(view);
}

void FitBox(ViewState& view, float u1, float v1, float u2, float v2) {
  const float sx = (u2 - u1) / float(view.winW - 7), sy = (v2 - v1) / float(view.winH - 7);
  // The larger ratio makes both directions fit, with 7 pixels to spare. A 633 x 100 box in a 640 x
  // 480 window gives sx = 1 and sy = 0.21, so the scale is 1.
  float s = std::max(sx, sy);
  if (!(s > 0) || !std::isfinite(s)) s = 1;  // an empty or degenerate box
  view.scaleX = view.scaleY = view.scaleZ = s;
  view.panX = (u1 + u2) / 2;
  view.panY = (v1 + v2) / 2;
}

// Zooming in stops at the smallest scale: the last step in only reaches it.
static float ZoomInFactor(const ViewState& view, float k) { return std::max(1 / k, kMinScale / view.scaleX); }

void ZoomAboutPixel(ViewState& view, int px, int py, float k, bool in) {
  if (in && view.scaleX <= kMinScale) return;
  // Taken before the scales change: this plane point must stay under the pixel. If it is at u =
  // 100 with pan 0 and f = 0.5, pan becomes 50 and the pixel still maps to 100.
  const auto p = PixelToScreenPlane(view, px, py);
  const float f = in ? ZoomInFactor(view, k) : k;
  view.panX = p.u + (view.panX - p.u) * f;
  view.panY = p.v + (view.panY - p.v) * f;
  // The product can round to just under the limit, so it is held there again.
  view.scaleX = in ? std::max(view.scaleX * f, kMinScale) : view.scaleX * f;
  view.scaleY *= f;
  view.scaleZ *= f;
}

// Pan is untouched, so the zoom is about the window centre; zooming out has no upper limit here.
void ZoomStep(ViewState& view, bool in) {
  if (in) {
    if (view.scaleX <= kMinScale) return;
    const float f = ZoomInFactor(view, 1.5f);
    view.scaleX = std::max(view.scaleX * f, kMinScale), view.scaleY *= f, view.scaleZ *= f;
  } else {
    view.scaleX *= 1.5f, view.scaleY *= 1.5f, view.scaleZ *= 1.5f;
  }
}

static Matrix3f ToFloat(const Matrix3& m) {
  Matrix3f out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = float(m[i][j]);
  return out;
}

static Matrix3 ToDouble(const Matrix3f& m) {
  Matrix3 out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = m[i][j];
  return out;
}

void RememberView(ViewState& view, int kind, int n) {
  ViewSlot* slot = nullptr;
  if (kind == 1 && n >= 0 && n <= 9) slot = &view.savedViews[n];
  if (kind == 2 && n >= 1 && n <= 7) slot = &view.windowViews[n];
  // An unknown kind or number leaves everything as it was.
  if (!slot) return;
  slot->matrix = ToFloat(view.viewMatrix);
  if (kind == 1 && n == 0) return;
  slot->scaleX = view.scaleX;
  slot->scaleY = view.scaleY;
  slot->panX = view.panX;
  slot->panY = view.panY;
}

void RestoreView(ViewState& view, int kind, int n) {
  const ViewSlot* slot = nullptr;
  if (kind == 0) {
    if (n < 1 || n > 9) return;
    // A standard view replaces only the matrix; scales and pan stay.
    view.viewMatrix = kStandardViews[n];
  } else if (kind == 1 && n >= 0 && n <= 9) {
    slot = &view.savedViews[n];
  } else if (kind == 2 && n >= 1 && n <= 7) {
    slot = &view.windowViews[n];
  } else {
    return;
  }
  if (slot) {
    view.viewMatrix = ToDouble(slot->matrix);
    if (!(kind == 1 && n == 0)) {
      view.scaleX = slot->scaleX;
      view.scaleY = slot->scaleY;
      // A slot stores no depth scale, so it is derived from scaleX: 0.8 gives 0.1.
      view.scaleZ = slot->scaleX / 8;
      view.panX = slot->panX;
      view.panY = slot->panY;
    }
  }
  ApplyViewMatrix(view);
}

Matrix3 LoadStandardView(int k) {
  // Only the assert checks the range, so callers must pass 1 to 9; RestoreView ignores other
  // numbers instead.
  assert(k >= 1 && k <= 9);
  return kStandardViews[k];
}

void BoxStart(const ViewState& view, float x, float y, float z, Box2& box) {
  const auto p = ProjectPoint(view, x, y, z);
  // Starts from a real point rather than zeros, which would pull the plane's origin into the box.
  box = {p.u, p.v, p.u, p.v};
}

void BoxAdd(const ViewState& view, float x, float y, float z, Box2& box) {
  const auto p = ProjectPoint(view, x, y, z);
  box.u1 = std::min(box.u1, p.u);
  box.v1 = std::min(box.v1, p.v);
  box.u2 = std::max(box.u2, p.u);
  box.v2 = std::max(box.v2, p.v);
}

float SegmentDistance2(float px, float py, float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float len2 = dx * dx + dy * dy;
  // t is the position of the nearest point along the line, 0 to 1 between the ends. A zero-length
  // segment takes t = 0 and measures to its first end. For (5, 3) and (0, 0)-(10, 0), t is 0.5 and
  // the result 9.
  float t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
  if (t <= 0) return (px - x1) * (px - x1) + (py - y1) * (py - y1);
  if (t >= 1) return (px - x2) * (px - x2) + (py - y2) * (py - y2);
  const float fx = x1 + t * dx - px, fy = y1 + t * dy - py;
  return fx * fx + fy * fy;
}

}  // namespace loghouse
