// The vertical plane of a wall or an axis as the cursor's work plane: entered
// for an editing command that places openings, dowels or beams in it, and left
// afterwards, restoring the plane and the view that were there before.
#pragma once

#include "ui/graphics.h"
#include "model/house.h"

namespace loghouse {

// What EnterWallPlane saves (one slot: entering again overwrites it).
struct WallPlaneSave {
  bool saved = false;
  WorkPlane plane;
  Matrix3 viewMatrix = kIdentity3;
  float scaleX = 1, scaleY = 1, scaleZ = 1, panX = 0, panY = 0;
  Vec3 cursor;
  // The cursor's steps as the user had them: the plane starts with the
  // house's own, and leaving it gives the user's back.
  float cursorStep = 10, stepX = 10, stepY = 10, stepZ = 10;
};

// The plane of wall n (n >= 1) or of the axis with combined number -n (n < 0):
// local x along the wall or axis, local y up, origin at the wall's begin node
// (an axis: on its wall face at the first crossing axis) raised to the height
// of the courses of its class. False when there is no such wall or axis, or
// the wall has no length.
bool WallPlaneOf(const House& house, int n, WorkPlane& plane);

// Saves the work plane and the view, makes the wall's or axis' plane the work
// plane with the house's cursor steps, looks square-on at it, fits the picture
// and moves the cursor into the plane. False (nothing changed) as WallPlaneOf.
bool EnterWallPlane(Graphics& g, const House& house, int n, WallPlaneSave& save);
// Restores the saved view and work plane and puts the cursor back where it
// was, in the restored plane; the caller redraws. Does nothing when nothing is saved.
void LeaveWallPlane(Graphics& g, WallPlaneSave& save);

}  // namespace loghouse
