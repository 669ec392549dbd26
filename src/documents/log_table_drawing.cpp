// Drawing the log table sheet by sheet and row by row.
#include "documents/log_table_drawing.h"

#include <algorithm>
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

float SchemeScaleInColumn(float length, float scale) {
  const float room = kSchemeRight - kSchemeLeft;
  if (!(length * scale > room) || !(length > 0)) return scale;
  return room / length;
}

SheetBox LogTableSheetBox(int sheet) {
  const float b = SheetBottom(sheet);
  return {0, b, 290, b + kSheetHeight};
}

namespace {

// The sheet a height of the drawing stands on.
int SheetOfY(float y) { return 1 + int(std::ceil(-y / kSheetHeight)); }

}  // namespace

static void DrawLogRow(Drawing& d, const LogTable& logs, const TableLogRow& row, float scale,
                       DrawingSink& sink, const SheetOutput& output) {
  const Log& log = logs.logs[std::size_t(row.log)];
  const float y = RowY(row.at);
  // On paper a scheme wider than its column is drawn at the largest scale
  // that fits, and its row says that scale; the screen keeps the table's.
  const float rowScale = output.CarriesTitle(sink) ? SchemeScaleInColumn(log.length, scale) : scale;
  const SchemePlace at{kSchemeLeft, y + 4, rowScale, 2};
  const float plan = 7, planBottom = plan + log.width / 2 * rowScale;
  if (output.Draws(row.at.sheet)) {
    EmitHoleChain(d, log, at, sink);
    EmitCutChain(d, log, at, planBottom, planBottom + 3, sink);
    EmitSideView(d, log, at, sink);
    EmitLogPlan(d, log, at, plan, sink);
  }
  ClearDrawing(d, 15);
  if (output.Draws(row.at.sheet)) {
    SheetText(d, FormatNumber(float(row.count), 3, 0), 97, y, 7, 3);
    SheetText(d, std::to_string(std::lround(double(log.length))), 82, y, 12, 3);
    if (rowScale != scale) {
      // As the title block says the table's: paper per model centimetre.
      const float paper = scale > 0 ? output.titleBlock->paperMmPerCm / scale : 1;
      const std::string ratio = ScaleRatioText(rowScale * paper);
      SheetText(d, ratio, 106, y - 11, std::min(1.6f * float(ratio.size()), kSchemeLeft - 107), 2.5f);
    }
  }
  // A long list of marks goes on over the next rows, perhaps onto the next sheet.
  for (const TableMarkText& mark : row.marks)
    if (output.Draws(SheetOfY(mark.y))) SheetTextRight(d, mark.text, 78, mark.y, 2, 65, 3);
  Emit(sink, d);
}

void DrawLogTable(Drawing& d, const House& house, const LogTable& logs, const LogTableLayout& layout, float scale,
                  int language, DrawingSink& sink, const SheetOutput& output) {
  for (int sheet = 1; sheet <= layout.sheetCount; ++sheet) {
    if (!output.Draws(sheet)) continue;
    DrawTableSheet(d, sheet, language, sink);
    if (output.CarriesTitle(sink)) {
      TitleBlock block = *output.titleBlock;
      block.sheet = sheet, block.sheetCount = layout.sheetCount;
      // In the band under the table, right of the sheet number.
      DrawTitleBlock(d, block, 280, SheetBottom(sheet) + 4 + kTitleBlockHeight, language, sink);
    }
  }
  for (const TableSection& section : layout.sections) {
    ClearDrawing(d, 15);
    const float hy = RowY(section.heading) + 2;
    if (output.Draws(section.heading.sheet))
      SheetText(d, SectionHeading(house, section, language), 120, hy,
                section.kind == TableSectionKind::beams ? 25 : 45, 5);
    Emit(sink, d);
    for (const TableLogRow& row : section.rows) {
      if (sink.Interrupted()) return;
      DrawLogRow(d, logs, row, scale, sink, output);
    }
    if (!output.Draws(section.totals.sheet)) continue;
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
