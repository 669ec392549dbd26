// Laying out the logs: courses, reaches, gable steps, splits at openings,
// half logs, beams, and the limit of the table.
#include "model/log_generation.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/house_model.h"

namespace loghouse {
namespace {

// Returns the pieces of one course in table order, from the wall's begin to its end. The pointers
// refer into table.logs, so they go stale once the table is generated again.
std::vector<const Log*> CourseLogs(const LogTable& table, int wall, int course) {
  std::vector<const Log*> found;
  for (const Log& log : table.logs)
    if (log.wall == wall && log.course == course) found.push_back(&log);
  return found;
}

TEST(GenerateLogs, NewHouseHeightsAndReaches) {
  House house;
  NewDefaultHouse(house);
  LogTable table;
  GenerateLogs(house, table);

  for (int course = 1; course <= 16; ++course) {
    for (int wall = 1; wall <= 4; ++wall) {
      const auto logs = CourseLogs(table, wall, course);
      ASSERT_FALSE(logs.empty()) << wall << "/" << course;
      // Courses are 14 high, and walls 3 and 4 sit half a course higher: the axis of course 3 is
      // at Z 28 on wall 1 and at Z 35 on wall 3.
      const float z = float(course - 1) * 14 + (wall <= 2 ? 0 : 7);
      for (const Log* log : logs) EXPECT_EQ(log->z, z) << wall << "/" << course;
    }
  }
  // A course of wall 1 without openings reaches 14 beyond each end point.
  const auto full = CourseLogs(table, 1, 1);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0]->x, 27);
  // The wall runs from Y 37 to 393, so the log starts at 37 - 14 = 23 and is 356 + 28 = 384 long.
  EXPECT_EQ(full[0]->y, 23);
  EXPECT_EQ(full[0]->length, 384);
  EXPECT_EQ(full[0]->dirY, 1);
  EXPECT_EQ(house.wall(1).lowerCourse, 1);
  EXPECT_EQ(house.wall(1).upperCourse, 16);
  // Table order: walls, tiers, courses upwards, pieces from the begin; then beams.
  EXPECT_EQ(table.logs.front().wall, 1);
  // Four walls of 16 courses make 64 logs, and the pieces added by openings bring them to 90. The
  // two beams follow at indexes 90 and 91.
  EXPECT_EQ(table.count(), 92);
  EXPECT_TRUE(table.logs[90].isBeam());
  EXPECT_EQ(table.logs[90].piece, 1);
  EXPECT_EQ(table.logs[91].x, 250);
}

TEST(GenerateLogs, WindowSplitsTheCoursesItCoversWhole) {
  House house;
  NewDefaultHouse(house);
  LogTable table;
  GenerateLogs(house, table);
  for (int course = 1; course <= 16; ++course) {
    const auto logs = CourseLogs(table, 1, course);
    const float z = float(course - 1) * 14;
    // The window spans Z 100 to 200, and only a course whose whole height lies inside is split.
    // Course 9 covers 105 to 119 and course 14 covers 175 to 189; course 8 begins at 91 and course
    // 15 ends at 203, so both stay in one piece.
    const bool split = z >= 112 && z <= 182;
    ASSERT_EQ(logs.size(), split ? 2u : 1u) << course;
    if (!split) continue;
    EXPECT_EQ(logs[0]->length, 114);  // rb + offset
    EXPECT_EQ(logs[0]->endEnd, kStandardOpeningEnd);
    EXPECT_EQ(logs[1]->y, 23 + 214);  // 100 further on
    // The far end stays where the undivided log would end: 384 - 214 = 170.
    EXPECT_EQ(logs[1]->length, 170);
    EXPECT_EQ(logs[1]->beginEnd, kStandardOpeningEnd);
    EXPECT_EQ(logs[1]->piece, 2);
  }
}

// One class-1 wall along +Y from (0, 0) to (0, 500), courses 1..8 of 14 x 14,
// ends reaching 14 beyond the end points (half width 7 + projection 7).
class OneWall : public ::testing::Test {
 protected:
  void SetUp() override {
    NewDefaultHouse(house);
    house.xAxes = {{0, 0}};
    house.yAxes = {{0, 0}, {500, 0}};
    house.walls.clear();
    house.beams.clear();
    house.settings.defaultUpperCourse = 8;
    // An undivided log therefore starts at Y -14 and is 528 long, the two figures from which the
    // tests below derive their expected values.
    SetAxisWall(house, AddWall(house), 1, 1, 1, 2);
  }
  Wall& wall() { return house.wall(1); }
  // Generates the whole table anew on each call, so changes made to the house since the last call
  // take effect. Pointers from an earlier call must not be used after the next one.
  std::vector<const Log*> Course(int course) {
    GenerateLogs(house, table);
    return CourseLogs(table, 1, course);
  }
  House house;
  LogTable table;
};

