// The generator run on the worker threads gives the table one thread gives,
// log for log and cut for cut, with the same counts of work, also for a
// table that fills up and for a table generated again in place, also where
// it held another house.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/worker_pool.h"
#include "model/log_generation.h"
#include "support/grid_house.h"
#include "support/log_tables.h"

namespace loghouse {
namespace {

struct Generated {
  LogTable table;
  SearchCounts counts;
  House house;  // as the generation left it (it sorts openings and notes course ranges)
};

// Generates `house` twice into one table with `threads` threads: the second
// run replaces the logs of the first.
Generated Generate(House house, int threads) {
  SetWorkerThreads(threads);
  Generated g;
  GenerateLogs(house, g.table);
  GenerateOptions options;
  options.counts = &g.counts;
  GenerateLogs(house, g.table, options);
  SetWorkerThreads(0);
  g.house = house;
  return g;
}

void ExpectSame(const Generated& one, const Generated& many, const std::string& name) {
  test_support::ExpectSameTables(one.table, many.table, name);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(one.counts.coursesLaidOut, many.counts.coursesLaidOut) << name;
  EXPECT_EQ(one.counts.openingTests, many.counts.openingTests) << name;
  EXPECT_EQ(one.counts.crossingVisits, many.counts.crossingVisits) << name;
  for (int w = 1; w <= one.house.wallCount(); ++w) {
    const Wall& a = one.house.wall(w);
    const Wall& b = many.house.wall(w);
    EXPECT_EQ(a.lowerCourse, b.lowerCourse) << name << " wall " << w;
    EXPECT_EQ(a.upperCourse, b.upperCourse) << name << " wall " << w;
    ASSERT_EQ(a.openings.size(), b.openings.size());
    for (std::size_t k = 0; k < a.openings.size(); ++k)
      EXPECT_EQ(a.openings[k].offset, b.openings[k].offset) << name << " wall " << w;
  }
}

TEST(ParallelGeneration, GivesTheOneThreadTable) {
  struct Case {
    std::string name;
    House house;
  };
  std::vector<Case> cases;
  cases.push_back({"grid house", test_support::GridHouse()});
  // Walls 1 and 2 alone fill the table: the walls after them lay out nothing.
  House full = test_support::GridHouse();
  for (Wall& wall : full.walls) wall.tiers[0].upperCourse = 2000;
  cases.push_back({"full table", full});
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    cases.push_back({"random house " + std::to_string(seed), test_support::RandomHouse(rng)});
  }
  for (const Case& c : cases) {
    ExpectSame(Generate(c.house, 1), Generate(c.house, 6), c.name);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// A table that held another house's logs (more or fewer of them, with other
// cuts and holes, whose lists the new logs take over) ends as a fresh one.
TEST(ParallelGeneration, ATableOfAnotherHouseEndsAsAFreshOne) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::mt19937 rng(seed);
    const House before = seed % 3 == 0 ? test_support::GridHouse() : test_support::RandomHouse(rng);
    const House after = test_support::RandomHouse(rng);
    for (const int threads : {1, 6}) {
      SetWorkerThreads(threads);
      House first = before, second = after, fresh = after;
      LogTable reused, clean;
      GenerateLogs(first, reused);
      GenerateLogs(second, reused);
      GenerateLogs(fresh, clean);
      SetWorkerThreads(0);
      test_support::ExpectSameTables(clean, reused, "seed " + std::to_string(seed));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace loghouse
