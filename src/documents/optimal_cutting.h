// The optimising cutting planner: the logs cut from raw logs of several
// lengths, each with a price and a number to be had, with a saw kerf between
// pieces and a trim at both ends, at the least cost the search finds. The
// linear-programming relaxation over cutting patterns is solved by column
// generation (GLPK's simplex, a bounded knapsack priced by dynamic
// programming), rounded down pattern by pattern on what is left, and the rest
// packed first-fit decreasing; small cases get an integer program over the
// patterns found. The greedy packings are candidates too, so the result is
// never worse than they are. A log no raw log can hold is cut from pieces
// packed with the others and joined (JoinPiece), so its timber is bought too.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "documents/document_state.h"
#include "model/house.h"

namespace loghouse {

struct OptimalCuttingInput {
  std::vector<StockLength> stocks{StockLength{}};
  float kerf = 0.5f;  // lost at each cut between neighbouring pieces
  float trim = 0;     // cut off each end of a raw log
  int firstCourse = 0, lastCourse = 0;  // 0 in either: every course
};
OptimalCuttingInput OptimalCuttingInputOf(const DocumentSettings& settings);

// What makes an input unusable; every stock length must be positive and
// longer than the two trims, the kerf and the trim not below zero, a price
// not below zero.
enum class CuttingInputProblem { none, noStock, badStockLength, negativeKerf, negativeTrim, stockShorterThanTrims,
                                 negativePrice };
CuttingInputProblem CheckCuttingInput(const OptimalCuttingInput& input);
// The problem as a text of three languages (code page 866).
std::string_view CuttingInputMessage(CuttingInputProblem problem);

// Where the search stands, handed to the caller between its steps.
struct CuttingProgress {
  double seconds = 0;     // since the search began
  int patterns = 0;       // cutting patterns generated
  int bestBlanks = 0;     // raw logs of the best plan found so far
  double bestPrice = 0;   // and its cost
};
// Asked between steps; true stops the search with the best plan found so far.
using CuttingProgressFn = std::function<bool(const CuttingProgress&)>;

// The plan (optimised true) for the logs in the course range. The input
// must pass CheckCuttingInput.
CuttingPlan PlanCuttingOptimally(const LogTable& logs, const OptimalCuttingInput& input,
                                 const CuttingProgressFn& progress = {});

// The pieces a log of `length` is joined from when it is longer than
// `longestUsable` (the longest raw log less both trims): the fewest there can
// be, every one but the last of the longest usable length and the last the
// rest, in the order they lie along the log. A log no longer is one piece.
std::vector<float> JoinPieceLengths(float length, float longestUsable);
// The join pieces a plan cuts at most; a log that would take it past them
// (raw logs far shorter than the walls) is listed apart as a long log, as the
// written plan lists it.
inline constexpr int kMaxJoinPieces = 50000;

// The cost of one raw log of `stock` in the plans of `input`: its price when
// every stock length has one, otherwise its length.
double StockCost(const OptimalCuttingInput& input, const StockLength& stock);

}  // namespace loghouse
