// Crossing notches, opening cuts, dowel holes and identical-log groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

class NewHouseLogs : public ::testing::Test {
 protected:
  void SetUp() override { NewDefaultHouse(house); }
  const Log& Piece(int wall, int course, int piece = 1) {
    for (const Log& log : table.logs)
      if (log.wall == wall && log.course == course && log.piece == piece) return log;
    ADD_FAILURE() << "no log " << wall << "/" << course << "/" << piece;
    static const Log none;
    return none;
  }
  void Generate() { GenerateLogs(house, table); }
  House house;
  LogTable table;
};

void ExpectCut(const LogCut& cut, float position, float angle, float width, float depth, int kind) {
  EXPECT_EQ(cut.position, position);
  EXPECT_EQ(cut.angle, angle);
  EXPECT_EQ(cut.width, width);
  EXPECT_EQ(cut.depth, depth);
  EXPECT_EQ(cut.kind, kind);
}

TEST_F(NewHouseLogs, CornerNotchesFollowTheCutMode) {
  // Wall 1 course 2 (class 1, Z = 14) sits on wall 3 course 1 (class 2, Z = 7);
  // both cross 14 from their starts.
  struct Case {
    int mode;
    float lowerDepth;  // of the class-1 log, 0 = none
    float upperDepth;  // of the class-2 log, 0 = none
  } cases[] = {{0, 3.5f, 3.5f}, {1, 7, 0}, {-1, 0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    house.settings.crossCutMode = c.mode;
    Generate();
    const Log& upper = Piece(1, 2);
    const Log& lower = Piece(3, 1);
    if (c.lowerDepth > 0) {
      ASSERT_EQ(upper.lowerCuts.size(), 2u);
      ExpectCut(upper.lowerCuts[0], 14, 0, 14, c.lowerDepth, kCrossingNotch);
      ExpectCut(upper.lowerCuts[1], 370, 0, 14, c.lowerDepth, kCrossingNotch);
    } else {
      EXPECT_TRUE(upper.lowerCuts.empty());
    }
    if (c.upperDepth > 0) {
      ASSERT_EQ(lower.upperCuts.size(), 2u);
      ExpectCut(lower.upperCuts[0], 14, 0, 14, c.upperDepth, kCrossingNotch);
      ExpectCut(lower.upperCuts[1], 560, 0, 14, c.upperDepth, kCrossingNotch);
    } else {
      EXPECT_TRUE(lower.upperCuts.empty());
    }
    // The lowest class-1 course has nothing under it.
    EXPECT_TRUE(Piece(1, 1).lowerCuts.empty());
  }
}

TEST_F(NewHouseLogs, LogRunningAlongMinusXGets180) {
  SetAxisWall(house, 3, 2, 1, 2, 1);  // wall 3 now runs from X axis 2 to 1
  Generate();
  const Log& reversed = Piece(3, 1);
  EXPECT_EQ(reversed.dirX, -1);
  ASSERT_EQ(reversed.upperCuts.size(), 2u);
  EXPECT_EQ(reversed.upperCuts[0].angle, 180);
  EXPECT_EQ(Piece(1, 2).lowerCuts[0].angle, 0);  // a log along +Y always gets 0
}

TEST_F(NewHouseLogs, CrossingsExactlyAtALogsEndsStillNotch) {
  house.wall(3).tiers[0].beginProjection = -7;  // wall 3's logs start and end on
  house.wall(3).tiers[0].endProjection = -7;    // the centre lines of walls 1 and 2
  Generate();
  const Log& log = Piece(3, 1);
  EXPECT_EQ(log.x, 27);
  EXPECT_EQ(log.length, 546);
  ASSERT_EQ(log.upperCuts.size(), 2u);
  EXPECT_EQ(log.upperCuts[0].position, 0);
  EXPECT_EQ(log.upperCuts[1].position, 546);
  // And the crossing log notches at the end of this one (s = 0 on wall 3).
  ASSERT_FALSE(Piece(1, 2).lowerCuts.empty());
  EXPECT_EQ(Piece(1, 2).lowerCuts[0].position, 14);
}

TEST_F(NewHouseLogs, BeamsNotchIntoTheWallsTheyCross) {
  Generate();
  const Log& beam = table.logs[table.logs.size() - 2];
  ASSERT_TRUE(beam.isBeam());
  ASSERT_EQ(beam.lowerCuts.size(), 2u);
  EXPECT_EQ(beam.lowerCuts[0].position, 57);
  EXPECT_EQ(beam.lowerCuts[1].position, 413);
  ASSERT_EQ(beam.upperCuts.size(), 2u);
  // Wall 3's log under the beam gets an upper notch where the beam crosses it.
  bool found = false;
  for (const LogCut& cut : Piece(3, 15, 2).upperCuts) found |= cut.position == 450 - 427;
  EXPECT_TRUE(found);
}

TEST_F(NewHouseLogs, OpeningCutsAtSillAndHead) {
  Generate();
  // The window of wall 3: first edge at X = 127, sill 100, head 200.
  const Log& sill = Piece(3, 8);  // Z 105, from 98 to 112
  ASSERT_EQ(sill.upperCuts.size(), 2u);
  ExpectCut(sill.upperCuts[1], 164, 0, -100, 12, kOpeningCut);
  const Log& head = Piece(3, 15);  // Z 203, from 196 to 210
  ASSERT_EQ(head.lowerCuts.size(), 2u);
  ExpectCut(head.lowerCuts[1], 164, 0, -100, 4, kOpeningCut);
  // The window of wall 1 in its class-1 logs.
  ExpectCut(Piece(1, 8).upperCuts[1], 164, 0, -100, 5, kOpeningCut);
  ExpectCut(Piece(1, 15).lowerCuts[1], 164, 0, -100, 11, kOpeningCut);
}

TEST_F(NewHouseLogs, NoOpeningCutWhenTheFirstEdgeLiesBeforeTheLog) {
  // A split inside the window divides course 8 of wall 3 at X = 177.
  AddOpening(house.wall(3), {.offset = 150, .sill = 98, .type = kLogSplit, .width = 0, .height = 14});
  Generate();
  const Log& second = Piece(3, 8, 2);
  EXPECT_EQ(second.x, 177);
  for (const LogCut& cut : second.upperCuts) EXPECT_NE(cut.kind, kOpeningCut);
  EXPECT_EQ(Piece(3, 8, 1).upperCuts.back().kind, kOpeningCut);
}

TEST_F(NewHouseLogs, CutsAreSortedByTheirLeftEdge) {
  house.wall(3).openings[0].offset = -10;  // the window's cut now begins left of the corner notch
  Generate();
  const Log& log = Piece(3, 8);
  ASSERT_EQ(log.upperCuts.size(), 2u);
  EXPECT_EQ(log.upperCuts[0].kind, kOpeningCut);
  EXPECT_EQ(log.upperCuts[0].position, 54);
  EXPECT_EQ(log.upperCuts[1].position, 14);
}

TEST_F(NewHouseLogs, DowelHolesIncludingAtALogsEnd) {
  AddDowel(house.wall(1), {370, 0, 0});  // exactly at the far end of course 1
  AddDowel(house.wall(1), {100, 112, 112});  // exactly at the end of course 9's first piece
  Generate();
  EXPECT_EQ(Piece(1, 7).holes, std::vector<float>{});      // Z 84 is below H1 = 87
  EXPECT_EQ(Piece(1, 8).holes, (std::vector<float>{94, 234}));
  EXPECT_EQ(Piece(1, 16).holes, (std::vector<float>{94, 234}));
  EXPECT_EQ(Piece(1, 1).holes, std::vector<float>{384});
  EXPECT_EQ(Piece(1, 9, 1).holes, (std::vector<float>{94, 114}));
  EXPECT_EQ(Piece(1, 9, 2).holes, std::vector<float>{20});
  EXPECT_TRUE(Piece(2, 8).holes.empty());
}

TEST(LogCuts, ListsStopAt32) {
  // One class-2 wall crossing 40 class-1 walls, 40 dowels in it.
  test_support::GridHouseParams params;
  params.xAxes = 40;
  params.yAxes = 2;
  params.spacing = 50;
  params.courses = 3;
  params.openings = false;
  params.beams = false;
  House house = test_support::GridHouse(params);
  Wall& wall = house.wall(41);
  for (int k = 0; k < 40; ++k) AddDowel(wall, {float(k * 10), 0, 100});
  LogTable table;
  GenerateLogs(house, table);
  const Log* log = nullptr;
  for (const Log& candidate : table.logs)
    if (candidate.wall == 41 && candidate.course == 2) log = &candidate;
  ASSERT_NE(log, nullptr);
  ASSERT_EQ(log->lowerCuts.size(), 32u);
  ASSERT_EQ(log->upperCuts.size(), 32u);
  EXPECT_EQ(log->holes.size(), 32u);
  // The crossing logs are visited in table order, so the first 32 walls notch it.
  const float start = log->x;
  for (int k = 0; k < 32; ++k) EXPECT_EQ(log->lowerCuts[std::size_t(k)].position, (k == 0 ? 7 : k * 50) - start) << k;
}

Log PlainLog(float length) {
  Log log;
  log.length = length;
  log.wall = 1;
  log.direction = 1;
  log.lowerCuts = {{10, 0, 14, 3.5f, kCrossingNotch}};
  log.upperCuts = {{50, 0, -80, 4, kOpeningCut}};
  log.holes = {30};
  return log;
}

TEST(GroupIdenticalLogs, ComparesLengthEndsCutAndHolePositionsOnly) {
  struct Case {
    const char* change;
    void (*apply)(Log&);
    bool identical;
  } cases[] = {
      {"nothing", [](Log&) {}, true},
      {"notch depth, width, angle, kind", [](Log& l) { l.lowerCuts[0] = {10, 90, 20, 7, kOpeningCut}; }, true},
      {"position, course, tier, piece, section", [](Log& l) { l.x = 5, l.z = 70, l.course = 9, l.tier = 2, l.piece = 3, l.width = 20; }, true},
      {"length", [](Log& l) { l.length += 0.001f; }, false},
      {"wall", [](Log& l) { l.wall = 2; }, false},
      {"class", [](Log& l) { l.direction = 3; }, false},
      {"begin end", [](Log& l) { l.beginEnd = 1; }, false},
      {"far end", [](Log& l) { l.endEnd = 3; }, false},
      {"half", [](Log& l) { l.half = -1; }, false},
      {"lower cut position", [](Log& l) { l.lowerCuts[0].position = 11; }, false},
      {"upper cut position", [](Log& l) { l.upperCuts[0].position = 51; }, false},
      {"upper cut count", [](Log& l) { l.upperCuts.push_back({}); }, false},
      {"hole position", [](Log& l) { l.holes[0] = 31; }, false},
      {"hole count", [](Log& l) { l.holes.clear(); }, false},
  };
  for (const PairSearch search : {PairSearch::plainLoops, PairSearch::indexed}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.change);
      LogTable table;
      table.logs = {PlainLog(100), PlainLog(100)};
      c.apply(table.logs[1]);
      EXPECT_EQ(CompareLogs(table.logs[0], table.logs[1]), c.identical);
      GroupIdenticalLogs(table, search);
      EXPECT_EQ(table.logs[0].group, c.identical ? 2 : 1);
      EXPECT_EQ(table.logs[1].group, c.identical ? -1 : 1);
    }
  }
}

