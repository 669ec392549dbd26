// What an odd or crafted house costs the generator: courses that make no log
// are not laid out, one very tall log does not widen the crossing search for
// the others, a log's search stays near it in plan (also beside logs of no
// finite length), and the tables stay those of the plain loops, cut for cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/grid_house.h"
#include "support/log_tables.h"

namespace loghouse {
namespace {

constexpr GenerateOptions kAllPlain{PairSearch::plainLoops, PairSearch::plainLoops, PairSearch::plainLoops};

using test_support::ExpectSameTables;

TEST(GenerationCost, CoursesThatMakeNoLogAreNotLaidOut) {
  // 100 walls x 32 tiers over courses -1000..1000: 6.4 million courses.
  House house = test_support::NoLogHouse(kMaxWalls, kMaxTiers, -1000, 1000);
  LogTable table;
  SearchCounts counts;
  GenerateLogs(house, table, {.counts = &counts});
  EXPECT_EQ(table.count(), 0);
  // Only each wall's lowest and highest courses, whose logs may be halves, are looked at.
  EXPECT_LE(counts.coursesLaidOut, 2 * kMaxWalls * kMaxTiers);

  // The same, small enough for the plain loops: the same (empty) table.
  House small = test_support::NoLogHouse(3, 4, -60, 60);
  House copy = small;
  LogTable plain, bounded;
  GenerateLogs(small, plain, kAllPlain);
  GenerateLogs(copy, bounded);
  ExpectSameTables(plain, bounded, "no-log house");
}

TEST(GenerationCost, ATallLogDoesNotWidenTheCrossingSearch) {
  // A house of about 5,000 logs, one wall typed with a log height of 183000.
  House house = test_support::GridHouse();
  LogTable plain, indexed;
  SearchCounts usual, tall;
  GenerateLogs(house, indexed, {.counts = &usual});
  house.wall(1).logHeight = 183000;
  GenerateLogs(house, indexed, {.counts = &tall});
  ASSERT_GT(indexed.count(), 4000);
  // The other logs still look only at the logs near their own heights: the
  // search costs about what it costs without the tall wall, not every log
  // for every log.
  EXPECT_LT(tall.crossingVisits, usual.crossingVisits + 2 * std::int64_t(indexed.count()));
  EXPECT_LT(tall.crossingVisits, std::int64_t(indexed.count()) * indexed.count() / 4);
  GenerateLogs(house, plain, kAllPlain);
  ExpectSameTables(plain, indexed, "tall wall");
}

TEST(GenerationCost, ALogLooksOnlyAtTheLogsNearItInPlan) {
  // 26 x 26 axes, 52 walls with a window and a door in every span, 8
  // courses: 5,000 logs, each course of the house holding some 600. A log's
  // crossing search looks at the logs near it in plan and height (about 9
  // each), not at every log of the other class in its courses (about 400).
  House house = test_support::GridHouse({.xAxes = 26, .yAxes = 26, .courses = 8});
  LogTable plain, indexed;
  SearchCounts counts;
  GenerateLogs(house, indexed, {.counts = &counts});
  ASSERT_EQ(indexed.count(), kMaxLogs);
  EXPECT_LT(counts.crossingVisits, 40 * std::int64_t(indexed.count()));
  GenerateLogs(house, plain, kAllPlain);
  ExpectSameTables(plain, indexed, "wide house");
}

TEST(GenerationCost, ALogWithoutFiniteLengthDoesNotMakeTheSearchPlain) {
  // One wall of a 5,000-log house projects 3e38 beyond its ends: its logs'
  // lengths overflow to infinity. Those logs may cross anything, so they look
  // at every log of their heights and every log looks at them; but the
  // search is not the plain loops' every log for every log (one such log
  // used to make it so, and a 7 KB file took 0.2 s to generate).
  House house = test_support::GridHouse();
  house.wall(1).tiers[0].beginProjection = 3e38f;
  house.wall(1).tiers[0].endProjection = 3e38f;
  LogTable plain, indexed;
  SearchCounts counts;
  GenerateLogs(house, indexed, {.counts = &counts});
  ASSERT_GT(indexed.count(), 4000);
  ASSERT_TRUE(std::any_of(indexed.logs.begin(), indexed.logs.end(),
                          [](const Log& log) { return std::isinf(log.length); }));
  EXPECT_LT(counts.crossingVisits, std::int64_t(indexed.count()) * indexed.count() / 10);
  GenerateLogs(house, plain, kAllPlain);
  ExpectSameTables(plain, indexed, "infinite logs");
}

// Random houses made odd: many courses, gables that shrink the courses to
// nothing, zero, tiny and negative log heights, tall openings, half logs.
House OddHouse(std::mt19937& rng) {
  auto uniform = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  House house = test_support::RandomHouse(rng);
  house.settings.bottomLogHalf = uniform(0, 1);
  house.settings.topLogHalf = uniform(0, 1);
  const float heights[] = {14, 7, 0, 0.001f, -14, 183000, 1e-30f};
  for (Wall& wall : house.walls) {
    if (uniform(0, 2) == 0) wall.logHeight = heights[uniform(0, 6)];
    for (Tier& tier : wall.tiers) {
      if (uniform(0, 2) == 0) tier.lowerCourse -= uniform(0, 40), tier.upperCourse += uniform(0, 40);
      if (uniform(0, 2) == 0) tier.beginGableStep = -float(uniform(1, 40)), tier.endGableStep = -float(uniform(0, 40));
      if (uniform(0, 3) == 0) tier.beginProjection = -float(uniform(0, 400));
    }
    for (Opening& opening : wall.openings) {
      if (uniform(0, 3) == 0) opening.height = float(uniform(0, 2000));
      if (uniform(0, 3) == 0) opening.sill = -float(uniform(0, 500));
      if (uniform(0, 5) == 0) opening.width = -float(uniform(0, 50));
    }
  }
  return house;
}

TEST(GenerationCost, BoundedSearchesGiveThePlainTables) {
  int logs = 0, dropped = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    House house = OddHouse(rng);
    House copy = house;
    LogTable plain, bounded;
    SearchCounts plainCounts, boundedCounts;
    GenerateOptions plainOptions = kAllPlain;
    plainOptions.counts = &plainCounts;
    GenerateLogs(house, plain, plainOptions);
    GenerateLogs(copy, bounded, {.counts = &boundedCounts});
    ExpectSameTables(plain, bounded, "seed " + std::to_string(seed));
    if (::testing::Test::HasFatalFailure()) return;
    logs += plain.count();
    dropped += int(plainCounts.coursesLaidOut - boundedCounts.coursesLaidOut);
  }
  // The odd houses must have logs, and courses that the bounded loop skipped.
  EXPECT_GT(logs, 10000);
  EXPECT_GT(dropped, 1000);
}

}  // namespace
}  // namespace loghouse
