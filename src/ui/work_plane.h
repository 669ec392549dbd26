// The cursor's work plane and the state of the 3-D cursor: the mappings
// between plane, world and pixel coordinates (also for a plane seen edge-on),
// the cursor and grid steps, the step rounding of the arrow keys, and the two
// ways the user sets the plane (parallel to the screen, its depth).
#pragma once

#include <cstdint>

#include "base/view.h"

namespace loghouse {

// The cursor step the house editors come back to after a placing command.
inline constexpr float kHouseCursorStep = 10;

// What the cursor keeps between inputs for the whole run.
struct CursorState {
  Vec3 pos;                 // world position of the cursor
  Vec2 uv;                  // its screen-plane point after the last input
  float cursorStep = 10;    // general step; 0 is replaced by 10 when an input starts
  float stepX = 10, stepY = 10, stepZ = 10;
  float gridStep = 10, gridStepX = 10, gridStepY = 10;
  int32_t gridColor = 7;
  int32_t gridDensity = 12;  // minimum pixel spacing of the full grid
  float crossAngle = 0;      // radians, turns the cross in the plane
  int32_t mouseFollow = 1;   // 1: the cursor follows the mouse
  int32_t cursorActive = 0;  // 1 while an input runs
};

// World and plane coordinates.
Vec3 WorldToPlane(const WorkPlane& plane, const Vec3& world);
Vec3 ProjectOntoPlane(const WorkPlane& plane, const Vec3& world);
// Pixel of the current window's viewport.
Pixel PlaneToPixel(const ViewState& view, const Vec3& local);
// The local point of the plane lifted by `height` that is seen at pixel (px, py).
// When the plane is seen edge-on, the point of the pixel's line of sight at the
// depth of the plane's origin; `height` then becomes that point's height.
Vec3 PixelToPlane(const ViewState& view, int px, int py, float& height);
// Whether the pixel lies in the current window (0..winW, 0..winH).
bool PixelInWindow(const ViewState& view, const Pixel& p);

// When step > 0: the general step and the three axis steps take it.
void SetCursorSteps(CursorState& cursor, float step);
// The grid steps take `step`, then the cursor steps.
void SetGridStep(CursorState& cursor, float step);

// The coordinate moved by `delta` (one step up or down) to the nearest multiple
// of |delta|: [(value + delta) / |delta|] * |delta|, ties to even.
float StepToMultiple(float value, float delta);

// The work plane made parallel to the screen through the origin; the cursor
// drops onto it. The caller redraws.
void MakePlaneParallelToScreen(ViewState& view, CursorState& cursor);
// The plane moved along its normal to `depth` from the world origin; the cursor
// drops onto it.
void SetPlaneDepth(ViewState& view, CursorState& cursor, float depth);

}  // namespace loghouse
