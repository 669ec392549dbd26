// The house view: marks and labels, the side view of single logs, the outlines
// and the whole picture of the new house in wire-frame and shaded (golden
// pictures).
#include <gtest/gtest.h>

#include <algorithm>

#include "program/house_picture.h"
#include "program/program.h"
#include "base/cp866.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "drawings/house_view.h"
#include "support/golden.h"
#include "renderer/palette.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

struct Segment {
  float a1, b1, a2, b2;
};

// The lines of a flat drawing as segments (a, b).
std::vector<Segment> Lines(const Drawing& d) {
  std::vector<Segment> out;
  for (int j = 1; j <= d.objectCount; ++j) {
    const auto o = GetObject(d, j);
    const int f = std::abs(o.first);
    const int step = o.first < 0 ? 2 : 1;
    for (int k = f; k + 1 <= o.last; k += step)
      out.push_back({d.points[k].x, d.points[k].y, d.points[k + 1].x, d.points[k + 1].y});
  }
  return out;
}

bool HasLine(const std::vector<Segment>& lines, float a1, float b1, float a2, float b2) {
  return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
    return (near(s.a1, a1) && near(s.b1, b1) && near(s.a2, a2) && near(s.b2, b2)) ||
           (near(s.a1, a2) && near(s.b1, b2) && near(s.a2, a1) && near(s.b2, b1));
  });
}

bool AnyPointBelow(const std::vector<Segment>& lines, float b) {
  return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) { return s.b1 < b || s.b2 < b; });
}

Log PlainLog() {
  Log log;
  log.length = 300;
  log.width = 20;
  log.height = 20;
  log.direction = 1;
  return log;
}

TEST(WallMarks, DesignationsAndAxisDescriptions) {
  ProgramState state;
  StartNewHouse(state);
  House& house = state.house;
  auto marks = WallMarks(house, 3);  // on Y=Const axis 1 from X axis 1 to 2
  EXPECT_EQ(marks.designation, "А"_cp866);
  EXPECT_EQ(marks.axisDescription, "[А1-2]"_cp866);
  marks = WallMarks(house, 1);  // on X=Const axis 1
  EXPECT_EQ(marks.designation, "1");
  EXPECT_EQ(marks.axisDescription, "[1А-Б]"_cp866);
  SetNodeWall(house, 1, 1, 1, 2, 1, 2);  // diagonal from (А, 1) to (Б, 2)
  marks = WallMarks(house, 1);
  EXPECT_EQ(marks.designation, "А1"_cp866);
  EXPECT_EQ(marks.axisDescription, "[А1-Б2]"_cp866);
}

TEST(WallMarks, TheTwentySixthYAxisHasNoLetter) {
  ProgramState state;
  StartNewHouse(state);
  House& house = state.house;
  while (house.yAxisCount() < 26) AddYAxis(house, {float(house.yAxisCount() * 100), 0});
  EXPECT_EQ(YAxisLabel(house, 26), "");
  SetAxisWall(house, 3, 2, 26, 1, 2);
  EXPECT_EQ(WallMarks(house, 3).designation, "");
}

TEST(LogMark, MarkAndLabelTexts) {
  ProgramState state;
  StartNewHouse(state);
  Log log = PlainLog();
  log.wall = 1;  // on X=Const axis 1
  log.course = 5;
  log.piece = 2;
  log.length = 384;
  EXPECT_EQ(LogMark(state.house, log), "1-5-2");
  EXPECT_EQ(LogLabel(log), "  5  384");
  log.course = 123456;
  log.length = 1e12f;
  EXPECT_LE(LogLabel(log).size(), 16u);
}

TEST(DrawLogSideView, PlainLogHasFullProfilesAndEnds) {
  Drawing d;
  const Log log = PlainLog();
  DrawLogSideView(d, log, 1, 11);
  const auto lines = Lines(d);
  EXPECT_TRUE(HasLine(lines, 0, 10, 300, 10));     // top edge
  EXPECT_TRUE(HasLine(lines, 0, -10, 300, -10));   // bottom edge
  EXPECT_TRUE(HasLine(lines, 0, 0, 0, 10));        // begin end, upper half
  EXPECT_TRUE(HasLine(lines, 300, 10, 300, 0));    // far end, upper half
  EXPECT_FALSE(HasLine(lines, 0, 0, 300, 0));      // no flat face
}

