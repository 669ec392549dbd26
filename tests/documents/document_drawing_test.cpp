// The documents as a builder reads them, through a sink that records what
// they hand out: every log of the house on the log table once with counts
// that add up, every log of a wall on its development, every packed log on
// the cutting plan, the chains that add up to the wall, and the pieces
// within the store's text table.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "base/cp866.h"
#include "base/number_text.h"
#include "documents/cutting_plan_drawing.h"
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
