// The optimiser's settings as text: the stock list typed and written back,
// the side file read after it was written, and files that are not one (or
// whose values could not be planned with) changing nothing; the optimised
// plan on its sheet, pieces after the trim and its totals by stock length.
#include <gtest/gtest.h>

#include "base/cp866.h"
#include "documents/cutting_plan_layout.h"
#include "documents/cutting_settings_text.h"
#include "documents/optimal_cutting.h"
#include "documents/optimised_cutting_totals.h"

namespace loghouse {
namespace {

TEST(CuttingSettingsText, StockListsReadAndWrittenBack) {
  struct Case {
    const char* typed;
    bool ok;
    const char* written;  // as StockListText writes what was read
  } cases[] = {
      {"600", true, "600"},
      {"600,450:1.5,650:2:10", true, "600,450:1.5,650:2:10"},
      {"612.5:0", true, "612.5:0"},
      {"", true, ""},
      {"600,", false, ""},
      {",600", false, ""},
      {"600:", false, ""},
      {"600:1:", false, ""},
      {"600:1:0", false, ""},
      {"600:1:2.5", false, ""},
      {"6OO", false, ""},
      {"600 ", false, ""},
      {"inf", false, ""},
  };
  for (const Case& c : cases) {
    std::vector<StockLength> stocks{StockLength{}};
    EXPECT_EQ(ParseStockList(c.typed, stocks), c.ok) << c.typed;
    EXPECT_EQ(StockListText(stocks), c.written) << c.typed;
  }
}

TEST(CuttingSettingsText, TheSideFileComesBackAsItWasWritten) {
  DocumentSettings written;
  ParseStockList("450:1,600:1.5:20,650:2", written.stockLengths);
  written.stockKerf = 0.4f;
  written.stockTrim = 2.5f;
  written.planner = CuttingPlanner::optimised;
  DocumentSettings read;
  ASSERT_TRUE(ReadCuttingSettingsText(CuttingSettingsText(written), read));
  EXPECT_EQ(StockListText(read.stockLengths), "450:1,600:1.5:20,650:2");
  EXPECT_EQ(read.stockKerf, 0.4f);
  EXPECT_EQ(read.stockTrim, 2.5f);
  EXPECT_EQ(read.planner, CuttingPlanner::optimised);
  // CR LF line ends, as an editor on another system may leave them.
  std::string crlf;
  for (char ch : CuttingSettingsText(written)) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  EXPECT_TRUE(ReadCuttingSettingsText(crlf, read));
}

TEST(CuttingSettingsText, AFileThatIsNotOneChangesNothing) {
  const std::string head = "loghouse cutting settings 1\n";
  const char* texts[] = {
      "",
      "stock 600\nkerf 1\ntrim 0\nplan written\n",                 // no first line
      "loghouse cutting settings 1\nkerf 1\ntrim 0\nplan written\n",  // no stock line
      "loghouse cutting settings 1\nstock 600\nkerf -1\ntrim 0\nplan written\n",
      "loghouse cutting settings 1\nstock 600\nkerf 1\ntrim 300\nplan written\n",  // the stock is all trim
      "loghouse cutting settings 1\nstock 600\nkerf 1\ntrim 0\nplan best\n",
      "loghouse cutting settings 1\nstock 600,x\nkerf 1\ntrim 0\nplan written\n",
  };
  for (const char* text : texts) {
    DocumentSettings s;
    s.stockKerf = 0.7f;
    EXPECT_FALSE(ReadCuttingSettingsText(text, s)) << text;
    EXPECT_EQ(s.stockKerf, 0.7f) << text;
  }
  DocumentSettings s;
  EXPECT_TRUE(ReadCuttingSettingsText(head + "stock 600\nkerf 1\ntrim 0\nplan written\nlater 5\n", s))
      << "lines of later versions are passed over";
}

TEST(OptimisedCuttingSheet, PiecesStartAfterTheTrimAndTheTotalsCountEachLength) {
  LogTable t;
  for (float l : {590.0f, 440.0f, 440.0f, 700.0f}) {
    Log log;
    log.length = l;
    log.course = 1;
    t.logs.push_back(log);
  }
  t.generation = 1;
  const OptimalCuttingInput in{{{600}, {450}}, 1, 2};
  const CuttingPlan plan = PlanCuttingOptimally(t, in);
  // 590 in a 600, each 440 in a 450 (both with a kerf exceed 596); the 700,
  // longer than every raw log, joined from 596 in a 600 and 104, which goes
  // with a 440 into a 600 rather than into a raw log of its own.
  ASSERT_EQ(plan.stats.blankCount, 4);
  const auto layout = LayOutCuttingPlan(t, {600, 1, 0, 0}, plan, 0.2f, 14);
  ASSERT_EQ(layout.logs.size(), 6u) << "five pieces, then the joined log";
  EXPECT_FLOAT_EQ(layout.logs[0].x, 25 + 2 * 0.2f);
  EXPECT_EQ(layout.logs[5].blank, 0);
  EXPECT_EQ(layout.logs[5].log, 3);
  EXPECT_EQ(layout.logs[5].joins.substr(0, 7), "= 596 (");
  int joinPieces = 0;
  for (const PlacedLog& placed : layout.logs) {
    EXPECT_TRUE(placed.blank != 0 || !placed.joins.empty()) << "nothing is left apart";
    if (placed.parts == 1) continue;
    ++joinPieces;
    EXPECT_EQ(placed.log, 3);
    EXPECT_EQ(placed.parts, 2);
    EXPECT_FLOAT_EQ(placed.offset, placed.part == 0 ? 0 : 596);
    EXPECT_FLOAT_EQ(placed.length, placed.part == 0 ? 596 : 104);
  }
  EXPECT_EQ(joinPieces, 2);
  EXPECT_FLOAT_EQ(layout.lines[0].x1, 25 + 600 * 0.2f) << "the limit line at the longest raw log";
  const CuttingTotals totals = OptimisedCuttingTotals(plan, 14, 14, 0);
  EXPECT_EQ(totals.blanks.substr(0, std::string_view("Заготовки 3x600+1x450"_cp866).size()),
            "Заготовки 3x600+1x450"_cp866);
  EXPECT_EQ(BoughtLength(plan, 0), 2250);
  EXPECT_FALSE(totals.longLogs) << "the joined log is bought: the waste is shown";
}

}  // namespace
}  // namespace loghouse