TEST(DrawLogSideView, HalfLogShowsOnlyItsUpperProfileAndTheFlatFace) {
  Drawing d;
  Log log = PlainLog();
  log.half = +1;
  DrawLogSideView(d, log, 1, 11);
  const auto lines = Lines(d);
  EXPECT_TRUE(HasLine(lines, 0, 0, 300, 0));
  EXPECT_TRUE(HasLine(lines, 0, 10, 300, 10));
  EXPECT_FALSE(AnyPointBelow(lines, -5.001f));  // only the end lines reach -h/2
}

TEST(DrawLogSideView, NotchAtTheStartBeginsTheEndHalfAtTheFloor) {
  Drawing d;
  Log log = PlainLog();
  log.upperCuts = {{.position = 7, .angle = 90, .width = 14, .depth = 5, .kind = kCrossingNotch}};
  DrawLogSideView(d, log, 1, 11);
  const auto lines = Lines(d);
  EXPECT_TRUE(HasLine(lines, 0, 0, 0, 5));  // floor f = h - depth = 5
  EXPECT_FALSE(HasLine(lines, 0, 0, 0, 10));
  EXPECT_TRUE(HasLine(lines, 14, 10, 300, 10));  // the top edge resumes after the notch
}

TEST(DrawLogSideView, OpeningCutDropsToItsFloorAndRises) {
  Drawing d;
  Log log = PlainLog();
  log.upperCuts = {{.position = 150, .width = -100, .depth = 4, .kind = kOpeningCut}};
  DrawLogSideView(d, log, 2, 11);  // scale 2
  const auto lines = Lines(d);
  EXPECT_TRUE(HasLine(lines, 0, 20, 200, 20));
  EXPECT_TRUE(HasLine(lines, 200, 20, 200, 12));
  EXPECT_TRUE(HasLine(lines, 200, 12, 300, 12));
  EXPECT_TRUE(HasLine(lines, 400, 12, 400, 20));
}

TEST(DrawShadedLog, ClassFollowsTheDirectionAndCutsBreakTheTopFace) {
  Drawing d;
  Log log = PlainLog();
  for (auto [direction, cls] : {std::pair{1, 3}, {2, 6}, {3, 4}, {4, 5}, {0, 0}}) {
    log.direction = direction;
    EXPECT_EQ(DrawShadedLog(d, log, 15), cls);
  }
  log.direction = 1;
  DrawShadedLog(d, log, 15);
  const int plain = d.objectCount;
  EXPECT_EQ(plain, 4 + 2 + 4);  // end halves, top and bottom, four slanted sides
  log.upperCuts = {{.position = 150, .width = -100, .depth = 4, .kind = kOpeningCut}};
  DrawShadedLog(d, log, 15);
  EXPECT_EQ(d.objectCount, plain + 1 + 1 + 2);  // a second top piece, the floor, two side pieces
  for (int j = 1; j <= d.objectCount; ++j) EXPECT_EQ(GetObject(d, j).kind, kQuadFace);
}

class HousePicture : public ::testing::Test {
 protected:
  HousePicture() : surface(640, 480), g(surface) {
    StartNewHouse(state);
    OpenGraphics(g);
    InstallHousePicture(g, drawing, state.house, state.view, state.logs);
    StartHouseView(g);
  }
  void ExpectGolden(const std::string& name) {
    const auto message = test_support::CompareWithGolden(name, 640, 480, surface.Pixels());
    EXPECT_EQ(message, "");
  }
  ProgramState state;
  test_support::HeadlessSurface surface;
  Graphics g;
  Drawing drawing;
};

