// The documents sheet by sheet, as printing takes them: a sheet drawn alone
// holds nothing outside its own box and, together with the others, every
// element of the whole document once; on paper each sheet carries its title
// block ("Лист N из M") and each blank its number, and the screen neither.
// The title block's date, scale and progress texts.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "base/cp866.h"
#include "documents/cutting_plan_drawing.h"
#include "documents/log_table_drawing.h"
#include "documents/pack_blanks.h"
#include "documents/title_block.h"
#include "documents/wall_development_drawing.h"
#include "documents/wall_development_layout.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "output/extents_sink.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

// Every point and text box handed out; `paper` says whether the picture
// leaves the program.
struct BoundsSink : DrawingSink {
  explicit BoundsSink(bool paper) : paper_(paper) {}
  bool LeavesProgram() const override { return paper_; }
  void Polyline(std::span<const Vec3> p) override {
    ++polylines;
    for (const Vec3& v : p) Take(v);
  }
  void Text(const DrawingText& t) override {
    texts.push_back(t.text);
    Take(t.corner1), Take(t.corner2), Take(t.corner3);
  }
  void Take(const Vec3& v) {
    x1 = std::min(x1, v.x), y1 = std::min(y1, v.y), x2 = std::max(x2, v.x), y2 = std::max(y2, v.y);
  }
  int Count(std::string_view text) const { return int(std::count(texts.begin(), texts.end(), text)); }
  bool paper_;
  std::vector<std::string> texts;
  int polylines = 0;
  float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
};

struct Box {
  float x1, y1, x2, y2;
};

struct DocumentSheetsTest : ::testing::Test {
  DocumentSheetsTest() {
    NewDefaultHouse(house);
    house.projectName = "DOM9";
    house.projectTitle = "Баня"_cp866;
    ResetDocumentSettings(settings);
    GenerateLogs(house, logs);
    block.projectTitle = house.projectTitle;
    block.fileName = "DOM9.DOM";
    block.documentName = "Документ"_cp866;
    block.date = "2023-11-14";
  }
  House house;
  DocumentSettings settings;
  LogTable logs;
  Drawing d;
  TitleBlock block;
};

// A document as printing sees it: its sheets, each one's box, and a drawing
// of one sheet (0: all of them) into a sink.
struct SheetedDocument {
  const char* name;
  int sheets;
  std::function<Box(int)> box;
  std::function<void(int, DrawingSink&)> draw;
};

TEST_F(DocumentSheetsTest, EachSheetAloneHoldsOnlyItselfAndTogetherTheyHoldTheWholeDocument) {
  const LogTableLayout table = LayOutLogTable(house, logs, LogTableSections::byWalls);
  const PackingInput input = PackingInputOf(settings);
  const CuttingPlan plan = PackBlanks(logs, input);
  const CuttingPlanLayout pages = LayOutCuttingPlan(logs, input, plan, 0.2f, house.settings.defaultLogHeight);
  const CuttingTotals totals = CuttingPlanTotals(input, plan.stats, 20, 20, 0);
  ASSERT_GE(table.sheetCount, 3);  // the new house: 5 sheets of table, 4 pages of blanks
  ASSERT_GE(pages.pages, 3);
  const SheetedDocument documents[] = {
      {"log table", table.sheetCount,
       [](int n) {
         const SheetBox b = LogTableSheetBox(n);
         return Box{b.x1, b.y1, b.x2, b.y2};
       },
       [&](int n, DrawingSink& sink) {
         DrawLogTable(d, house, logs, table, 0.2f, 0, sink, SheetOutput{n, &block, 0});
       }},
      {"cutting plan", pages.pages,
       [&](int n) {
         const PageBox b = CuttingPlanPageBox(n, input.blankLength, 0.2f);
         return Box{b.x1, b.y1, b.x2, b.y2};
       },
       [&](int n, DrawingSink& sink) {
         DrawCuttingPlan(d, house, logs, pages, totals, 0.2f, sink, SheetOutput{n, &block, 0});
       }},
  };
  for (const SheetedDocument& doc : documents) {
    SCOPED_TRACE(doc.name);
    BoundsSink whole(true);
    doc.draw(0, whole);
    std::multiset<std::string> together;
    int polylines = 0;
    for (int n = 1; n <= doc.sheets; ++n) {
      SCOPED_TRACE(n);
      BoundsSink one(true);
      doc.draw(n, one);
      const Box box = doc.box(n);
      EXPECT_GE(one.x1, box.x1);
      EXPECT_GE(one.y1, box.y1);
      EXPECT_LE(one.x2, box.x2);
      EXPECT_LE(one.y2, box.y2);
      // Its own title block, and no other sheet's.
      EXPECT_EQ(one.Count(SheetOfText(n, doc.sheets, 0)), 1);
      EXPECT_EQ(one.Count("Файл: DOM9.DOM"_cp866), 1);
      together.insert(one.texts.begin(), one.texts.end());
      polylines += one.polylines;
    }
    EXPECT_EQ(together, std::multiset<std::string>(whole.texts.begin(), whole.texts.end()));
    EXPECT_EQ(polylines, whole.polylines);
  }
}

