// The packing of the cutting plan, by scan and by an index of lengths.
#include "documents/pack_blanks.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>
#include <vector>

namespace loghouse {

PackingInput PackingInputOf(const DocumentSettings& s) {
  return {s.blankLength, s.blankGap, s.cuttingFirstCourse, s.cuttingLastCourse};
}

namespace {

// Steps 1 and 2: the course range and the statistics over all logs.
CuttingPlan PreparePlan(const LogTable& table, const PackingInput& in) {
  const bool all = in.firstCourse == 0 || in.lastCourse == 0;
  CuttingPlan plan;
  plan.generation = table.generation;
  plan.blankOfLog.reserve(table.logs.size());
  CuttingStats& stats = plan.stats;
  bool first = true;
  for (const Log& log : table.logs) {
    const int32_t blank = all || (log.course >= in.firstCourse && log.course <= in.lastCourse) ? 0 : -1;
    plan.blankOfLog.push_back(blank);
    if (log.length > in.blankLength) ++stats.longLogCount;
    if (first || log.length > stats.maxLogLength) stats.maxLogLength = log.length;
    first = false;
    if (blank != -1) stats.sumLogLength += log.length;
  }
  return plan;
}

// The placement rule both searches share. The first blank is opened by the
// first placement: the used length starts at the blank length, so that
// nothing fits before a blank is open. (A log of length 0 would "fit" into
// blank 0, which is no blank, and the packing would never end; a log is
// placed only into an open blank.)
struct Packer {
  float length, gap;
  int32_t count = 0;
  float used, room;
  explicit Packer(const PackingInput& in) : length(in.blankLength), gap(in.gap), used(in.blankLength), room(in.blankLength) {}
  // Tries to place log `index` of the plan (or none, -1); true when it was placed.
  bool Place(const LogTable& table, CuttingPlan& plan, int index) {
    if (index >= 0 && count > 0 && used + table.logs[std::size_t(index)].length <= length) {
      plan.blankOfLog[std::size_t(index)] = count;
      used += table.logs[std::size_t(index)].length + gap;
      room = length - used;
      return true;
    }
    ++count;
    room = length;
    used = 0;
    return false;
  }
};

CuttingPlan Finish(const LogTable& table, CuttingPlan plan, const Packer& packer, bool stopped, float gap) {
  plan.stats.blankCount = packer.count;
  plan.stats.stopped = stopped;
  if (!stopped) plan.stats.maxBlankUse = MaxBlankUse(table, plan, gap);
  return plan;
}

}  // namespace

float MaxBlankUse(const LogTable& table, const CuttingPlan& plan, float gap) {
  assert(plan.blankOfLog.size() == table.logs.size());
  const int blankCount = plan.stats.blankCount;
  if (blankCount <= 0) return 0;
  std::vector<float> sum(std::size_t(blankCount) + 1, 0);
  std::vector<char> any(std::size_t(blankCount) + 1, 0);
  for (std::size_t i = 0; i < table.logs.size(); ++i) {
    const int32_t blank = plan.blankOfLog[i];
    if (blank >= 1 && blank <= blankCount) {
      sum[std::size_t(blank)] += table.logs[i].length + gap;
      any[std::size_t(blank)] = 1;
    }
  }
  float best = 0;
  for (int b = 1; b <= blankCount; ++b)
    if (any[std::size_t(b)]) best = std::max(best, sum[std::size_t(b)] - gap);
  return best;
}

bool PlanIsOfLogs(const CuttingPlan& plan, const LogTable& logs) {
  return logs.generation != 0 && plan.generation == logs.generation && plan.blankOfLog.size() == logs.logs.size();
}

bool PackIfStale(CuttingPlan& plan, const LogTable& logs, const PackingInput& input) {
  if (PlanIsOfLogs(plan, logs)) return false;
  plan = PackBlanks(logs, input);
  return true;
}

int CurrentBlankCount(CuttingPlan& plan, const LogTable& logs, const PackingInput& input) {
  if (plan.generation != 0) PackIfStale(plan, logs, input);
  return plan.stats.blankCount;
}

CuttingPlan PackBlanksScan(const LogTable& table, const PackingInput& in, const PackingStop& stop) {
  CuttingPlan plan = PreparePlan(table, in);
  Packer packer(in);
  const auto& logs = table.logs;
  for (;;) {
    int candidates = 0;
    int chosen = -1;
    for (int i = 0; i < int(logs.size()); ++i) {
      const Log& log = logs[std::size_t(i)];
      if (!(log.length <= in.blankLength) || plan.blankOfLog[std::size_t(i)] != 0) continue;
      ++candidates;
      if (log.length <= packer.room && (chosen < 0 || log.length > logs[std::size_t(chosen)].length)) chosen = i;
    }
    if (candidates > 0) packer.Place(table, plan, chosen);
    if (stop && stop()) return Finish(table, std::move(plan), packer, true, in.gap);
    if (candidates == 0 || packer.count > table.count()) break;
  }
  return Finish(table, std::move(plan), packer, false, in.gap);
}

CuttingPlan PackBlanks(const LogTable& table, const PackingInput& in, const PackingStop& stop) {
  CuttingPlan plan = PreparePlan(table, in);
  Packer packer(in);
  const auto& logs = table.logs;
  // The candidates, longest first and in log order among equal lengths; a log
  // placed is skipped through `next`, which points past the placed ones.
  std::vector<int> order;
  for (int i = 0; i < int(logs.size()); ++i)
    if (logs[std::size_t(i)].length <= in.blankLength && plan.blankOfLog[std::size_t(i)] == 0) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return logs[std::size_t(a)].length > logs[std::size_t(b)].length; });
  const int n = int(order.size());
  std::vector<int> next(std::size_t(n) + 1);
  std::iota(next.begin(), next.end(), 0);
  auto alive = [&](int p) {  // the first position at or after p still to be placed (n: none)
    int root = p;
    while (next[std::size_t(root)] != root) root = next[std::size_t(root)];
    while (next[std::size_t(p)] != root) {
      const int up = next[std::size_t(p)];
      next[std::size_t(p)] = root;
      p = up;
    }
    return root;
  };
  int remaining = n;
  for (;;) {
    const int candidates = remaining;
    if (candidates > 0) {
      // The first position whose length is at most the room: the longest log that fits.
      const float room = packer.room;
      const auto it = std::partition_point(order.begin(), order.end(),
                                           [&](int i) { return !(logs[std::size_t(i)].length <= room); });
      const int p = alive(int(it - order.begin()));
      const int chosen = p < n ? order[std::size_t(p)] : -1;
      if (packer.Place(table, plan, chosen)) {
        next[std::size_t(p)] = p + 1;
        --remaining;
      }
    }
    if (stop && stop()) return Finish(table, std::move(plan), packer, true, in.gap);
    if (candidates == 0 || packer.count > table.count()) break;
  }
  return Finish(table, std::move(plan), packer, false, in.gap);
}

}  // namespace loghouse
