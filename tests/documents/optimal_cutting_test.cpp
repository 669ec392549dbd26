// The optimising cutting planner: on random houses both planners keep the
// rules of a cutting plan (every log once, or a log too long for every raw
// log joined from pieces that sum to it, each cut once; no overlap, the kerf
// between neighbours, the trim at both ends, each piece inside its raw log), the
// optimised plan is never worse than the greedy packing and, for one stock
// length, within one raw log of the linear-programming bound rounded up (the
// bound computed here by a column generation of this test's own); prices,
// numbers available and the checks of the input.
#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "documents/cutting_plan_pieces.h"
#include "documents/optimal_cutting.h"
#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

constexpr double kTolerance = 1e-3;

LogTable Logs(std::initializer_list<float> lengths) {
  LogTable table;
  for (float l : lengths) {
    Log log;
    log.length = l;
    log.course = 1;
    table.logs.push_back(log);
  }
  table.generation = 1;
  return table;
}

std::vector<StockLength> Stocks(std::initializer_list<float> lengths) {
  std::vector<StockLength> stocks;
  for (float l : lengths) stocks.push_back({l});
  return stocks;
}

// The written rule as the command line runs it: the raw log less both trims, the kerf as the gap.
struct WrittenPlan {
  PackingInput packing;
  CuttingPlan plan;
};
WrittenPlan Written(const LogTable& logs, const OptimalCuttingInput& in, float stock) {
  WrittenPlan w{{stock - 2 * in.trim, in.kerf, in.firstCourse, in.lastCourse}, {}};
  w.plan = PackBlanks(logs, w.packing);
  w.plan.trim = in.trim;
  return w;
}

// Every rule a sawyer relies on; `stocks` are the lengths the plan may use.
void ExpectPlanRules(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written, float kerf, float trim,
                     const std::vector<float>& stocks, const std::string& what) {
  SCOPED_TRACE(what);
  const float longest = *std::max_element(stocks.begin(), stocks.end());
  const double usable = double(longest) - 2 * trim;
  std::vector<int> seen(logs.logs.size(), 0);
  std::vector<std::vector<int>> partsSeen(logs.logs.size());
  std::vector<double> sum(logs.logs.size(), 0);
  std::map<int, std::vector<CutPiece>> byBlank;
  for (const CutPiece& piece : CutPieces(logs, plan, written)) {
    const std::size_t log = std::size_t(piece.log);
    ++seen[log];
    sum[log] += double(piece.length);
    if (piece.parts > 1) {
      EXPECT_TRUE(plan.optimised) << "the written plan lists its long logs apart";
      EXPECT_GT(double(logs.logs[log].length), usable - kTolerance) << "a joined log no raw log could hold";
      EXPECT_GT(piece.length, 0) << "log " << log;
      EXPECT_EQ(piece.parts, int(std::ceil(double(logs.logs[log].length) / usable - 1e-6))) << "fewest pieces";
      partsSeen[log].push_back(piece.part);
    } else {
      EXPECT_EQ(piece.length, logs.logs[log].length) << "a whole log, log " << log;
    }
    if (piece.blank == 0) {
      EXPECT_TRUE(!plan.optimised || plan.stats.longLogCount > 0) << "the optimised plan joins what it can";
      EXPECT_GT(double(logs.logs[log].length), usable - kTolerance) << "a long log no raw log could hold";
      continue;
    }
    byBlank[piece.blank].push_back(piece);
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (plan.blankOfLog[i] == -1) {
      EXPECT_EQ(seen[i], 0) << "log " << i << " outside the range";
      continue;
    }
    EXPECT_NEAR(sum[i], double(logs.logs[i].length), kTolerance) << "the pieces of log " << i << " make it whole";
    if (partsSeen[i].empty()) {
      EXPECT_EQ(seen[i], 1) << "log " << i;
      continue;
    }
    std::sort(partsSeen[i].begin(), partsSeen[i].end());
    for (std::size_t k = 0; k < partsSeen[i].size(); ++k)
      EXPECT_EQ(partsSeen[i][k], int(k)) << "each piece of joined log " << i << " once";
  }
  EXPECT_EQ(int(byBlank.size()), plan.stats.blankCount) << "no empty raw log";
  for (auto& [blank, pieces] : byBlank) {
    const float stock = pieces.front().stock;
    EXPECT_NE(std::find(stocks.begin(), stocks.end(), stock), stocks.end()) << "blank " << blank;
    std::sort(pieces.begin(), pieces.end(), [](const CutPiece& a, const CutPiece& b) { return a.position < b.position; });
    EXPECT_GE(pieces.front().position + kTolerance, trim) << "trim at the start of blank " << blank;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      EXPECT_EQ(pieces[k].stock, stock);
      const double end = double(pieces[k].position) + std::max(0.0, double(pieces[k].length));
      if (k + 1 < pieces.size())
        EXPECT_LE(end + kerf, double(pieces[k + 1].position) + kTolerance) << "kerf after a piece of blank " << blank;
      else
        EXPECT_LE(end, double(stock) - trim + kTolerance) << "trim at the end of blank " << blank;
    }
  }
}

