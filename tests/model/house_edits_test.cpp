// The editors' changes of the description: axes inserted and deleted with the
// walls and beams that refer to them, the new-project grid, walls and tiers
// added and deleted, and the refusals at every limit.
#include <gtest/gtest.h>

#include "base/cp866.h"
#include "model/house_edits.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

// A grid of 3 X=Const axes (0, 300, 600) and 2 Y=Const axes (0, 400), a
// yellow wall on Y axis 2 from X axis 2 to 3, a blue wall on X axis 3, a beam
// between Y axes 1 and 2 and one between X axes 2 and 3.
struct EditsTest : ::testing::Test {
  House house;
  void SetUp() override {
    NewDefaultHouse(house);
    ASSERT_TRUE(NewProjectGrid(house, 600, 3, 400, 2));
    int number = 0;
    ASSERT_TRUE(AddNodeWall(house, 2, 2, 3, 2, 2, number));
    ASSERT_TRUE(AddNodeWall(house, 1, 3, 3, 1, 2, number));
    house.beams = {Beam{.direction = 1, .position = 300, .axisBegin = 1, .axisEnd = 2},
                   Beam{.direction = 2, .position = 200, .axisBegin = 2 + 2, .axisEnd = 2 + 3}};
  }
  std::vector<float> Coords(const std::vector<WallAxis>& axes) {
    std::vector<float> c;
    for (const auto& a : axes) c.push_back(a.coord);
    return c;
  }
};

TEST_F(EditsTest, ANewProjectSpacesTheAxesEvenlyWithTheOuterWallsInside) {
  EXPECT_EQ(Coords(house.xAxes), (std::vector<float>{0, 300, 600}));
  EXPECT_EQ(house.xAxes[0].side, 1);
  EXPECT_EQ(house.xAxes[1].side, 0);
  EXPECT_EQ(house.xAxes[2].side, -1);
  EXPECT_EQ(Coords(house.yAxes), (std::vector<float>{0, 400}));
  for (auto [nx, ny] : {std::pair{1, 3}, {3, 1}, {0, 2}, {51, 2}, {2, 51}}) {
    House before = house;
    const EditResult r = NewProjectGrid(house, 600, nx, 600, ny);
    EXPECT_FALSE(r) << nx << " x " << ny;
    EXPECT_EQ(r.message, kTooFewAxes);
    EXPECT_EQ(house.xAxisCount(), before.xAxisCount());
    EXPECT_EQ(house.wallCount(), before.wallCount());
  }
  ASSERT_TRUE(NewProjectGrid(house, 600, 2, 500, 2));
  EXPECT_EQ(house.wallCount(), 0);
  EXPECT_EQ(house.beamCount(), 0);
}

TEST_F(EditsTest, AnXAxisAtAnExistingPositionGoesAfterItAndReferencesFollow) {
  int number = 0;
  ASSERT_TRUE(InsertAxis(house, true, 300, number));
  EXPECT_EQ(number, 3);
  EXPECT_EQ(Coords(house.xAxes), (std::vector<float>{0, 300, 300, 600}));
  EXPECT_EQ(house.xAxes[2].side, 0);
  // The walls still stand on the same physical axes.
  EXPECT_EQ(house.walls[0].xAxisBegin, 2);
  EXPECT_EQ(house.walls[0].xAxisEnd, 4);
  EXPECT_EQ(house.walls[1].xAxisBegin, 4);
  // The beam between X axes 2 and 3 now names 2 and 4; the Y beam is untouched.
  EXPECT_EQ(house.beams[1].axisBegin, 2 + 2);
  EXPECT_EQ(house.beams[1].axisEnd, 2 + 4);
  EXPECT_EQ(house.beams[0].axisEnd, 2);
  ASSERT_TRUE(InsertAxis(house, true, -50, number));
  EXPECT_EQ(number, 1);
}

TEST_F(EditsTest, AYAxisRenumbersTheReferencesOfBeamsBetweenXAxesToo) {
  int number = 0;
  ASSERT_TRUE(InsertAxis(house, false, 200, number));
  EXPECT_EQ(number, 2);
  EXPECT_EQ(house.walls[0].yAxisBegin, 3);  // the yellow wall's Y axis 2 is now 3
  EXPECT_EQ(house.walls[1].yAxisBegin, 1);
  EXPECT_EQ(house.walls[1].yAxisEnd, 3);
  EXPECT_EQ(house.beams[0].axisBegin, 1);
  EXPECT_EQ(house.beams[0].axisEnd, 3);
  EXPECT_EQ(house.beams[1].axisBegin, 3 + 2);  // X axes 2, 3 after three Y axes
  EXPECT_EQ(house.beams[1].axisEnd, 3 + 3);
}

