// The cutting plan drawn into the drawing store: the limit line of every
// page, each blank's logs in a row (cut chain, side view, angles, label),
// the long logs, and the totals. Of one page only what stands on it; on
// paper each page carries its title block and each blank's row its number.
#pragma once

#include "documents/cutting_plan_layout.h"
#include "documents/sheet_drawing.h"
#include "documents/title_block.h"

namespace loghouse {

void DrawCuttingPlan(Drawing& d, const House& house, const LogTable& logs, const CuttingPlanLayout& layout,
                     const CuttingTotals& totals, float scale, DrawingSink& sink, const SheetOutput& output = {});

}  // namespace loghouse
