// Packing the logs into raw blanks of one standard length: each blank filled
// greedily with the longest remaining log that still fits (the earlier log on
// equal lengths), a saw gap after each log, a new blank only when nothing
// fits any more; logs longer than a blank are never packed.
#pragma once

#include <functional>

#include "documents/document_state.h"
#include "model/house.h"

namespace loghouse {

struct PackingInput {
  float blankLength = 600;
  float gap = 1;
  int firstCourse = 0, lastCourse = 0;  // 0 in either: every course
};
PackingInput PackingInputOf(const DocumentSettings& settings);

// Asked between placements; true stops the packing at once (Esc was pressed).
using PackingStop = std::function<bool()>;

// The blank of every log (-1 outside the course range, 0 not placed, else its
// blank's number) with the statistics, for the table's generation. Finds the
// longest fitting log through an index of the lengths.
CuttingPlan PackBlanks(const LogTable& logs, const PackingInput& input, const PackingStop& stop = {});

// The same packing by scanning every log for every placement; kept as the
// reference the indexed search must agree with, log for log.
CuttingPlan PackBlanksScan(const LogTable& logs, const PackingInput& input, const PackingStop& stop = {});

// The largest total of logs and gaps between them packed into one of the
// plan's `stats.blankCount` blanks. The plan must have been packed from these logs.
float MaxBlankUse(const LogTable& logs, const CuttingPlan& plan, float gap);

// True when the plan was packed from the logs the table holds now: a table
// of another generation (the house was edited since), or one GenerateLogs
// never filled (generation 0), may hold other logs or another number of them.
bool PlanIsOfLogs(const CuttingPlan& plan, const LogTable& logs);

// Packs the logs again, without a stop, unless the plan is of them already;
// true when it packed. What draws a plan calls it first, so that no plan is
// read against a table it does not fit.
bool PackIfStale(CuttingPlan& plan, const LogTable& logs, const PackingInput& input);

// The blank count the main menu shows beside the cutting plan: 0 until a plan
// has been packed, then always that of the logs the house has now, so that a
// project loaded (or a house edited) after the plan is never shown with the
// count of the logs it had before.
int CurrentBlankCount(CuttingPlan& plan, const LogTable& logs, const PackingInput& input);

}  // namespace loghouse
