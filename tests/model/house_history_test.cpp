// The house history: undo and redo give back each house exactly, a new
// change forgets what was undone, unchanged walls are shared between the
// snapshots, and the budget drops the oldest changes first.
#include "model/house_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/house_edits.h"
#include "model/house_model.h"
#include "model/project_file.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

std::string Text(const House& house) { return WriteProjectText(house, house.projectTitle); }

// A history of `count` changes, each moving the first X axis by one more
// centimetre; `houses[k]` is the house after k changes.
struct History : ::testing::Test {
  House house;
  HouseHistory history;
  std::vector<House> houses;

  void SetUp() override { NewDefaultHouse(house); }
  void Change(int count) {
    houses.push_back(house);
    for (int k = 0; k < count; ++k) {
      const House before = house;
      house.xAxes[0].coord += 1;
      RecordChange(history, before, "ось;axis;o~s " + std::to_string(k + 1));
      houses.push_back(house);
    }
  }
};

TEST_F(History, UndoAllTheWayBackAndRedoAllTheWayForwardGiveEveryHouseExactly) {
  Change(5);
  std::string name;
  for (int k = 5; k >= 1; --k) {
    ASSERT_TRUE(UndoChange(history, house, name));
    EXPECT_EQ(name, "ось;axis;o~s " + std::to_string(k));
    EXPECT_EQ(Text(house), Text(houses[std::size_t(k - 1)]));
    EXPECT_TRUE(house == houses[std::size_t(k - 1)]);
  }
  EXPECT_FALSE(UndoChange(history, house, name));
  EXPECT_TRUE(house == houses[0]);  // nothing to undo changes nothing
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(RedoChange(history, house, name));
    EXPECT_TRUE(house == houses[std::size_t(k)]);
  }
  EXPECT_FALSE(RedoChange(history, house, name));
}

TEST_F(History, ANewChangeForgetsWhatWasUndone) {
  Change(3);
  std::string name;
  ASSERT_TRUE(UndoChange(history, house, name));
  ASSERT_TRUE(UndoChange(history, house, name));
  const House before = house;
  house.settings.crossCutMode = 1;
  RecordChange(history, before, "вырезы;notches;zaci~ecia");
  EXPECT_FALSE(RedoChange(history, house, name));
  ASSERT_TRUE(UndoChange(history, house, name));
  EXPECT_TRUE(house == houses[1]);
}

TEST_F(History, KeepsTheLastTwoHundredChanges) {
  Change(260);
  std::string name;
  int undone = 0;
  while (UndoChange(history, house, name)) ++undone;
  EXPECT_GE(undone, 200);
  EXPECT_TRUE(house == houses[std::size_t(260 - undone)]);
}

// A change of one wall of the 4,872-log grid house keeps one wall and the
// house's small tables; the rest is shared with the snapshot before.
TEST(HistoryBudget, AChangeOfOneWallCostsAboutOneWall) {
  House house = test_support::GridHouse();
  HouseHistory history;
  House before = house;
  house.wall(1).tiers[0].beginProjection += 1;
  RecordChange(history, before, "a");
  const std::size_t first = history.bytes;
  for (int k = 0; k < 200; ++k) {
    before = house;
    house.wall(1 + k % house.wallCount()).tiers[0].beginProjection += 1;
    RecordChange(history, before, "b");
  }
  const std::size_t perChange = (history.bytes - first) / 200;
  EXPECT_LT(perChange, first / 4) << "a change copies far more than one wall";
  EXPECT_LT(history.bytes, std::size_t(50) << 20);
}

TEST(HistoryBudget, DropsTheOldestChangesToStayWithinItsBytes) {
  House house = test_support::GridHouse();
  HouseHistory history;
  history.maxBytes = 400 << 10;  // room for about twenty copies of the house
  // Every change rewrites every wall: nothing can be shared.
  for (int k = 0; k < 100; ++k) {
    const House before = house;
    SetSectionHeight(house, 14 + float(k + 1) / 8);
    RecordChange(history, before, "h");
  }
  EXPECT_LE(history.bytes, history.maxBytes);
  EXPECT_GE(history.undo.size(), 1u);
  EXPECT_LT(history.undo.size(), 100u);
  // What is left still undoes to the right houses.
  std::string name;
  House expected = house;
  ASSERT_TRUE(UndoChange(history, house, name));
  EXPECT_FLOAT_EQ(house.settings.defaultLogHeight, 14 + 99.0f / 8);
  while (UndoChange(history, house, name)) {
  }
  EXPECT_GT(house.settings.defaultLogHeight, 14);
  ClearHistory(history);
  EXPECT_EQ(history.bytes, 0u);
}

// Deleting a wall moves every later wall down one place: they are still shared.
TEST(HistorySharing, WallsMovedByADeletionAreShared) {
  House house = test_support::GridHouse();
  HouseHistory history;
  House before = house;
  house.wall(1).logWidth += 1;
  RecordChange(history, before, "a");
  const std::size_t first = history.bytes;
  before = house;
  ASSERT_TRUE(DeleteWall(house, 2));
  RecordChange(history, before, "b");
  EXPECT_LT(history.bytes - first, first / 4);
  std::string name;
  ASSERT_TRUE(UndoChange(history, house, name));
  EXPECT_TRUE(house == before);
}

}  // namespace
}  // namespace loghouse
