// The pick's scan orders, numbering and distances over the new house.
#include "editor/pick_scan.h"

#include <gtest/gtest.h>

#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse {
namespace {

// The new house seen from above (the view is the identity), one unit a pixel.
class PickScanTest : public ::testing::Test {
 protected:
  PickScanTest() {
    NewDefaultHouse(house);
    GenerateLogs(house, logs);
    SetWindowGeometry(view, 1);
    view.viewMatrix = kIdentity3;
    ApplyViewMatrix(view);
    view.panX = 300, view.panY = 215;
  }
  // Rebuilds the logs on every call, so a test can edit the house first and still scan a log table
  // that matches it. The current wall is also read at the call, so a test sets it before scanning.
  PickScan Scan(PickKind kind, float x, float y) {
    GenerateLogs(house, logs);
    return ScanNearestObject(d, house, logs, shown.currentWall, view, kind, x, y);
  }
  House house;
  HouseViewSettings shown;
  LogTable logs;
  ViewState view;
  Drawing d;
};

struct PickCase {
  // Becomes the suffix of the gtest name, so it must be unique in the list and hold only letters
  // and digits.
  const char* name;
  PickKind kind;
  float x, y;
  PickResult expected;
};

class PickNumbering : public PickScanTest, public ::testing::WithParamInterface<PickCase> {};

// The new house has two Y axes, so the node on the second X axis and first Y axis is (2 - 1) * 2 +
// 1 = 3, and the second X=Const axis is 2 + 2 = 4. The second opening of wall 3 is (3 - 1) * 200 +
// 2 = 402. Kind any finds nothing even beside a node: the scan needs a definite kind.
TEST_P(PickNumbering, NearestObjectOfTheKindWithItsNumber) {
  const PickCase& c = GetParam();
  EXPECT_EQ(Scan(c.kind, c.x, c.y).index, c.expected);
}

// Nodes (x - 1) * NY + y; axes 1..NY the Y=Const ones, then NY + i; openings
// and dowels (wall - 1) * 200 + k.
INSTANTIATE_TEST_SUITE_P(
    NewHouse, PickNumbering,
    ::testing::Values(PickCase{"FirstNode", PickKind::node, 22, 33, 1},
                      PickCase{"NodeOfSecondXAxisAndFirstYAxis", PickKind::node, 575, 35, 3},
                      PickCase{"LastNode", PickKind::node, 570, 390, 4},
                      PickCase{"YConstAxis", PickKind::axis, 300, 402, 2},
                      PickCase{"XConstAxis", PickKind::axis, 583, 200, 4},
                      PickCase{"WallOnTheSecondXAxis", PickKind::wall, 578, 200, 2},
                      PickCase{"DoorOfWallThree", PickKind::opening, 420, 40, 402},
                      PickCase{"WindowOfWallOne", PickKind::opening, 20, 170, 1},
                      PickCase{"SecondDowelOfWallOne", PickKind::dowel, 20, 245, 2},
                      PickCase{"BeamAt250", PickKind::beam, 260, 200, 2},
                      PickCase{"NothingForKindAny", PickKind::any, 20, 30, kPickNothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickScanTest, EqualDistancesGoToTheLaterCandidate) {
  // The copy ties with wall 1 at every point, so an answer of 1 would mean that the first
  // candidate wins.
  house.walls.push_back(house.walls[0]);  // wall 5 lies exactly on wall 1
  EXPECT_EQ(Scan(PickKind::wall, 25, 200).index, 5);
}

TEST_F(PickScanTest, CurrentWallKeepsTheLogsOfOtherWallsOut) {
  const PickScan near = Scan(PickKind::log, 20, 200);
  // Log numbers start at 1, hence the - 1 below; the assertion stops the test before a result
  // without a log is used as a subscript.
  ASSERT_GT(near.index, 0);
  EXPECT_EQ(logs.logs[std::size_t(near.index - 1)].wall, 1);
  // The point stays beside wall 1, so only the restriction can turn the answer to a log of wall 3.
  shown.currentWall = 3;
  const PickScan restricted = Scan(PickKind::log, 20, 200);
  ASSERT_GT(restricted.index, 0);
  EXPECT_EQ(logs.logs[std::size_t(restricted.index - 1)].wall, 3);
}

TEST_F(PickScanTest, AKindWithoutObjectsGivesNothing) {
  house.beams.clear();
  EXPECT_EQ(Scan(PickKind::beam, 260, 200).index, kPickNothing);
  // Openings are held by their walls, and Scan rebuilds the logs from the emptied house, so
  // clearing the walls leaves none of the three kinds below.
  house.walls.clear();
  EXPECT_EQ(Scan(PickKind::wall, 260, 200).index, kPickNothing);
  EXPECT_EQ(Scan(PickKind::opening, 260, 200).index, kPickNothing);
  EXPECT_EQ(Scan(PickKind::log, 260, 200).index, kPickNothing);
}

TEST(PickLetters, UpperAndLowerCaseLatinOnly) {
  EXPECT_EQ(PickKindOfKey('J'), PickKind::node);
  EXPECT_EQ(PickKindOfKey('h'), PickKind::log);
  EXPECT_EQ(PickKindOfKey('l'), PickKind::beam);
  // Kind any doubles as the answer for a key that names no kind.
  EXPECT_EQ(PickKindOfKey(0xAE), PickKind::any);  // the Cyrillic letter on the J key
  EXPECT_EQ(PickKindOfKey('X'), PickKind::any);
  EXPECT_EQ(PickLetter(PickKind::dowel), 'N');
}

}  // namespace
}  // namespace loghouse
