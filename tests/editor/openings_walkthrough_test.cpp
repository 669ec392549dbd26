// The two-room house of the walls walkthrough furnished through the real
// program: a door and two windows, a figured opening and a log split placed
// with the cursor in their walls' planes, a dowel in every wall and two floor
// beams. The run is made in this process; the house it leaves is saved as a
// project file, and the program's --logs-csv of that file shows the pieces
// and cuts the openings make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/house_model.h"
#include "model/project_file.h"
#include "support/in_process_run.h"

namespace loghouse {
namespace {

using OpeningsWalkthrough = test_support::InProcessRunFixture;

// The house of the walls walkthrough: X axes at 0, 300, 600, Y axes at 0,
// 300; the outline, a cross wall at X 300 and a diagonal wall from (300, 300)
// to (600, 0); wall 1 (Y 0) has a second tier with a gable. The cursor ends
// on the ground at (150, 0), on wall 1.
constexpr const char* kTwoRooms =
    " "
    "18y600<Enter>3<Enter>300<Enter>2<Enter><Enter><Enter><Enter><Enter><Esc>"
    "21X9300<Enter>J<Right><Right>J<Enter>J<Up>J<Enter>J<Left><Left>J<Enter>J<Down>J<Enter>"
    "<Right>J<Up>J<Enter>J<Right><Down>J<Enter>2<Esc>"
    "2X9150<Enter><Left><Left><Left><Space>12<Enter>y320<Enter>61-15<Enter><Esc><Esc><Esc>"
    "<# seen from above, so that walls and axes are picked where they lie>\n"
    "V01B";

// In a wall's plane the base point is typed ("G") at the wall's begin point
// (the start node moved by the axes' placement, 7 with the section of 14),
// so that the cursor's local X is the distance along the wall. The cursor
// comes into the plane at 143 along the wall (150 on the ground); an arrow
// moves it to the nearest multiple of the step beyond one step on: 143 goes
// to 200 with a step of 50 and back to 100; back to 125 with a step of 25,
// then 100; and on to 154 with 14.
constexpr const char* kOpenings =
    "<# wall 1: a door by its start edge at 100; a window by its end edge at 500 from a base point at the door>\n"
    "31W2G7<Enter>7<Enter>0<Enter>50<Enter><Left><Space>"
    "1<Space>50<Enter><Right><Right><Right><Right><Right><Right><Right><Right><Up><Up>1<Space><Esc>"
    "<# wall 3: a window by its middle at 450, 100 up>\n"
    "1X9150<Enter><Up><Up>W1G7<Enter>293<Enter>0<Enter>50<Enter>"
    "<Right><Right><Right><Right><Right><Right><Up><Up>11<Space><Esc>"
    "<# wall 4: a figured opening from (100, 50) to (200, 200) with steps of 20>\n"
    "6X9150<Enter><Left><Down>WG7<Enter>7<Enter>0<Enter>25<Enter>"
    "<Left><Left><Up><Up><Space><Right><Right><Right><Right><Up><Up><Up><Up><Up><Up><Space>20<Enter><Esc>"
    "<# wall 3: a log split at 154, in the plane raised to the middle of a course: course 5 (56..70) split>\n"
    "7X9150<Enter><Up><Right>WG7<Enter>293<Enter>7<Enter>14<Enter>"
    "<Right><Up><Up><Up><Up><Up><Space><Esc><Esc>"
    "<Esc>";

// A dowel from 200 down to 50 in each wall, 100 before the point the wall is
// picked at: 43 along the walls picked 150 from their start node.
constexpr const char* kDowels =
    "25"
    "1W<Space>50<Enter><Left><Left><Up><Up><Up><Up><Space><Down><Down><Down><Space><Esc><Esc>"
    "1X9150<Enter><Down><Down>W<Space>50<Enter><Left><Left><Up><Up><Up><Up><Space><Down><Down><Down><Space><Esc><Esc>"
    "1X9150<Enter><Right><Right><Right><Up>W<Space>50<Enter><Left><Left><Up><Up><Up><Up><Space><Down><Down><Down><Space><Esc><Esc>"
    "1X9150<Enter><Left>W<Space>50<Enter><Left><Left><Up><Up><Up><Up><Space><Down><Down><Down><Space><Esc><Esc>"
    "1X9150<Enter><Left>W<Space>50<Enter><Left><Left><Up><Up><Up><Up><Space><Down><Down><Down><Space><Esc><Esc>"
    "1X9150<Enter><Left><Left>W<Space>50<Enter><Left><Left><Up><Up><Up><Up><Space><Down><Down><Down><Space><Esc><Esc>"
    "<Esc>";

// Two beams at X 150 and 450 between the Y axes, 210 up.
constexpr const char* kBeams =
    "41X9150<Enter><Right><Down>I<Up><Up>I"
    "G150<Enter>7<Enter>210<Enter>G450<Enter>7<Enter>210<Enter><Esc><Esc><Esc>";

// The pictures: the house from the side, shaded, and wall 1 in its plane
// with a window at the cursor (refused, so nothing changes).
constexpr const char* kPictures =
    "V08B<Shot axonometric.png><Ctrl-Q><Shot shaded.png>"
    "31X9150<Enter><Down><Down>W1<Space><Enter><Right><Right><Right><Shot wall.png><Esc><Esc>"
    "<Ctrl-Z>0";

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

TEST_F(OpeningsWalkthrough, TheTwoRoomHouseFurnished) {
  ASSERT_EQ(RunHere(std::string(kTwoRooms) + kOpenings + kDowels + kBeams + kPictures), 0);
  const House& h = state.house;
  ASSERT_EQ(h.wallCount(), 6);
  struct Expected {
    int wall;
    Opening opening;
  } openings[] = {
      {1, {.offset = 100, .sill = 0, .type = 2}},
      {1, {.offset = 400, .sill = 100, .type = 1}},
      {3, {.offset = 400, .sill = 100, .type = 1}},
      {3, {.offset = 154, .sill = 56, .type = kLogSplit, .width = 0, .height = 14}},
      {4, {.offset = 100, .sill = 50, .type = kFiguredOpening, .width = 100, .height = 150, .cornerStep = 20}},
  };
  int total = 0;
  for (const Wall& w : h.walls) total += w.openingCount();
  EXPECT_EQ(total, 5);
  for (const Expected& e : openings) {
    const auto& in = h.wall(e.wall).openings;
    const bool found = std::any_of(in.begin(), in.end(), [&](const Opening& o) {
      return o.type == e.opening.type && std::abs(o.offset - e.opening.offset) < 1e-3 && o.sill == e.opening.sill &&
             o.width == e.opening.width && o.height == e.opening.height && o.cornerStep == e.opening.cornerStep;
    });
    EXPECT_TRUE(found) << "wall " << e.wall << " type " << e.opening.type << " at " << e.opening.offset;
  }
  for (int n = 1; n <= 6; ++n) {
    ASSERT_EQ(h.wall(n).dowelCount(), 1) << "wall " << n;
    EXPECT_EQ(h.wall(n).dowels[0].fromHeight, 50);
    EXPECT_EQ(h.wall(n).dowels[0].toHeight, 200);
    if (n <= 5) {  // not the diagonal
      EXPECT_NEAR(h.wall(n).dowels[0].offset, 43, 1e-3) << "wall " << n;
    }
  }
  ASSERT_EQ(h.beamCount(), 2);
  for (int k = 0; k < 2; ++k) {
    const Beam& b = h.beams[std::size_t(k)];
    EXPECT_EQ(b.direction, 1);
    EXPECT_EQ(b.position, k == 0 ? 150 : 450);
    EXPECT_EQ(b.height, 210);
    EXPECT_EQ(b.axisBegin, 1);
    EXPECT_EQ(b.axisEnd, 2);
  }
  EXPECT_EQ(state.view.currentWall, 0);

  // Saved as a project file, read back by the program: its logs.
  ASSERT_TRUE(SaveProjectFile(Path("FURNISH.DOM"), h, "two rooms furnished").ok);
  const test_support::ProgramResult csv = Run({"--logs-csv", "FURNISH.DOM"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = Split(csv.out, '\n');
  ASSERT_GT(rows.size(), 1u);
  const std::vector<std::string> header = Split(rows[0], ',');
  const auto column = [&](const char* name) {
    return std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
  };
  const std::size_t wallCol = column("wall"), courseCol = column("course"), pieceCol = column("piece"),
                    lowerCol = column("lowerCuts"), upperCol = column("upperCuts"), holesCol = column("holes");
  ASSERT_LT(holesCol, header.size());
  // Per wall and course: the pieces, and whether a log has an opening cut (kind 1).
  std::map<std::pair<int, int>, int> pieces;
  const auto Pieces = [&pieces](int wall, int course) { return pieces[{wall, course}]; };
  std::map<int, int> openingCuts, holes, beams;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    std::vector<std::string> f = Split(rows[r], ',');
    f.resize(header.size());
    const int wall = std::stoi(f[wallCol]), course = std::stoi(f[courseCol]);
    if (wall == 0) {
      ++beams[0];
      continue;
    }
    pieces[{wall, course}] = std::max(pieces[{wall, course}], std::stoi(f[pieceCol]));
    for (const std::string& cuts : {f[lowerCol], f[upperCol]})
      for (const std::string& cut : Split(cuts, ';'))
        if (cut.size() > 2 && cut.substr(cut.size() - 2) == "/1") ++openingCuts[wall];
    if (!f[holesCol].empty()) ++holes[wall];
  }
  EXPECT_EQ(beams[0], 2);
  // Wall 1: courses 8..14 (z 98..196) run past the door and the window: three pieces.
  EXPECT_EQ(Pieces(1, 10), 3);
  EXPECT_EQ(Pieces(1, 3), 2);  // below the window: the door alone
  // Wall 3: the window's courses and the split's course 5 have two pieces.
  EXPECT_EQ(Pieces(3, 5), 2);
  EXPECT_EQ(Pieces(3, 6), 1);
  EXPECT_EQ(Pieces(3, 10), 2);
  // Wall 4: the figured opening's courses.
  EXPECT_EQ(Pieces(4, 8), 2);
  // The logs over and under the openings carry opening cuts; the dowels make holes in every wall.
  for (int n : {1, 3, 4}) EXPECT_GT(openingCuts[n], 0) << "wall " << n;
  for (int n = 1; n <= 6; ++n) EXPECT_GT(holes[n], 0) << "wall " << n;
  EXPECT_EQ(CompareShot("axonometric.png", "openings_two_rooms"), "");
  EXPECT_EQ(CompareShot("shaded.png", "openings_two_rooms_shaded"), "");
  EXPECT_EQ(CompareShot("wall.png", "openings_two_rooms_wall_1"), "");
}

}  // namespace
}  // namespace loghouse
