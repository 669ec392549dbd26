// The view: projections and standard views, turning and back, fitting,
// zooming about the mouse, saved views, windows, shading and face splitting,
// and the redraw pipeline with its default slots.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/cp866.h"
#include "base/keys.h"
#include "ui/redraw.h"
#include "output/view_draw.h"
#include "ui/view_keys.h"
#include "renderer/palette.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

// Drives the view code on a headless 800 by 600 surface, mostly through PerformViewKey, and checks
// the state left in g.view, in the pixels or in the prompt. The fixture stands in for the
// application: its draw slot only counts redraws in pictures, and its extents slot reports a fixed
// 400 by 100 box for fitting. Commands that ask for a further key take it from surface.keys, so
// that is filled before the command runs. A test that assigns viewMatrix directly to turn or
// project from it calls ApplyViewMatrix next, since projCoef is a separate copy.
class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : surface(800, 600), g(surface) {
    OpenGraphics(g);
    ShownPicture(g).draw = [this](Graphics&, DrawingSink&) { ++pictures; };
    ShownPicture(g).extents = [](Graphics&) { return Box2{0, 0, 400, 100}; };
  }
  // Gives the largest difference of a single element, so a tolerance in a test bounds each of the
  // nine elements.
  double MatrixDistance(const Matrix3& a, const Matrix3& b) {
    double d = 0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) d = std::max(d, std::fabs(a[i][j] - b[i][j]));
    return d;
  }
  test_support::HeadlessSurface surface;
  Graphics g;
  int pictures = 0;
};

TEST_F(ViewTest, StandardViewsPlanAndElevation) {
  RestoreView(g.view, 0, 1);
  auto p = ProjectPoint(g.view, 1, 0, 0);
  EXPECT_FLOAT_EQ(p.u, 1);  // X to the right
  p = ProjectPoint(g.view, 0, 1, 0);
  EXPECT_FLOAT_EQ(p.v, 1);  // Y up
  RestoreView(g.view, 0, 3);
  p = ProjectPoint(g.view, 0, 0, 1);
  EXPECT_FLOAT_EQ(p.v, 1);  // Z up
  EXPECT_FLOAT_EQ(ProjectPoint(g.view, 1, 0, 0).u, 1);
  // Every standard view is orthonormal.
  for (int k = 1; k <= 9; ++k) {
    const Matrix3 m = LoadStandardView(k);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // The dot product of rows i and j: 1 for a row with itself, 0 for two different rows.
        const double dot = m[i][0] * m[j][0] + m[i][1] * m[j][1] + m[i][2] * m[j][2];
        EXPECT_NEAR(dot, i == j ? 1 : 0, 2e-6) << k;
      }
  }
}

TEST_F(ViewTest, PixelMappingRoundTripsAndDepthGrowsTowardTheViewer) {
  g.view.scaleX = g.view.scaleY = g.view.scaleZ = 2;
  g.view.panX = 100, g.view.panY = 50;
  // Scales are world units per pixel, so (140 - 100) / 2 puts the point 20 pixels right of the
  // centre. (10 - 50) / 2 is 20 units down, and pixel rows grow downward, hence the plus in y as
  // well.
  const auto px = WorldToPixel(g.view, 140, 10, 0);
  EXPECT_EQ(px.x, g.view.centreX + 20);
  EXPECT_EQ(px.y, g.view.centreY + 20);
  const auto back = PixelToScreenPlane(g.view, px.x, px.y);
  EXPECT_FLOAT_EQ(back.u, 140);
  EXPECT_FLOAT_EQ(back.v, 10);
  EXPECT_GT(WorldToPixelDepth(g.view, 0, 0, 10).depth, WorldToPixelDepth(g.view, 0, 0, 0).depth);
}

