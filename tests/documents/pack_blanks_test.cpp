// The packing of the cutting plan: the worked case, ties, exact fits and long
// logs, the course range, Esc, and the indexed search against the scan.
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

// Blank numbers in log order, not packing order. They count from 1; 0 marks a long log or one not
// reached before a stop, and -1 a log outside the course range.
std::vector<int> Blanks(const LogTable& t) {
  std::vector<int> b;
  for (const Log& log : t.logs) b.push_back(log.blank);
  return b;
}

struct Packing {
  const char* name;
  CuttingStats (*pack)(LogTable&, const PackingInput&, const PackingStop&);
};
class PackBlanksTest : public ::testing::TestWithParam<Packing> {
 protected:
  // A call through a function pointer can't use default arguments, so the empty stop is supplied
  // here and handed on explicitly.
  CuttingStats Pack(LogTable& t, const PackingInput& in, const PackingStop& stop = {}) {
    return GetParam().pack(t, in, stop);
  }
};

TEST_P(PackBlanksTest, TheWorkedCase) {
  LogTable t = Logs({400, 300, 200, 190, 100});
  const auto stats = Pack(t, {600, 1, 0, 0});
  // After 400, both 300 (701 with the gap) and 200 (601) overrun 600, but 190 gives 400 + 1 + 190
  // = 591. Blank 2 takes 300 + 1 + 200 = 501; adding 100 would make 602, so that log opens blank
  // 3.
  EXPECT_EQ(Blanks(t), (std::vector<int>{1, 2, 2, 1, 3}));
  EXPECT_EQ(stats.blankCount, 3);
  EXPECT_FLOAT_EQ(stats.maxBlankUse, 591);
  // The sum leaves out the gaps, whereas the 591 above includes one.
  EXPECT_FLOAT_EQ(stats.sumLogLength, 1190);
  EXPECT_FLOAT_EQ(stats.maxLogLength, 400);
  EXPECT_EQ(stats.longLogCount, 0);
  EXPECT_FALSE(stats.stopped);
}

TEST_P(PackBlanksTest, EqualLengthsGoInLogOrder) {
  LogTable t = Logs({300, 300, 300});
  Pack(t, {600, 1, 0, 0});
  EXPECT_EQ(Blanks(t), (std::vector<int>{1, 2, 3}));  // 300 + 1 + 300 > 600
  LogTable u = Logs({250, 250, 250});
  Pack(u, {600, 1, 0, 0});
  EXPECT_EQ(Blanks(u), (std::vector<int>{1, 1, 2}));
}

