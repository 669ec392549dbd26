// Drawing the log table sheet by sheet and row by row.
#include "documents/log_table_drawing.h"

#include <cmath>

#include "documents/log_scheme.h"
#include "base/cp866.h"
#include "base/number_text.h"

namespace loghouse {

void DrawTableSheet(Drawing& d, int sheet, int language, DrawingSink& sink) {
  ClearDrawing(d, 15);
  const float b = SheetBottom(sheet);
  SheetLine(d, 10, b + 200, 280, b + 200);
  for (float y = 191; y >= 30; y -= 23) SheetLine(d, 10, b + y, 280, b + y);
  for (float x : {10.0f, 80.0f, 96.0f, 105.0f, 280.0f}) SheetLine(d, x, b + 30, x, b + 200);
  if (language == 2) {
    SheetText(d, "Numery bali", 42, b + 195, 20, 3);
    SheetText(d, "D~lugo~s~c", 83, b + 195, 14, 3);
    SheetText(d, "Szt..", 98, b + 195, 7, 3);
    SheetText(d, "Schemat bala", 164, b + 195, 20, 3);
  } else {
    SheetText(d, "Позиция:"_cp866, 42, b + 195, 20, 3);
    SheetText(d, "Длина"_cp866, 85, b + 195, 10, 3);
    SheetText(d, "Шт."_cp866, 99, b + 195, 5, 3);
    SheetText(d, "Схема"_cp866, 164, b + 195, 10, 3);
  }
  SheetText(d, FormatNumber(float(sheet), 3, 0), 140, b + 22, 9, 3);
  // The ruling is the sheet's frame; its texts go with the other texts.
  sink.SetLayer(DrawingLayer::frame);
  Emit(sink, d);
  sink.SetLayer(DrawingLayer::unknown);
}

static void DrawLogRow(Drawing& d, const LogTable& logs, const TableLogRow& row, float scale,
                       DrawingSink& sink) {
  const Log& log = logs.logs[std::size_t(row.log)];
  const float y = RowY(row.at);
  const SchemePlace at{115, y + 4, scale, 2};
  const float plan = 7, planBottom = plan + log.width / 2 * scale;
  EmitHoleChain(d, log, at, sink);
  EmitCutChain(d, log, at, planBottom, planBottom + 3, sink);
  EmitSideView(d, log, at, sink);
  EmitLogPlan(d, log, at, plan, sink);
  ClearDrawing(d, 15);
  SheetText(d, FormatNumber(float(row.count), 3, 0), 97, y, 7, 3);
  SheetText(d, std::to_string(std::lround(double(log.length))), 82, y, 12, 3);
  for (const TableMarkText& mark : row.marks) SheetTextRight(d, mark.text, 78, mark.y, 2, 65, 3);
  Emit(sink, d);
}

void DrawLogTable(Drawing& d, const House& house, const LogTable& logs, const LogTableLayout& layout, float scale,
                  int language, DrawingSink& sink) {
  for (int sheet = 1; sheet <= layout.sheetCount; ++sheet) DrawTableSheet(d, sheet, language, sink);
  for (const TableSection& section : layout.sections) {
    ClearDrawing(d, 15);
    const float hy = RowY(section.heading) + 2;
    SheetText(d, SectionHeading(house, section, language), 120, hy, section.kind == TableSectionKind::beams ? 25 : 45, 5);
    Emit(sink, d);
    for (const TableLogRow& row : section.rows) {
      if (sink.Interrupted()) return;
      DrawLogRow(d, logs, row, scale, sink);
    }
    ClearDrawing(d, 15);
    const float ty = RowY(section.totals);
    const auto volumes = SectionTotalsVolumes(section.sumLength, house.settings.defaultLogHeight,
                                              house.settings.defaultLogWidth);
    SheetText(d, SectionTotalsTitle(house, section, language), 120, ty + 2, 45, 4);
    SheetText(d, SectionTotalsLine(section.count, volumes, section.kind != TableSectionKind::beams, language), 120,
              ty - 5, 130, 4);
    Emit(sink, d);
  }
}

}  // namespace loghouse