TEST_F(DocumentSheetsTest, TheTitleBlocksAndBlankNumbersAreOnPaperOnly) {
  const LogTableLayout table = LayOutLogTable(house, logs, LogTableSections::byWalls);
  const PackingInput input = PackingInputOf(settings);
  const CuttingPlan plan = PackBlanks(logs, input);
  const CuttingPlanLayout pages = LayOutCuttingPlan(logs, input, plan, 0.2f, house.settings.defaultLogHeight);
  const CuttingTotals totals = CuttingPlanTotals(input, plan.stats, 20, 20, 0);
  const SheetOutput output{0, &block, 0};
  constexpr int kBlockTexts = 7;

  BoundsSink screenTable(false), paperTable(true);
  DrawLogTable(d, house, logs, table, 0.2f, 0, screenTable, output);
  DrawLogTable(d, house, logs, table, 0.2f, 0, paperTable, output);
  EXPECT_EQ(paperTable.texts.size(), screenTable.texts.size() + std::size_t(kBlockTexts * table.sheetCount));
  EXPECT_EQ(screenTable.Count("Проект: Баня"_cp866), 0);
  EXPECT_EQ(paperTable.Count("Проект: Баня"_cp866), table.sheetCount);

  BoundsSink screenPlan(false), paperPlan(true);
  DrawCuttingPlan(d, house, logs, pages, totals, 0.2f, screenPlan, output);
  DrawCuttingPlan(d, house, logs, pages, totals, 0.2f, paperPlan, output);
  // Every blank's row is numbered, 1 to the last, once.
  for (int b = 1; b <= plan.stats.blankCount; ++b) EXPECT_EQ(paperPlan.Count(std::to_string(b)), 1) << "blank " << b;
  EXPECT_EQ(paperPlan.texts.size(),
            screenPlan.texts.size() + std::size_t(kBlockTexts * pages.pages + plan.stats.blankCount));

  // A file's extents hold the title blocks: the plot of the plan reaches under the last page's rows.
  ViewState view;
  ExtentsSink screenBox(view), paperBox(view, true);
  DrawCuttingPlan(d, house, logs, pages, totals, 0.2f, screenBox, output);
  DrawCuttingPlan(d, house, logs, pages, totals, 0.2f, paperBox, output);
  EXPECT_LT(paperBox.box.v1, screenBox.box.v1 - 5);

  // The development's block stands inside its frame, in its top right corner.
  BoundsSink development(true);
  TitleBlock wall = block;
  wall.sheet = 2, wall.sheetCount = 4;
  DrawWallDevelopment(d, house, logs, 1, 0.35f, 0, development, SheetOutput{0, &wall, 0});
  EXPECT_EQ(development.Count("Лист 2 из 4"_cp866), 1);
  EXPECT_LE(development.x2, kDevelopmentSheetWidth);
  EXPECT_LE(development.y2, kDevelopmentSheetHeight);
}

