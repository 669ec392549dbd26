// The packing of the cutting plan: the worked case, ties, exact fits and long
// logs, the course range, Esc, the indexed search against the scan, and when
// a plan belongs to a log table.
#include <gtest/gtest.h>

#include <random>

#include "documents/pack_blanks.h"
#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

// Every log gets the same course, and its blank number stays at the default until a packing writes
// it. Tests that need different courses set them afterwards.
LogTable Logs(std::initializer_list<float> lengths, int course = 1) {
  LogTable table;
  for (float l : lengths) {
    Log log;
    log.length = l;
    log.course = course;
    table.logs.push_back(log);
  }
  return table;
}

using Blanks = std::vector<int32_t>;

struct Packing {
  const char* name;
  CuttingPlan (*pack)(const LogTable&, const PackingInput&, const PackingStop&);
};
class PackBlanksTest : public ::testing::TestWithParam<Packing> {
 protected:
  CuttingPlan Pack(const LogTable& t, const PackingInput& in, const PackingStop& stop = {}) {
    return GetParam().pack(t, in, stop);
  }
};

TEST_P(PackBlanksTest, TheWorkedCase) {
  LogTable t = Logs({400, 300, 200, 190, 100});
  const CuttingPlan plan = Pack(t, {600, 1, 0, 0});
  EXPECT_EQ(plan.blankOfLog, (Blanks{1, 2, 2, 1, 3}));
  const CuttingStats& stats = plan.stats;
  EXPECT_EQ(stats.blankCount, 3);
  EXPECT_FLOAT_EQ(stats.maxBlankUse, 591);
  EXPECT_FLOAT_EQ(stats.sumLogLength, 1190);
  EXPECT_FLOAT_EQ(stats.maxLogLength, 400);
  EXPECT_EQ(stats.longLogCount, 0);
  EXPECT_FALSE(stats.stopped);
}

TEST_P(PackBlanksTest, EqualLengthsGoInLogOrder) {
  EXPECT_EQ(Pack(Logs({300, 300, 300}), {600, 1, 0, 0}).blankOfLog, (Blanks{1, 2, 3}));  // 300 + 1 + 300 > 600
  EXPECT_EQ(Pack(Logs({250, 250, 250}), {600, 1, 0, 0}).blankOfLog, (Blanks{1, 1, 2}));
}

TEST_P(PackBlanksTest, ALogAsLongAsABlankFillsItAndOneLongerIsALongLog) {
  LogTable t = Logs({600, 600.1f, 50});
  const CuttingPlan plan = Pack(t, {600, 1, 0, 0});
  EXPECT_EQ(plan.blankOfLog, (Blanks{1, 0, 2}));
  EXPECT_EQ(plan.stats.blankCount, 2);
  EXPECT_EQ(plan.stats.longLogCount, 1);
  EXPECT_FLOAT_EQ(plan.stats.maxLogLength, 600.1f);
  EXPECT_FLOAT_EQ(plan.stats.maxBlankUse, 600);
}

TEST_P(PackBlanksTest, CourseRange) {
  LogTable t = Logs({100, 100, 100, 100});
  for (int c = 0; c < 4; ++c) t.logs[std::size_t(c)].course = c + 3;
  CuttingPlan plan = Pack(t, {600, 1, 4, 5});
  EXPECT_EQ(plan.blankOfLog, (Blanks{-1, 1, 1, -1}));
  EXPECT_FLOAT_EQ(plan.stats.sumLogLength, 200);
  // Either end 0: every course.
  plan = Pack(t, {600, 1, 5, 0});
  EXPECT_EQ(plan.blankOfLog, (Blanks{1, 1, 1, 1}));
  plan = Pack(t, {600, 1, 0, 4});
  EXPECT_EQ(plan.stats.blankCount, 1);
  // A range holding no log: nothing packed, no blank.
  plan = Pack(t, {600, 1, 20, 30});
  EXPECT_EQ(plan.stats.blankCount, 0);
  EXPECT_FLOAT_EQ(plan.stats.sumLogLength, 0);
}

TEST_P(PackBlanksTest, ABlankShorterThanEveryLogPacksNothing) {
  LogTable t = Logs({400, 300});
  const CuttingPlan plan = Pack(t, {200, 1, 0, 0});
  EXPECT_EQ(plan.stats.blankCount, 0);
  EXPECT_EQ(plan.stats.longLogCount, 2);
  EXPECT_EQ(plan.blankOfLog, (Blanks{0, 0}));
  const CuttingPlan empty = Pack(LogTable{}, {600, 1, 0, 0});
  EXPECT_EQ(empty.stats.blankCount, 0);
  EXPECT_TRUE(empty.blankOfLog.empty());
}

TEST_P(PackBlanksTest, LogsOfNoLengthAreStillPlacedAndThePackingEnds) {
  LogTable t = Logs({0, 0, 100});
  const CuttingPlan plan = Pack(t, {600, 0, 0, 0});
  EXPECT_EQ(plan.blankOfLog, (Blanks{1, 1, 1}));
  EXPECT_EQ(plan.stats.blankCount, 1);
}

TEST_P(PackBlanksTest, EscStopsAtOnce) {
  LogTable t = Logs({400, 300, 200, 190, 100});
  int asked = 0;
  // The first step opens blank 1, the second places 400, then Esc.
  const CuttingPlan plan = Pack(t, {600, 1, 0, 0}, [&] { return ++asked == 2; });
  EXPECT_TRUE(plan.stats.stopped);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(plan.blankOfLog, (Blanks{1, 0, 0, 0, 0}));
  EXPECT_EQ(plan.stats.blankCount, 1);
  EXPECT_FLOAT_EQ(plan.stats.maxBlankUse, 0);  // not recomputed
}

