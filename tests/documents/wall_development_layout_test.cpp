// The wall development: paging order and wrapping, the two automatic scales,
// the chains (log splits in the openings chain only), the log label and the
// distance reading.
#include <gtest/gtest.h>

#include "documents/wall_development_layout.h"
#include "base/cp866.h"
#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse {
namespace {

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

TEST(WallDevelopment, WallsArePagedByTheirAxes) {
  House house = NewHouse();
  house.xAxes = {{0, 1}, {300, 0}, {600, -1}};
  house.walls.assign(3, Wall{});
  SetAxisWall(house, 1, 2, 1, 1, 3);  // on Y axis А
  SetAxisWall(house, 2, 1, 3, 1, 2);  // on X axis 3
  SetAxisWall(house, 3, 1, 1, 1, 2);  // on X axis 1
  EXPECT_EQ(DevelopmentOrder(house), (std::vector<int>{3, 2, 1}));
  // A diagonal wall comes last; walls on Y axes after those on X axes, by axis.
  const int d = AddWall(house);
  SetNodeWall(house, d, 1, 1, 2, 1, 2);
  const int b = AddWall(house);
  SetAxisWall(house, b, 2, 2, 1, 3);
  EXPECT_EQ(DevelopmentOrder(house), (std::vector<int>{3, 2, 1, b, d}));
  house.walls.clear();
  EXPECT_TRUE(DevelopmentOrder(house).empty());
}

TEST(WallDevelopment, NextAndPreviousWrap) {
  EXPECT_EQ(NextDevelopment(3, 3), 1);
  EXPECT_EQ(NextDevelopment(1, 3), 2);
  EXPECT_EQ(PreviousDevelopment(1, 3), 3);
  EXPECT_EQ(PreviousDevelopment(2, 3), 1);
  EXPECT_EQ(NextDevelopment(1, 0), 1);
  EXPECT_EQ(PreviousDevelopment(1, 0), 1);
}

TEST(WallDevelopment, TheTwoAutomaticScales) {
  const DevelopmentBox box{0, 0, 600, 300};
  EXPECT_FLOAT_EQ(AutomaticScale(box, 210, 120, 1), 0.35f);
  EXPECT_NEAR(AutomaticScale(box, 230, 140, 1), 0.3833, 1e-4);
  EXPECT_FLOAT_EQ(AutomaticScale({5, 5, 5, 5}, 210, 120, 0.7f), 0.7f);  // no size: the scale stays
}

TEST(WallDevelopment, ExtentOfAWallOfTheNewHouse) {
  House house = NewHouse();
  LogTable logs;
  GenerateLogs(house, logs);
  const auto box = WallDevelopmentExtents(house, logs, 1);
  float top = 0, lo = 1e9f, hi = -1e9f;
  for (const Log& log : logs.logs)
    if (log.wall == 1) {
      top = std::max(top, log.z);
      const float a = log.x * 0 + log.y * 1;  // wall 1 runs along Y
      lo = std::min(lo, a), hi = std::max(hi, a + log.length);
    }
  EXPECT_FLOAT_EQ(box.ymax, top + 7);
  EXPECT_LE(box.ymin, 0);
  EXPECT_FLOAT_EQ(box.xmin, std::min(lo, GetWallGeometry(house, 1).yb));
  EXPECT_FLOAT_EQ(box.xmax, hi);
}

TEST(WallDevelopment, ChainsAddUpToTheWall) {
  House house = NewHouse();
  house.wall(1).openings.push_back({.offset = 250, .sill = 50, .type = kLogSplit, .width = 0, .height = 14});
  LogTable logs;
  GenerateLogs(house, logs);
  const float scale = 0.35f;
  const auto frame = DevelopmentFrameOf(house, 1, scale);
  const auto g = GetWallGeometry(house, 1);
  EXPECT_FLOAT_EQ(frame.Along(g.xb, g.yb), 55);
  // Axes 1.. of wall 1 (on X axis 1, from Y axis А to Б): two labels, one span.
  const auto axes = AxisChain(house, 1, frame);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].label, std::string("А"_cp866));
  EXPECT_EQ(axes[1].label, std::string("Б"_cp866));
  EXPECT_NEAR((axes[1].x - axes[0].x) / scale, 370, 1e-3);
  // The openings chain: the wall's begin, the window at 100, the split at 250.
  const auto openings = OpeningsChain(house, 1, frame);
  ASSERT_EQ(openings.size(), 3u);
  EXPECT_FLOAT_EQ(openings[0], 55);
  EXPECT_NEAR((openings[1] - openings[0]) / scale, 100, 1e-3);
  EXPECT_NEAR((openings[2] - openings[1]) / scale, 150, 1e-3);
  // The split has no outline; the window is 100 x 100 from its sill.
  const auto rects = OpeningOutlines(house, 1, frame);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR((rects[0].x2 - rects[0].x1) / scale, 100, 1e-3);
  EXPECT_NEAR(rects[0].y1, 50 + 100 * scale, 1e-4);
  const auto dowels = DowelsChain(house, 1, frame);
  ASSERT_EQ(dowels.size(), 3u);
  EXPECT_NEAR((dowels[2] - dowels[0]) / scale, 220, 1e-3);
}

TEST(WallDevelopment, ADiagonalWallIsMeasuredEndToEnd) {
  House house = NewHouse();
  const int d = AddWall(house);
  SetNodeWall(house, d, 1, 1, 2, 1, 2);
  const auto frame = DevelopmentFrameOf(house, d, 0.5f);
  const auto axes = AxisChain(house, d, frame);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].label, std::string("А1"_cp866));
  EXPECT_EQ(axes[1].label, std::string("Б2"_cp866));
  EXPECT_NEAR((axes[1].x - axes[0].x) / 0.5f, GetWallGeometry(house, d).length, 1e-2);
}

TEST(WallDevelopment, LogLabelOfALeaderAndOfAnIdenticalLog) {
  House house = NewHouse();
  LogTable logs;
  Log a;
  a.wall = 1, a.course = 5, a.piece = 2, a.length = 384, a.height = 14, a.group = 2;
  Log b = a;
  b.course = 7, b.group = -1;
  logs.logs = {a, b};
  auto label = DocumentLogLabel(house, logs, 0, 0.5f);
  EXPECT_EQ(label.text, "1-5-2  384");
  EXPECT_FLOAT_EQ(label.height, 0.6f * 0.5f * 14);
  EXPECT_FLOAT_EQ(label.length, 0.6f * 10 * label.height);
  EXPECT_FLOAT_EQ(label.x, (0.5f * 384 - label.length) / 2);
  EXPECT_FLOAT_EQ(label.y, -label.height / 2);
  label = DocumentLogLabel(house, logs, 1, 0.5f);
  EXPECT_EQ(label.text, "1-7-2 (1-5-2)  384");
  // A short log: the characters shrink to fit its drawn length.
  logs.logs[0].length = 20;
  label = DocumentLogLabel(house, logs, 0, 0.5f);
  EXPECT_EQ(label.text, "1-5-2  20");
  EXPECT_FLOAT_EQ(label.height, 0.5f * 20 / 9);
  EXPECT_LT(label.length, 10);
}

TEST(WallDevelopment, DistanceReading) {
  EXPECT_EQ(DistanceReading({10, 20, 0}, {45, 20, 0}, 0.35f),
            std::string(" Расстояние  100.000 По X 100.000 По Y   0.000 По Z   0.000"_cp866));
}

}  // namespace
}  // namespace loghouse
