// The export registry: one row per menu key, and every row writes its file
// from nothing but what it says it reads, leaving the user's line styles as
// they were.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "drawings/drawing.h"
#include "model/log_generation.h"
#include "output/exporters.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

TEST(Exporters, EachIdAndEachMenuKeyHasOneRow) {
  std::set<ExporterId> ids;
  std::set<std::pair<ExportMenu, unsigned char>> keys;
  for (const Exporter& row : Exporters()) {
    EXPECT_TRUE(ids.insert(row.id).second) << "id " << int(row.id);
    EXPECT_TRUE(keys.insert({row.menu, row.key}).second) << "key " << row.key;
    EXPECT_EQ(&FindExporter(row.id), &row);
    EXPECT_EQ(FindExporter(row.menu, row.key), &row);
    EXPECT_TRUE(row.key >= '1' && row.key <= '9') << row.key;
    EXPECT_EQ(row.extension.front(), '.');
  }
  EXPECT_EQ(FindExporter(ExportMenu::output, '1'), nullptr) << "item 1 prints";
}

// A picture of one polyline, one face and one text.
void Picture(DrawingSink& sink) {
  Drawing d;
  sink.SetColor(14);
  ClearDrawing(d, 14);
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 100, 0, 0), AddPoint(d, 100, 50, 0);
  EndObject(d);
  BeginQuad(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 10, 0, 0), AddPoint(d, 10, 10, 0), AddPoint(d, 0, 10, 0);
  EndObject(d);
  AddText(d, "A", {0, 60, 0}, {40, 60, 0}, {0, 70, 0}, 0);
  DrawDrawing(sink, d);
  sink.SetColor(15);
}

TEST(Exporters, EachRowWritesFromWhatItReadsAlone) {
  House house = test_support::GridHouse({.xAxes = 3, .yAxes = 2, .courses = 4});
  LogTable logs;
  GenerateLogs(house, logs);
  ASSERT_GT(logs.count(), 0);
  ViewState view;
  CuttingPlan plan;
  for (const Exporter& row : Exporters()) {
    SCOPED_TRACE(std::string(row.extension) + " of menu " + std::to_string(int(row.menu)));
    PenSettings pen;
    const PenSettings before = pen;
    // The view and the pen settings are always there; the rest only as the row reads it.
    ExportSources sources;
    sources.view = &view;
    sources.pen = &pen;
    sources.extents = {0, 0, 100, 70};
    if (row.offeredHeader) sources.header = std::string(*row.offeredHeader);
    switch (row.reads) {
      case ExportReads::picture: sources.picture = Picture; break;
      case ExportReads::house: sources.house = &house; [[fallthrough]];
      case ExportReads::logs: sources.logs = &logs; break;
      case ExportReads::nothing: break;
      case ExportReads::cuttingPlan:
        sources.house = &house;
        sources.logs = &logs;
        plan = PackBlanks(logs, sources.written);
        sources.cutting = &plan;
        break;
    }
    const ExportResult result = row.write(sources);
    if (row.reads == ExportReads::nothing) {
      EXPECT_TRUE(result.bytes.empty());
      EXPECT_FALSE(result.notice.empty()) << "the user is told why the file is empty";
    } else {
      EXPECT_FALSE(result.bytes.empty());
      EXPECT_TRUE(result.notice.empty());
    }
    EXPECT_EQ(pen.lineThickness, before.lineThickness);
    EXPECT_EQ(pen.dashPattern, before.dashPattern);
  }
}

}  // namespace
}  // namespace loghouse
