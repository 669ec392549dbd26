// The grid and its density rules, the cursor cross with its height line, the
// origin mark and the coordinate panel's texts.
#include "ui/cursor_draw.h"

#include <gtest/gtest.h>

#include "base/cp866.h"
#include "ui/redraw.h"
#include "renderer/palette.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

// Runs the drawing calls on a 640 x 480 surface held in memory, where the tests judge a picture by
// its pixels alone. Palette value 0 counts as dark, so anything drawn shows up in Lit.
class CursorDraw : public ::testing::Test {
 protected:
  CursorDraw() : surface(640, 480), g(surface) {
    InitDisplay(g);
    // The scale is drawing units per pixel, so a smaller scale spreads the grid nodes further
    // apart.
    g.view.scaleX = g.view.scaleY = g.view.scaleZ = 0.5f;  // 10 units = 20 pixels
    RestoreDrawingViewport(g);
  }
  // Drawing the same thing a second time has to bring this back to 0; the erase tests rest on it.
  int Lit() const { return int(surface.Pixels().size()) - surface.CountPixels(0); }
  // Declared before g, which is constructed from it; members are built in the order of
  // declaration.
  test_support::HeadlessSurface surface;
  Graphics g;
};

struct DensityCase {
  const char* name;
  float scale;
  int density;
  GridDensity expected;
};

class GridDensityRules : public ::testing::TestWithParam<DensityCase> {};

TEST_P(GridDensityRules, FollowTheNodeSpacingInPixels) {
  const DensityCase& c = GetParam();
  ViewState v;
  SetWindowGeometry(v, 1);
  v.scaleX = v.scaleY = c.scale;
  CursorState cursor;
  cursor.gridDensity = c.density;
  EXPECT_EQ(PlanGrid(v, cursor).density, c.expected);
}

// A 640-pixel window and a grid step of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridDensityRules,
    ::testing::Values(DensityCase{"TwentyPixelsApart", 0.5f, 12, GridDensity::full},
                      DensityCase{"TenPixelsApartShowEveryFourth", 1, 12, GridDensity::everyFourth},
                      DensityCase{"DensityTwentyHidesTheFullGrid", 0.5f, 40, GridDensity::everyFourth},
                      DensityCase{"TooDenseAtAnEighth", 0.1f, 1000, GridDensity::none},
                      DensityCase{"NodesUnderTwoPixelsApart", 5, 12, GridDensity::none},
                      DensityCase{"JustOverTwoPixels", 4.9f, 12, GridDensity::everyFourth}),
    [](const auto& info) { return std::string(info.param.name); });

// The two scales put the nodes 20 and 10 pixels apart, so both the full and the thinned grid must
// erase themselves. The second drawing also leaves the surface dark for the next scale.
TEST_F(CursorDraw, GridDrawnTwiceErasesItself) {
  for (const float scale : {0.5f, 1.f}) {
    g.view.scaleX = g.view.scaleY = scale;
    DrawGrid(g, 7);
    EXPECT_GT(Lit(), 100) << scale;
    DrawGrid(g, 7);
    EXPECT_EQ(Lit(), 0) << scale;
  }
}

TEST_F(CursorDraw, FullGridHasADotAtEveryNodeAndCrossesAtEveryFourth) {
  DrawGrid(g, 15);
  // The view's centre is counted from inside the window margin and surface pixels from the
  // window's edge, so the margin is added.
  const int cx = g.view.winMargin + g.view.centreX, cy = g.view.winMargin + g.view.centreY;
  const uint32_t white = PaletteColor(15);
  EXPECT_EQ(surface.Pixel(cx, cy), white);
  EXPECT_EQ(surface.Pixel(cx + 1, cy), white);  // the cross at the centre node
  EXPECT_EQ(surface.Pixel(cx, cy + 1), white);
  EXPECT_EQ(surface.Pixel(cx + 20, cy), white);  // the next node: a dot alone
  EXPECT_EQ(surface.Pixel(cx + 21, cy), 0u);
  // Four nodes of 20 pixels make 80; the pixel beside the node tells a cross from a lone dot.
  EXPECT_EQ(surface.Pixel(cx + 80, cy + 80), white);  // every fourth node has its cross
  EXPECT_EQ(surface.Pixel(cx + 80, cy + 79), white);
  EXPECT_EQ(surface.Pixel(cx + 10, cy), 0u);
}

// The same probes at half the spacing: the next node, 10 pixels away, stays dark, and the fourth,
// at 40, is lit as a single dot.
TEST_F(CursorDraw, EveryFourthNodeAloneWhenTheFullGridIsTooDense) {
  g.view.scaleX = g.view.scaleY = 1;  // nodes 10 pixels apart
  DrawGrid(g, 15);
  const int cx = g.view.winMargin + g.view.centreX, cy = g.view.winMargin + g.view.centreY;
  const uint32_t white = PaletteColor(15);
  EXPECT_EQ(surface.Pixel(cx + 10, cy), 0u);
  EXPECT_EQ(surface.Pixel(cx + 40, cy), white);
  EXPECT_EQ(surface.Pixel(cx + 41, cy), 0u);  // one cross only, at the centre
  EXPECT_EQ(surface.Pixel(cx + 1, cy), white);
}

TEST_F(CursorDraw, CursorHasAHeightLineOnlyAboveThePlaneAndErasesItself) {
  DrawStandardCursor(g, {0, 0, 0});
  const int flat = Lit();
  EXPECT_GT(flat, 0);
  DrawStandardCursor(g, {0, 0, 0});
  EXPECT_EQ(Lit(), 0);
  // Seen from the front, a cursor lifted by 10 stands 20 pixels over its foot.
  g.view.viewMatrix = LoadStandardView(3);
  ApplyViewMatrix(g.view);
  DrawStandardCursor(g, {0, 0, 10});
  const int cx = g.view.winMargin + g.view.centreX, cy = g.view.winMargin + g.view.centreY;
  int line = 0;
  // Counts 18 pixels of the column over the foot, leaving out the foot itself and the cursor 20
  // pixels up, so only the height line is measured. Rows grow downwards, hence cy - 18.
  for (int y = cy - 18; y < cy; ++y) line += surface.Pixel(cx, y) != 0;
  EXPECT_GE(line, 8);  // dashed
  DrawStandardCursor(g, {0, 0, 10});
  EXPECT_EQ(Lit(), 0);
}

TEST_F(CursorDraw, OriginMarkDrawsThePlaneAxes) {
  DrawOriginMark(g);
  // A lower bound, so the exact length of the axes is left open.
  EXPECT_GT(surface.CountPixels(PaletteColor(11)), 15);  // X
  EXPECT_GT(surface.CountPixels(PaletteColor(10)), 15);  // Y
}

TEST(CursorPanel, LinesGiveLocalAndWorldCoordinatesAndTheMouseSwitch) {
  // The local point comes first and the world point second, each number eight characters wide with
  // three decimals. The last line names what the key would do next, so mouse follow 1 offers to
  // switch it off.
  const auto on = CursorPanelLines({13, -2.5f, 0}, {33, 27.5f, 7}, 1);
  EXPECT_EQ(on[0], "Xr  13.000 X  33.000");
  EXPECT_EQ(on[1], "Yr  -2.500 Y  27.500");
  EXPECT_EQ(on[2], "Zr   0.000 Z   7.000");
  EXPECT_EQ(on[3], std::string("/ - отключить мышку"_cp866));
  EXPECT_EQ(CursorPanelLines({}, {}, 0)[3], std::string("/ - включить мышку"_cp866));
}

}  // namespace
}  // namespace loghouse
