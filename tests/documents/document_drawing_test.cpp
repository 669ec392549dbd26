// The documents as a builder reads them, through a sink that records what
// they hand out: every log of the house on the log table once with counts
// that add up, every log of a wall on its development, every packed log on
// the cutting plan, the chains that add up to the wall, and the pieces
// within the store's text table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "base/cp866.h"
#include "base/number_text.h"
#include "documents/cutting_plan_drawing.h"
#include "documents/cutting_plan_pieces.h"
#include "documents/optimal_cutting.h"
#include "documents/optimised_cutting_totals.h"
#include "documents/log_scheme.h"
#include "documents/log_table_drawing.h"
#include "documents/wall_development_drawing.h"
#include "documents/wall_development_layout.h"
#include "drawings/house_view.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

struct RecordingSink : DrawingSink {
  void SetColor(int c) override { colour = c; }
  void Draw(const Drawing& d) override {
    ++pieces;
    maxTexts = std::max(maxTexts, d.textCount());
    DrawingSink::Draw(d);
  }
  void Text(const DrawingText& t) override { texts.push_back({t.text, colour}); }
  void Polyline(std::span<const Vec3> p) override { polylines += int(p.size() > 0); }
  struct Shown {
    std::string text;
    int colour;
  };
  std::vector<Shown> texts;
  int colour = 0, pieces = 0, maxTexts = 0, polylines = 0;
  std::vector<std::string> OfColour(int c) const {
    std::vector<std::string> out;
    for (const auto& t : texts)
      if (t.colour == c) out.push_back(t.text);
    return out;
  }
};

struct NewHouseDocuments : ::testing::Test {
  NewHouseDocuments() {
    NewDefaultHouse(house);
    ResetDocumentSettings(settings);
    GenerateLogs(house, logs);
  }
  House house;
  DocumentSettings settings;
  LogTable logs;
  Drawing d;
};

// Splits a mark text "a, b, c" into its marks.
std::vector<std::string> Marks(const std::string& text) {
  std::vector<std::string> marks;
  std::stringstream in(text);
  std::string mark;
  while (std::getline(in, mark, ',')) {
    if (!mark.empty() && mark[0] == ' ') mark.erase(0, 1);
    marks.push_back(mark);
  }
  return marks;
}

TEST_F(NewHouseDocuments, TheLogTableListsEveryLogOnceAndItsCountsAddUp) {
  const auto layout = LayOutLogTable(house, logs, LogTableSections::byWalls);
  RecordingSink sink;
  DrawLogTable(d, house, logs, layout, 0.2f, 0, sink);
  EXPECT_LE(sink.maxTexts, kMaxDrawingTexts);
  std::map<std::string, int> seen;
  int rowsCount = 0;
  for (const auto& s : layout.sections)
    for (const auto& r : s.rows) {
      rowsCount += r.count;
      int marks = 0;
      for (const auto& m : r.marks)
        for (const auto& mark : Marks(m.text)) ++seen[mark], ++marks;
      EXPECT_EQ(marks, r.count);  // the count column agrees with the marks listed
    }
  EXPECT_EQ(rowsCount, logs.count());
  for (const Log& log : logs.logs) EXPECT_EQ(seen[LogMark(house, log)], 1) << LogMark(house, log);
  // The mark texts drawn are those laid out, and every sheet has its number.
  int drawnMarks = 0;
  for (const auto& t : sink.texts)
    if (t.text.find('-') != std::string::npos && t.text.find(' ') != 0) drawnMarks += int(Marks(t.text).size());
  EXPECT_GE(drawnMarks, logs.count());
  for (int n = 1; n <= layout.sheetCount; ++n)
    EXPECT_NE(std::find_if(sink.texts.begin(), sink.texts.end(),
                           [&](const auto& t) { return t.text == FormatNumber(float(n), 3, 0); }),
              sink.texts.end());
}