// The linear-programming bound of one stock length in raw logs: column
// generation over patterns of at most the demand of each length, priced by a
// 0/1 knapsack over the single pieces (weights rounded down, so the bound can
// only come out lower).
double LpBound(const LogTable& logs, float stock, float kerf, float trim) {
  const double room = double(stock) - 2 * trim + kerf;
  // A log of negative length (an opening wider than its course) is cut as one of none.
  std::map<double, int> demand;
  for (const Log& log : logs.logs)
    if (std::max(0.0, double(log.length)) + kerf <= room + 1e-4) ++demand[std::max(0.0, double(log.length))];
  std::vector<double> weights;
  std::vector<int> counts;
  for (auto [length, count] : demand) {
    weights.push_back(length + kerf);
    counts.push_back(count);
  }
  const int n = int(weights.size());
  if (n == 0) return 0;
  constexpr double kUnit = 0.1;
  const int capacity = int(std::floor(room / kUnit + 1e-9));
  glp_term_out(GLP_OFF);
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MIN);
  glp_add_rows(lp, n);
  for (int i = 0; i < n; ++i) glp_set_row_bnds(lp, i + 1, GLP_LO, counts[std::size_t(i)], 0);
  auto add = [&](const std::vector<int>& pattern) {
    const int column = glp_add_cols(lp, 1);
    std::vector<int> index{0};
    std::vector<double> value{0};
    for (int i = 0; i < n; ++i)
      if (pattern[std::size_t(i)] > 0) {
        index.push_back(i + 1);
        value.push_back(pattern[std::size_t(i)]);
      }
    glp_set_mat_col(lp, column, int(index.size()) - 1, index.data(), value.data());
    glp_set_col_bnds(lp, column, GLP_LO, 0, 0);
    glp_set_obj_coef(lp, column, 1);
  };
  for (int i = 0; i < n; ++i) {
    std::vector<int> alone(std::size_t(n), 0);
    alone[std::size_t(i)] = 1;
    add(alone);
  }
  glp_smcp parameters;
  glp_init_smcp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  std::vector<int> pieceItem, pieceUnits;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < counts[std::size_t(i)]; ++k) {
      pieceItem.push_back(i);
      pieceUnits.push_back(int(std::floor(weights[std::size_t(i)] / kUnit)));
    }
  const std::size_t width = std::size_t(capacity) + 1;
  std::vector<double> best(width);
  std::vector<char> taken(pieceItem.size() * width);
  for (int round = 0; round < 2000; ++round) {
    EXPECT_EQ(glp_simplex(lp, &parameters), 0);
    std::fill(best.begin(), best.end(), 0.0);
    std::fill(taken.begin(), taken.end(), 0);
    for (std::size_t k = 0; k < pieceItem.size(); ++k) {
      const double value = glp_get_row_dual(lp, pieceItem[k] + 1);
      if (!(value > 0)) continue;
      for (int c = capacity; c >= pieceUnits[k]; --c)
        if (best[std::size_t(c - pieceUnits[k])] + value > best[std::size_t(c)] + 1e-12) {
          best[std::size_t(c)] = best[std::size_t(c - pieceUnits[k])] + value;
          taken[k * width + std::size_t(c)] = 1;
        }
    }
    if (best[std::size_t(capacity)] <= 1 + 1e-9) break;
    std::vector<int> pattern(std::size_t(n), 0);
    for (std::size_t k = pieceItem.size(), c = std::size_t(capacity); k-- > 0;)
      if (taken[k * width + c]) {
        ++pattern[std::size_t(pieceItem[k])];
        c -= std::size_t(pieceUnits[k]);
      }
    add(pattern);
  }
  const double bound = glp_get_obj_val(lp);
  glp_delete_prob(lp);
  return bound;
}

