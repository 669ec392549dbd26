// The cutting plan laid out on its pages: each blank as a row of the logs
// (and join pieces) cut from it, each joined log with its pieces, then each log longer than a blank on a row of its own, the pages'
// limit lines, and the totals of blanks, volumes and waste. Pure functions
// over the logs and their plan; sheet millimetres.
#pragma once

#include <string>
#include <vector>

#include "documents/document_state.h"
#include "documents/pack_blanks.h"
#include "model/house.h"

namespace loghouse {

struct PlacedLog {
  int log = 0;     // index in the log table
  int blank = 0;   // its blank, 0 for a long log
  float x = 0, y = 0;
  int page = 1;    // the page it is drawn on
  // A join piece of an optimised plan: which piece of how many, its start on
  // the log and its length (parts 1: the whole log).
  int part = 0, parts = 1;
  float offset = 0, length = 0;
  // A joined log listed after the blanks (blank 0): the pieces it is joined
  // from, "= 396 (3) + 178 (41)", each with the blank it is cut from.
  std::string joins{};
};

struct PlanLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int page = 1;
};

struct CuttingPlanLayout {
  std::vector<PlacedLog> logs;
  std::vector<PlanLine> lines;  // the top line and each page's limit line
  int pages = 1;
};

// `sectionHeight` is the house section height H (rows fall by 2 H s + 10).
// The plan must have been packed from these logs (PlanIsOfLogs).
// The box of page p (from 1) in drawing millimetres, from its left edge to
// `right` (the limit line's X or the top line's end, whichever is further),
// with the totals above page 1 and the title block under each page.
struct PageBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PageBox CuttingPlanPageBox(int page, float blankLength, float scale);
// The top of page p: the row of its first blank.
float CuttingPlanPageTop(int page);

CuttingPlanLayout LayOutCuttingPlan(const LogTable& logs, const PackingInput& input, const CuttingPlan& plan,
                                    float scale, float sectionHeight);

// The two lines of totals at Y 282 and 274, in the interface language.
struct CuttingTotals {
  std::string blanks;  // "Заготовки N x L = T см, Брус V1 куб.м, Круг V2 куб.м"
  std::string rest;    // the waste, or the number of long logs
  bool longLogs = false;
  double waste = 0;    // centimetres of blanks not used by logs
};
// " Брус V1 куб.м, Круг V2 куб.м": `cm` of logs of the section H x W as beams and as round logs.
std::string CuttingVolumesText(double cm, float sectionHeight, float sectionWidth);
CuttingTotals CuttingPlanTotals(const PackingInput& input, const CuttingStats& stats, float sectionHeight,
                                float sectionWidth, int language);

}  // namespace loghouse