TEST_F(DocumentSheetsTest, OnPaperALogLongerThanTheSchemeColumnIsDrawnAtTheScaleThatFitsItAndSaysSo) {
  // A log of 4,014 cm would be 803 mm wide at the table's scale 0.2.
  logs.logs[0].length = 4014;
  const LogTableLayout table = LayOutLogTable(house, logs, LogTableSections::byWalls);
  const float fitted = SchemeScaleInColumn(4014, 0.2f);
  EXPECT_NEAR(fitted * 4014, kSchemeRight - kSchemeLeft, 0.01);
  EXPECT_EQ(SchemeScaleInColumn(384, 0.2f), 0.2f);  // a log that fits keeps the table's scale
  block.paperMmPerCm = 0.2f;
  BoundsSink paper(true), screen(false);
  DrawLogTable(d, house, logs, table, 0.2f, 0, paper, SheetOutput{1, &block, 0});
  DrawLogTable(d, house, logs, table, 0.2f, 0, screen, SheetOutput{1, &block, 0});
  EXPECT_LE(paper.x2, 290);
  EXPECT_EQ(paper.Count(ScaleRatioText(fitted)), 1);
  EXPECT_EQ(screen.Count(ScaleRatioText(fitted)), 0);
  EXPECT_GT(screen.x2, 290);  // the screen draws the table's scale, as it always has
}

// Text boxes by colour: the opening sizes are drawn in 12, the log labels in 15.
struct TextBoxSink : DrawingSink {
  bool LeavesProgram() const override { return true; }
  void SetColor(int c) override { colour = c; }
  void Text(const DrawingText& t) override {
    Box b{std::min({t.corner1.x, t.corner2.x, t.corner3.x}), std::min({t.corner1.y, t.corner2.y, t.corner3.y}),
          std::max({t.corner1.x, t.corner2.x, t.corner3.x}), std::max({t.corner1.y, t.corner2.y, t.corner3.y})};
    (colour == 12 ? sizes : others).push_back(b);
  }
  int colour = 15;
  std::vector<Box> sizes, others;
};

TEST_F(DocumentSheetsTest, OnPaperTheOpeningSizesStandInsideTheOpeningsClearOfTheLogLabels) {
  for (int wall = 1; wall <= house.wallCount(); ++wall) {
    SCOPED_TRACE(wall);
    const float scale = AutomaticScale(WallDevelopmentExtents(house, logs, wall), 210, 120, 0.35f);
    TextBoxSink paper;
    DrawWallDevelopment(d, house, logs, wall, scale, 0, paper, SheetOutput{0, &block, 0});
    const auto openings = OpeningOutlines(house, wall, DevelopmentFrameOf(house, wall, scale));
    EXPECT_EQ(paper.sizes.size(), 2 * openings.size());
    for (const Box& size : paper.sizes) {
      bool inside = false;
      for (const OpeningRect& r : openings)
        inside |= size.x1 >= r.x1 && size.x2 <= r.x2 && size.y1 >= r.y1 && size.y2 <= r.y2;
      EXPECT_TRUE(inside) << size.x1 << "," << size.y1;
      for (const Box& label : paper.others)
        EXPECT_FALSE(size.x1 < label.x2 && label.x1 < size.x2 && size.y1 < label.y2 && label.y1 < size.y2)
            << "a size over a text at " << label.x1 << "," << label.y1;
    }
  }
}