TEST_F(NewHouseDocuments, TheDevelopmentLabelsEveryLogOfTheWallAndItsChainsAddUp) {
  const float scale = AutomaticScale(WallDevelopmentExtents(house, logs, 1), 210, 120, 1);
  RecordingSink sink;
  DrawWallDevelopment(d, house, logs, 1, scale, 0, sink);
  int labels = 0;
  for (int i = 0; i < logs.count(); ++i)
    if (logs.logs[std::size_t(i)].wall == 1) {
      const auto label = DocumentLogLabel(house, logs, i, scale);
      labels += int(std::count_if(sink.texts.begin(), sink.texts.end(), [&](const auto& t) { return t.text == label.text; }));
    }
  int wallLogs = 0;
  for (const Log& log : logs.logs) wallLogs += log.wall == 1;
  EXPECT_EQ(labels, wallLogs);
  // The axis chain reads 370, the distance between axes А and Б.
  EXPECT_NE(std::find_if(sink.texts.begin(), sink.texts.end(), [](const auto& t) { return t.text == " 370 "; }),
            sink.texts.end());
  // The dowels chain: 80 and 140 (dowels at 80 and 220); the openings chain: 100.
  const auto all = sink.OfColour(15);
  for (const char* value : {" 80 ", " 140 ", " 100 "})
    EXPECT_NE(std::find(all.begin(), all.end(), value), all.end()) << value;
  // The window's outline and its sizes in colour 12.
  EXPECT_EQ(sink.OfColour(12), (std::vector<std::string>{" 100 ", " 100 "}));
}