// Only the lowest and the highest covered course get slopes, and there the step moves both piece
// ends 10 into the opening. On course 2 the first piece grows from 114 to 124, while the second
// starts at Y 170 instead of 180 and is 344 long instead of 334.
TEST_F(OneWall, FiguredOpeningStepsItsTopAndBottomLogs) {
  // Courses 2..5 (bottoms 7..49, tops 21..63) lie inside sill 7, height 56.
  AddOpening(wall(), {.offset = 100, .sill = 7, .type = kFiguredOpening, .width = 80, .height = 56, .cornerStep = 10});
  struct Case {
    int course;
    int32_t code;
    float step;
  } cases[] = {{2, kUpperSlopeEnd, 10}, {3, kPlainEnd, 0}, {4, kPlainEnd, 0}, {5, kLowerSlopeEnd, 10}};
  for (const Case& c : cases) {
    const auto logs = Course(c.course);
    ASSERT_EQ(logs.size(), 2u) << c.course;
    EXPECT_EQ(logs[0]->length, 114 + c.step) << c.course;
    EXPECT_EQ(logs[0]->endEnd, c.code) << c.course;
    EXPECT_EQ(logs[1]->beginEnd, c.code) << c.course;
    EXPECT_EQ(logs[1]->y, -14 + 194 - c.step) << c.course;
    EXPECT_EQ(logs[1]->length, 528 - 194 + c.step) << c.course;
  }
  // Courses 1 and 6 merely touch the opening, at Z 7 and Z 63. A shared face does not count as
  // covered, so neither is divided.
  EXPECT_EQ(Course(1).size(), 1u);
  EXPECT_EQ(Course(6).size(), 1u);
}

// Type 1 takes its width and height from openingTypes[0], so the opening itself sets neither. Its
// corner step is ignored, and the second piece begins 14 + 100 + 80 = 194 along the log.
TEST_F(OneWall, StandardOpeningHasNoStep) {
  house.openingTypes[0] = {80, 56, "x"};
  AddOpening(wall(), {.offset = 100, .sill = 7, .type = 1, .cornerStep = 10});
  for (int course = 2; course <= 5; ++course) {
    const auto logs = Course(course);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0]->length, 114);
    EXPECT_EQ(logs[0]->endEnd, kStandardOpeningEnd);
    EXPECT_EQ(logs[1]->beginEnd, kStandardOpeningEnd);
    EXPECT_EQ(logs[1]->length, 528 - 194);
  }
}

TEST_F(OneWall, FreeOpeningGivesPlainEnds) {
  AddOpening(wall(), {.offset = 100, .sill = 7, .type = kFreeOpening, .width = 80, .height = 56, .cornerStep = 10});
  const auto logs = Course(2);
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0]->length, 114);  // the corner step belongs to figured openings only
  EXPECT_EQ(logs[0]->endEnd, kPlainEnd);
}

// The split spans Z 21 to 35, exactly the height of course 3. Courses 2 and 4 share only a face
// with it, so they must be neither divided nor given an opening cut.
TEST_F(OneWall, LogSplitDividesExactlyOneCourseWithoutCuts) {
  AddOpening(wall(), {.offset = 200, .sill = 21, .type = kLogSplit, .width = 0, .height = 14});
  for (int course = 1; course <= 8; ++course) {
    const auto logs = Course(course);
    ASSERT_EQ(logs.size(), course == 3 ? 2u : 1u) << course;
    for (const Log* log : logs) {
      for (const LogCut& cut : log->lowerCuts) EXPECT_NE(cut.kind, kOpeningCut);
      for (const LogCut& cut : log->upperCuts) EXPECT_NE(cut.kind, kOpeningCut);
    }
  }
  const auto split = Course(3);
  EXPECT_EQ(split[0]->length, 214);
  EXPECT_EQ(split[0]->endEnd, kPlainEnd);
  EXPECT_EQ(split[1]->y, 200);  // the pieces meet at the split
  EXPECT_EQ(split[1]->beginEnd, kPlainEnd);
}

// The projection of -7 cancels the half width, so the course begins at Y 0 and an opening at
// offset 0 leaves nothing before it. The empty piece stays out of the table but still uses up its
// number, which makes the remaining log piece 2.
TEST_F(OneWall, ZeroLengthFirstPieceIsDropped) {
  wall().tiers[0].beginProjection = -7;  // the course starts at the wall's begin point
  house.openingTypes[0] = {80, 200, "x"};
  AddOpening(wall(), {.offset = 0, .sill = -7, .type = 1});
  const auto logs = Course(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]->piece, 2);
  EXPECT_EQ(logs[0]->beginEnd, kStandardOpeningEnd);
  EXPECT_EQ(logs[0]->y, 80);
}