// The plan names the table it was packed from, and a second packing of
// other settings starts from nothing the first one left.
TEST_P(PackBlanksTest, ThePlanIsOfTheTablesGenerationAndEachPackingStartsAfresh) {
  LogTable t = Logs({400, 300, 200});
  t.generation = 42;
  const CuttingPlan wide = Pack(t, {600, 1, 0, 0});
  EXPECT_EQ(wide.generation, 42u);
  EXPECT_EQ(wide.blankOfLog, (Blanks{1, 2, 2}));
  EXPECT_EQ(Pack(t, {400, 1, 0, 0}).blankOfLog, (Blanks{1, 2, 3}));
  EXPECT_EQ(Pack(t, {600, 1, 0, 0}).blankOfLog, wide.blankOfLog);
}

// Runs each TEST_P once per search; the names become part of the test names, so they must be
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Searches, PackBlanksTest,
                         ::testing::Values(Packing{"Indexed", PackBlanks}, Packing{"Scan", PackBlanksScan}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackBlanks, WasteOfThreeBlanksForSeventeenHundredFifty) {
  const CuttingPlan plan = PackBlanks(Logs({590, 580, 580}), {600, 1, 0, 0});
  EXPECT_EQ(plan.stats.blankCount, 3);
  EXPECT_FLOAT_EQ(3 * 600 - plan.stats.sumLogLength, 50);
}

// A plan fits a table only when it was packed from that very generation and
// holds one blank per log; a table GenerateLogs never filled is never known.
TEST(PackBlanks, APlanIsOfTheLogsOnlyForTheirGenerationAndCount) {
  LogTable logs = Logs({400, 300, 200});
  logs.generation = 7;
  const CuttingPlan packed = PackBlanks(logs, {600, 1, 0, 0});
  struct Case {
    const char* what;
    std::uint64_t planGeneration, tableGeneration;
    std::size_t planSize;
    bool fits;
  };
  const Case cases[] = {
      {"packed from these logs", 7, 7, 3, true},
      {"the house edited since", 7, 8, 3, false},
      {"a table never generated", 0, 0, 3, false},
      {"one blank too few", 7, 7, 2, false},
      {"one blank too many", 7, 7, 4, false},
  };
  for (const Case& c : cases) {
    CuttingPlan plan = packed;
    plan.generation = c.planGeneration;
    plan.blankOfLog.resize(c.planSize, 0);
    LogTable table = logs;
    table.generation = c.tableGeneration;
    EXPECT_EQ(PlanIsOfLogs(plan, table), c.fits) << c.what;
  }
}

// What draws a plan packs it again when the logs changed under it: the plan
// then has one blank for each log of the new table.
TEST(PackBlanks, AStalePlanIsPackedAgainForTheLogsOfNow) {
  LogTable before = Logs({400, 300});
  before.generation = 3;
  const PackingInput in{600, 1, 0, 0};
  CuttingPlan plan = PackBlanks(before, in);
  EXPECT_FALSE(PackIfStale(plan, before, in));

  LogTable after = Logs({400, 300, 200, 190, 100});
  after.generation = 4;
  EXPECT_TRUE(PackIfStale(plan, after, in));
  EXPECT_EQ(plan.generation, 4u);
  EXPECT_EQ(plan.blankOfLog, (Blanks{1, 2, 2, 1, 3}));
  EXPECT_FALSE(PackIfStale(plan, after, in));

  // A stopped packing of the same logs stays as it was stopped.
  CuttingPlan stopped = PackBlanks(after, in, [] { return true; });
  EXPECT_FALSE(PackIfStale(stopped, after, in));
  EXPECT_TRUE(stopped.stats.stopped);
}

// The indexed search gives the scan's blanks log for log, with the same
// statistics, on generated houses and on random lengths with many ties.
TEST(PackBlanks, TheIndexedSearchAgreesWithTheScan) {
  std::mt19937 rng(7);
  std::vector<LogTable> tables;
  LogTable grid;
  House house = test_support::GridHouse({.xAxes = 4, .yAxes = 4, .courses = 10});
  GenerateLogs(house, grid);
  tables.push_back(grid);
  for (int n = 0; n < 20; ++n) {
    House random = test_support::RandomHouse(rng);
    LogTable t;
    GenerateLogs(random, t);
    tables.push_back(t);
  }
  for (int n = 0; n < 20; ++n) {
    LogTable t;
    const int count = std::uniform_int_distribution<int>(0, 300)(rng);
    for (int i = 0; i < count; ++i) {
      Log log;
      log.length = float(std::uniform_int_distribution<int>(1, 140)(rng)) * 5.5f;
      log.course = std::uniform_int_distribution<int>(1, 12)(rng);
      t.logs.push_back(log);
    }
    tables.push_back(t);
  }
  const PackingInput inputs[] = {{600, 1, 0, 0}, {450, 0.5f, 0, 0}, {600, 1, 3, 7}, {300, 2.3f, 0, 0}};
  for (std::size_t k = 0; k < tables.size(); ++k)
    for (const auto& in : inputs) {
      const CuttingPlan a = PackBlanks(tables[k], in), b = PackBlanksScan(tables[k], in);
      ASSERT_EQ(a.blankOfLog, b.blankOfLog) << "table " << k << " blank " << in.blankLength;
      EXPECT_EQ(a.stats.blankCount, b.stats.blankCount);
      EXPECT_EQ(a.stats.longLogCount, b.stats.longLogCount);
      EXPECT_EQ(a.stats.maxBlankUse, b.stats.maxBlankUse);
      EXPECT_EQ(a.stats.sumLogLength, b.stats.sumLogLength);
    }
}

}  // namespace
}  // namespace loghouse
