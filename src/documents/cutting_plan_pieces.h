// The pieces of a cutting plan, written or optimised, as a sawyer reads them:
// each raw log's pieces in cutting order with their start from the raw log's
// start, then the long logs; and the plan as CSV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "documents/document_state.h"
#include "documents/pack_blanks.h"
#include "model/house.h"

namespace loghouse {

struct CutPiece {
  int32_t blank = 0;    // the raw log's number from 1; 0 for a long log
  float stock = 0;      // the raw log's length (a long log: the longest raw log)
  float position = 0;   // the piece's start: the trim and the pieces and kerfs before it
  int32_t log = 0;      // index in the log table
};

// Every piece of the plan, blanks in order and each blank's pieces in table
// order (the order the layout draws them), then each long log of the course
// range. `written` is what the written plan was packed with (its blanks
// being raw logs less the plan's trim at both ends); an optimised plan
// carries its own lengths, trim and kerf.
std::vector<CutPiece> CutPieces(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written);

// True for a log the plan lists apart as longer than any raw log.
bool IsLongLog(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written, int log);

// The longest raw log of the plan.
float LongestStock(const CuttingPlan& plan, const PackingInput& written);

// The header `blank,stock,position,log,mark,length`, then one row per piece
// (CutPieces): the log numbered from 1 in table order, as the log CSV numbers
// it, its mark as the plan labels it, UTF-8, lines ended CR LF.
std::string CuttingPlanCsv(const House& house, const LogTable& logs, const CuttingPlan& plan,
                           const PackingInput& written);

}  // namespace loghouse