TEST(GroupIdenticalLogs, FirstOfEachGroupCountsItAndTheOthersPointBack) {
  for (const PairSearch search : {PairSearch::plainLoops, PairSearch::indexed}) {
    LogTable table;
    table.logs = {PlainLog(100), PlainLog(200), PlainLog(100), PlainLog(300), PlainLog(200), PlainLog(100)};
    table.logs[3].group = 77;  // stale groups are cleared first
    table.logs[5].lowerCuts[0].depth = 99;
    GroupIdenticalLogs(table, search);
    std::vector<int32_t> groups;
    for (const Log& log : table.logs) groups.push_back(log.group);
    EXPECT_EQ(groups, (std::vector<int32_t>{3, 2, -1, 1, -2, -1}));
  }
}

TEST_F(NewHouseLogs, NewHouseGroups) {
  Generate();
  // Courses 2..8 of wall 1 are alike (the lowest lacks lower notches, the
  // holes start at course 8): course 2 heads a group of 6 (courses 2..7).
  EXPECT_EQ(Piece(1, 1).group, 1);
  EXPECT_EQ(Piece(1, 2).group, 6);
  EXPECT_EQ(Piece(1, 3).group, -2);
  for (const Log& log : table.logs) {
    if (log.group < 0) {
      const Log& first = table.logs[std::size_t(-log.group - 1)];
      EXPECT_GT(first.group, 1);
      EXPECT_TRUE(CompareLogs(first, log));
    }
  }
}

}  // namespace
}  // namespace loghouse