TEST(LongWallDevelopment, GoesOnOverSheetsCutAtAxesWithReadableLabelsAndTheChainCarriedOver) {
  // Walls of 2,000 cm: at the sheet's 210 mm their labels would be 1.3 mm high.
  House house = test_support::GridHouse({.xAxes = 6, .yAxes = 2, .spacing = 400, .courses = 6, .openings = true,
                                         .dowels = false, .beams = false});
  // The builder splits the long logs at every axis, from the bottom to the top.
  for (Wall& w : house.walls)
    for (float at : {400.0f, 800.0f, 1200.0f, 1600.0f})
      AddOpening(w, {.offset = at, .sill = -50, .type = kLogSplit, .width = 0, .height = 1000, .cornerStep = 0});
  LogTable logs;
  GenerateLogs(house, logs);
  int wall = 0;
  std::vector<DevelopmentPart> parts;
  for (int w = 1; w <= house.wallCount() && parts.size() < 2; ++w)
    if (house.wall(w).yAxisBegin == house.wall(w).yAxisEnd) parts = DevelopmentParts(house, logs, wall = w, 1);
  ASSERT_GE(parts.size(), 2u);
  const float readable = kReadableTextMm / (0.6f * house.settings.defaultLogHeight);
  std::multiset<std::string> labels;
  std::vector<std::vector<AxisMark>> chains;
  Drawing d;
  TitleBlock block;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_GE(parts[p].scale, readable * 0.999f);
    if (p > 0) {
      EXPECT_EQ(parts[p].from, parts[p - 1].to);  // cut where the sheet before ends
    }
    BoundsSink paper(true);
    DrawWallDevelopment(d, house, logs, wall, parts[p].scale, 0, paper, SheetOutput{0, &block, 0}, &parts[p]);
    EXPECT_GE(paper.x1, 0);
    EXPECT_LE(paper.x2, kDevelopmentSheetWidth);
    labels.insert(paper.texts.begin(), paper.texts.end());
    chains.push_back(AxisChain(house, wall, DevelopmentFrameOf(house, wall, parts[p].scale, &parts[p])));
    if (p > 0) {
      // The axis chain goes on from the axis the sheet before ended at.
      ASSERT_FALSE(chains[p].empty());
      EXPECT_EQ(chains[p].front().label, chains[p - 1].back().label);
      EXPECT_NEAR(chains[p].front().x, 55 + (parts[p].from - parts[p].left) * parts[p].scale, 0.01);
    }
  }
  // Every log of the wall on exactly one of its sheets.
  for (int i = 0; i < logs.count(); ++i) {
    if (logs.logs[std::size_t(i)].wall != wall) continue;
    EXPECT_EQ(labels.count(DocumentLogLabel(house, logs, i, 1).text), 1u) << "log " << i;
  }
}

TEST(TitleBlock, DateScaleAndProgressTexts) {
  const std::time_t now = 86400 * 365;  // 1971-01-01
  struct DateCase {
    const char* epoch;
    const char* date;
  } dates[] = {
      {"1700000000", "2023-11-14"},  // SOURCE_DATE_EPOCH wins over the clock
      {"0", "1970-01-01"},
      {nullptr, "1971-01-01"},       // not set: today
      {"", "1971-01-01"},
      {"17e8", "1971-01-01"},        // not a number of seconds
      {"-5", "1971-01-01"},
  };
  for (const DateCase& c : dates) EXPECT_EQ(DocumentDate(c.epoch, now), c.date) << (c.epoch ? c.epoch : "unset");

  struct ScaleCase {
    float mmPerCm;
    const char* text;
  } scales[] = {{0.2f, "1:50"}, {0.35f, "1:29"}, {10, "1:1"}, {0, "0.000"}, {-1, "-1.000"}};
  for (const ScaleCase& c : scales) EXPECT_EQ(ScaleRatioText(c.mmPerCm), c.text) << c.mmPerCm;

  EXPECT_EQ(SheetOfText(12, 81, 0), std::string("Лист 12 из 81"_cp866));
  EXPECT_EQ(SheetOfText(12, 81, 1), "Sheet 12 of 81");
  EXPECT_EQ(SheetOfText(12, 81, 2), "Arkusz 12 z 81");

  TitleBlock block;
  block.projectTitle = "Баня"_cp866, block.fileName = "BANYA.DOM", block.documentName = "Log table";
  block.sheet = 3, block.sheetCount = 5, block.paperMmPerCm = 0.2f, block.date = "2023-11-14";
  const TitleBlockTexts english = TitleBlockTextsOf(block, 1);
  EXPECT_EQ(english.project, std::string("Project: Баня"_cp866));
  EXPECT_EQ(english.file, "File: BANYA.DOM");
  EXPECT_EQ(english.sheet, "Sheet 3 of 5");
  EXPECT_EQ(english.scale, "Scale 1:50");
  EXPECT_EQ(english.unit, "Unit: cm");
  EXPECT_EQ(english.date, "2023-11-14");
}

}  // namespace
}  // namespace loghouse
