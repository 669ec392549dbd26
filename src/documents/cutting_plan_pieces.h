// The pieces of a cutting plan, written or optimised, as a sawyer reads them:
// each raw log's pieces in cutting order with their start from the raw log's
// start, then the long logs; the pieces an optimised plan joins its longest
// logs from; and the plan as CSV.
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
  float length = 0;     // the whole log's, or for a join piece the piece's
  int32_t part = 0;     // a join piece: which piece of the log, from 0
  int32_t parts = 1;    // and of how many; 1 for a whole log
};

// A piece as a blank's row holds it: the log, which piece of it (offset the
// piece's start from the log's start) and its length.
struct BlankPiece {
  int log = 0;
  int part = 0, parts = 1;
  float offset = 0, length = 0;
};
// The pieces of each blank (index 1 to the blank count; 0 is empty), in
// table order, a joined log's pieces where the log stands.
std::vector<std::vector<BlankPiece>> PiecesByBlank(const LogTable& logs, const CuttingPlan& plan);
// Where the next piece of a blank starts after one of `length` at `position`.
float NextPosition(const CuttingPlan& plan, const PackingInput& written, float position, float length);

// The log cut from a join piece, for drawing: its length, the cuts and holes
// that lie on the piece moved to its start, and only the log's own ends at
// the log's own ends.
Log JoinPieceLog(const Log& log, const BlankPiece& piece);
// "1/2": the piece's number and how many pieces the log is joined from.
std::string JoinPieceSuffix(int part, int parts);
// "= 396 (3) + 178 (41)": the rounded lengths of the pieces log `log` is
// joined from, each with the number of its blank; empty for a log not joined.
std::string JoinsText(const CuttingPlan& plan, int log);

// Every piece of the plan, blanks in order and each blank's pieces in table
// order (the order the layout draws them; a joined log's pieces where the
// log stands), then each long log of the course range. `written` is what the written plan was packed with (its blanks
// being raw logs less the plan's trim at both ends); an optimised plan
// carries its own lengths, trim and kerf.
std::vector<CutPiece> CutPieces(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written);

// True for a log the plan lists apart as longer than any raw log.
bool IsLongLog(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written, int log);

// The longest raw log of the plan.
float LongestStock(const CuttingPlan& plan, const PackingInput& written);

// The header `blank,stock,position,log,mark,length`, then one row per piece
// (CutPieces): the log numbered from 1 in table order, as the log CSV numbers
// it, its mark as the plan labels it, the piece's length, UTF-8, lines ended
// CR LF. A joined log has a row for each of its pieces, all with its number.
std::string CuttingPlanCsv(const House& house, const LogTable& logs, const CuttingPlan& plan,
                           const PackingInput& written);

}  // namespace loghouse
