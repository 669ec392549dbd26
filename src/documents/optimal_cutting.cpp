// The optimising cutting planner: the pieces and raw logs of the problem, the
// master linear program over cutting patterns in GLPK, the knapsack pricing,
// the residual rounding, the first-fit-decreasing repair and the choice among
// the candidate plans.
#include "documents/optimal_cutting.h"

#include <glpk.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

#include "base/cp866.h"
#include "documents/pack_blanks.h"

namespace loghouse {

OptimalCuttingInput OptimalCuttingInputOf(const DocumentSettings& s) {
  return {s.stockLengths, s.stockKerf, s.stockTrim, s.cuttingFirstCourse, s.cuttingLastCourse};
}

CuttingInputProblem CheckCuttingInput(const OptimalCuttingInput& in) {
  using enum CuttingInputProblem;
  if (in.stocks.empty()) return noStock;
  if (!(in.kerf >= 0) || !std::isfinite(in.kerf)) return negativeKerf;
  if (!(in.trim >= 0) || !std::isfinite(in.trim)) return negativeTrim;
  for (const StockLength& stock : in.stocks) {
    if (!(stock.length > 0) || !std::isfinite(stock.length) || stock.available < 0) return badStockLength;
    if (!(stock.length > 2 * in.trim)) return stockShorterThanTrims;
    if (stock.priced && (!(stock.price >= 0) || !std::isfinite(stock.price))) return negativePrice;
  }
  return none;
}

std::string_view CuttingInputMessage(CuttingInputProblem problem) {
  switch (problem) {
    case CuttingInputProblem::none: return {};
    case CuttingInputProblem::noStock:
      return "Не задана ни одна длина заготовки;No stock length is given;Brak d~lugo~sci surowca"_cp866;
    case CuttingInputProblem::badStockLength:
      return "Длина заготовки должна быть больше нуля;A stock length must be above zero;"
             "D~lugo~s~c surowca musi by~c wi~eksza od zera"_cp866;
    case CuttingInputProblem::negativeKerf:
      return "Пропил не может быть меньше нуля;The kerf cannot be below zero;Rzaz nie mo~ze by~c mniejszy od zera"_cp866;
    case CuttingInputProblem::negativeTrim:
      return "Торцовка не может быть меньше нуля;The trim cannot be below zero;"
             "Przyci~ecie nie mo~ze by~c mniejsze od zera"_cp866;
    case CuttingInputProblem::stockShorterThanTrims:
      return "Заготовка не длиннее двух торцовок;A stock length is not longer than twice the trim;"
             "Surowiec nie d~lu~zszy od dw~och przyci~e~c"_cp866;
    case CuttingInputProblem::negativePrice:
      return "Цена не может быть меньше нуля;A price cannot be below zero;Cena nie mo~ze by~c mniejsza od zera"_cp866;
  }
  return {};
}

std::vector<float> JoinPieceLengths(float length, float longestUsable) {
  assert(longestUsable > 0);
  // Whole pieces of the longest usable length each fill a raw log to its
  // trims, and the rest is a short piece that fills a gap left by others:
  // the kerfs are the same for any split into as many pieces, and equal
  // parts would leave a gap in every raw log they take.
  const double whole = std::max(1.0, std::ceil(double(length) / double(longestUsable) - 1e-9)) - 1;
  std::vector<float> parts(std::size_t(whole), longestUsable);
  parts.push_back(float(double(length) - whole * double(longestUsable)));
  return parts;
}

double StockCost(const OptimalCuttingInput& input, const StockLength& stock) {
  const bool allPriced = std::all_of(input.stocks.begin(), input.stocks.end(),
                                     [](const StockLength& s) { return s.priced; });
  return allPriced ? double(stock.price) : double(stock.length);
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFitTolerance = 1e-4;  // centimetres: lengths are floats of the house's geometry
constexpr int kUnlimited = -1;

// A piece to be cut: a whole log (id its index in the table) or a join
// piece (id the table's size plus its index in the plan's join pieces).
struct Piece {
  float length = 0;
  int id = 0;
};

// The pieces of one length: how many and which, whole logs in table order first.
struct Item {
  double length = 0;
  double weight = 0;  // the length with one kerf: what a piece takes of a raw log's room
  int units = 0;      // the weight in knapsack units, rounded up
  std::vector<int> pieces;  // Piece ids
  int demand() const { return int(pieces.size()); }
};

struct Stock {
  double length = 0, cost = 0;
  double room = 0;  // the length less both trims, with one kerf more than the pieces' cuts need
  int units = 0;    // the room in knapsack units, rounded down
  int available = kUnlimited;
};

struct Pattern {
  int stock = 0;
  std::vector<std::pair<int, int>> counts;  // item, pieces
};

struct Bin {
  int stock = 0;
  double used = 0;  // the weights of its pieces
  std::vector<std::pair<int, int>> counts;
};

struct Problem {
  std::vector<Item> items;  // longest first
  std::vector<Stock> stocks;
  double unit = 0.1;
  bool limited = false;  // some stock length has a number available
};

// What a piece takes of a raw log: its length and one kerf. A log of no
// length (the generator can make one where an opening eats a whole course)
// takes a cut and nothing more.
double PieceRoom(float length, float kerf) { return std::max(0.0, double(length)) + double(kerf); }

Problem MakeProblem(const OptimalCuttingInput& in, const std::vector<Piece>& pieces) {
  Problem p;
  double longestRoom = 0;
  for (const StockLength& s : in.stocks) {
    Stock stock;
    stock.length = s.length;
    stock.cost = StockCost(in, s);
    stock.room = double(s.length) - 2.0 * double(in.trim) + double(in.kerf);
    stock.available = s.available > 0 ? s.available : kUnlimited;
    p.limited = p.limited || stock.available != kUnlimited;
    longestRoom = std::max(longestRoom, stock.room);
    p.stocks.push_back(stock);
  }
  // Units fine enough that rounding loses almost nothing, coarse enough to keep the table small.
  p.unit = std::max(0.1, longestRoom / 20000.0);
  for (Stock& s : p.stocks) s.units = int(std::floor(s.room / p.unit + 1e-9));
  // The distinct lengths that some raw log holds, longest first.
  std::map<float, int, std::greater<>> byLength;
  for (const Piece& piece : pieces)
    if (PieceRoom(piece.length, in.kerf) <= longestRoom + kFitTolerance) byLength.emplace(piece.length, 0);
  for (auto& [length, index] : byLength) {
    index = int(p.items.size());
    Item item;
    item.length = length;
    item.weight = PieceRoom(length, in.kerf);
    item.units = std::max(1, int(std::ceil(item.weight / p.unit - 1e-9)));
    p.items.push_back(std::move(item));
  }
  // A pattern's units are a multiple of the items' common divisor, so the
  // knapsack may count in that step and round the rooms down to it exactly:
  // half-centimetre lengths with a half-centimetre kerf make it five times smaller.
  int common = 0;
  for (const Item& item : p.items) common = std::gcd(common, item.units);
  if (common > 1) {
    for (Item& item : p.items) item.units /= common;
    for (Stock& s : p.stocks) s.units /= common;
  }
  for (const Piece& piece : pieces) {
    const auto it = byLength.find(piece.length);
    if (it != byLength.end()) p.items[std::size_t(it->second)].pieces.push_back(piece.id);
  }
  return p;
}

// Whole raw logs of a pattern's value, never more than there are pieces
// (a pattern of raw logs that cost nothing may take any value).
int Copies(double value, int pieces) {
  if (!(value >= 1)) return 0;
  return int(std::min(std::floor(value + 1e-9), double(pieces)));
}

bool Fits(const Problem& p, int stock, double used) { return used <= p.stocks[std::size_t(stock)].room + kFitTolerance; }

double CostOf(const Problem& p, const std::vector<Bin>& bins) {
  double cost = 0;
  for (const Bin& b : bins) cost += p.stocks[std::size_t(b.stock)].cost;
  return cost;
}

// Each raw log made the cheapest length that still holds its pieces (of those still to be had).
void Downsize(const Problem& p, std::vector<Bin>& bins) {
  std::vector<int> left(p.stocks.size());
  for (std::size_t j = 0; j < p.stocks.size(); ++j) left[j] = p.stocks[j].available;
  for (const Bin& b : bins)
    if (left[std::size_t(b.stock)] != kUnlimited) --left[std::size_t(b.stock)];
  for (Bin& b : bins) {
    int best = b.stock;
    for (int j = 0; j < int(p.stocks.size()); ++j) {
      if (left[std::size_t(j)] == 0 || !Fits(p, j, b.used)) continue;
      const Stock& s = p.stocks[std::size_t(j)];
      const Stock& now = p.stocks[std::size_t(best)];
      if (s.cost < now.cost || (s.cost == now.cost && s.length < now.length)) best = j;
    }
    if (best == b.stock) continue;
    if (left[std::size_t(b.stock)] != kUnlimited) ++left[std::size_t(b.stock)];
    if (left[std::size_t(best)] != kUnlimited) --left[std::size_t(best)];
    b.stock = best;
  }
}

// First fit decreasing of the pieces still wanted into the bins there are,
// then into new raw logs of the largest room still to be had. False when a
// piece finds no raw log.
bool FirstFitDecreasing(const Problem& p, std::vector<int> wanted, std::vector<int> left, std::vector<Bin>& bins) {
  for (int i = 0; i < int(p.items.size()); ++i) {
    const Item& item = p.items[std::size_t(i)];
    for (; wanted[std::size_t(i)] > 0; --wanted[std::size_t(i)]) {
      Bin* into = nullptr;
      for (Bin& b : bins)
        if (Fits(p, b.stock, b.used + item.weight)) {
          into = &b;
          break;
        }
      if (!into) {
        int best = -1;
        for (int j = 0; j < int(p.stocks.size()); ++j)
          if (left[std::size_t(j)] != 0 && Fits(p, j, item.weight) &&
              (best < 0 || p.stocks[std::size_t(j)].room > p.stocks[std::size_t(best)].room))
            best = j;
        if (best < 0) return false;
        if (left[std::size_t(best)] != kUnlimited) --left[std::size_t(best)];
        bins.push_back({best, 0, {}});
        into = &bins.back();
      }
      into->used += item.weight;
      auto at = std::find_if(into->counts.begin(), into->counts.end(), [i](const auto& c) { return c.first == i; });
      if (at != into->counts.end()) ++at->second;
      else into->counts.push_back({i, 1});
    }
  }
  return true;
}

std::vector<int> Demands(const Problem& p) {
  std::vector<int> d;
  for (const Item& item : p.items) d.push_back(item.demand());
  return d;
}

std::vector<int> Availability(const Problem& p) {
  std::vector<int> a;
  for (const Stock& s : p.stocks) a.push_back(s.available);
  return a;
}

// The master problem: minimise the cost of the patterns used, each item's
// pieces covered, each limited stock length used at most as often as it is to be had.
class Master {
 public:
  explicit Master(const Problem& p) : p_(p), lp_(glp_create_prob()) {
    glp_set_obj_dir(lp_, GLP_MIN);
    const int n = int(p.items.size());
    for (const Item& item : p.items) pieces_ += item.demand();
    glp_add_rows(lp_, n);
    for (int i = 0; i < n; ++i) glp_set_row_bnds(lp_, i + 1, GLP_LO, p.items[std::size_t(i)].demand(), 0);
    for (int j = 0; j < int(p.stocks.size()); ++j) {
      if (p.stocks[std::size_t(j)].available == kUnlimited) {
        availabilityRow_.push_back(0);
        continue;
      }
      const int row = glp_add_rows(lp_, 1);
      glp_set_row_bnds(lp_, row, GLP_UP, 0, p.stocks[std::size_t(j)].available);
      availabilityRow_.push_back(row);
    }
    glp_init_smcp(&parameters_);
    parameters_.msg_lev = GLP_MSG_OFF;
  }
  ~Master() { glp_delete_prob(lp_); }
  Master(const Master&) = delete;
  Master& operator=(const Master&) = delete;

  void Add(Pattern pattern) {
    const int column = glp_add_cols(lp_, 1);
    std::vector<int> index{0};
    std::vector<double> value{0};
    for (auto [item, count] : pattern.counts) {
      index.push_back(item + 1);
      value.push_back(count);
    }
    if (const int row = availabilityRow_[std::size_t(pattern.stock)]; row != 0) {
      index.push_back(row);
      value.push_back(1);
    }
    glp_set_mat_col(lp_, column, int(index.size()) - 1, index.data(), value.data());
    glp_set_col_bnds(lp_, column, GLP_LO, 0, 0);
    glp_set_obj_coef(lp_, column, p_.stocks[std::size_t(pattern.stock)].cost);
    patterns_.push_back(std::move(pattern));
  }

  // The demands and the raw logs still to be had, for the rounds of the residual rounding.
  void SetResidual(const std::vector<int>& wanted, const std::vector<int>& left) {
    for (std::size_t i = 0; i < wanted.size(); ++i) glp_set_row_bnds(lp_, int(i) + 1, GLP_LO, wanted[i], 0);
    for (std::size_t j = 0; j < left.size(); ++j)
      if (availabilityRow_[j] != 0) glp_set_row_bnds(lp_, availabilityRow_[j], GLP_UP, 0, left[j]);
  }

  // True when the linear program has its optimum; `infeasible` says when it has none at all.
  bool Solve(bool& infeasible) {
    infeasible = false;
    if (glp_simplex(lp_, &parameters_) != 0) {
      glp_adv_basis(lp_, 0);
      if (glp_simplex(lp_, &parameters_) != 0) return false;
    }
    const int status = glp_get_status(lp_);
    infeasible = status == GLP_NOFEAS;
    return status == GLP_OPT;
  }
  double Objective() const { return glp_get_obj_val(lp_); }
  double ItemDual(int item) const { return glp_get_row_dual(lp_, item + 1); }
  double StockDual(int stock) const {
    const int row = availabilityRow_[std::size_t(stock)];
    return row == 0 ? 0 : glp_get_row_dual(lp_, row);
  }
  double Value(int pattern) const { return glp_get_col_prim(lp_, pattern + 1); }
  const std::vector<Pattern>& Patterns() const { return patterns_; }

  // The integer program over the patterns there are, for at most `seconds`:
  // the number of raw logs of each pattern, or nothing when none was found.
  std::vector<int> SolveInteger(double seconds) {
    const int columns = glp_get_num_cols(lp_);
    for (int c = 1; c <= columns; ++c) glp_set_col_kind(lp_, c, GLP_IV);
    glp_iocp parameters;
    glp_init_iocp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    parameters.presolve = GLP_ON;
    parameters.tm_lim = std::max(1, int(seconds * 1000));
    const int status = glp_intopt(lp_, &parameters);
    std::vector<int> copies;
    const int found = glp_mip_status(lp_);
    if ((status == 0 || status == GLP_ETMLIM) && (found == GLP_OPT || found == GLP_FEAS))
      for (int c = 1; c <= columns; ++c) copies.push_back(Copies(glp_mip_col_val(lp_, c) + 0.5, pieces_));
    for (int c = 1; c <= columns; ++c) glp_set_col_kind(lp_, c, GLP_CV);
    return copies;
  }

 private:
  const Problem& p_;
  glp_prob* lp_;
  glp_smcp parameters_{};
  int pieces_ = 0;  // of every item
  std::vector<int> availabilityRow_;
  std::vector<Pattern> patterns_;
};

// The pricing step: for each stock length the pattern of the greatest dual
// value that fits its room, by one bounded knapsack over the units (each
// item's bound split into powers of two) whose table serves every length.
class Pricing {
 public:
  explicit Pricing(const Problem& p) : p_(p) {
    for (const Stock& s : p.stocks) capacity_ = std::max(capacity_, s.units);
  }

  // The patterns whose reduced cost is below zero.
  std::vector<Pattern> Price(const Master& master, const std::vector<int>& wanted, const std::vector<int>& left) {
    parts_.clear();
    for (int i = 0; i < int(p_.items.size()); ++i) {
      const double dual = master.ItemDual(i);
      const Item& item = p_.items[std::size_t(i)];
      if (!(dual > 1e-9) || wanted[std::size_t(i)] <= 0) continue;
      int bound = std::min(wanted[std::size_t(i)], capacity_ / item.units);
      for (int k = 1; bound > 0; k *= 2) {
        const int take = std::min(k, bound);
        parts_.push_back({i, take, take * item.units, take * dual});
        bound -= take;
      }
    }
    std::vector<Pattern> found;
    if (parts_.empty()) return found;
    const std::size_t width = std::size_t(capacity_) + 1;
    best_.assign(width, 0.0);
    taken_.assign(parts_.size() * width, 0);
    for (std::size_t k = 0; k < parts_.size(); ++k) {
      const Part& part = parts_[k];
      unsigned char* taken = taken_.data() + k * width;
      for (int c = capacity_; c >= part.units; --c) {
        const double with = best_[std::size_t(c - part.units)] + part.value;
        if (with > best_[std::size_t(c)] + 1e-12) {
          best_[std::size_t(c)] = with;
          taken[c] = 1;
        }
      }
    }
    for (int j = 0; j < int(p_.stocks.size()); ++j) {
      const Stock& s = p_.stocks[std::size_t(j)];
      if (left[std::size_t(j)] == 0) continue;
      const double reduced = s.cost - master.StockDual(j) - best_[std::size_t(s.units)];
      if (!(reduced < -1e-7 * std::max(1.0, s.cost))) continue;
      std::map<int, int> counts;
      int c = s.units;
      for (std::size_t k = parts_.size(); k-- > 0;)
        if (taken_[k * width + std::size_t(c)]) {
          counts[parts_[k].item] += parts_[k].count;
          c -= parts_[k].units;
        }
      Pattern pattern{j, {counts.begin(), counts.end()}};
      if (!pattern.counts.empty()) found.push_back(std::move(pattern));
    }
    return found;
  }

 private:
  struct Part {
    int item, count, units;
    double value;
  };
  const Problem& p_;
  int capacity_ = 0;
  std::vector<Part> parts_;
  std::vector<double> best_;
  std::vector<unsigned char> taken_;
};

// Takes the pieces of one raw log of `pattern` that are still wanted; false when it would hold none.
bool TakeCopy(const Problem& p, const Pattern& pattern, std::vector<int>& wanted, std::vector<int>& left,
              std::vector<Bin>& bins) {
  if (left[std::size_t(pattern.stock)] == 0) return false;
  Bin bin{pattern.stock, 0, {}};
  for (auto [item, count] : pattern.counts) {
    const int take = std::min(count, wanted[std::size_t(item)]);
    if (take <= 0) continue;
    wanted[std::size_t(item)] -= take;
    bin.used += take * p.items[std::size_t(item)].weight;
    bin.counts.push_back({item, take});
  }
  if (bin.counts.empty()) return false;
  if (left[std::size_t(pattern.stock)] != kUnlimited) --left[std::size_t(pattern.stock)];
  bins.push_back(std::move(bin));
  return true;
}

// A finished candidate: the bins made complete by first fit decreasing and
// each made the cheapest length that holds it. Empty when it cannot be completed.
std::vector<Bin> Complete(const Problem& p, std::vector<Bin> bins, const std::vector<int>& wanted,
                          const std::vector<int>& left, bool& ok) {
  ok = FirstFitDecreasing(p, wanted, left, bins);
  if (ok) Downsize(p, bins);
  return bins;
}

// The best plan found: its bins and its cost.
struct Best {
  std::vector<Bin> bins;
  double cost = std::numeric_limits<double>::infinity();
  bool found = false;
  bool fromGreedy = false;
  void Offer(const Problem& p, std::vector<Bin> candidate, bool greedy) {
    const double cost2 = CostOf(p, candidate);
    if (found && !(cost2 < cost - 1e-9 || (cost2 <= cost + 1e-9 && candidate.size() < bins.size()))) return;
    bins = std::move(candidate);
    cost = cost2;
    found = true;
    fromGreedy = greedy;
  }
};

// The greedy candidates: first fit decreasing over the stock lengths, and the
// written packing into each stock length that holds every piece.
void OfferGreedy(const Problem& p, const LogTable& table, const OptimalCuttingInput& in,
                 const std::vector<int>& itemOfLog, Best& best) {
  // The written rule leaves the joined logs apart; their pieces are packed
  // after it, first fit decreasing, into its raw logs and new ones.
  bool ok = false;
  std::vector<Bin> ffd = Complete(p, {}, Demands(p), Availability(p), ok);
  if (ok) best.Offer(p, std::move(ffd), true);
  double heaviest = 0;
  for (const Item& item : p.items) heaviest = std::max(heaviest, item.weight);
  for (int j = 0; j < int(p.stocks.size()); ++j) {
    const Stock& s = p.stocks[std::size_t(j)];
    if (!Fits(p, j, heaviest)) continue;
    const PackingInput packing{float(s.length - 2.0 * double(in.trim)), in.kerf, in.firstCourse, in.lastCourse};
    const CuttingPlan written = PackBlanks(table, packing);
    if (s.available != kUnlimited && written.stats.blankCount > s.available) continue;
    std::vector<Bin> bins(std::size_t(std::max(0, written.stats.blankCount)), Bin{j, 0, {}});
    std::vector<int> wanted = Demands(p), left = Availability(p);
    if (left[std::size_t(j)] != kUnlimited) left[std::size_t(j)] -= written.stats.blankCount;
    for (int i = 0; i < table.count(); ++i) {
      const int b = written.blankOfLog[std::size_t(i)], item = itemOfLog[std::size_t(i)];
      if (b < 1 || item < 0) continue;
      --wanted[std::size_t(item)];
      Bin& bin = bins[std::size_t(b - 1)];
      bin.used += p.items[std::size_t(item)].weight;
      auto at = std::find_if(bin.counts.begin(), bin.counts.end(), [&](const auto& c) { return c.first == item; });
      if (at == bin.counts.end()) bin.counts.push_back({item, 1});
      else ++at->second;
    }
    std::erase_if(bins, [](const Bin& b) { return b.counts.empty(); });
    bool fits = true;
    for (const Bin& b : bins) fits = fits && Fits(p, b.stock, b.used);
    if (!fits) continue;  // the written rule sums in floats; a raw log it fills to the last digit is left out
    bool ok = false;
    std::vector<Bin> completed = Complete(p, std::move(bins), wanted, left, ok);
    if (ok) best.Offer(p, std::move(completed), true);
  }
}

// The largest length of pieces and kerfs between them in one blank, as
// MaxBlankUse sums it, the join pieces taken in with the whole logs.
float MaxUseWithJoins(const LogTable& table, const CuttingPlan& plan, float kerf) {
  const int count = plan.stats.blankCount;
  std::vector<float> sum(std::size_t(count) + 1, 0);
  std::vector<char> any(std::size_t(count) + 1, 0);
  auto add = [&](int blank, float length) {
    if (blank < 1 || blank > count) return;
    sum[std::size_t(blank)] += length + kerf;
    any[std::size_t(blank)] = 1;
  };
  for (std::size_t i = 0; i < table.logs.size(); ++i) add(plan.blankOfLog[i], table.logs[i].length);
  for (const JoinPiece& piece : plan.joinPieces) add(piece.blank, piece.length);
  float best = 0;
  for (int b = 1; b <= count; ++b)
    if (any[std::size_t(b)]) best = std::max(best, sum[std::size_t(b)] - kerf);
  return best;
}

// The plan of the best bins: blanks by stock length (longest first), then by use.
CuttingPlan PlanOf(const LogTable& table, const OptimalCuttingInput& in, const Problem& p, std::vector<int32_t> blanks,
                   std::vector<JoinPiece> joins, std::vector<Bin> bins) {
  CuttingPlan plan;
  plan.generation = table.generation;
  plan.optimised = true;
  plan.trim = in.trim;
  plan.kerf = in.kerf;
  std::stable_sort(bins.begin(), bins.end(), [&](const Bin& a, const Bin& b) {
    const double la = p.stocks[std::size_t(a.stock)].length, lb = p.stocks[std::size_t(b.stock)].length;
    return la != lb ? la > lb : a.used > b.used;
  });
  std::vector<std::size_t> next(p.items.size(), 0);
  for (std::size_t b = 0; b < bins.size(); ++b) {
    plan.stockOfBlank.push_back(float(p.stocks[std::size_t(bins[b].stock)].length));
    plan.price += p.stocks[std::size_t(bins[b].stock)].cost;
    for (auto [item, count] : bins[b].counts)
      for (int k = 0; k < count; ++k) {
        const int id = p.items[std::size_t(item)].pieces[next[std::size_t(item)]++];
        if (id < table.count()) blanks[std::size_t(id)] = int32_t(b + 1);
        else joins[std::size_t(id - table.count())].blank = int32_t(b + 1);
      }
  }
  plan.blankOfLog = std::move(blanks);
  for (const JoinPiece& piece : joins) plan.joinedLogCount += piece.part == 0 ? 1 : 0;
  plan.joinPieces = std::move(joins);
  CuttingStats& stats = plan.stats;
  bool first = true;
  for (int i = 0; i < table.count(); ++i) {
    const Log& log = table.logs[std::size_t(i)];
    if (first || log.length > stats.maxLogLength) stats.maxLogLength = log.length;
    first = false;
    if (plan.blankOfLog[std::size_t(i)] != -1) stats.sumLogLength += log.length;
  }
  stats.blankCount = int32_t(bins.size());
  stats.maxBlankUse = MaxBlankUse(table, plan, in.kerf);
  if (!plan.joinPieces.empty()) stats.maxBlankUse = MaxUseWithJoins(table, plan, in.kerf);
  return plan;
}

}  // namespace

CuttingPlan PlanCuttingOptimally(const LogTable& table, const OptimalCuttingInput& in,
                                 const CuttingProgressFn& progress) {
  assert(CheckCuttingInput(in) == CuttingInputProblem::none);
  const auto start = Clock::now();
  const bool all = in.firstCourse == 0 || in.lastCourse == 0;
  std::vector<int32_t> blanks;
  blanks.reserve(table.logs.size());
  for (const Log& log : table.logs)
    blanks.push_back(all || (log.course >= in.firstCourse && log.course <= in.lastCourse) ? 0 : -1);
  // The logs in the range, each too long for every raw log split into its join pieces.
  double longestUsable = 0;
  for (const StockLength& s : in.stocks) longestUsable = std::max(longestUsable, double(s.length) - 2.0 * in.trim);
  std::vector<Piece> pieces;
  std::vector<JoinPiece> joins;
  int longLogs = 0;
  for (int i = 0; i < table.count(); ++i) {
    if (blanks[std::size_t(i)] != 0) continue;
    const float length = table.logs[std::size_t(i)].length;
    if (!(double(length) > longestUsable + kFitTolerance)) {
      pieces.push_back({length, i});
      continue;
    }
    const double count = std::ceil(double(length) / longestUsable - 1e-9);
    if (!(count <= double(kMaxJoinPieces - int(joins.size())))) {
      ++longLogs;
      continue;
    }
    const std::vector<float> parts = JoinPieceLengths(length, float(longestUsable));
    for (std::size_t k = 0; k < parts.size(); ++k) {
      pieces.push_back({parts[k], table.count() + int(joins.size())});
      joins.push_back({i, int32_t(k), int32_t(parts.size()), parts[k], 0});
    }
  }
  const Problem p = MakeProblem(in, pieces);
  std::vector<int> itemOfLog(table.logs.size(), -1);
  for (int i = 0; i < int(p.items.size()); ++i)
    for (int id : p.items[std::size_t(i)].pieces)
      if (id < table.count()) itemOfLog[std::size_t(id)] = i;

  Best best;
  OfferGreedy(p, table, in, itemOfLog, best);
  bool stopped = false;
  double lowerBound = 0;
  bool enough = true;
  auto ask = [&](int patterns) {
    if (stopped || !progress) return stopped;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stopped = progress({seconds, patterns, int(best.bins.size()), best.cost});
    return stopped;
  };

  if (!p.items.empty()) {
    glp_term_out(GLP_OFF);
    Master master(p);
    Pricing pricing(p);
    // Starting patterns: each item alone, as many as fit, in every stock length that holds it.
    for (int j = 0; j < int(p.stocks.size()); ++j)
      for (int i = 0; i < int(p.items.size()); ++i) {
        // A piece of no room at all (no length, no kerf) fits as often as it is wanted.
        const Item& item = p.items[std::size_t(i)];
        const double room = p.stocks[std::size_t(j)].room + kFitTolerance;
        const double fit = item.weight > 0 ? std::floor(room / item.weight) : double(item.demand());
        if (fit >= 1) master.Add({j, {{i, int(std::min(fit, double(item.demand())))}}});
      }
    if (best.found)
      for (const Bin& b : best.bins) master.Add({b.stock, b.counts});

    std::vector<int> wanted = Demands(p), left = Availability(p);
    int pieces = 0;
    for (const Item& item : p.items) pieces += item.demand();
    // Column generation to the optimum of the linear program of what is still wanted.
    bool infeasible = false;
    auto generate = [&]() {
      for (;;) {
        if (!master.Solve(infeasible)) return false;
        if (ask(int(master.Patterns().size()))) return true;
        std::vector<Pattern> found = pricing.Price(master, wanted, left);
        if (found.empty()) return true;
        for (Pattern& pattern : found) master.Add(std::move(pattern));
      }
    };
    if (!generate()) {
      // No linear optimum: the raw logs to be had cannot hold the pieces, or
      // the simplex gave up, when the greedy plans stand.
      enough = !infeasible;
    } else {
      if (!stopped) lowerBound = master.Objective();
      // Residual rounding: the whole raw logs of the optimum taken, then the
      // linear program of what is left solved again, until nothing is left.
      std::vector<Bin> bins;
      bool proceed = true;
      for (int round = 0; round < 200 && proceed && !stopped; ++round) {
        bool took = false;
        const auto& patterns = master.Patterns();
        for (int k = 0; k < int(patterns.size()); ++k)
          for (int copies = Copies(master.Value(k), pieces); copies > 0; --copies)
            took = TakeCopy(p, patterns[std::size_t(k)], wanted, left, bins) || took;
        if (!took) {
          int largest = -1;
          for (int k = 0; k < int(patterns.size()); ++k)
            if (master.Value(k) > 1e-9 && (largest < 0 || master.Value(k) > master.Value(largest))) largest = k;
          if (largest < 0 || !TakeCopy(p, patterns[std::size_t(largest)], wanted, left, bins)) break;
        }
        if (std::all_of(wanted.begin(), wanted.end(), [](int w) { return w == 0; })) break;
        master.SetResidual(wanted, left);
        proceed = generate();
      }
      bool ok = false;
      std::vector<Bin> rounded = Complete(p, std::move(bins), wanted, left, ok);
      if (ok) best.Offer(p, std::move(rounded), false);

      // An integer program over every pattern found, while the instance is small.
      const bool gap = lowerBound > 0 && best.cost > lowerBound * (1 + 1e-9) + 1e-9;
      if (gap && !stopped && master.Patterns().size() <= 400 && p.items.size() <= 60 && pieces <= 600) {
        master.SetResidual(Demands(p), Availability(p));
        const std::vector<int> copies = master.SolveInteger(0.05);
        std::vector<int> w = Demands(p), l = Availability(p);
        std::vector<Bin> exact;
        for (std::size_t k = 0; k < copies.size(); ++k)
          for (int c = copies[k]; c > 0; --c) TakeCopy(p, master.Patterns()[k], w, l, exact);
        if (!copies.empty()) {
          std::vector<Bin> completed = Complete(p, std::move(exact), w, l, ok);
          if (ok) best.Offer(p, std::move(completed), false);
        }
      }
    }
  }

  if (!best.found) {
    // No plan keeps to the numbers to be had: planned as if there were enough.
    OptimalCuttingInput unlimited = in;
    for (StockLength& s : unlimited.stocks) s.available = 0;
    CuttingPlan plan = PlanCuttingOptimally(table, unlimited, progress);
    plan.enoughStock = false;
    return plan;
  }
  CuttingPlan plan = PlanOf(table, in, p, std::move(blanks), std::move(joins), std::move(best.bins));
  plan.stats.longLogCount = longLogs;
  plan.lowerBound = stopped ? 0 : lowerBound;
  plan.greedyKept = best.fromGreedy;
  plan.enoughStock = enough;
  plan.stats.stopped = stopped;
  return plan;
}

}  // namespace loghouse
