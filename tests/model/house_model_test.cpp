// The new house, wall set-up and geometry, numberings and table capacities.
#include <gtest/gtest.h>

#include "model/house_model.h"

namespace loghouse {
namespace {

// Checks the basic operations of the house model against the default house: its contents, wall
// set-up and copying, centre-line geometry, the axis, node and opening numberings, and the table
// limits. The fixture rebuilds that house before each test, so a test can change it freely, and
// many expected numbers rest on its four walls and two axes each way. Walls are reached by numbers
// counted from 1, while the vectors count from 0, so house.wall(1) is house.walls[0].
class NewHouse : public ::testing::Test {
 protected:
  void SetUp() override { NewDefaultHouse(house); }
  House house;
};

TEST_F(NewHouse, HasTheDescriptionEveryRunStartsFrom) {
  EXPECT_EQ(house.xAxisCount(), 2);
  EXPECT_EQ(house.yAxisCount(), 2);
  ASSERT_EQ(house.wallCount(), 4);
  EXPECT_EQ(house.wall(1).openingCount(), 1);
  EXPECT_EQ(house.wall(3).openingCount(), 2);
  EXPECT_EQ(house.wall(3).openings[1].type, 2);
  EXPECT_EQ(house.wall(1).dowelCount(), 2);
  EXPECT_EQ(house.wall(1).dowels[1].offset, 220);
  ASSERT_EQ(house.beamCount(), 2);
  EXPECT_EQ(house.beams[0].position, 450);
  EXPECT_EQ(house.beams[1].position, 250);
  EXPECT_EQ(house.beams[0].projectionBegin, 50);
  ASSERT_EQ(house.openingTypeCount(), 3);
  EXPECT_EQ(house.openingTypes[1].name, "Дверь"_cp866);
  EXPECT_EQ(house.openingTypes[1].height, 200);
  for (int w = 1; w <= 4; ++w) {
    const Wall& wall = house.wall(w);
    // Walls 1 and 2 have direction 1 and run along Y; walls 3 and 4 have direction 2 and run along
    // X.
    EXPECT_EQ(wall.direction, w <= 2 ? 1 : 2);
    ASSERT_EQ(wall.tierCount(), 1);
    EXPECT_EQ(wall.tiers[0].upperCourse, 16);
    EXPECT_EQ(wall.tiers[0].beginProjection, 7);
  }
}

TEST_F(NewHouse, ReplacesWhateverWasThere) {
  // Leaves extra walls, a changed setting and a missing opening behind, so a reset that only
  // appended or skipped a table would show.
  house.walls.resize(9);
  house.settings.crossCutMode = -1;
  house.wall(1).openings.clear();
  NewDefaultHouse(house);
  EXPECT_EQ(house.wallCount(), 4);
  EXPECT_EQ(house.settings.crossCutMode, 0);
  EXPECT_EQ(house.wall(1).openingCount(), 1);
}

TEST_F(NewHouse, WallGeometryMeetsTheCentreLinesOfCrossingWalls) {
  struct Case {
    int wall;
    float xb, yb, xe, ye, ux, uy, length;
  } cases[] = {
      {1, 27, 37, 27, 393, 0, 1, 356},
      {2, 573, 37, 573, 393, 0, 1, 356},
      {3, 27, 37, 573, 37, 1, 0, 546},
      {4, 27, 393, 573, 393, 1, 0, 546},
  };
  for (const Case& c : cases) {
    const WallGeometry g = GetWallGeometry(house, c.wall);
    EXPECT_EQ(g.xb, c.xb) << c.wall;
    EXPECT_EQ(g.yb, c.yb) << c.wall;
    EXPECT_EQ(g.xe, c.xe) << c.wall;
    EXPECT_EQ(g.ye, c.ye) << c.wall;
    EXPECT_EQ(g.ux, c.ux) << c.wall;
    EXPECT_EQ(g.uy, c.uy) << c.wall;
    EXPECT_EQ(g.length, c.length) << c.wall;
  }
  // The line constant is the signed distance of the centre line: y*ux - x*uy.
  EXPECT_EQ(GetWallGeometry(house, 1).c, -27);
  // Wall 4 runs along +X, so 393*1 - 27*0 = 393; wall 1 runs along +Y, so 37*0 - 27*1 = -27. The
  // sign therefore depends on the wall's direction.
  EXPECT_EQ(GetWallGeometry(house, 4).c, 393);
}

TEST_F(NewHouse, OneNodeWallHasNoDirection) {
  const int w = AddWall(house);
  // Both ends are X axis 2 and Y axis 1. With zero length there is nothing to normalise, so the
  // unit vector must be zero, yet the point still lands where walls 2 and 3 meet.
  SetNodeWall(house, w, 1, 2, 2, 1, 1);
  const WallGeometry g = GetWallGeometry(house, w);
  EXPECT_EQ(g.length, 0);
  EXPECT_EQ(g.ux, 0);
  EXPECT_EQ(g.uy, 0);
  EXPECT_EQ(g.xb, 573);
  EXPECT_EQ(g.yb, 37);
}

TEST_F(NewHouse, SetAxisWallAndSetNodeWallStoreTheNodes) {
  const int w = AddWall(house);
  // A class 2 wall lies on one Y axis, so axis 2 fills both Y ends and the range 1 to 2 goes to
  // the X ends.
  SetAxisWall(house, w, 2, 2, 1, 2);
  Wall& wall = house.wall(w);
  EXPECT_EQ(wall.yAxisBegin, 2);
  EXPECT_EQ(wall.yAxisEnd, 2);
  EXPECT_EQ(wall.xAxisBegin, 1);
  EXPECT_EQ(wall.xAxisEnd, 2);
  EXPECT_EQ(wall.direction, 2);

  // Leftovers that SetNodeWall must clear along with storing the new nodes.
  wall.ks = 5;
  wall.openings.push_back({});
  SetNodeWall(house, w, 4, 2, 1, 1, 2);
  EXPECT_EQ(wall.xAxisBegin, 2);
  EXPECT_EQ(wall.xAxisEnd, 1);
  EXPECT_EQ(wall.direction, 4);
  EXPECT_EQ(wall.ks, 0);
  EXPECT_EQ(wall.openingCount(), 0);
  // Classes 3 and 4 read their axis like 1 and 2.
  const WallAxisRange range = GetWallAxis(house, w);
  // This wall's Y ends differ (1 and 2); the axis reported is the begin one. The range keeps the
  // stored order, 2 to 1, and is not sorted.
  EXPECT_EQ(range.axis, 1);
  EXPECT_EQ(range.from, 2);
  EXPECT_EQ(range.to, 1);
}

TEST_F(NewHouse, InitWallDefaultsFollowsTheHouseSettings) {
  house.settings.defaultLogWidth = 20;
  house.settings.defaultUpperCourse = 9;
  house.settings.defaultLogEndProjection = 11;
  Wall& wall = house.wall(1);
  // Extra tiers must collapse to the single default one.
  wall.tiers.resize(3);
  InitWallDefaults(house, 1);
  EXPECT_EQ(wall.logWidth, 20);
  EXPECT_EQ(wall.upperCourse, 9);
  ASSERT_EQ(wall.tierCount(), 1);
  EXPECT_EQ(wall.tiers[0].endProjection, 11);
  EXPECT_EQ(wall.openingCount(), 0);
  EXPECT_EQ(wall.dowelCount(), 0);
  EXPECT_EQ(wall.xAxisBegin, 1);  // nodes untouched
}

TEST_F(NewHouse, CopyWallCopiesEverySlot) {
  house.wall(3).tiers.resize(5);
  // Marks the last tier, so a copy that stopped early would be noticed.
  house.wall(3).tiers[4].endGableStep = -3;
  CopyWall(house, 3, 2);
  EXPECT_EQ(house.wall(2).tierCount(), 5);
  EXPECT_EQ(house.wall(2).tiers[4].endGableStep, -3);
  EXPECT_EQ(house.wall(2).openingCount(), 2);
  EXPECT_EQ(house.wall(2).direction, 2);
}

TEST_F(NewHouse, Numberings) {
  house.yAxes.resize(4);
  house.xAxes.resize(3);
  // Y axes come first in the combined numbering: with four of them, X axis 2 is 4 + 2 = 6. The
  // valid numbers here are 1 to 7.
  EXPECT_EQ(CombinedAxisOfX(house, 2), 6);
  EXPECT_EQ(CombinedAxisOfY(house, 3), 3);
  EXPECT_TRUE(SplitCombinedAxis(house, 5).isXConst);
  EXPECT_EQ(SplitCombinedAxis(house, 5).number, 1);
  EXPECT_FALSE(SplitCombinedAxis(house, 4).isXConst);
  EXPECT_EQ(CombinedAxis(house, 8), nullptr);
  EXPECT_EQ(CombinedAxis(house, 0), nullptr);

  for (int node = 1; node <= 12; ++node) {
    const NodeAxes axes = GridNodeAxes(house, node);
    EXPECT_EQ(GridNode(house, axes.xAxis, axes.yAxis), node);
  }
  // Nodes run along Y first: (2 - 1) * 4 + 1 = 5.
  EXPECT_EQ(GridNode(house, 2, 1), 5);
  EXPECT_EQ(GridNodeAxes(house, 8).xAxis, 2);
  EXPECT_EQ(GridNodeAxes(house, 8).yAxis, 4);

  EXPECT_EQ(OpeningIndex(3, 7), 407);
  EXPECT_EQ(SplitOpeningIndex(407).wall, 3);
  // 400 is the last slot of wall 2, not the first of wall 3: 399 / 200 = 1 and 399 % 200 = 199,
  // each plus one.
  EXPECT_EQ(SplitOpeningIndex(400).wall, 2);
  EXPECT_EQ(SplitOpeningIndex(400).item, 200);
  EXPECT_EQ(SplitDowelIndex(DowelIndex(100, 200)).wall, 100);
}

TEST_F(NewHouse, AxisLabels) {
  EXPECT_EQ(YAxisLabel(house, 1), "А"_cp866);
  EXPECT_EQ(YAxisLabel(house, 25), "Я"_cp866);
  EXPECT_EQ(YAxisLabel(house, 26), "");
  house.axisLetters = LatinAxisLetters();
  EXPECT_EQ(YAxisLabel(house, 22), "W");  // the Latin letters skip V
  EXPECT_EQ(XAxisLabel(12), "12");
}

TEST_F(NewHouse, FullTablesRefuseNewItems) {
  while (house.wallCount() < kMaxWalls) ASSERT_NE(AddWall(house), 0);
  EXPECT_EQ(AddWall(house), 0);
  EXPECT_EQ(house.wallCount(), kMaxWalls);

  // Taken only after the walls are filled, because growing the vector can move its elements.
  Wall& wall = house.wall(1);
  while (wall.tierCount() < kMaxTiers) ASSERT_TRUE(AddTier(wall, {}));
  EXPECT_FALSE(AddTier(wall, {}));
  while (wall.openingCount() < kMaxOpenings) ASSERT_TRUE(AddOpening(wall, {}));
  EXPECT_FALSE(AddOpening(wall, {}));
  while (wall.dowelCount() < kMaxDowels) ASSERT_TRUE(AddDowel(wall, {}));
  EXPECT_FALSE(AddDowel(wall, {}));
  while (house.beamCount() < kMaxBeams) ASSERT_TRUE(AddBeam(house, {}));
  EXPECT_FALSE(AddBeam(house, {}));
  while (house.xAxisCount() < kMaxAxesPerSet) ASSERT_TRUE(AddXAxis(house, {}));
  EXPECT_FALSE(AddXAxis(house, {}));
  EXPECT_EQ(house.xAxisCount(), kMaxAxesPerSet);

  EXPECT_FALSE(SetOpeningType(house, 10, {}));
  EXPECT_FALSE(SetOpeningType(house, 0, {}));
  // Setting type 7 when three exist extends the table to seven, and the 60-character name is held
  // to the limit.
  ASSERT_TRUE(SetOpeningType(house, 7, {1, 2, std::string(60, 'x')}));
  EXPECT_EQ(house.openingTypeCount(), 7);
  EXPECT_EQ(house.openingTypes[6].name.size(), std::size_t(kMaxOpeningTypeName));
}

TEST_F(NewHouse, LogSectionNotchDepthFollowsTheCutMode) {
  Log log;
  log.height = 14;
  log.width = 20;
  // The depth matches a quarter of the height, 14 / 4, not of the width; mode 1 gives no notch.
  EXPECT_EQ(GetLogSection(house, log).notchDepth, 3.5f);
  EXPECT_EQ(GetLogSection(house, log).halfWidth, 10);
  house.settings.crossCutMode = 1;
  EXPECT_EQ(GetLogSection(house, log).notchDepth, 0);
}

}  // namespace
}  // namespace loghouse
