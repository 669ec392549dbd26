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

// Sets every log's `blank` (-1 outside the course range, 0 not placed, else its
// blank's number) and returns the statistics. Finds the longest fitting log
// through an index of the lengths.
CuttingStats PackBlanks(LogTable& logs, const PackingInput& input, const PackingStop& stop = {});

// The same packing by scanning every log for every placement; kept as the
// reference the indexed search must agree with, log for log.
CuttingStats PackBlanksScan(LogTable& logs, const PackingInput& input, const PackingStop& stop = {});

// The largest total of logs and gaps between them packed into one blank.
float MaxBlankUse(const LogTable& logs, int blankCount, float gap);

}  // namespace loghouse
