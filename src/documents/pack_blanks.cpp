// The packing of the cutting plan, by scan and by an index of lengths.
#include "documents/pack_blanks.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace loghouse {

PackingInput PackingInputOf(const DocumentSettings& s) {
  return {s.blankLength, s.blankGap, s.cuttingFirstCourse, s.cuttingLastCourse};
}

namespace {

// Steps 1 and 2: the course range and the statistics over all logs.
CuttingStats PrepareLogs(LogTable& table, const PackingInput& in) {
  const bool all = in.firstCourse == 0 || in.lastCourse == 0;
  CuttingStats stats;
  bool first = true;
  for (Log& log : table.logs) {
    log.blank = all || (log.course >= in.firstCourse && log.course <= in.lastCourse) ? 0 : -1;
    if (log.length > in.blankLength) ++stats.longLogCount;
    if (first || log.length > stats.maxLogLength) stats.maxLogLength = log.length;
    first = false;
    if (log.blank != -1) stats.sumLogLength += log.length;
  }
  return stats;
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
  // Tries to place `log` (or none); true when it was placed.
  bool Place(Log* log) {
    if (log && count > 0 && used + log->length <= length) {
      log->blank = count;
      used += log->length + gap;
      room = length - used;
      return true;
    }
    ++count;
    room = length;
    used = 0;
    return false;
  }
};

CuttingStats Finish(LogTable& table, CuttingStats stats, const Packer& packer, bool stopped, float gap) {
  stats.blankCount = packer.count;
  stats.stopped = stopped;
  if (!stopped) stats.maxBlankUse = MaxBlankUse(table, packer.count, gap);
  return stats;
}

}  // namespace

float MaxBlankUse(const LogTable& table, int blankCount, float gap) {
  if (blankCount <= 0) return 0;
  std::vector<float> sum(std::size_t(blankCount) + 1, 0);
  std::vector<char> any(std::size_t(blankCount) + 1, 0);
  for (const Log& log : table.logs)
    if (log.blank >= 1 && log.blank <= blankCount) {
      sum[std::size_t(log.blank)] += log.length + gap;
      any[std::size_t(log.blank)] = 1;
    }
  float best = 0;
  for (int b = 1; b <= blankCount; ++b)
    if (any[std::size_t(b)]) best = std::max(best, sum[std::size_t(b)] - gap);
  return best;
}

CuttingStats PackBlanksScan(LogTable& table, const PackingInput& in, const PackingStop& stop) {
  CuttingStats stats = PrepareLogs(table, in);
  Packer packer(in);
  auto& logs = table.logs;
  for (;;) {
    int candidates = 0;
    Log* chosen = nullptr;
    for (Log& log : logs) {
      if (!(log.length <= in.blankLength) || log.blank != 0) continue;
      ++candidates;
      if (log.length <= packer.room && (!chosen || log.length > chosen->length)) chosen = &log;
    }
    if (candidates > 0) packer.Place(chosen);
    if (stop && stop()) return Finish(table, stats, packer, true, in.gap);
    if (candidates == 0 || packer.count > table.count()) break;
  }
  return Finish(table, stats, packer, false, in.gap);
}

CuttingStats PackBlanks(LogTable& table, const PackingInput& in, const PackingStop& stop) {
  CuttingStats stats = PrepareLogs(table, in);
  Packer packer(in);
  auto& logs = table.logs;
  // The candidates, longest first and in log order among equal lengths; a log
  // placed is skipped through `next`, which points past the placed ones.
  std::vector<int> order;
  for (int i = 0; i < int(logs.size()); ++i)
    if (logs[std::size_t(i)].length <= in.blankLength && logs[std::size_t(i)].blank == 0) order.push_back(i);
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
      Log* chosen = p < n ? &logs[std::size_t(order[std::size_t(p)])] : nullptr;
      if (packer.Place(chosen)) {
        next[std::size_t(p)] = p + 1;
        --remaining;
      }
    }
    if (stop && stop()) return Finish(table, stats, packer, true, in.gap);
    if (candidates == 0 || packer.count > table.count()) break;
  }
  return Finish(table, stats, packer, false, in.gap);
}

}  // namespace loghouse