TEST_F(ViewTest, EachTurnKeyAndItsOppositeReturnTheMatrix) {
  g.view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(g.view);
  const Matrix3 start = g.view.viewMatrix;
  for (auto [a, b] : {std::pair{keys::kLeft, keys::kRight}, {keys::kUp, keys::kDown}, {keys::kShiftUp, keys::kShiftDown}}) {
    PerformViewKey(g, Extended(a));
    EXPECT_GT(MatrixDistance(g.view.viewMatrix, start), 0.1);
    PerformViewKey(g, Extended(b));
    EXPECT_LT(MatrixDistance(g.view.viewMatrix, start), 1e-6);  // view 8 has six decimals
  }
  // Turning must refresh the projection coefficients together with the matrix; the comparison is
  // exact because one is a copy of the other.
  EXPECT_EQ(g.view.projCoef, g.view.viewMatrix);
}

TEST_F(ViewTest, TurnsKeepTheVerticalAxisAndTiltsKeepTheScreenAxis) {
  g.view.viewMatrix = LoadStandardView(3);  // X right, Z up
  ApplyViewMatrix(g.view);
  PerformViewKey(g, Extended(keys::kLeft));
  // Turning about world Z: the screen's up direction stays Z.
  EXPECT_NEAR(g.view.viewMatrix[1][2], 1, 1e-9);
  // One press turns by the starting step of 15 degrees.
  EXPECT_NEAR(g.view.viewMatrix[0][0], std::cos(M_PI / 12), 1e-9);
  const auto right = g.view.viewMatrix[0];
  PerformViewKey(g, Extended(keys::kUp));
  // A tilt turns about the screen's horizontal axis, so the first row of the matrix stays as the
  // turn left it.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(g.view.viewMatrix[0][i], right[i], 1e-9);
}

TEST_F(ViewTest, ArrowRolesSwapRotationAndShift) {
  PerformViewKey(g, '.');
  const Matrix3 before = g.view.viewMatrix;
  const float pan = g.view.panX;
  PerformViewKey(g, Extended(keys::kLeft));
  EXPECT_EQ(g.view.viewMatrix, before);
  // The shift step is in pixels; multiplying by the scale makes it world units, the unit of the
  // pan.
  EXPECT_FLOAT_EQ(g.view.panX, pan + g.view.shiftStepX * g.view.scaleX);
  PerformViewKey(g, '>');
  EXPECT_EQ(g.view.shiftStepX, g.view.winW / 8);
  PerformViewKey(g, '<');
  EXPECT_EQ(g.view.arrowsRotate, 1);
  // The same key brings back rotation and sets the fine step of 5 degrees.
  EXPECT_NEAR(g.view.angleSin, std::sin(M_PI / 36), 1e-12);
}

TEST_F(ViewTest, FitBoxCentresAndLeavesSevenPixels) {
  FitBox(g.view, 0, 0, 400, 100);
  // The box is four times as wide as it is high, so the width decides the scale, after seven
  // pixels are taken off the window.
  EXPECT_FLOAT_EQ(g.view.scaleX, 400.0f / (g.view.winW - 7));
  EXPECT_FLOAT_EQ(g.view.panX, 200);
  EXPECT_FLOAT_EQ(g.view.panY, 50);
  FitBox(g.view, 5, 5, 5, 5);
  // A box without size would give a scale of zero, which later divisions could not use; the scale
  // becomes 1 instead.
  EXPECT_FLOAT_EQ(g.view.scaleX, 1);
  FitAll(g);
  EXPECT_FLOAT_EQ(g.view.windowViews[1].scaleX, g.view.scaleX);
  // Only FitAll redraws; the two FitBox calls above change the view alone.
  EXPECT_EQ(pictures, 1);
}

TEST_F(ViewTest, PgUpNeverTakesTheScaleBelowTheLimit) {
  g.view.scaleX = g.view.scaleY = g.view.scaleZ = 1e-4f;
  for (int i = 0; i < 20; ++i) PerformViewKey(g, Extended(keys::kPgUp));
  EXPECT_EQ(g.view.scaleX, kMinScale);
}

