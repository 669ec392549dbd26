// The cutting plan on its pages: rows of blanks, long logs apart, paging, and
// the totals with the waste.
#include <gtest/gtest.h>

#include "documents/cutting_plan_layout.h"
#include "base/cp866.h"

namespace loghouse {
namespace {

LogTable Logs(std::initializer_list<float> lengths) {
  LogTable table;
  for (float l : lengths) {
    Log log;
    log.length = l;
    log.course = 1;
    table.logs.push_back(log);
  }
  return table;
}

TEST(CuttingPlanLayout, EachBlankIsARowOfItsLogsAndLongLogsFollow) {
  LogTable t = Logs({400, 700, 300, 200, 190, 100});
  const PackingInput in{600, 1, 0, 0};
  const auto layout = LayOutCuttingPlan(t, in, PackBlanks(t, in), 0.2f, 14);
  ASSERT_EQ(layout.logs.size(), 6u);
  const float step = 2 * 14 * 0.2f + 10;
  // Blank 1: 400 then 190 one gap further; blank 2: 300, 200; blank 3: 100; then the 700.
  EXPECT_EQ(layout.logs[0].log, 0);
  EXPECT_FLOAT_EQ(layout.logs[0].x, 25);
  EXPECT_FLOAT_EQ(layout.logs[0].y, 270);
  EXPECT_EQ(layout.logs[1].log, 4);
  EXPECT_FLOAT_EQ(layout.logs[1].x, 25 + 401 * 0.2f);
  EXPECT_FLOAT_EQ(layout.logs[2].y, 270 - step);
  EXPECT_EQ(layout.logs[4].blank, 3);
  EXPECT_EQ(layout.logs[5].log, 1);
  EXPECT_EQ(layout.logs[5].blank, 0);
  EXPECT_FLOAT_EQ(layout.logs[5].y, 270 - 3 * step);
  // The limit line at the blank's end and the line over the totals.
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].x1, 25 + 600 * 0.2f);
  EXPECT_FLOAT_EQ(layout.lines[0].y1, 20);
  EXPECT_EQ(layout.pages, 1);
}

TEST(CuttingPlanLayout, ARowBelowThePageStartsTheNextPage) {
  LogTable t;
  for (int i = 0; i < 40; ++i) t.logs.push_back(Logs({550}).logs[0]);
  const PackingInput in{600, 1, 0, 0};
  const auto layout = LayOutCuttingPlan(t, in, PackBlanks(t, in), 0.2f, 14);
  const float step = 2 * 14 * 0.2f + 10;
  // Rows at 270 - k * step while not below 40; the next row opens page 2 at -8.
  int first = 0;
  while (270 - float(first) * step >= 40) ++first;
  EXPECT_NEAR(layout.logs[std::size_t(first - 1)].y, 270 - float(first - 1) * step, 1e-3);
  EXPECT_FLOAT_EQ(layout.logs[std::size_t(first)].y, -8);
  EXPECT_GE(layout.pages, 2);
  EXPECT_FLOAT_EQ(layout.lines[2].y2, -8);
}

TEST(CuttingPlanLayout, TotalsWithWaste) {
  CuttingStats stats;
  stats.blankCount = 3;
  stats.sumLogLength = 1750;
  const auto totals = CuttingPlanTotals({600, 1, 0, 0}, stats, 14, 14, 0);
  EXPECT_DOUBLE_EQ(totals.waste, 50);
  EXPECT_EQ(totals.blanks, std::string("Заготовки   3x600=1800 см, Брус  0.353 куб.м, Круг  0.277 куб.м"_cp866));
  EXPECT_EQ(totals.rest, std::string("Отходы               50 см, Брус  0.010 куб.м, Круг  0.008 куб.м"_cp866));
  stats.longLogCount = 2;
  const auto withLong = CuttingPlanTotals({600, 1, 0, 0}, stats, 14, 14, 2);
  EXPECT_EQ(withLong.rest, std::string("Длинных бревен   2"_cp866));
  EXPECT_EQ(withLong.blanks.rfind("Bale surowe  3x600=1800", 0), 0u);
}

}  // namespace
}  // namespace loghouse
