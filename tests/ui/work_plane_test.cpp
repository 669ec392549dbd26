// The work plane's mappings, the step rounding and the plane keys.
#include "ui/work_plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace loghouse {
namespace {

struct StepCase {
  const char* name;
  float value, delta, expected;
};

class StepRounding : public ::testing::TestWithParam<StepCase> {};

// The expected values follow from adding the step and then rounding to a multiple of it: 13 + 10 =
// 23 gives 20, and 13 - 10 = 3 gives 0, passing over 10. A zero step has no multiples to round to,
// so the value comes back unchanged.
TEST_P(StepRounding, MovesToTheNearestMultipleOnThatSide) {
  const StepCase& c = GetParam();
  EXPECT_FLOAT_EQ(StepToMultiple(c.value, c.delta), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepRounding,
    ::testing::Values(StepCase{"RightFrom13", 13, 10, 20}, StepCase{"LeftFrom13", 13, -10, 0},
                      StepCase{"RightFromAMultiple", 20, 10, 30}, StepCase{"LeftIntoNegative", 0, -10, -10},
                      StepCase{"NegativeLeft", -13, -10, -20}, StepCase{"NegativeRight", -13, 10, 0},
                      StepCase{"TenthSteps", 0.3f, 0.1f, 0.4f}, StepCase{"ZeroStepKeepsTheValue", 7, 0, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Scale and pan are set last, after the geometry and the matrix, so the tests work with exactly
// these values. View 0 stands for the identity matrix.
ViewState TestView(int standardView) {
  ViewState v;
  SetWindowGeometry(v, 1);
  v.viewMatrix = standardView ? LoadStandardView(standardView) : kIdentity3;
  ApplyViewMatrix(v);
  v.scaleX = v.scaleY = v.scaleZ = 2;
  v.panX = 100, v.panY = 50;
  return v;
}

TEST(PixelToPlane, GivesThePointOfThePlaneLiftedByTheHeightSeenAtThePixel) {
  ViewState v = TestView(8);
  v.plane.origin = {0, 0, 30};
  v.plane.depth = 30;  // the ground plane raised to 30
  for (const float lift : {0.f, 14.f, -7.f}) {
    // A fresh copy for each pass, because PixelToPlane takes the height by reference and may
    // change it, as it does for a plane seen edge-on.
    float h = lift;
    const Vec3 local = PixelToPlane(v, 200, 120, h);
    EXPECT_FLOAT_EQ(local.z, lift);
    EXPECT_FLOAT_EQ(h, lift);
    const Vec3 world = PlaneToWorld(v.plane, local);
    EXPECT_NEAR(world.z, 30 + lift, 1e-3);
    const Pixel p = PlaneToPixel(v, local);
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(p.y, 120);
  }
}

// The line of sight runs parallel to the plane here, so a plain intersection would divide by zero.
// The finiteness check stops the test before such values reach the mappings below.
TEST(PixelToPlane, EdgeOnPlaneStillGivesThePointSeenAtThePixel) {
  // Standard view 3 looks along -Y: the ground plane is seen edge-on.
  ViewState v = TestView(3);
  v.plane.origin = {0, 40, 0};  // its origin off the screen plane through the world origin
  float h = 0;
  const Vec3 local = PixelToPlane(v, 250, 200, h);
  ASSERT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
  const Pixel p = PlaneToPixel(v, local);
  EXPECT_EQ(p.x, 250);
  EXPECT_EQ(p.y, 200);
  // The point lies at the depth of the plane's origin, and the height is what it is.
  EXPECT_NEAR(PlaneToWorld(v.plane, local).y, 40, 1e-3);
  EXPECT_FLOAT_EQ(h, local.z);
}

TEST(WorkPlane, WorldAndPlaneCoordinatesAreInverse) {
  WorkPlane plane;
  // The rows are the plane's own axes in world coordinates: its x runs along world Y, its y along
  // world Z, and its normal along world X. The point less the origin is {0, 100, 50}, which reads
  // as local {100, 50, 0}. Projecting changes only world X, from 45 to 20.
  plane.axes = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};
  plane.origin = {20, 30, 7};
  const Vec3 local = WorldToPlane(plane, {20, 130, 57});
  EXPECT_FLOAT_EQ(local.x, 100);
  EXPECT_FLOAT_EQ(local.y, 50);
  EXPECT_FLOAT_EQ(local.z, 0);
  const Vec3 onPlane = ProjectOntoPlane(plane, {45, 1, 2});
  EXPECT_FLOAT_EQ(onPlane.x, 20);
  EXPECT_FLOAT_EQ(onPlane.y, 1);
  EXPECT_FLOAT_EQ(onPlane.z, 2);
}

TEST(CursorSteps, NonPositiveStepsAreNeverTaken) {
  CursorState c;
  SetCursorSteps(c, 25);
  EXPECT_FLOAT_EQ(c.stepX, 25);
  EXPECT_FLOAT_EQ(c.stepZ, 25);
  SetCursorSteps(c, 0);
  SetCursorSteps(c, -3);
  // NaN fails every ordered comparison, so a test for "zero or less" would let it through; only a
  // step known to be positive may be stored.
  SetCursorSteps(c, NAN);
  EXPECT_FLOAT_EQ(c.cursorStep, 25);
  // Setting the grid step moves the cursor step along with it, so stepY goes from 25 to 50.
  SetGridStep(c, 50);
  EXPECT_FLOAT_EQ(c.gridStepX, 50);
  EXPECT_FLOAT_EQ(c.gridStepY, 50);
  EXPECT_FLOAT_EQ(c.stepY, 50);
}

TEST(PlaneKeys, ParallelToTheScreenAndDepthDropTheCursorOntoThePlane) {
  ViewState v = TestView(8);
  CursorState c;
  c.pos = {100, 200, 300};
  MakePlaneParallelToScreen(v, c);
  EXPECT_EQ(v.plane.axes, v.viewMatrix);
  EXPECT_NEAR(WorldToPlane(v.plane, c.pos).z, 0, 1e-3);
  SetPlaneDepth(v, c, 50);
  // The third axis is the normal, and the depth is measured along it from the world origin, so the
  // plane's origin lies at 50 times the normal.
  const auto& n = v.plane.axes[2];
  EXPECT_NEAR(v.plane.origin.x, 50 * n[0], 1e-4);
  EXPECT_NEAR(v.plane.origin.z, 50 * n[2], 1e-4);
  EXPECT_NEAR(WorldToPlane(v.plane, c.pos).z, 0, 1e-3);
  // The cursor keeps its place in the plane: only its distance from it changed.
  float h = 0;
  const Pixel p = WorldToPixel(v, c.pos.x, c.pos.y, c.pos.z);
  const Vec3 back = PixelToPlane(v, p.x, p.y, h);
  // Going through a pixel loses the finer part of the position, hence a tolerance of 2 * 2 = 4
  // units.
  EXPECT_NEAR(PlaneToWorld(v.plane, back).x, c.pos.x, 2 * v.scaleX);
}

}  // namespace
}  // namespace loghouse