TEST_F(ViewTest, WheelKeepsThePointUnderTheMouse) {
  FitBox(g.view, 0, 0, 400, 100);
  surface.mouseX = 123, surface.mouseY = 77;
  // The mouse is given in client coordinates, while the mapping expects pixels of the viewport,
  // which starts at the margin.
  const int px = 123 - g.view.winMargin, py = 77 - g.view.winMargin;
  const auto before = PixelToScreenPlane(g.view, px, py);
  for (int key : {keys::kWheelForward, keys::kWheelForward, keys::kWheelBack}) {
    const float scale = g.view.scaleX;
    PerformViewKey(g, Extended(key));
    EXPECT_NE(g.view.scaleX, scale);
    const auto after = PixelToScreenPlane(g.view, px, py);
    EXPECT_NEAR(after.u, before.u, 1e-3);
    EXPECT_NEAR(after.v, before.v, 1e-3);
  }
  surface.mouseY = 590;  // in the menu area: "+" is not a view key there
  EXPECT_FALSE(PerformViewKey(g, '+'));
}

TEST_F(ViewTest, FarPixelsMapWithoutOverflow) {
  // A tiny window puts the centre left of and above the client area.
  g.view.centreX = -3, g.view.centreY = -28;
  g.view.scaleX = g.view.scaleY = 2;
  g.view.panX = 10, g.view.panY = 20;
  // INT_MAX less a centre of -3 does not fit an int, so the subtraction has to be done in floating
  // point.
  const auto p = PixelToScreenPlane(g.view, INT_MAX, INT_MAX);
  EXPECT_FLOAT_EQ(p.u, float((double(INT_MAX) + 3) * 2 + 10));
  EXPECT_FLOAT_EQ(p.v, float(20 - (double(INT_MAX) + 28) * 2));
  const auto q = PixelToScreenPlane(g.view, INT_MIN, INT_MIN);
  EXPECT_FLOAT_EQ(q.u, float((double(INT_MIN) + 3) * 2 + 10));

  // The wheel about a mouse far below a viewport whose margin is negative:
  // the point under the mouse lies far below, so zooming out moves the pan up.
  g.view.winMargin = -4;
  // Subtracting the margin of -4 takes this mouse position past INT_MAX too.
  surface.mouseX = 62, surface.mouseY = INT_MAX - 1;
  const float panY = g.view.panY;
  ZoomAtMouse(g, 1.2f, false);
  EXPECT_GT(g.view.panY, panY);
  EXPECT_TRUE(std::isfinite(g.view.panX) && std::isfinite(g.view.panY));
}

TEST_F(ViewTest, SavedViewsRestoreOrientationScalesAndPan) {
  g.view.viewMatrix = LoadStandardView(5);
  ApplyViewMatrix(g.view);
  g.view.scaleX = g.view.scaleY = 3;
  g.view.panX = 11, g.view.panY = -7;
  surface.keys = {'3'};
  PerformViewKey(g, keys::kCtrlV);
  g.view.viewMatrix = LoadStandardView(2);
  g.view.scaleX = g.view.scaleY = 1;
  g.view.panX = g.view.panY = 0;
  surface.keys = {'3'};
  PerformViewKey(g, 'V');
  EXPECT_LT(MatrixDistance(g.view.viewMatrix, LoadStandardView(5)), 1e-6);
  EXPECT_FLOAT_EQ(g.view.scaleX, 3);
  // Restoring derives the depth scale as an eighth of the horizontal one; the test never set
  // scaleZ itself.
  EXPECT_FLOAT_EQ(g.view.scaleZ, 3.0f / 8);
  EXPECT_FLOAT_EQ(g.view.panX, 11);
  // V 0 1: the plan, with the current scale and pan.
  surface.keys = {'0', '1'};
  PerformViewKey(g, 'V');
  EXPECT_EQ(g.view.viewMatrix, LoadStandardView(1));
  EXPECT_FLOAT_EQ(g.view.scaleX, 3);
  // A key that is no digit changes nothing.
  surface.keys = {'x'};
  PerformViewKey(g, 'V');
  EXPECT_EQ(g.view.viewMatrix, LoadStandardView(1));
  RememberView(g.view, 1, 12);  // ignored
  RestoreView(g.view, 2, 9);    // ignored
  EXPECT_EQ(g.view.viewMatrix, LoadStandardView(1));
}