TEST_F(EditsTest, DeletingAnAxisIsRefusedUnderAWallOrABeam) {
  struct Case {
    bool xConst;
    int axis;
    std::string_view message;
  } cases[] = {{true, 3, kAxisHasWalls}, {false, 2, kAxisHasWalls}, {false, 3, kAxisHasWalls},
               {false, 1, kAxisHasBeams}, {true, 2, kAxisHasWalls}};
  // A new Y axis 1 that only a beam rests on.
  int number = 0;
  ASSERT_TRUE(InsertAxis(house, false, -100, number));
  house.beams[0].axisBegin = 1;
  for (const Case& c : cases) {
    const House before = house;
    const EditResult r = DeleteAxis(house, c.xConst, c.axis);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, c.message) << c.xConst << c.axis;
    EXPECT_EQ(house.xAxisCount(), before.xAxisCount());
    EXPECT_EQ(house.yAxisCount(), before.yAxisCount());
  }
  EXPECT_EQ(WallEndsOnAxis(house, true, 3), 3);  // two ends of the blue wall, one of the yellow
}

TEST_F(EditsTest, DeletingAFreeAxisMovesTheLaterReferencesDown) {
  int number = 0;
  ASSERT_TRUE(InsertAxis(house, false, -100, number));  // a free Y axis 1
  ASSERT_TRUE(InsertAxis(house, true, -100, number));   // a free X axis 1
  ASSERT_TRUE(DeleteAxis(house, false, 1));
  EXPECT_EQ(house.walls[0].yAxisBegin, 2);
  EXPECT_EQ(house.beams[0].axisBegin, 1);
  EXPECT_EQ(house.beams[1].axisBegin, 2 + 3);  // X axis 3 (free axis 1 still there)
  ASSERT_TRUE(DeleteAxis(house, true, 1));
  EXPECT_EQ(house.walls[0].xAxisBegin, 2);
  EXPECT_EQ(house.walls[0].xAxisEnd, 3);
  EXPECT_EQ(house.beams[1].axisBegin, 2 + 2);
  EXPECT_EQ(house.beams[1].axisEnd, 2 + 3);
  EXPECT_EQ(Coords(house.xAxes), (std::vector<float>{0, 300, 600}));
}

TEST_F(EditsTest, TheFiftyFirstAxisIsRefused) {
  int number = 0;
  while (house.xAxisCount() < kMaxAxesPerSet) ASSERT_TRUE(InsertAxis(house, true, 1000, number));
  const EditResult r = InsertAxis(house, true, 5, number);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.message, kTooManyAxes);
  EXPECT_EQ(house.xAxisCount(), kMaxAxesPerSet);
  EXPECT_EQ(house.walls[1].xAxisBegin, 3);
}

TEST_F(EditsTest, WallsBetweenNodes) {
  // Nodes are numbered (x - 1) * NY + y.
  const int a = GridNode(house, 1, 1), b = GridNode(house, 3, 1), c = GridNode(house, 1, 2);
  struct Case {
    int from, to, wallClass;
    NodePair pair;
    int direction, xb, xe, yb, ye;
  } cases[] = {
      {b, a, 0, NodePair::sameYAxis, 2, 1, 3, 1, 1},  // end node first: ordered as from the start
      {c, a, 0, NodePair::sameXAxis, 1, 1, 1, 1, 2},
      {a, a, 1, NodePair::sameNode, 1, 1, 1, 1, 1},
      {a, a, 2, NodePair::sameNode, 2, 1, 1, 1, 1},
      {b, c, 2, NodePair::diagonal, 2, 3, 1, 1, 2},  // kept in the order picked
  };
  for (const Case& k : cases) {
    const NodeWall nodes = NodeWallOf(house, k.from, k.to);
    EXPECT_EQ(nodes.pair, k.pair);
    int number = 0;
    ASSERT_TRUE(AddAxisWallOfNodes(house, nodes, k.wallClass, number));
    const Wall& w = house.wall(number);
    EXPECT_EQ(w.direction, k.direction) << k.from << "-" << k.to;
    EXPECT_EQ(std::vector<int>({w.xAxisBegin, w.xAxisEnd, w.yAxisBegin, w.yAxisEnd}),
              std::vector<int>({k.xb, k.xe, k.yb, k.ye}))
        << k.from << "-" << k.to;
    ASSERT_EQ(w.tierCount(), 1);
    EXPECT_EQ(w.tiers[0].upperCourse, house.settings.defaultUpperCourse);
  }
  // A second wall between the same nodes, in either order, or through the
  // same node along the same axis, is refused and adds nothing.
  const int walls = house.wallCount();
  for (const auto& [from, to, wallClass] : {std::tuple{a, b, 0}, std::tuple{b, a, 0}, std::tuple{a, a, 1},
                                            std::tuple{a, a, 2}, std::tuple{b, c, 1}, std::tuple{c, b, 2}}) {
    int number = 0;
    const EditResult r = AddAxisWallOfNodes(house, NodeWallOf(house, from, to), wallClass, number);
    EXPECT_FALSE(r) << from << "-" << to;
    EXPECT_EQ(r.message, kWallAlreadyThere);
  }
  EXPECT_EQ(house.wallCount(), walls);
}