TEST_F(OneWall, OpeningsAreSortedByOffsetFirst) {
  AddOpening(wall(), {.offset = 300, .sill = -7, .type = kFreeOpening, .width = 50, .height = 200});
  AddOpening(wall(), {.offset = 100, .sill = -7, .type = kFreeOpening, .width = 50, .height = 200});
  const auto logs = Course(1);
  ASSERT_EQ(logs.size(), 3u);
  // Generation sorts the openings inside the house itself, not in a copy. In sorted order the
  // pieces run from Y -14 to 100, from 150 to 300 and from 350 to 514.
  EXPECT_EQ(wall().openings[0].offset, 100);
  EXPECT_EQ(logs[0]->length, 114);
  EXPECT_EQ(logs[1]->y, 150);
  EXPECT_EQ(logs[1]->length, 150);
  EXPECT_EQ(logs[2]->piece, 3);
}

// Each course above the lowest adds the step to the reach at that end: -14 pulls the begin inwards
// and 5 pushes the far end outwards, a net change of -9 in length. Course 8 starts at Y 84 and is
// 465 long.
TEST_F(OneWall, GableStepsChangeEachHigherCourse) {
  wall().tiers[0].beginGableStep = -14;
  wall().tiers[0].endGableStep = 5;
  for (int course = 1; course <= 8; ++course) {
    const auto logs = Course(course);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->y, -14 + 14.0f * float(course - 1)) << course;
    EXPECT_EQ(logs[0]->length, 528 - 9.0f * float(course - 1)) << course;
  }
}

TEST_F(OneWall, TiersGiveEndTypesAndCourseRange) {
  Tier& first = wall().tiers[0];
  first.lowerCourse = 2;
  first.upperCourse = 4;
  first.lowerBeginEnd = 1, first.lowerEndEnd = 2;
  first.middleBeginEnd = 2, first.middleEndEnd = 1;
  first.upperBeginEnd = 0, first.upperEndEnd = 2;
  Tier second = first;
  second.lowerCourse = second.upperCourse = 9;  // one course: the lower types win
  second.beginProjection = 20;
  AddTier(wall(), second);
  GenerateLogs(house, table);
  EXPECT_EQ(wall().lowerCourse, 2);
  // The wall's range runs from the lowest to the highest course of its tiers, even though neither
  // tier includes courses 5 to 8.
  EXPECT_EQ(wall().upperCourse, 9);
  struct Case {
    int course, begin, end, tier;
  } cases[] = {{2, 1, 2, 1}, {3, 2, 1, 1}, {4, 0, 2, 1}, {9, 1, 2, 2}};
  for (const Case& c : cases) {
    const auto logs = CourseLogs(table, 1, c.course);
    ASSERT_EQ(logs.size(), 1u) << c.course;
    EXPECT_EQ(logs[0]->beginEnd, c.begin) << c.course;
    EXPECT_EQ(logs[0]->endEnd, c.end) << c.course;
    EXPECT_EQ(logs[0]->tier, c.tier) << c.course;
  }
  // The second tier's begin reach is 7 + 20 = 27 before the end point at Y 0.
  EXPECT_EQ(CourseLogs(table, 1, 9)[0]->y, -27);
  EXPECT_TRUE(CourseLogs(table, 1, 1).empty());
}

// Begin and end are the same point, (0, 500), so they give no direction and the wall's class
// decides it. The log consists of just the two reaches of 14: Y 486 to 514 for class 1, X -14 to
// 14 for class 2.
TEST_F(OneWall, OneNodeWallRunsAlongItsClassDirection) {
  for (int wallClass : {1, 2}) {
    SetNodeWall(house, 1, wallClass, 1, 1, 2, 2);
    const auto logs = Course(1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->length, 28);
    EXPECT_EQ(logs[0]->dirX, wallClass == 1 ? 0 : 1);
    EXPECT_EQ(logs[0]->dirY, wallClass == 1 ? 1 : 0);
    EXPECT_EQ(logs[0]->x, wallClass == 1 ? 0 : -14);
    EXPECT_EQ(logs[0]->y, wallClass == 1 ? 486 : 500);
  }
}

