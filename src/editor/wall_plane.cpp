// Entering and leaving the work plane of a wall or an axis.
#include "editor/wall_plane.h"

#include <cmath>

#include "ui/redraw.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

// Builds the vertical work plane of a wall or axis and swaps it in and out of the view.
// WallPlaneOf works from the house alone, EnterWallPlane saves the current state into the caller's
// WallPlaneSave before changing it, and LeaveWallPlane restores from that. The depth is the dot
// product of the plane's origin and its normal, so both must be set before it is computed.
void SetDepth(WorkPlane& plane) {
  const auto& n = plane.axes[2];
  plane.depth = float(n[0] * plane.origin.x + n[1] * plane.origin.y + n[2] * plane.origin.z);
}

// With a log height of 200, a class whose parity matches the first course starts at 100, the other
// class at 0.
float ClassHeight(const House& house, int32_t courseClass) {
  const HouseSettings& s = house.settings;
  return SameCourseParity(s.firstCourseDirection, courseClass) ? s.defaultLogHeight / 2 : 0;
}

}  // namespace

bool WallPlaneOf(const House& house, int n, WorkPlane& plane) {
  if (n >= 1) {
    if (n > house.wallCount()) return false;
    const Wall& wall = house.wall(n);
    // Must come before the axis numbers are used as indices below.
    if (!WallAxesValid(house, wall)) return false;
    const WallGeometry geometry = GetWallGeometry(house, n);
    if (geometry.ux == 0 && geometry.uy == 0) return false;
    const double ux = geometry.ux, uy = geometry.uy;
    // The normal is the cross product of the first two axes: a wall along +X, (1, 0), gets (0, -1,
    // 0).
    plane.axes = {{{ux, uy, 0}, {0, 0, 1}, {uy, -ux, 0}}};
    plane.origin = {house.xAxes[std::size_t(wall.xAxisBegin - 1)].coord,
                    house.yAxes[std::size_t(wall.yAxisBegin - 1)].coord, ClassHeight(house, wall.direction)};
    SetDepth(plane);
    return true;
  }
  const WallAxis* axis = n < 0 ? CombinedAxis(house, -n) : nullptr;
  // Both lists are needed, because the origin uses the first axis of the crossing direction.
  if (!axis || house.xAxes.empty() || house.yAxes.empty()) return false;
  const float d = house.settings.defaultLogWidth / 2;
  // For coordinate 3000, log width 200 and side -1 the face lies at 2900.
  const auto face = [d](const WallAxis& a) { return a.coord + float(a.side) * d; };
  if (SplitCombinedAxis(house, -n).isXConst) {
    // Along +Y, seen from +X.
    plane.axes = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};
    plane.origin = {face(*axis), face(house.yAxes.front()), ClassHeight(house, 1)};
  } else {
    // Along +X; the normal that makes the axes right-handed points to -Y, so
    // the square-on view is not mirrored.
    plane.axes = {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
    plane.origin = {face(house.xAxes.front()), face(*axis), ClassHeight(house, 2)};
  }
  SetDepth(plane);
  return true;
}

bool EnterWallPlane(Graphics& g, const House& house, int n, WallPlaneSave& save) {
  WorkPlane plane;
  if (!WallPlaneOf(house, n, plane)) return false;
  ViewState& v = g.view;
  const CursorState& c = g.cursor;
  // The values must follow the field order of WallPlaneSave; swapped floats would still compile.
  save = {true, v.plane, v.viewMatrix, v.scaleX, v.scaleY, v.scaleZ, v.panX, v.panY, c.pos,
          c.cursorStep, c.stepX, c.stepY, c.stepZ};
  v.plane = plane;
  SetCursorSteps(g.cursor, kHouseCursorStep);
  if (house.courseHeight > 0) g.cursor.stepZ = house.courseHeight;
  v.viewMatrix = plane.axes;
  ApplyViewMatrix(v);
  FitAll(g);
  g.cursor.pos = ProjectOntoPlane(v.plane, g.cursor.pos);
  return true;
}

void LeaveWallPlane(Graphics& g, WallPlaneSave& save) {
  if (!save.saved) return;
  ViewState& v = g.view;
  v.viewMatrix = save.viewMatrix;
  ApplyViewMatrix(v);
  v.scaleX = save.scaleX, v.scaleY = save.scaleY, v.scaleZ = save.scaleZ;
  v.panX = save.panX, v.panY = save.panY;
  v.plane = save.plane;
  // The plane is restored first, because the saved cursor is projected onto it.
  g.cursor.pos = ProjectOntoPlane(v.plane, save.cursor);
  g.cursor.cursorStep = save.cursorStep;
  g.cursor.stepX = save.stepX, g.cursor.stepY = save.stepY, g.cursor.stepZ = save.stepZ;
  RememberView(v, 1, 0);
  RememberView(v, 2, v.curWindow);
  // Makes a second call do nothing until a plane is entered again.
  save.saved = false;
}

}  // namespace loghouse