TEST_F(EditsTest, TheHundredAndFirstWallIsRefusedAndDeletingMovesLaterWallsDown) {
  int number = 0;
  while (house.wallCount() < kMaxWalls) ASSERT_NE(AddWall(house), 0);
  const EditResult r = AddNodeWall(house, 1, 1, 1, 1, 2, number);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.message, kTooManyWalls);
  EXPECT_EQ(house.wallCount(), kMaxWalls);
  house.walls.resize(3);
  house.walls[2].xAxisBegin = 2;
  HouseViewSettings shown;
  shown.currentWall = 3;
  ASSERT_TRUE(DeleteWall(house, 1));
  FollowDeletedWall(shown, 1);
  EXPECT_EQ(house.wallCount(), 2);
  EXPECT_EQ(house.walls[0].direction, 1);  // the blue wall was wall 2
  EXPECT_EQ(house.walls[1].xAxisBegin, 2);
  EXPECT_EQ(shown.currentWall, 2);
}

TEST(Tiers, ANewTierStartsAboveTheLastAndDeletingMovesTheOthersDown) {
  Wall wall;
  wall.tiers = {Tier{.lowerCourse = 1, .upperCourse = 16}};
  ASSERT_TRUE(AddTierAbove(wall, 2, 7));
  EXPECT_EQ(wall.tiers[1].lowerCourse, 17);
  EXPECT_EQ(wall.tiers[1].upperCourse, 17);
  EXPECT_EQ(wall.tiers[1].beginProjection, 7);
  EXPECT_EQ(wall.tiers[1].endProjection, 7);
  EXPECT_EQ(AddTierAbove(wall, 4, 7).message, kTierNumberTooHigh);
  EXPECT_EQ(AddTierAbove(wall, 2, 7).message, kTierNumberTooHigh);
  ASSERT_TRUE(AddTierAbove(wall, 3, 7));
  ASSERT_TRUE(DeleteTier(wall, 2));
  ASSERT_EQ(wall.tierCount(), 2);
  EXPECT_EQ(wall.tiers[1].lowerCourse, 18);  // tier 3 moved down, the added one included
  EXPECT_EQ(DeleteTier(wall, 3).message, kNoSuchTier);
  EXPECT_EQ(DeleteTier(wall, 0).message, kNoSuchTier);
  ASSERT_TRUE(DeleteTier(wall, 1));
  EXPECT_EQ(DeleteTier(wall, 1).message, kLastTier);
  while (wall.tierCount() < kMaxTiers) ASSERT_TRUE(AddTierAbove(wall, wall.tierCount() + 1, 7));
  EXPECT_EQ(AddTierAbove(wall, kMaxTiers + 1, 7).message, kTooManyTiers);
  EXPECT_EQ(wall.tierCount(), kMaxTiers);
}

TEST(WallSwitches, ColourTogglesKeepTheVariantAndShapesCycle) {
  Wall wall;
  for (auto [from, to] : {std::pair{1, 2}, {2, 1}, {3, 4}, {4, 3}}) {
    wall.direction = from;
    ToggleWallColour(wall);
    EXPECT_EQ(wall.direction, to);
  }
  int32_t code = 0;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) StepEndShape(code), seen.push_back(code);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  WallAxis axis;
  std::vector<int> sides;
  for (int i = 0; i < 3; ++i) StepAxisSide(axis), sides.push_back(axis.side);
  EXPECT_EQ(sides, (std::vector<int>{1, -1, 0}));
}

TEST_F(EditsTest, SectionHeightReachesEveryWall) {
  SetSectionHeight(house, 20);
  EXPECT_EQ(house.settings.defaultLogHeight, 20);
  EXPECT_EQ(house.courseHeight, 20);
  for (const Wall& w : house.walls) EXPECT_EQ(w.logHeight, 20);
}

}  // namespace
}  // namespace loghouse
