// The cutting plan drawn into the drawing store: the limit line of every
// page, each blank's logs in a row (cut chain, side view, angles, label),
// the long logs, and the totals.
#pragma once

#include "documents/cutting_plan_layout.h"
#include "documents/sheet_drawing.h"

namespace loghouse {

void DrawCuttingPlan(Drawing& d, const House& house, const LogTable& logs, const CuttingPlanLayout& layout,
                     const CuttingTotals& totals, float scale, DrawingSink& sink);

}  // namespace loghouse