struct StockCase {
  const char* name;
  std::vector<float> stocks;
};

TEST(OptimalCutting, RandomHousesKeepThePlanRulesAndTheBounds) {
  const StockCase cases[] = {{"600", {600}}, {"450/600/650", {450, 600, 650}}};
  int joined = 0;
  // Seed 0: a small grid house, whose walls have logs longer than every raw log.
  for (int seed = 0; seed <= 8; ++seed) {
    std::mt19937 rng(std::uint32_t(seed) * 7919u + 17u);
    House house = seed == 0 ? test_support::GridHouse({.xAxes = 4, .yAxes = 3, .courses = 4})
                            : test_support::RandomHouse(rng);
    LogTable logs;
    GenerateLogs(house, logs);
    for (const StockCase& c : cases) {
      OptimalCuttingInput in;
      for (float s : c.stocks) in.stocks.push_back({s});
      in.stocks.erase(in.stocks.begin());  // the default 600 the input starts with
      in.kerf = 0.5f;
      in.trim = 2;
      if (seed % 3 == 0) in.firstCourse = 2, in.lastCourse = 5;
      const std::string what = "seed " + std::to_string(seed) + ", stock " + c.name;
      const CuttingPlan optimised = PlanCuttingOptimally(logs, in);
      ASSERT_TRUE(optimised.optimised);
      ExpectPlanRules(logs, optimised, {}, in.kerf, in.trim, c.stocks, what + ", optimised");
      int tooLong = 0;
      for (std::size_t i = 0; i < logs.logs.size(); ++i)
        tooLong += optimised.blankOfLog[i] != -1 && logs.logs[i].length > c.stocks.back() - 2 * in.trim ? 1 : 0;
      EXPECT_EQ(optimised.joinedLogCount, tooLong) << what;
      joined += tooLong;
      // The greedy packing into the longest length holds every log the optimised plan holds.
      const float longest = c.stocks.back();
      const WrittenPlan written = Written(logs, in, longest);
      // The written rule packs a log of negative length (an opening wider
      // than its course makes one) as it is, so that the pieces after it
      // start before it ends; only houses without one are held to the rules.
      const bool positive = std::all_of(logs.logs.begin(), logs.logs.end(), [](const Log& l) { return l.length >= 0; });
      if (positive) {
        ExpectPlanRules(logs, written.plan, written.packing, in.kerf, in.trim, {longest}, what + ", written");
        // The greedy candidate packs the join pieces after the written rule,
        // in its raw logs or at worst one new raw log each.
        const double joins = double(optimised.joinPieces.size()) * longest;
        EXPECT_LE(optimised.price, double(written.plan.stats.blankCount) * longest + joins + kTolerance) << what;
      }
      if (c.stocks.size() == 1) {
        // The bound over the pieces cut: whole logs and join pieces.
        LogTable cut;
        for (const CutPiece& piece : CutPieces(logs, optimised, {})) {
          cut.logs.push_back(logs.logs[std::size_t(piece.log)]);
          cut.logs.back().length = piece.length;
        }
        const double bound = LpBound(cut, longest, in.kerf, in.trim);
        EXPECT_LE(optimised.stats.blankCount, int(std::ceil(bound - 1e-6)) + 1) << what << ", LP " << bound;
        EXPECT_GE(optimised.stats.blankCount, int(std::ceil(bound - 1e-6))) << what << ", LP " << bound;
      }
    }
  }
  EXPECT_GT(joined, 0) << "the houses have logs to join";
}

