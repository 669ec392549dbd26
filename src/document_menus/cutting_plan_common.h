// What the cutting plan's menu and its optimiser menu share: the plan shown,
// the optimising search run with its progress and Esc, and the settings'
// side file beside the project.
#pragma once

#include "document_menus/document_menus.h"
#include "documents/pack_blanks.h"

namespace loghouse {

// The plan the pages, the printing and the files show: the written one unless
// the optimised one is chosen.
CuttingPlan& ShownPlan(DocumentContext& c);
const CuttingPlan& ShownPlan(const DocumentContext& c);
// The plan shown, packed (or planned) again first when it is not of the logs
// of today; the written plan while an optimised one cannot be made.
const CuttingPlan& PackedShownPlan(DocumentContext& c);

// Runs the optimising planner for the settings (when they are usable): past
// half a second its progress is on the prompt line, and Esc stops it with the
// best plan found. What it could not do is said afterwards.
void OptimiseCutting(DocumentContext& c);

// The settings of the project's side file, when the project has one and
// they were not read for it yet; another project without one, or a new
// house, starts from the defaults, while settings made for a house without a
// name stay with it. A file that cannot be read is said on the prompt line.
void LoadCuttingSettings(DocumentContext& c);
// Writes the settings into the project's side file (a project without a name has none).
void SaveCuttingSettings(DocumentContext& c);

// The cutting plan's sub-menus: the optimiser's settings and totals, and the
// document output menu with the plan's CSV.
MenuResult CuttingOptimumMenu(DocumentContext& c);
ListedMenu CuttingOptimumMenuListing();
MenuResult CuttingPlanOutputMenu(DocumentContext& c, std::string_view title);
ListedMenu CuttingPlanOutputMenuListing();

}  // namespace loghouse