TEST_P(PackBlanksTest, ALogAsLongAsABlankFillsItAndOneLongerIsALongLog) {
  // The gap is charged only between logs, so a lone 600 fits exactly. The 50 finds no room beside
  // it and opens blank 2.
  LogTable t = Logs({600, 600.1f, 50});
  const auto stats = Pack(t, {600, 1, 0, 0});
  EXPECT_EQ(Blanks(t), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(stats.blankCount, 2);
  EXPECT_EQ(stats.longLogCount, 1);
  EXPECT_FLOAT_EQ(stats.maxLogLength, 600.1f);
  EXPECT_FLOAT_EQ(stats.maxBlankUse, 600);
}

TEST_P(PackBlanksTest, CourseRange) {
  LogTable t = Logs({100, 100, 100, 100});
  for (int c = 0; c < 4; ++c) t.logs[std::size_t(c)].course = c + 3;
  auto stats = Pack(t, {600, 1, 4, 5});
  // Courses run 3 to 6 here, and both ends of the range 4 to 5 are included.
  EXPECT_EQ(Blanks(t), (std::vector<int>{-1, 1, 1, -1}));
  EXPECT_FLOAT_EQ(stats.sumLogLength, 200);
  // Either end 0: every course.
  stats = Pack(t, {600, 1, 5, 0});
  // The same table is packed again, so the -1 marks and blank numbers of the earlier run must not
  // carry over.
  EXPECT_EQ(Blanks(t), (std::vector<int>{1, 1, 1, 1}));
  stats = Pack(t, {600, 1, 0, 4});
  EXPECT_EQ(stats.blankCount, 1);
  // A range holding no log: nothing packed, no blank.
  stats = Pack(t, {600, 1, 20, 30});
  EXPECT_EQ(stats.blankCount, 0);
  EXPECT_FLOAT_EQ(stats.sumLogLength, 0);
}

TEST_P(PackBlanksTest, ABlankShorterThanEveryLogPacksNothing) {
  LogTable t = Logs({400, 300});
  const auto stats = Pack(t, {200, 1, 0, 0});
  EXPECT_EQ(stats.blankCount, 0);
  EXPECT_EQ(stats.longLogCount, 2);
  EXPECT_EQ(Blanks(t), (std::vector<int>{0, 0}));
  LogTable empty;
  EXPECT_EQ(Pack(empty, {600, 1, 0, 0}).blankCount, 0);
}

TEST_P(PackBlanksTest, LogsOfNoLengthAreStillPlacedAndThePackingEnds) {
  LogTable t = Logs({0, 0, 100});
  // With no gap either, a log of length 0 leaves the room in the blank unchanged, so the packing
  // can't rely on room running out to end.
  const auto stats = Pack(t, {600, 0, 0, 0});
  EXPECT_EQ(Blanks(t), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(stats.blankCount, 1);
}

TEST_P(PackBlanksTest, EscStopsAtOnce) {
  LogTable t = Logs({400, 300, 200, 190, 100});
  int asked = 0;
  // The first step opens blank 1, the second places 400, then Esc.
  const auto stats = Pack(t, {600, 1, 0, 0}, [&] { return ++asked == 2; });
  EXPECT_TRUE(stats.stopped);
  // The callback returns true only on its second call, so a further poll would show up in this
  // count.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Blanks(t), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(stats.blankCount, 1);
  EXPECT_FLOAT_EQ(stats.maxBlankUse, 0);  // not recomputed
}

// Runs each TEST_P once per search; the names become part of the test names, so they must be
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Searches, PackBlanksTest,
                         ::testing::Values(Packing{"Indexed", PackBlanks}, Packing{"Scan", PackBlanksScan}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackBlanks, WasteOfThreeBlanksForSeventeenHundredFifty) {
  LogTable t = Logs({590, 580, 580});
  const auto stats = PackBlanks(t, {600, 1, 0, 0});
  EXPECT_EQ(stats.blankCount, 3);
  EXPECT_FLOAT_EQ(3 * 600 - stats.sumLogLength, 50);
}

// The indexed search gives the scan's blanks log for log, with the same
// statistics, on generated houses and on random lengths with many ties.
TEST(PackBlanks, TheIndexedSearchAgreesWithTheScan) {
  // The fixed seed makes runs repeatable. All random tables share this generator, so an added draw
  // changes those after it.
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
      // Only 140 lengths are possible, up to 770, so large tables must hold ties and many include
      // logs too long for a blank.
      log.length = float(std::uniform_int_distribution<int>(1, 140)(rng)) * 5.5f;
      log.course = std::uniform_int_distribution<int>(1, 12)(rng);
      t.logs.push_back(log);
    }
    tables.push_back(t);
  }
  const PackingInput inputs[] = {{600, 1, 0, 0}, {450, 0.5f, 0, 0}, {600, 1, 3, 7}, {300, 2.3f, 0, 0}};
  for (std::size_t k = 0; k < tables.size(); ++k)
    for (const auto& in : inputs) {
      // Packing writes into the table, so each search gets its own copy.
      LogTable a = tables[k], b = tables[k];
      const auto sa = PackBlanks(a, in), sb = PackBlanksScan(b, in);
      ASSERT_EQ(Blanks(a), Blanks(b)) << "table " << k << " blank " << in.blankLength;
      EXPECT_EQ(sa.blankCount, sb.blankCount);
      EXPECT_EQ(sa.longLogCount, sb.longLogCount);
      // Compared exactly, without a tolerance: a different order of float additions could already
      // fail here.
      EXPECT_EQ(sa.maxBlankUse, sb.maxBlankUse);
      EXPECT_EQ(sa.sumLogLength, sb.sumLogLength);
    }
}

}  // namespace
}  // namespace loghouse