TEST_F(ViewTest, WindowsLayoutTabAndFourViews) {
  const auto r = WindowRectangle(3, 0, 0, 800, 544);
  EXPECT_EQ(r.left, 500);
  EXPECT_EQ(r.width, 300);
  EXPECT_EQ(r.height, 543);
  PerformViewKey(g, keys::kTab);  // one window: nothing
  EXPECT_EQ(g.view.curWindow, 1);
  // A marker that no fresh standard view would carry: finding 0.5 again after the Tabs below shows
  // that the window's stored matrix was loaded.
  g.view.windowViews[7].matrix[0][0] = 0.5f;  // window 7 keeps its own view
  pictures = 0;
  PerformViewKey(g, '$');
  EXPECT_EQ(pictures, 4);
  EXPECT_EQ(g.view.curWindow, 4);
  EXPECT_EQ(g.view.viewMatrix, LoadStandardView(1));
  PerformViewKey(g, keys::kTab);
  EXPECT_EQ(g.view.curWindow, 5);
  EXPECT_LT(MatrixDistance(g.view.viewMatrix, LoadStandardView(2)), 1e-7);
  PerformViewKey(g, keys::kTab);
  PerformViewKey(g, keys::kTab);
  EXPECT_EQ(g.view.curWindow, 7);
  EXPECT_FLOAT_EQ(float(g.view.viewMatrix[0][0]), 0.5f);
  // Tab goes round the four windows 4 to 7, so from 7 it returns to 4 and not to window 1.
  PerformViewKey(g, keys::kTab);
  EXPECT_EQ(g.view.curWindow, 4);
  PerformViewKey(g, '!');
  EXPECT_EQ(g.view.curWindow, 1);
  EXPECT_EQ(g.view.winW, 800);
}

TEST_F(ViewTest, ShadeColorFallsInTheRampOfTheClass) {
  RestoreView(g.view, 0, 1);
  // The ramp of a class starts at 16 + 64 * cls + 11 and spans 50 steps. An intensity of 0.9 is 45
  // steps, which gives 192 + 27 + 45 = 264.
  EXPECT_EQ(ShadeColor(g.view, 3, {0, 0, 1}), 64 * 3 + 27 + 45);  // I = 0.9
  EXPECT_EQ(ShadeColor(g.view, 1, {0, 0, -1}), 64 + 27 + 45);     // turned away: the same
  EXPECT_EQ(ShadeColor(g.view, 0, {0, 0, 1}), 0);
  for (int cls = 1; cls <= 7; ++cls) {
    const int c = ShadeColor(g.view, cls, {0.6f, 0.0f, 0.8f});
    EXPECT_GE(c, 16 + 64 * cls + 11);
    EXPECT_LE(c, 16 + 64 * cls + 61);
  }
}

TEST_F(ViewTest, QuadsSplitAlongTheShorterDiagonal) {
  const Vec3 p1{0, 0, 0}, p2{10, 0, 0}, p3{12, 3, 0}, p4{0, 3, 0};
  // The squared diagonals are 109 for p2-p4 and 153 for p1-p3. Corners are numbered from 0, so the
  // triangles share corners 1 and 3.
  auto s = SplitQuad(p1, p2, p3, p4);  // |p4 - p2| < |p3 - p1|
  EXPECT_EQ(s.a[2], 3);
  EXPECT_EQ(s.b[0], 1);
  // The same quad started one corner later: the short diagonal now joins corners 0 and 2.
  s = SplitQuad(p2, p3, p4, p1);
  EXPECT_EQ(s.a[2], 2);
  EXPECT_EQ(s.b[1], 2);
}

