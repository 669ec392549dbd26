// Drawing one wall's development.
#include "documents/wall_development_drawing.h"

#include "documents/dimension_line.h"
#include "documents/log_scheme.h"
#include "documents/wall_development_layout.h"
#include "base/cp866.h"
#include "model/house_model.h"
#include "drawings/house_view.h"

namespace loghouse {

namespace {

// Draws one wall's sheet as a run of pieces that share the store d: each piece is filled in,
// emitted to the sink, and cleared away before the next. The frame, title and axis chain go first,
// then the wall's logs one by one, then the openings, and last the two chains. One
// DevelopmentFrame places them all, so they line up along the sheet.
constexpr float kTextHeight = 5;

// The normal lies along sheet X for a vertical dimension and along Y for a horizontal one, so the
// sign of the offset picks the side: -6 is below, 6 to the right.
void Dimension(Drawing& d, float x1, float y1, float x2, float y2, bool vertical, float offset, float scale) {
  DimensionParams dim;
  dim.x1 = x1, dim.y1 = y1, dim.x2 = x2, dim.y2 = y2;
  dim.nx = vertical ? 1.0f : 0.0f, dim.ny = vertical ? 0.0f : 1.0f;
  dim.offset = offset;
  dim.divisor = scale;
  dim.textHeight = kTextHeight;
  DimensionLine(d, dim);
}

}  // namespace

void DrawWallDevelopment(Drawing& d, const House& house, const LogTable& logs, int wall, float scale, int language,
                         DrawingSink& sink, const SheetOutput& output, const DevelopmentPart* part) {
  const bool polish = language == 2;
  // The sheet's frame, then the wall's title and its axis chain; the layers
  // are for the files that sort what they hold by kind.
  ClearDrawing(d, 15);
  SheetRectangle(d, 0, 0, kDevelopmentSheetWidth, kDevelopmentSheetHeight);
  sink.SetLayer(DrawingLayer::frame);
  Emit(sink, d);
  sink.SetLayer(DrawingLayer::unknown);
  ClearDrawing(d, 15);
  if (output.CarriesTitle(sink)) {
    DrawTitleBlock(d, *output.titleBlock, kDevelopmentSheetWidth, kDevelopmentSheetHeight, language, sink);
    ClearDrawing(d, 15);
  }
  if (wall < 1 || wall > house.wallCount() || !WallAxesValid(house, house.wall(wall))) return;
  const auto marks = WallMarks(house, wall);
  const std::string title = polish ? "~Sciana " + marks.designation
                                   : std::string("Стена "_cp866) + marks.designation + "  " + marks.axisDescription;
  SheetText(d, title, 100, 190, 4 * float(title.size()), kTextHeight);
  SheetText(d, polish ? "Wymiary w osiach" : "Размеры по осям"_cp866, 5, 22, 45, kTextHeight);
  const DevelopmentFrame frame = DevelopmentFrameOf(house, wall, scale, part);
  // The axis chain at Y 32, its line 17 below; each axis named in a circle at Y 7.
  const auto axes = AxisChain(house, wall, frame);
  for (std::size_t i = 0; i < axes.size(); ++i) {
    if (i > 0) Dimension(d, axes[i - 1].x, 32, axes[i].x, 32, false, -17, scale);
    SheetCircle(d, axes[i].x, 7, 5);
    const float h = 4, length = 3 * float(axes[i].label.size());
    SheetText(d, axes[i].label, axes[i].x - length / 2, 7 - h / 2, length, h);
  }
  sink.SetLayer(DrawingLayer::axes);
  Emit(sink, d);
  sink.SetLayer(DrawingLayer::unknown);
  // The logs in their places, each with its label.
  for (int i = 0; i < logs.count(); ++i) {
    const Log& log = logs.logs[std::size_t(i)];
    if (log.wall != wall) continue;
    // A log goes on the stretch that holds its middle.
    if (part && !frame.Holds(log.x * frame.ux + log.y * frame.uy + log.length / 2)) continue;
    if (sink.Interrupted()) return;
    const SchemePlace at{frame.Along(log.x, log.y), frame.y0 + log.z * scale, scale, kTextHeight};
    EmitSideView(d, log, at, sink);
    EmitLogLabel(d, house, logs, i, at, sink);
  }
  // The openings with their width and height.
  // On paper the sizes go inside the opening, where no log and no log label
  // is; the screen keeps them outside its lower and right edges.
  const float side = output.CarriesTitle(sink) ? -1 : 1;
  ClearDrawing(d, 12);
  for (const OpeningRect& r : OpeningOutlines(house, wall, frame)) {
    SheetRectangle(d, r.x1, r.y1, r.x2, r.y2);
    Dimension(d, r.x1, r.y1, r.x2, r.y1, false, -6 * side, scale);
    Dimension(d, r.x2, r.y1, r.x2, r.y2, true, 6 * side, scale);
    if (d.textCount() > kMaxDrawingTexts - 4) Emit(sink, d), ClearDrawing(d, 12);
  }
  Emit(sink, d);
  // The openings chain below and the dowels chain above the wall.
  sink.SetLayer(DrawingLayer::dimensions);
  ClearDrawing(d, 15);
  SheetText(d, polish ? "Rozstaw okien" : "Размеры проемов"_cp866, 5, 35, 40, kTextHeight);
  HorizontalChain(d, OpeningsChain(house, wall, frame), 40, -7, scale, kTextHeight);
  Emit(sink, d);
  ClearDrawing(d, 15);
  SheetText(d, polish ? "Rozstaw tybli" : "Размеры по нагелям"_cp866, 5, 172, 40, kTextHeight);
  HorizontalChain(d, DowelsChain(house, wall, frame), 170, 7, scale, kTextHeight);
  Emit(sink, d);
  sink.SetLayer(DrawingLayer::unknown);
}

}  // namespace loghouse
