// The work plane of a wall or an axis, and leaving it.
#include "editor/wall_plane.h"

#include <gtest/gtest.h>

#include "ui/redraw.h"
#include "model/house_model.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

class WallPlaneTest : public ::testing::Test {
 protected:
  WallPlaneTest() : surface(640, 480), g(surface) {
    NewDefaultHouse(house);
    OpenGraphics(g);
    ShownPicture(g).extents = [](Graphics&) { return Box2{-100, -100, 700, 500}; };
    g.view.viewMatrix = LoadStandardView(8);
    ApplyViewMatrix(g.view);
    g.view.scaleX = g.view.scaleY = g.view.scaleZ = 1.5f;
    g.view.panX = 40, g.view.panY = -20;
    g.cursor.pos = {100, 200, 0};
  }
  test_support::HeadlessSurface surface;
  Graphics g;
  House house;
  WallPlaneSave save;
};

// A failure is reported at these lines, not at the call, so the values in the message have to tell
// which call it was.
void ExpectVec(const Vec3& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST_F(WallPlaneTest, WallOneRunsAlongYFromItsBeginNodeAtTheFirstCourseHeight) {
  ASSERT_TRUE(EnterWallPlane(g, house, 1, save));
  const WorkPlane& p = g.view.plane;
  ExpectVec(p.origin, 20, 30, 7);
  EXPECT_EQ(p.axes[0], (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(p.axes[1], (std::array<double, 3>{0, 0, 1}));
  EXPECT_FLOAT_EQ(p.depth, 20);
  EXPECT_EQ(g.view.viewMatrix, p.axes);
  EXPECT_FLOAT_EQ(g.cursor.stepX, kHouseCursorStep);
  EXPECT_FLOAT_EQ(g.cursor.stepZ, 14);
  EXPECT_NEAR(WorldToPlane(p, g.cursor.pos).z, 0, 1e-4);  // the cursor is in the plane
}

TEST_F(WallPlaneTest, AxisPlanesStandOnTheWallFaces) {
  // A negative number names an axis: with two Y axes, -4 is axis 4, the X axis number 4 - 2 = 2.
  // The origin lies 7 inside the node (580, 30): 580 - 7 = 573 and 30 + 7 = 37.
  ASSERT_TRUE(EnterWallPlane(g, house, -4, save));  // X=Const axis 2
  ExpectVec(g.view.plane.origin, 573, 37, 7);
  EXPECT_EQ(g.view.plane.axes[0], (std::array<double, 3>{0, 1, 0}));
  ASSERT_TRUE(EnterWallPlane(g, house, -2, save));  // Y=Const axis 2, class 2
  ExpectVec(g.view.plane.origin, 27, 393, 0);
  EXPECT_EQ(g.view.plane.axes[0], (std::array<double, 3>{1, 0, 0}));
}

TEST_F(WallPlaneTest, LeavingRestoresPlaneViewAndCursor) {
  const ViewState before = g.view;
  const Vec3 cursor = g.cursor.pos;
  ASSERT_TRUE(EnterWallPlane(g, house, 3, save));
  ASSERT_TRUE(EnterWallPlane(g, house, 1, save));  // one slot: the second entry overwrites it
  LeaveWallPlane(g, save);
  ExpectVec(g.view.plane.origin, 20, 30, 0);  // the plane of wall 3 was what the slot held
  // That leave went back only to the plane of wall 3, so the starting state is put back by hand
  // before a single enter and leave is compared with it.
  g.view = before;
  g.cursor.pos = cursor;
  ASSERT_TRUE(EnterWallPlane(g, house, 2, save));
  LeaveWallPlane(g, save);
  EXPECT_EQ(g.view.plane.axes, before.plane.axes);
  ExpectVec(g.view.plane.origin, 0, 0, 0);
  EXPECT_EQ(g.view.viewMatrix, before.viewMatrix);
  EXPECT_EQ(g.view.projCoef, before.projCoef);
  EXPECT_FLOAT_EQ(g.view.scaleX, 1.5f);
  EXPECT_FLOAT_EQ(g.view.panX, 40);
  EXPECT_FLOAT_EQ(g.view.panY, -20);
  ExpectVec(g.cursor.pos, cursor.x, cursor.y, cursor.z);
}

// A placing command's plane starts with the house's cursor steps; leaving it
// gives back the steps the user had chosen before, not the house's.
TEST_F(WallPlaneTest, LeavingGivesBackTheUsersCursorSteps) {
  SetCursorSteps(g.cursor, 37);
  g.cursor.stepZ = 5;
  ASSERT_TRUE(EnterWallPlane(g, house, 1, save));
  EXPECT_FLOAT_EQ(g.cursor.stepX, kHouseCursorStep);
  EXPECT_FLOAT_EQ(g.cursor.stepZ, house.courseHeight);
  SetCursorSteps(g.cursor, 50);  // chosen inside the command, for its own points
  LeaveWallPlane(g, save);
  EXPECT_FLOAT_EQ(g.cursor.cursorStep, 37);
  EXPECT_FLOAT_EQ(g.cursor.stepX, 37);
  EXPECT_FLOAT_EQ(g.cursor.stepY, 37);
  EXPECT_FLOAT_EQ(g.cursor.stepZ, 5);
}

TEST_F(WallPlaneTest, NoSuchWallOrAxisChangesNothing) {
  house.walls.push_back(house.walls[0]);
  house.walls.back().yAxisEnd = house.walls.back().yAxisBegin;  // no length
  // There are five walls and four axes here: 0 is neither, 6 and -5 are one past the end, and 5 is
  // the wall without length. A refused entry must leave the save slot unfilled, or a later leave
  // would have something false to restore.
  for (const int n : {0, 6, 5, -5, -99}) {
    EXPECT_FALSE(EnterWallPlane(g, house, n, save)) << n;
    EXPECT_FALSE(save.saved);
  }
  EXPECT_FLOAT_EQ(g.view.scaleX, 1.5f);
}

}  // namespace
}  // namespace loghouse