TEST_F(HousePicture, FitsTheNewHouseIntoTheWindow) {
  const Box2 box = PictureExtents(g);
  const auto a = ScreenPlaneToPixel(g.view, box.u1, box.v2), b = ScreenPlaneToPixel(g.view, box.u2, box.v1);
  EXPECT_GE(a.x, -1);
  EXPECT_GE(a.y, -1);
  EXPECT_LE(b.x, g.view.winW - 2 * g.view.winMargin + 1);
  EXPECT_LE(b.y, g.view.winH - 2 * g.view.winMargin + 1);
  // The axis circles lie 40 pixels out at the scale of the fit before, so two
  // fits leave the picture nearly, not exactly, filling the window.
  EXPECT_TRUE(b.x - a.x > 0.85 * g.view.winW || b.y - a.y > 0.85 * g.view.winH)
      << a.x << "," << a.y << " " << b.x << "," << b.y << " window " << g.view.winW << "x" << g.view.winH;
}

TEST_F(HousePicture, WireFrameGolden) {
  EXPECT_GT(surface.CountPixels(PaletteColor(11)), 1000);  // logs of class 1
  EXPECT_GT(surface.CountPixels(PaletteColor(14)), 1000);  // logs of class 2
  EXPECT_GT(surface.CountPixels(PaletteColor(8)), 100);    // labels
  ExpectGolden("house_wire");
}

TEST_F(HousePicture, ShadedGolden) {
  g.view.shadedView = 1;
  RedrawAll(g);
  EXPECT_GT(surface.spans, 1000);
  ExpectGolden("house_shaded");
}

TEST_F(HousePicture, AWaitingKeyCutsTheLogLoopShort) {
  surface.lines3D = 0;
  RedrawAll(g);
  const int full = surface.lines3D;
  surface.lines3D = 0;
  surface.keyPressedCalls = 0;
  surface.keyPressedAfter = 0;
  RedrawAll(g);
  EXPECT_LT(surface.lines3D, full / 2);
}

TEST(LogSideViewPicture, Golden) {
  test_support::HeadlessSurface surface(400, 160);
  Graphics g(surface);
  OpenGraphics(g);
  Log log = PlainLog();
  log.length = 340;
  log.beginEnd = 1;
  log.endEnd = 3;
  log.upperCuts = {{.position = 7, .angle = 90, .width = 14, .depth = 5, .kind = kCrossingNotch},
                   {.position = 170, .width = -100, .depth = 4, .kind = kOpeningCut}};
  log.lowerCuts = {{.position = 333, .angle = 90, .width = 14, .depth = 5, .kind = kCrossingNotch}};
  log.holes = {60, 280};
  Drawing d;
  ShownPicture(g).draw = [&](Graphics&, DrawingSink& sink) {
    sink.SetColor(14);
    DrawLogSideView(d, log, 1, 14);
    DrawDrawing(sink, d);
  };
  ShownPicture(g).extents = [](Graphics& gr) { return DrawingExtents(gr); };
  g.view.axesMarkerOn = 0;
  FitAll(g);
  EXPECT_EQ(test_support::CompareWithGolden("log_side_view", 400, 160, surface.Pixels()), "");
}

// The wall outline compares course classes by value: 3 is not 1, so a class-3
// wall is raised by half a log although the logs of its courses are not.
TEST(OutlineWall, ComparesTheClassValuesThemselves) {
  House house;
  NewDefaultHouse(house);
  const float H = house.wall(1).logHeight;
  const int lower = house.wall(1).tiers[0].lowerCourse;
  struct Case {
    int direction, firstCourseDirection;
    float raise;
  } cases[] = {{1, 1, 0}, {3, 1, H / 2}, {2, 1, H / 2}, {2, 2, 0}, {4, 2, H / 2}};
  for (const Case& c : cases) {
    house.settings.firstCourseDirection = c.firstCourseDirection;
    house.walls[0].direction = c.direction;
    Drawing d;
    OutlineWall(d, house, 1, 10);
    // The first polyline starts at the tier's begin corner at za and goes down to zb.
    const float zb = (lower - 1) * H - H / 2 + c.raise;
    EXPECT_FLOAT_EQ(d.points[2].z, zb) << c.direction << " over " << c.firstCourseDirection;
    EXPECT_FLOAT_EQ(d.points[1].z, zb + H) << c.direction << " over " << c.firstCourseDirection;
  }
}

}  // namespace
}  // namespace loghouse
