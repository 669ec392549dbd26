// One log as the documents draw it, in its side-view frame at the drawing
// scale: the dimension chains of its cut positions and dowel holes, its side
// view with the angles of angled cuts, its plan, and its label.
#pragma once

#include <vector>

#include "documents/sheet_drawing.h"
#include "model/house.h"

namespace loghouse {

// The cut chain: from the lower and then the upper cuts, both edges of an
// opening cut (negative width) and the centre of any other cut, sorted, each
// value once, after the log's start 0. Model centimetres.
std::vector<float> CutChainPositions(const Log& log);
// The log's start, then its dowel holes in ascending order.
std::vector<float> HoleChainPositions(const Log& log);
// The cuts whose angle gets a label: crossing notches at an angle other than 90.
bool IsAngledCut(const LogCut& cut);

struct SchemePlace {
  float x = 0, y = 0;      // where the log's start on its axis goes on the sheet
  float scale = 1;         // the drawing scale
  float textHeight = 2;    // the dimension text height of the document
};

// Each emits one piece (the colour as the documents give it).
// The cut chain, its line `lineBelow` millimetres below the log's axis,
// measured from `pointsBelow` below it; with the depths of the opening cuts.
void EmitCutChain(Drawing& d, const Log& log, const SchemePlace& at, float pointsBelow, float lineBelow,
                  DrawingSink& sink);
void EmitHoleChain(Drawing& d, const Log& log, const SchemePlace& at, DrawingSink& sink);
// The side view with its cuts, ends and holes, and the angle labels.
void EmitSideView(Drawing& d, const Log& log, const SchemePlace& at, DrawingSink& sink);
// The plan, `below` millimetres under the axis: length x section width, angled cuts across it.
void EmitLogPlan(Drawing& d, const Log& log, const SchemePlace& at, float below, DrawingSink& sink);
// The document label of log `index` on its axis.
void EmitLogLabel(Drawing& d, const House& house, const LogTable& logs, int index, const SchemePlace& at,
                  DrawingSink& sink);

}  // namespace loghouse
