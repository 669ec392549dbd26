// A builder's first house through the real program: a new grid, the outer
// walls, a cross wall and a diagonal corner wall placed with the 3-D cursor,
// a second tier with a gable step; the run is made in this process, so that
// the house it leaves can be read and written as a save would write it.
#include <gtest/gtest.h>

#include <string>

#include "model/project_file.h"
#include "support/in_process_run.h"

namespace loghouse {
namespace {

using Walkthrough = test_support::InProcessRunFixture;

// The cursor starts at the origin, node (1, 1); with a cursor step of 300 each
// arrow key moves it to the next node of the 300 x 300 grid.
constexpr const char* kTwoRooms =
    " "
    "<# a new grid: X axes at 0, 300, 600, Y axes at 0, 300>\n"
    "18y600<Enter>3<Enter>300<Enter>2<Enter><Enter><Enter><Enter><Enter><Esc>"
    "<# walls: the outline clockwise, a cross wall, a diagonal corner wall>\n"
    "21X9300<Enter>J<Right><Right>J<Enter>"
    "J<Up>J<Enter>"
    "J<Left><Left>J<Enter>"
    "J<Down>J<Enter>"
    "<Right>J<Up>J<Enter>"
    "J<Right><Down>J<Enter>2"
    "<Esc>"
    "<# a second tier on wall 1 up to course 20, with a gable step of -15>\n"
    "2X9150<Enter><Left><Left><Left><Space>12<Enter>y320<Enter>61-15<Enter><Esc><Esc><Esc>"
    "<# plan, axonometric, shaded>\n"
    "V01B<Shot plan.png>V08B<Shot axonometric.png><Ctrl-Q><Shot shaded.png>"
    "<Ctrl-Z>0";

TEST_F(Walkthrough, TwoRoomsWithACrossWallADiagonalCornerAndAGable) {
  ASSERT_EQ(RunHere(kTwoRooms), 0);
  const House& h = state.house;
  ASSERT_EQ(h.xAxisCount(), 3);
  ASSERT_EQ(h.yAxisCount(), 2);
  struct Expected {
    int direction, xb, xe, yb, ye;
  } walls[] = {{2, 1, 3, 1, 1}, {1, 3, 3, 1, 2}, {2, 1, 3, 2, 2}, {1, 1, 1, 1, 2}, {1, 2, 2, 1, 2}, {2, 2, 3, 2, 1}};
  ASSERT_EQ(h.wallCount(), 6);
  for (int k = 0; k < 6; ++k) {
    const Wall& w = h.walls[std::size_t(k)];
    EXPECT_EQ(std::vector<int>({w.direction, w.xAxisBegin, w.xAxisEnd, w.yAxisBegin, w.yAxisEnd}),
              std::vector<int>({walls[k].direction, walls[k].xb, walls[k].xe, walls[k].yb, walls[k].ye}))
        << "wall " << k + 1;
  }
  const Wall& first = h.wall(1);
  ASSERT_EQ(first.tierCount(), 2);
  EXPECT_EQ(first.tiers[0].upperCourse, 16);
  EXPECT_EQ(first.tiers[1].lowerCourse, 17);
  EXPECT_EQ(first.tiers[1].upperCourse, 20);
  EXPECT_EQ(first.tiers[1].beginGableStep, -15);
  EXPECT_EQ(first.tiers[1].endGableStep, -15);
  EXPECT_GT(state.logs.count(), 6 * 16);
  // What a save holds: read back, the same house.
  const std::string text = WriteProjectText(h, "two rooms");
  House read;
  const auto result = ReadProjectText(text, read, "TWO.DOM");
  ASSERT_TRUE(result.ok) << result.message.line;
  EXPECT_EQ(WriteProjectText(read, "two rooms"), text);
  EXPECT_EQ(CompareShot("plan.png", "walls_two_rooms_plan"), "");
  EXPECT_EQ(CompareShot("axonometric.png", "walls_two_rooms"), "");
  EXPECT_EQ(CompareShot("shaded.png", "walls_two_rooms_shaded"), "");
}

}  // namespace
}  // namespace loghouse
