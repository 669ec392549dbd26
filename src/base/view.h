// The view: a parallel projection given by a 3 x 3 matrix (rows: screen right,
// screen up, toward the viewer), scales and pan; the mapping of world points
// to pixels and depths; the seven windows of the drawing area; standard,
// saved and per-window views; turning, fitting and zooming.
#pragma once

#include <array>
#include <cstdint>

#include "base/vector_math.h"

namespace loghouse {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Matrix3f = std::array<std::array<float, 3>, 3>;

inline constexpr Matrix3 kIdentity3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Standard views 1..9 (index 0 unused).
extern const std::array<Matrix3, 10> kStandardViews;

struct ViewSlot {
  float scaleX = 1, scaleY = 1, panX = 0, panY = 0;
  Matrix3f matrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// The work plane: its origin and axes (row 3 is its normal), and its distance
// from the world origin along the normal (the normal's component of the origin).
struct WorkPlane {
  Vec3 origin;
  Matrix3 axes = kIdentity3;
  float depth = 0;
};
Vec3 PlaneToWorld(const WorkPlane& plane, const Vec3& local);

struct ViewState {
  Matrix3 viewMatrix = kIdentity3;
  Matrix3 projCoef = kIdentity3;  // what the projections use; ApplyViewMatrix refreshes it
  float scaleX = 1, scaleY = 1, scaleZ = 1;
  float panX = 0, panY = 0, panZ = 0;
  int32_t turnAxis = 3;
  double angleSin = 0.25881904510252074, angleCos = 0.96592582628906831;  // 15 degrees
  int32_t arrowsRotate = 1;
  int32_t shiftStepX = 0, shiftStepY = 0;
  std::array<ViewSlot, 10> savedViews{};   // 0..9
  std::array<ViewSlot, 8> windowViews{};   // 1..7 (0 unused)
  int32_t shadedView = 0, axesMarkerOn = 1, originMarkerOn = 1;
  int32_t contrast = 0;      // contrast of the shading, 0..2, kept for the view settings
  int32_t fastDrawing = 0;   // drawing speed: 1 shows the picture when it is done

  // Layout of the drawing area and the current window, pixels.
  int drawLeft = 0, drawTop = 0, drawRight = 640, drawBottom = 480;
  int winLeft = 0, winTop = 0, winW = 640, winH = 480;
  int winMargin = 2;
  int centreX = 318, centreY = 238;
  int curWindow = 1;
  int windowCount = 1;  // 1, 2 or 4 windows shown

  WorkPlane plane;
};

struct WindowRect {
  int left, top, width, height;
};
// Window 1..7 of a drawing area.
WindowRect WindowRectangle(int window, int drawLeft, int drawTop, int drawRight, int drawBottom);
// Sets the window rectangle, centre and shift steps of `window` (no views loaded).
void SetWindowGeometry(ViewState& view, int window);

void ApplyViewMatrix(ViewState& view);
struct Vec2 {
  float u = 0, v = 0;
};
Vec2 ProjectPoint(const ViewState& view, float x, float y, float z);
// Row `row` of the matrix times (x, y, z).
inline double MatrixRow(const Matrix3& m, int row, float x, float y, float z) {
  return m[row][0] * x + m[row][1] * y + m[row][2] * z;
}
inline Vec3 RotatePoint(const ViewState& view, float x, float y, float z) {
  return {float(MatrixRow(view.projCoef, 0, x, y, z)), float(MatrixRow(view.projCoef, 1, x, y, z)),
          float(MatrixRow(view.projCoef, 2, x, y, z))};
}
struct Pixel {
  int x = 0, y = 0;
};
Pixel WorldToPixel(const ViewState& view, float x, float y, float z);
Pixel ScreenPlaneToPixel(const ViewState& view, float u, float v);
Vec2 PixelToScreenPlane(const ViewState& view, int px, int py);
struct PixelDepth {
  int x = 0, y = 0, depth = 0;
};
PixelDepth WorldToPixelDepth(const ViewState& view, float x, float y, float z);
float ViewWidth(const ViewState& view);

// Turns the view: axis 1 tilts about the screen's horizontal axis, 2 and 3
// turn about the world axis `turnAxis`.
void RotateView(ViewState& view, int axis, double sinA, double cosA);

void FitBox(ViewState& view, float u1, float v1, float u2, float v2);
// Zooms by k about pixel (px, py) of the drawing viewport; in = true divides the scales.
void ZoomAboutPixel(ViewState& view, int px, int py, float k, bool in);
// PgUp (in) and PgDn: the three scales divided or multiplied by 1.5.
void ZoomStep(ViewState& view, bool in);
inline constexpr float kMinScale = 1e-5f;

// kind 1: saved view n (0..9, 0 the matrix only); kind 2: window view n (1..7).
void RememberView(ViewState& view, int kind, int n);
// kind 0: standard view n; 1: saved view n; 2: window view n.
void RestoreView(ViewState& view, int kind, int n);
Matrix3 LoadStandardView(int k);

// The box of projected points: BoxStart begins it at a point, BoxAdd extends it.
struct Box2 {
  float u1 = 0, v1 = 0, u2 = 0, v2 = 0;
};
void BoxStart(const ViewState& view, float x, float y, float z, Box2& box);
void BoxAdd(const ViewState& view, float x, float y, float z, Box2& box);

// Squared distance from (px, py) to the segment (x1, y1)-(x2, y2).
float SegmentDistance2(float px, float py, float x1, float y1, float x2, float y2);

}  // namespace loghouse
