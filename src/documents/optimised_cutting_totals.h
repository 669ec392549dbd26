// The two lines of totals of an optimised cutting plan on its sheet: the raw
// logs bought of each length with their volumes, then the waste (or the
// number of long logs), as the written plan's totals say them.
#pragma once

#include "documents/cutting_plan_layout.h"

namespace loghouse {

// "Заготовки 20x650+30x600=31000 см, Брус V1 куб.м, Круг V2 куб.м"; the
// waste is the raw logs' length less the logs' (trims and kerfs included).
CuttingTotals OptimisedCuttingTotals(const CuttingPlan& plan, float sectionHeight, float sectionWidth, int language);

// The raw logs' length of a plan of either kind.
double BoughtLength(const CuttingPlan& plan, float writtenBlankLength);

}  // namespace loghouse