TEST_F(ViewTest, ShadedFacesAreDepthTestedWireFacesAreShrunkOutlines) {
  RestoreView(g.view, 0, 1);
  InitScreenLayout(g);
  SetDrawColor(g.colors, surface, 11);
  g.view.shadedView = 1;
  DrawQuad3D(g, {-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0});
  const uint32_t lower = PaletteColor(ShadeColor(g.view, 3, {0, 0, 1}));
  const int filled = surface.CountPixels(lower);
  // The face covers 100 by 100 pixels at scale 1; the tolerance allows about one pixel along each
  // of its four edges.
  EXPECT_NEAR(filled, 100 * 100, 400);
  SetDrawColor(g.colors, surface, 9);
  // In the plan view a lower z is farther away. Without the depth test this face would overwrite
  // about 1600 of the counted pixels.
  DrawQuad3D(g, {-20, -20, -5}, {20, -20, -5}, {20, 20, -5}, {-20, 20, -5});  // behind: hidden
  EXPECT_EQ(surface.CountPixels(lower), filled);
  SetDrawColor(g.colors, surface, 0);  // class 0: not filled
  // This face is nearer, so the depth test would let it through; the count stays because class 0
  // has no fill.
  DrawQuad3D(g, {-20, -20, 5}, {20, -20, 5}, {20, 20, 5}, {-20, 20, 5});
  EXPECT_EQ(surface.CountPixels(lower), filled);
  g.view.shadedView = 0;
  surface.lines3D = 0;
  DrawTriangle3D(g, {0, 0, 0}, {30, 0, 0}, {0, 30, 0});
  EXPECT_EQ(surface.lines3D, 3);
}

TEST_F(ViewTest, DefaultSlotsShowTheirNameAndWaitForAKey) {
  // A second Graphics on the same surface, with its slots left as OpenGraphics sets them.
  Graphics bare(surface);
  OpenGraphics(bare);
  surface.readKeys = 0;
  RedrawAll(bare);
  EXPECT_EQ(bare.ui.promptText[0], std::string("Не определена процедура "_cp866) + "WID_RIS");
  const Box2 box = PictureExtents(bare);
  EXPECT_EQ(bare.ui.promptText[0], std::string("Не определена процедура "_cp866) + "WID_GRAN");
  EXPECT_FLOAT_EQ(box.u2, 1);
  PerformViewKey(bare, keys::kCtrlD);
  EXPECT_EQ(bare.ui.promptText[0], std::string("Не определена процедура "_cp866) + "WID_DELLAST");
  // One wait for each of the three default slots called: draw, extents and delete last.
  EXPECT_EQ(surface.readKeys, 3);
}

TEST_F(ViewTest, CtrlQTogglesShadingAndRedraws) {
  pictures = 0;
  EXPECT_TRUE(PerformViewKey(g, keys::kCtrlQ));
  EXPECT_EQ(g.view.shadedView, 1);
  PerformViewKey(g, keys::kCtrlQ);
  EXPECT_EQ(g.view.shadedView, 0);
  EXPECT_EQ(pictures, 2);
  // The result tells whether the key was a view key; a plain q is left to the caller.
  EXPECT_FALSE(PerformViewKey(g, 'q'));
}

TEST(SegmentDistance2, UsesTheNearerEndOutsideTheSegment) {
  EXPECT_FLOAT_EQ(SegmentDistance2(5, 3, 0, 0, 10, 0), 9);
  // The foot of the perpendicular falls before the start, so the distance is to (0, 0): 9 + 16 =
  // 25, squared as the function returns it.
  EXPECT_FLOAT_EQ(SegmentDistance2(-3, 4, 0, 0, 10, 0), 25);
  EXPECT_FLOAT_EQ(SegmentDistance2(13, 4, 0, 0, 10, 0), 25);
  // A segment of no length counts as a point: 1 + 1 = 2, with no division by its zero length.
  EXPECT_FLOAT_EQ(SegmentDistance2(1, 1, 2, 2, 2, 2), 2);
}

}  // namespace
}  // namespace loghouse