// Added in double precision, the two float values give about 209.999994, just below the top face
// at 210, so the sum has to be rounded to float before it is compared.
TEST(GenerateLogs, TypedHeightsAddAsFloats) {
  // 10.1 + 199.9 is exactly 210 in single precision: the opening reaches the
  // top face of course 15 of wall 3 (Z 203) and splits it, with no head cut.
  House house;
  NewDefaultHouse(house);
  house.wall(3).openings = {{.offset = 200, .sill = 10.1f, .type = kFreeOpening, .width = 50, .height = 199.9f}};
  LogTable table;
  GenerateLogs(house, table);
  const auto logs = CourseLogs(table, 3, 15);
  ASSERT_EQ(logs.size(), 2u);
  for (const Log* log : logs)
    for (const LogCut& cut : log->lowerCuts) EXPECT_NE(cut.kind, kOpeningCut);
}

// The bottom half goes to the class whose first course lies lowest, at Z 0, and the top half to
// the class whose last course lies highest, at Z 217 against 210.
TEST(GenerateLogs, HalfLogsAtTheBottomAndTop) {
  House house;
  NewDefaultHouse(house);
  house.settings.bottomLogHalf = 1;
  house.settings.topLogHalf = 1;
  // A free opening whose sill is at the lowest course's axis covers that half log.
  AddOpening(house.wall(2), {.offset = 100, .sill = 0, .type = kFreeOpening, .width = 50, .height = 14});
  LogTable table;
  GenerateLogs(house, table);
  for (const Log& log : table.logs) {
    int expected = 0;
    // The lower bound on the wall number leaves out the beams, which carry wall 0 and stay whole.
    if (log.wall >= 1 && log.wall <= 2 && log.course == 1) expected = +1;
    if (log.wall >= 3 && log.course == 16) expected = -1;
    EXPECT_EQ(log.half, expected) << log.wall << "/" << log.course;
  }
  // The half log spans Z 0 to 7 and lies inside the opening from 0 to 14. A whole log would reach
  // down to -7 and stay undivided.
  EXPECT_EQ(CourseLogs(table, 2, 1).size(), 2u);
  EXPECT_EQ(CourseLogs(table, 1, 1).size(), 1u);

  // With the other class first the offsets and halves swap classes.
  house.settings.firstCourseDirection = 2;
  GenerateLogs(house, table);
  EXPECT_EQ(CourseLogs(table, 3, 1)[0]->z, 0);
  EXPECT_EQ(CourseLogs(table, 3, 1)[0]->half, +1);
  EXPECT_EQ(CourseLogs(table, 1, 1)[0]->z, 7);
  EXPECT_EQ(CourseLogs(table, 1, 16)[0]->half, -1);
}

TEST(GenerateLogs, BeamsKeepNonPositiveLengths) {
  House house;
  NewDefaultHouse(house);
  std::swap(house.beams[0].axisBegin, house.beams[0].axisEnd);
  house.beams[1].direction = 2;
  house.beams[1].axisBegin = 3;  // X=Const axis 1
  house.beams[1].axisEnd = 4;
  house.beams[1].position = 200;
  LogTable table;
  GenerateLogs(house, table);
  const Log& reversed = table.logs[table.logs.size() - 2];
  EXPECT_EQ(reversed.y, 393 - 7 - 50);
  // The beam now starts at Y 336 and ends at 51, so its length is -285. It is kept with that sign,
  // neither dropped nor turned round.
  EXPECT_EQ(reversed.length, (37 + 7 + 7) - (393 - 7 - 50));
  EXPECT_EQ(reversed.half, 0);
  EXPECT_EQ(reversed.wall, 0);
  EXPECT_EQ(reversed.beginEnd, 0);
  const Log& across = table.logs.back();
  EXPECT_EQ(across.x, 27 - 7 - 50);
  EXPECT_EQ(across.y, 200);
  EXPECT_EQ(across.length, (573 + 7 + 7) - (27 - 7 - 50));
  EXPECT_EQ(across.dirX, 1);
  EXPECT_EQ(across.direction, 2);
  EXPECT_EQ(across.piece, 2);
}

TEST(GenerateLogs, TableStopsAtItsCapacity) {
  House house;
  NewDefaultHouse(house);
  for (Wall& wall : house.walls) wall.tiers[0].upperCourse = 2000;  // 8000 courses
  LogTable table;
  GenerateLogs(house, table);
  EXPECT_EQ(table.count(), kMaxLogs);
  // Wall 4 and the beams come later in table order, so a last log from wall 3 shows that none of
  // them got in.
  EXPECT_EQ(table.logs.back().wall, 3);  // walls 1 and 2 fill 4000 and more
  for (const Log& log : table.logs) {
    EXPECT_LE(log.lowerCuts.size(), std::size_t(kMaxLogCuts));
    EXPECT_LE(log.holes.size(), std::size_t(kMaxLogHoles));
  }
}

}  // namespace
}  // namespace loghouse
