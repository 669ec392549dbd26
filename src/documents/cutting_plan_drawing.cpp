// Drawing the cutting plan.
#include "documents/cutting_plan_drawing.h"

#include <cmath>
#include <string>

#include "documents/cutting_plan_pieces.h"
#include "documents/log_scheme.h"
#include "drawings/house_view.h"
#include "documents/wall_development_layout.h"

namespace loghouse {

namespace {

// A joined log's label or one of its pieces', `text` fitted to the piece or
// log as a log's label is.
void EmitJoinedLabel(Drawing& d, std::string text, const Log& piece, const SchemePlace& at, DrawingSink& sink) {
  const LogLabelBox box = FitLogLabel(std::move(text), piece, at.scale);
  ClearDrawing(d, 15);
  SheetText(d, box.text, at.x + box.x, at.y + box.y, box.length, box.height);
  Emit(sink, d);
}

}  // namespace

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
    const Log& whole = logs.logs[std::size_t(placed.log)];
    const bool joined = placed.parts > 1;
    // A join piece is drawn as the part of its log it is, its label marked "1/2".
    const Log log = joined ? JoinPieceLog(whole, {placed.log, placed.part, placed.parts, placed.offset, placed.length})
                           : Log{};
    const Log& drawn = joined ? log : whole;
    const SchemePlace at{placed.x, placed.y, scale, kTextHeight};
    // On paper each blank's row begins with its number, for the sawyer.
    if (onPaper && placed.blank > numbered) {
      numbered = placed.blank;
      ClearDrawing(d, 15);
      SheetTextRight(d, std::to_string(placed.blank), 22, placed.y - kTextHeight / 2, 2.4f, 18, kTextHeight);
      Emit(sink, d);
    }
    EmitCutChain(d, drawn, at, drawn.height / 2 * scale, 6, sink);
    EmitSideView(d, drawn, at, sink);
    // A piece: its log's mark, which piece of how many, its rounded length; a
    // joined log: its mark and length and the pieces it is joined from.
    const std::string mark = LogMark(house, drawn), length = std::to_string(std::lround(double(drawn.length)));
    if (joined) EmitJoinedLabel(d, mark + " " + JoinPieceSuffix(placed.part, placed.parts) + "  " + length, drawn, at, sink);
    else if (!placed.joins.empty()) EmitJoinedLabel(d, mark + "  " + length + " " + placed.joins, drawn, at, sink);
    else EmitLogLabel(d, house, logs, placed.log, at, sink);
  }
}

}  // namespace loghouse
