// Drawing the cutting plan.
#include "documents/cutting_plan_drawing.h"

#include "documents/log_scheme.h"

namespace loghouse {

void DrawCuttingPlan(Drawing& d, const House& house, const LogTable& logs, const CuttingPlanLayout& layout,
                     const CuttingTotals& totals, float scale, DrawingSink& sink) {
  constexpr float kTextHeight = 3;
  // The page lines and totals are emitted first and each log after them in pieces of its own, so
  // the plan appears step by step.
  ClearDrawing(d, 15);
  for (const PlanLine& line : layout.lines) SheetLine(d, line.x1, line.y1, line.x2, line.y2);
  SheetText(d, totals.blanks, 50, 282, 150, 4);
  // The long-log count is a short text and gets less width than the waste with its volumes.
  SheetText(d, totals.rest, 50, 274, totals.longLogs ? 60 : 150, 4);
  Emit(sink, d);
  for (const PlacedLog& placed : layout.logs) {
    // An interrupted drawing ends between two logs; what was already emitted stays.
    if (sink.Interrupted()) return;
    const Log& log = logs.logs[std::size_t(placed.log)];
    const SchemePlace at{placed.x, placed.y, scale, kTextHeight};
    EmitCutChain(d, log, at, log.height / 2 * scale, 6, sink);
    EmitSideView(d, log, at, sink);
    EmitLogLabel(d, house, logs, placed.log, at, sink);
  }
}

}  // namespace loghouse
