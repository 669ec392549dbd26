// Drawing the cutting plan.
#include "documents/cutting_plan_drawing.h"

#include "documents/log_scheme.h"

namespace loghouse {

void DrawCuttingPlan(Drawing& d, const House& house, const LogTable& logs, const CuttingPlanLayout& layout,
                     const CuttingTotals& totals, float scale, DrawingSink& sink, const SheetOutput& output) {
  constexpr float kTextHeight = 3;
  ClearDrawing(d, 15);
  for (const PlanLine& line : layout.lines)
    if (output.Draws(line.page)) SheetLine(d, line.x1, line.y1, line.x2, line.y2);
  if (output.Draws(1)) {
    SheetText(d, totals.blanks, 50, 282, 150, 4);
    SheetText(d, totals.rest, 50, 274, totals.longLogs ? 60 : 150, 4);
  }
  Emit(sink, d);
  const bool onPaper = output.CarriesTitle(sink);
  if (onPaper) {
    for (int page = 1; page <= layout.pages; ++page) {
      if (!output.Draws(page)) continue;
      TitleBlock block = *output.titleBlock;
      block.sheet = page, block.sheetCount = layout.pages;
      // Under the page's last rows, right-aligned to the top line's end.
      DrawTitleBlock(d, block, 215, CuttingPlanPageBox(page, 0, scale).y1 + 2 + kTitleBlockHeight, output.language,
                     sink);
    }
  }
  int numbered = 0;  // the last blank whose row got its number
  for (const PlacedLog& placed : layout.logs) {
    if (sink.Interrupted()) return;
    if (!output.Draws(placed.page)) continue;
    const Log& log = logs.logs[std::size_t(placed.log)];
    const SchemePlace at{placed.x, placed.y, scale, kTextHeight};
    // On paper each blank's row begins with its number, for the sawyer.
    if (onPaper && placed.blank > numbered) {
      numbered = placed.blank;
      ClearDrawing(d, 15);
      SheetTextRight(d, std::to_string(placed.blank), 22, placed.y - kTextHeight / 2, 2.4f, 18, kTextHeight);
      Emit(sink, d);
    }
    EmitCutChain(d, log, at, log.height / 2 * scale, 6, sink);
    EmitSideView(d, log, at, sink);
    EmitLogLabel(d, house, logs, placed.log, at, sink);
  }
}

}  // namespace loghouse