TEST_F(NewHouseDocuments, ADevelopmentOfNoWallIsAnEmptySheet) {
  RecordingSink sink;
  DrawWallDevelopment(d, house, logs, 0, 0.35f, 0, sink);
  EXPECT_EQ(sink.pieces, 1);
  EXPECT_EQ(sink.polylines, 1);  // the sheet frame
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(NewHouseDocuments, TheCuttingPlanShowsEveryLogOnce) {
  const PackingInput in = PackingInputOf(settings);
  const CuttingPlan plan = PackBlanks(logs, in);
  const auto layout = LayOutCuttingPlan(logs, in, plan, 0.2f, 14);
  const auto totals = CuttingPlanTotals(in, plan.stats, 14, 14, 0);
  RecordingSink sink;
  DrawCuttingPlan(d, house, logs, layout, totals, 0.2f, sink);
  EXPECT_EQ(int(layout.logs.size()), logs.count());
  std::map<std::string, int> labels;
  for (const auto& t : sink.texts) ++labels[t.text];
  for (int i = 0; i < logs.count(); ++i) {
    const auto label = DocumentLogLabel(house, logs, i, 0.2f);
    EXPECT_GE(labels[label.text], 1) << label.text;
  }
  EXPECT_EQ(sink.texts[0].text, totals.blanks);
  // The logs of one blank stay within its length on the sheet.
  for (const auto& placed : layout.logs) {
    if (placed.blank > 0) {
      EXPECT_LE(placed.x + logs.logs[std::size_t(placed.log)].length * 0.2f, 25 + 600 * 0.2f + 1e-3);
    }
  }
}

// Raw logs of 300 and 400 cm are shorter than the longest logs: the
// optimised plan draws each piece in its raw log, labelled with its log's
// mark, "1/2" and its length, and after the raw logs each joined log with
// the pieces it is joined from and their raw logs.
TEST_F(NewHouseDocuments, TheOptimisedPlanShowsEachJoinAndItsPieces) {
  const OptimalCuttingInput in{{{300}, {400}}, 0.5f, 2};
  const CuttingPlan plan = PlanCuttingOptimally(logs, in);
  ASSERT_GT(plan.joinedLogCount, 0);
  const auto layout = LayOutCuttingPlan(logs, {}, plan, 0.2f, 14);
  RecordingSink sink;
  DrawCuttingPlan(d, house, logs, layout, OptimisedCuttingTotals(plan, 14, 14, 0), 0.2f, sink);
  std::map<std::string, int> labels;
  for (const auto& t : sink.texts) ++labels[t.text];
  auto label = [&](int log, const std::string& rest) { return LogMark(house, logs.logs[std::size_t(log)]) + rest; };
  int joinRows = 0;
  for (const PlacedLog& placed : layout.logs) {
    const Log& log = logs.logs[std::size_t(placed.log)];
    const std::string length = std::to_string(std::lround(double(placed.length)));
    if (placed.blank == 0) {
      ++joinRows;
      EXPECT_EQ(placed.joins, JoinsText(plan, placed.log));
      EXPECT_EQ(placed.length, log.length);
      EXPECT_EQ(labels[label(placed.log, "  " + length + " " + placed.joins)], 1) << placed.joins;
      continue;
    }
    const float stock = plan.stockOfBlank[std::size_t(placed.blank - 1)];
    EXPECT_LE(placed.x + std::max(0.0f, placed.length) * 0.2f, 25 + (stock - 2) * 0.2f + 1e-3) << "inside its raw log";
    if (placed.parts > 1) {
      EXPECT_GE(labels[label(placed.log, " " + JoinPieceSuffix(placed.part, placed.parts) + "  " + length)], 1);
    }
  }
  EXPECT_EQ(joinRows, plan.joinedLogCount);
  // "= 396 (b) + 178 (b)": a 574 from a whole 396 and the rest.
  const JoinPiece& first = plan.joinPieces.front();
  EXPECT_EQ(JoinsText(plan, first.log), "= 396 (" + std::to_string(first.blank) + ") + 178 (" +
                                            std::to_string(plan.joinPieces[1].blank) + ")");
}

// A join piece drawn as the part of its log it is: the notches whose centre
// lies on it, the openings as far as they reach it, the log's ends only at its ends.
TEST(JoinPieceLog, TakesItsPartOfTheCutsAndEnds) {
  Log log;
  log.length = 574;
  log.beginEnd = 1, log.endEnd = 2;
  log.lowerCuts = {{.position = 7, .angle = 90, .width = 14, .depth = 3.5f},
                   {.position = 567, .angle = 90, .width = 14, .depth = 3.5f}};
  log.upperCuts = {{.position = 360, .width = -120, .depth = 4, .kind = kOpeningCut},
                   {.position = 395, .angle = 90, .width = 14, .depth = 3.5f}};
  log.holes = {100, 500};
  struct Case {
    BlankPiece piece;
    std::vector<float> lower, upper, upperWidths, holes;
    int beginEnd, endEnd;
  } cases[] = {
      {{0, 0, 2, 0, 396}, {7}, {348, 395}, {-96, 14}, {100}, 1, 0},
      {{0, 1, 2, 396, 178}, {171}, {12}, {-24}, {104}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece.part);
    const Log part = JoinPieceLog(log, c.piece);
    EXPECT_EQ(part.length, c.piece.length);
    std::vector<float> lower, upper, widths;
    for (const LogCut& cut : part.lowerCuts) lower.push_back(cut.position);
    for (const LogCut& cut : part.upperCuts) upper.push_back(cut.position), widths.push_back(cut.width);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(widths, c.upperWidths);
    EXPECT_EQ(part.holes, c.holes);
    EXPECT_EQ(part.beginEnd, c.beginEnd);
    EXPECT_EQ(part.endEnd, c.endEnd);
  }
}

TEST_F(NewHouseDocuments, AWaitingKeyStopsTheTableAtTheNextRow) {
  struct Stopping : RecordingSink {
    bool Interrupted() override { return pieces > 3; }
  } sink;
  DrawLogTable(d, house, logs, LayOutLogTable(house, logs, LogTableSections::byWalls), 0.2f, 0, sink);
  EXPECT_LT(sink.pieces, 10);
}

TEST(LogScheme, CutChainTakesBothEdgesOfOpeningCutsOnce) {
  Log log;
  log.length = 400;
  log.lowerCuts = {{.position = 7, .angle = 90, .width = 14, .depth = 3.5f}};
  log.upperCuts = {{.position = 7, .angle = 90, .width = 14, .depth = 3.5f},
                   {.position = 150, .width = -100, .depth = 4, .kind = kOpeningCut},
                   {.position = 393, .angle = 60, .width = 14, .depth = 3.5f}};
  EXPECT_EQ(CutChainPositions(log), (std::vector<float>{0, 7, 100, 200, 393}));
  log.holes = {300, 80};
  EXPECT_EQ(HoleChainPositions(log), (std::vector<float>{0, 80, 300}));
  EXPECT_FALSE(IsAngledCut(log.upperCuts[0]));
  EXPECT_FALSE(IsAngledCut(log.upperCuts[1]));
  EXPECT_TRUE(IsAngledCut(log.upperCuts[2]));
}

TEST(LogScheme, AnAngledCutIsLabelledWithItsAngle) {
  House house;
  NewDefaultHouse(house);
  Log log;
  log.length = 300, log.width = log.height = 14;
  log.upperCuts = {{.position = 150, .angle = 45, .width = 14, .depth = 3.5f}};
  RecordingSink sink;
  Drawing d;
  EmitSideView(d, log, {0, 0, 0.2f, 2}, sink);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0].text, "45.0`");
  EXPECT_EQ(sink.texts[0].colour, 15);
}

}  // namespace
}  // namespace loghouse