TEST(OptimalCutting, PricesAndNumbersAvailableChooseTheRawLogs) {
  auto stock = [](float length, float price, int available = 0) { return StockLength{length, price, true, available}; };
  struct Case {
    const char* name;
    std::vector<StockLength> stocks;
    int blanks;
    double price;
    bool enough;
  } cases[] = {
      // Two pieces of 290 in a 600 cost 10; each in a 300 costs 4.
      {"cheaper short logs", {stock(600, 10), stock(300, 4)}, 4, 16, true},
      {"two short logs to be had", {stock(600, 10), stock(300, 4, 2)}, 3, 18, true},
      {"long logs cheaper", {stock(600, 6), stock(300, 4)}, 2, 12, true},
      // One 600 to be had cannot hold four pieces: planned as if there were enough.
      {"too few", {stock(600, 10, 1)}, 2, 20, false},
  };
  const LogTable logs = Logs({290, 290, 290, 290});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptimalCuttingInput in{c.stocks, 0, 0};
    const CuttingPlan plan = PlanCuttingOptimally(logs, in);
    EXPECT_EQ(plan.stats.blankCount, c.blanks);
    EXPECT_DOUBLE_EQ(plan.price, c.price);
    EXPECT_EQ(plan.enoughStock, c.enough);
    std::vector<float> lengths;
    for (const StockLength& s : c.stocks) lengths.push_back(s.length);
    ExpectPlanRules(logs, plan, {}, 0, 0, lengths, c.name);
  }
}

TEST(OptimalCutting, BeatsTheGreedyPackingWhereItCanAndJoinsLongLogs) {
  // The greedy rule fills the first raw log with 300 + 240 and leaves 120 of
  // the last six pieces for a third; 300 + 180 + 120 and 240 + 240 + 120 fill two.
  // The 700 is joined from 600 + 100. First fit decreasing puts 300 + 240
  // and 240 + 180 + 120 together and leaves the 100 for a fourth raw log;
  // 600, 300 + 180 + 120 and 240 + 240 + 100 fill three.
  const LogTable logs = Logs({300, 240, 240, 180, 120, 700});
  const OptimalCuttingInput in{Stocks({600}), 0, 0};
  const CuttingPlan plan = PlanCuttingOptimally(logs, in);
  const CuttingPlan written = PackBlanks(logs, {600, 0, 0, 0});
  EXPECT_EQ(written.stats.longLogCount, 1);
  EXPECT_EQ(written.blankOfLog.back(), 0) << "the written plan lists the 700 apart";
  EXPECT_EQ(plan.stats.blankCount, 3);
  EXPECT_FALSE(plan.greedyKept);
  EXPECT_GE(plan.lowerBound, 1780 - kTolerance) << "the bound counts the join pieces";
  EXPECT_EQ(plan.blankOfLog.back(), 0) << "the 700 is not cut whole";
  EXPECT_EQ(plan.stats.longLogCount, 0);
  EXPECT_EQ(plan.joinedLogCount, 1);
  ASSERT_EQ(plan.joinPieces.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const JoinPiece& piece = plan.joinPieces[std::size_t(k)];
    EXPECT_EQ(piece.log, 5);
    EXPECT_EQ(piece.part, k);
    EXPECT_EQ(piece.parts, 2);
    EXPECT_FLOAT_EQ(piece.length, k == 0 ? 600 : 100);
    EXPECT_GE(piece.blank, 1);
  }
  EXPECT_NE(plan.joinPieces[0].blank, plan.joinPieces[1].blank);
  ExpectPlanRules(logs, plan, {}, 0, 0, {600}, "joined");
}

