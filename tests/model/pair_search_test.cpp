// The indexed searches of the generator give exactly the tables of the plain loops.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/log_generation.h"
#include "support/grid_house.h"
#include "support/log_tables.h"

namespace loghouse {
namespace {

using test_support::ExpectSameTables;

TEST(PairSearch, IndexedEqualsPlainOnRandomHouses) {
  int notches = 0, groupedLogs = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    House house = test_support::RandomHouse(rng);
    // Generation sorts openings and notes course ranges in the house it is given, so each search
    // needs its own untouched copy to start from equal input.
    House copy = house;
    LogTable plain, indexed;
    GenerateLogs(house, plain, {PairSearch::plainLoops, PairSearch::plainLoops});
    GenerateLogs(copy, indexed, {PairSearch::indexed, PairSearch::indexed});
    ExpectSameTables(plain, indexed, "seed " + std::to_string(seed));
    // A fatal failure inside the helper ends only the helper, so the test has to stop itself.
    if (::testing::Test::HasFatalFailure()) return;
    for (const Log& log : plain.logs) {
      notches += int(log.lowerCuts.size() + log.upperCuts.size());
      // Adds one for each log that points back to the first of its group.
      groupedLogs += log.group < 0;
    }
  }
  // The random houses must actually exercise both searches.
  EXPECT_GT(notches, 1000);
  EXPECT_GT(groupedLogs, 1000);
}

TEST(PairSearch, IndexedEqualsPlainOnAFullTable) {
  House house = test_support::GridHouse();
  house.settings.crossCutMode = 0;
  LogTable plain, indexed;
  GenerateLogs(house, plain, {PairSearch::plainLoops, PairSearch::plainLoops});
  // Runs with the default options, on the house the first run has already sorted.
  GenerateLogs(house, indexed);
  ExpectSameTables(plain, indexed, "grid house");
}

}  // namespace
}  // namespace loghouse
