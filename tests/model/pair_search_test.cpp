// The indexed searches of the generator give exactly the tables of the plain loops.
#include <gtest/gtest.h>

#include <random>

#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

bool SameCuts(const std::vector<LogCut>& a, const std::vector<LogCut>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].angle != b[i].angle || a[i].width != b[i].width ||
        a[i].depth != b[i].depth || a[i].kind != b[i].kind)
      return false;
  return true;
}

void ExpectSameTables(const LogTable& plain, const LogTable& indexed, unsigned seed) {
  ASSERT_EQ(plain.count(), indexed.count()) << "seed " << seed;
  for (std::size_t i = 0; i < plain.logs.size(); ++i) {
    const Log& a = plain.logs[i];
    const Log& b = indexed.logs[i];
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.length == b.length && a.wall == b.wall &&
                a.piece == b.piece && a.group == b.group && a.holes == b.holes)
        << "seed " << seed << " log " << i + 1;
    ASSERT_TRUE(SameCuts(a.lowerCuts, b.lowerCuts)) << "seed " << seed << " log " << i + 1;
    ASSERT_TRUE(SameCuts(a.upperCuts, b.upperCuts)) << "seed " << seed << " log " << i + 1;
  }
}

TEST(PairSearch, IndexedEqualsPlainOnRandomHouses) {
  int notches = 0, groupedLogs = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    House house = test_support::RandomHouse(rng);
    House copy = house;
    LogTable plain, indexed;
    GenerateLogs(house, plain, {PairSearch::plainLoops, PairSearch::plainLoops});
    GenerateLogs(copy, indexed, {PairSearch::indexed, PairSearch::indexed});
    ExpectSameTables(plain, indexed, seed);
    if (::testing::Test::HasFatalFailure()) return;
    for (const Log& log : plain.logs) {
      notches += int(log.lowerCuts.size() + log.upperCuts.size());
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
  GenerateLogs(house, indexed);
  ExpectSameTables(plain, indexed, 0);
}

}  // namespace
}  // namespace loghouse