namespace loghouse {
namespace {

// One wall of three courses from the origin at `degrees` to the X axis, 600
// long, with a log split at 200 (every course in two pieces there) and what
// the case adds: on any direction the positions along the logs are the same.
struct BoundaryCase {
  const char* name;
  float dowelAt;        // a dowel over every course at this offset (< 0: none)
  float openingAt;      // an opening 100 wide whose sill lies in course 2 (< 0: none)
  int piece;            // the piece of course 2 that must hold it
  float expectedAlong;  // the hole's or the cut's left edge along that piece
};

House DiagonalWall(float degrees) {
  House house;
  NewDefaultHouse(house);
  const double a = double(degrees) * 3.14159265358979323846 / 180;
  const float x = float(600 * std::cos(a)), y = float(600 * std::sin(a));
  house.xAxes = {{0, 0}, {x, 0}};
  house.yAxes = {{0, 0}, {y, 0}};
  house.walls.clear();
  house.beams.clear();
  const int w = AddWall(house);
  SetNodeWall(house, w, 1, 1, 2, 1, 2);
  Wall& wall = house.wall(w);
  wall.tiers[0] = {.lowerCourse = 1, .upperCourse = 3};
  wall.openings = {{.offset = 200, .sill = -100, .type = kLogSplit, .width = 0, .height = 400}};
  return house;
}

class PieceBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(PieceBoundaries, HoleOrCutAtAPiecesEndOnEveryDirection) {
  const BoundaryCase& c = GetParam();
  // The axes' own directions, and round the circle in steps that hit no round angle.
  std::vector<float> directions = {0, 90, 180, 270};
  for (float degrees = 1; degrees < 360; degrees += 7.3f) directions.push_back(degrees);
  for (const float degrees : directions) {
    SCOPED_TRACE(degrees);
    House house = DiagonalWall(degrees);
    Wall& wall = house.wall(1);
    if (c.dowelAt >= 0) wall.dowels = {{c.dowelAt, -50, 100}};
    // Course 2 lies at Z 7..21: a sill at 14 cuts it from above.
    if (c.openingAt >= 0) wall.openings.push_back({.offset = c.openingAt, .sill = 14, .type = kFreeOpening,
                                                   .width = 100, .height = 300});
    LogTable table;
    GenerateLogs(house, table);
    const Log* found = nullptr;
    for (const Log& log : table.logs)
      if (log.course == 2 && log.piece == c.piece) found = &log;
    ASSERT_NE(found, nullptr);
    if (c.dowelAt >= 0) {
      ASSERT_EQ(found->holes.size(), 1u);
      EXPECT_NEAR(found->holes[0], c.expectedAlong, 1e-3);
      EXPECT_GE(found->holes[0], 0);
      EXPECT_LE(found->holes[0], found->length);
    } else {
      ASSERT_EQ(found->upperCuts.size(), 1u);
      const LogCut& cut = found->upperCuts[0];
      EXPECT_NEAR(cut.position - std::fabs(cut.width) / 2, c.expectedAlong, 1e-3);
    }
  }
}

// Piece 1 of a course runs from the wall's start, 7 before it (the end
// length), to the split at 200; piece 2 from there to the end.
INSTANTIATE_TEST_SUITE_P(
    Logs, PieceBoundaries,
    ::testing::Values(BoundaryCase{"DowelAtTheSplitInTheFirstPiece", 200, -1, 1, 207},
                      BoundaryCase{"DowelAtTheSplitInTheSecondPiece", 200, -1, 2, 0},
                      BoundaryCase{"DowelAtOffsetZero", 0, -1, 1, 7},
                      BoundaryCase{"OpeningAtThePiecesStart", -1, 200, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loghouse