// A log that would need more join pieces than a plan cuts is listed apart;
// the shorter one beside it is still joined.
TEST(OptimalCutting, ALogOfTooManyJoinPiecesIsListedApart) {
  const LogTable logs = Logs({25, 10.0f * float(kMaxJoinPieces) + 5});
  const CuttingPlan plan = PlanCuttingOptimally(logs, {Stocks({10}), 0, 0});
  EXPECT_EQ(plan.joinedLogCount, 1);
  EXPECT_EQ(plan.joinPieces.size(), 3u) << "10 + 10 + 5";
  EXPECT_EQ(plan.stats.longLogCount, 1);
  EXPECT_EQ(plan.stats.blankCount, 3);
  const auto pieces = CutPieces(logs, plan, {});
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.back().blank, 0);
  EXPECT_EQ(pieces.back().log, 1);
  ExpectPlanRules(logs, plan, {}, 0, 0, {10}, "too many pieces");
}

TEST(OptimalCutting, JoinPieceLengths) {
  struct Case {
    float length, usable;
    std::vector<float> pieces;
  } cases[] = {
      {500, 646, {500}},
      {646, 646, {646}},
      {700, 646, {646, 54}},
      {1292, 646, {646, 646}},
      {1300, 646, {646, 646, 8}},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPieceLengths(c.length, c.usable), c.pieces) << c.length;
}

// Pieces that take no room (no length and no kerf) and raw logs that cost
// nothing leave the linear program without a bound on a pattern's use.
TEST(OptimalCutting, PiecesOfNoRoomAndRawLogsOfNoPrice) {
  const LogTable logs = Logs({0, 0, -5, 300, 0, 250});
  struct Case {
    const char* name;
    std::vector<StockLength> stocks;
  } cases[] = {
      {"lengths", Stocks({600})},
      {"free raw logs", {{600, 0, true, 0}, {450, 0, true, 0}}},
  };
  for (const Case& c : cases) {
    const CuttingPlan plan = PlanCuttingOptimally(logs, {c.stocks, 0, 0});
    std::vector<float> lengths;
    for (const StockLength& s : c.stocks) lengths.push_back(s.length);
    ExpectPlanRules(logs, plan, {}, 0, 0, lengths, c.name);
    EXPECT_LE(plan.stats.blankCount, 2) << c.name;
  }
}

TEST(OptimalCutting, InputChecks) {
  struct Case {
    const char* name;
    OptimalCuttingInput input;
    CuttingInputProblem problem;
  } cases[] = {
      {"defaults", {}, CuttingInputProblem::none},
      {"no stock", {{}, 0.5f, 2}, CuttingInputProblem::noStock},
      {"negative kerf", {Stocks({600}), -0.5f, 2}, CuttingInputProblem::negativeKerf},
      {"negative trim", {Stocks({600}), 0.5f, -1}, CuttingInputProblem::negativeTrim},
      {"zero stock", {Stocks({600, 0}), 0.5f, 0}, CuttingInputProblem::badStockLength},
      {"stock of twice the trim", {Stocks({600, 4}), 0.5f, 2}, CuttingInputProblem::stockShorterThanTrims},
      {"negative price", {{{600, -1, true, 0}}, 0.5f, 2}, CuttingInputProblem::negativePrice},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCuttingInput(c.input), c.problem) << c.name;
    EXPECT_EQ(CuttingInputMessage(c.problem).empty(), c.problem == CuttingInputProblem::none) << c.name;
  }
}

// Esc at the first question stops the search; the plan is still whole.
TEST(OptimalCutting, AStoppedSearchGivesTheBestPlanSoFar) {
  House house = test_support::GridHouse({.xAxes = 4, .yAxes = 4, .courses = 6});
  LogTable logs;
  GenerateLogs(house, logs);
  OptimalCuttingInput in{Stocks({450, 600, 650}), 0.5f, 2};
  int asked = 0;
  const CuttingPlan plan = PlanCuttingOptimally(logs, in, [&](const CuttingProgress&) { return ++asked >= 1; });
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(plan.stats.stopped);
  EXPECT_EQ(plan.lowerBound, 0);
  ExpectPlanRules(logs, plan, {}, in.kerf, in.trim, {450, 600, 650}, "stopped");
}

}  // namespace
}  // namespace loghouse
