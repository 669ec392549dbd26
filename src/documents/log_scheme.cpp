// Chains, side view, angles, plan and label of one log on a document.
#include "documents/log_scheme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "documents/dimension_line.h"
#include "documents/wall_development_layout.h"
#include "base/number_text.h"
#include "drawings/house_view.h"

namespace loghouse {

// For an opening cut of width -100 at 300 the list gets 250 and 350, for a notch at 300 just 300.
// EmitCutChain turns the values into sheet positions and dimensions each step between neighbours.
std::vector<float> CutChainPositions(const Log& log) {
  std::vector<float> values;
  for (const auto* cuts : {&log.lowerCuts, &log.upperCuts})
    for (const LogCut& cut : *cuts) {
      if (cut.width < 0) {
        // The width is negative here, so adding half of it gives the edge nearer the log's start.
        values.push_back(cut.position + cut.width / 2);
        values.push_back(cut.position - cut.width / 2);
      } else {
        values.push_back(cut.position);
      }
    }
  std::sort(values.begin(), values.end());
  // Removes only exactly equal neighbours, so it relies on the sort above. An upper and a lower
  // cut at the same position would otherwise give a dimension of zero.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  // Inserted after the sort so that the chain begins at the log's start even if a cut edge is
  // negative. A log without cuts yields this single value, from which HorizontalChain draws
  // nothing.
  values.insert(values.begin(), 0.0f);
  return values;
}

std::vector<float> HoleChainPositions(const Log& log) {
  std::vector<float> values(log.holes);
  std::sort(values.begin(), values.end());
  values.insert(values.begin(), 0.0f);
  return values;
}

bool IsAngledCut(const LogCut& cut) {
  // An angle of 90.04 still counts as square, 90.1 does not, and an angle of 0 gets no label. The
  // side view and the plan share this test, so both mark the same cuts.
  return cut.kind == kCrossingNotch && cut.width > 0 && std::fabs(cut.angle - 90) > 0.05f && cut.angle != 0;
}

void EmitCutChain(Drawing& d, const Log& log, const SchemePlace& at, float pointsBelow, float lineBelow,
                  DrawingSink& sink) {
  ClearDrawing(d, 10);
  std::vector<float> xs;
  for (float p : CutChainPositions(log)) xs.push_back(at.x + p * at.scale);
  // The offset is measured from the points along the upward normal, so the line lands at `at.y -
  // lineBelow`: with 10 and 13 the offset is -3.
  HorizontalChain(d, xs, at.y - pointsBelow, pointsBelow - lineBelow, at.scale, at.textHeight);
  // The depth of each opening cut across the log at its first edge.
  const float h = log.height / 2;
  // `face` is -1 for the lower face and 1 for the upper. With height 20 and depth 5 an upper cut
  // is measured from 10 to 5 above the axis, and the divisor makes it read 5 at whatever scale is
  // used.
  auto depth = [&](const LogCut& cut, float face) {
    if (!(cut.width < 0)) return;
    DimensionParams dim;
    dim.x1 = dim.x2 = at.x + (cut.position + cut.width / 2) * at.scale;
    dim.y1 = at.y + face * h * at.scale;
    dim.y2 = at.y + face * (h - cut.depth) * at.scale;
    dim.nx = 1, dim.ny = 0;
    dim.offset = -2;
    dim.divisor = at.scale;
    dim.textHeight = at.textHeight;
    DimensionLine(d, dim);
  };
  for (const LogCut& cut : log.lowerCuts) depth(cut, -1);
  for (const LogCut& cut : log.upperCuts) depth(cut, 1);
  if (d.objectCount > 0) Emit(sink, d);
}

void EmitHoleChain(Drawing& d, const Log& log, const SchemePlace& at, DrawingSink& sink) {
  if (log.holes.empty()) return;
  ClearDrawing(d, 11);
  std::vector<float> xs;
  for (float p : HoleChainPositions(log)) xs.push_back(at.x + p * at.scale);
  const float top = log.height / 2 * at.scale;
  HorizontalChain(d, xs, at.y + top, 2.5f, at.scale, at.textHeight);
  Emit(sink, d);
}

void EmitSideView(Drawing& d, const Log& log, const SchemePlace& at, DrawingSink& sink) {
  DrawLogSideView(d, log, at.scale, 15);
  const float h = log.height / 2 * at.scale, th = at.textHeight;
  // Labels are placed relative to the log's start at the origin; the shift below moves them
  // together with the view, so they must be added before it.
  auto label = [&](const LogCut& cut, bool upper) {
    if (!IsAngledCut(cut)) return;
    const std::string text = FormatNumber(cut.angle, 3, 1) + "`";
    const float length = 0.75f * th * float(text.size());
    // The lower label also drops by its own height, which leaves 0.5 mm between the text and the
    // face on both sides.
    SheetText(d, text, cut.position * at.scale - length / 2, upper ? h + 0.5f : -h - 0.5f - th, length, th);
  };
  for (const LogCut& cut : log.upperCuts) label(cut, true);
  for (const LogCut& cut : log.lowerCuts) label(cut, false);
  ShiftDrawing(d, at.x, at.y, 0);
  Emit(sink, d);
}

void EmitLogPlan(Drawing& d, const Log& log, const SchemePlace& at, float below, DrawingSink& sink) {
  ClearDrawing(d, 15);
  const float s = at.scale, w = log.width / 2 * s, y = at.y - below;
  SheetRectangle(d, at.x, y - w, at.x + log.length * s, y + w);
  for (const auto* cuts : {&log.lowerCuts, &log.upperCuts})
    for (const LogCut& cut : *cuts) {
      if (!IsAngledCut(cut)) continue;
      const float a = cut.angle * float(std::numbers::pi) / 180;
      // Half the horizontal run of the cut over half the plan width: at 45 degrees it equals `w`.
      // Near 180 degrees the tangent approaches zero, so the line is drawn straight across instead
      // of dividing by it.
      const float run = std::fabs(std::tan(a)) > 1e-3f ? w / std::tan(a) : 0;
      const float c = at.x + cut.position * s;
      SheetLine(d, c - run, y - w, c + run, y + w);
    }
  Emit(sink, d);
}

void EmitLogLabel(Drawing& d, const House& house, const LogTable& logs, int index, const SchemePlace& at,
                  DrawingSink& sink) {
  ClearDrawing(d, 15);
  // The box is relative to the log's start on its axis, hence the offsets by `at` below.
  const LogLabelBox box = DocumentLogLabel(house, logs, index, at.scale);
  SheetText(d, box.text, at.x + box.x, at.y + box.y, box.length, box.height);
  Emit(sink, d);
}

}  // namespace loghouse
