// Identical logs: each group is counted once in the log documents. The first
// log of a group carries the group's size, the others point back to it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/worker_pool.h"

#include "model/log_generation.h"

namespace loghouse {

static bool SamePositions(const std::vector<LogCut>& a, const std::vector<LogCut>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i].position == b[i].position)) return false;
  return true;
}

bool CompareLogs(const Log& a, const Log& b) {
  if (!(a.length == b.length) || a.direction != b.direction || a.wall != b.wall || a.beginEnd != b.beginEnd ||
      a.endEnd != b.endEnd || a.half != b.half || a.lowerCuts.size() != b.lowerCuts.size() ||
      a.upperCuts.size() != b.upperCuts.size() || a.holes.size() != b.holes.size())
    return false;
  if (!SamePositions(a.lowerCuts, b.lowerCuts) || !SamePositions(a.upperCuts, b.upperCuts)) return false;
  for (std::size_t i = 0; i < a.holes.size(); ++i)
    if (!(a.holes[i] == b.holes[i])) return false;
  return true;
}

// A hash that agrees with CompareLogs: logs it calls equal hash alike (+0 and
// -0 compare equal, so both hash as 0).
static std::size_t LogKeyHash(const Log& log) {
  auto bits = [](float value) -> std::uint64_t { return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value); };
  std::uint64_t h = bits(log.length);
  auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; };
  mix(std::uint32_t(log.direction));
  mix(std::uint32_t(log.wall));
  mix(std::uint32_t(log.beginEnd) * 7 + std::uint32_t(log.endEnd) * 131 + std::uint32_t(log.half + 1));
  mix(log.lowerCuts.size() * 1024 + log.upperCuts.size() * 32 + log.holes.size());
  for (const LogCut& cut : log.lowerCuts) mix(bits(cut.position));
  for (const LogCut& cut : log.upperCuts) mix(bits(cut.position));
  for (const float hole : log.holes) mix(bits(hole));
  return std::size_t(h);
}

void GroupIdenticalLogs(LogTable& table, PairSearch search) {
  std::vector<Log>& logs = table.logs;
  for (Log& log : logs) log.group = 0;

  if (search == PairSearch::plainLoops) {
    for (std::size_t i = 0; i < logs.size(); ++i) {
      if (logs[i].group != 0) continue;
      int32_t count = 1;
      for (std::size_t j = i + 1; j < logs.size(); ++j) {
        if (CompareLogs(logs[i], logs[j])) {
          ++count;
          logs[j].group = -int32_t(i + 1);
        }
      }
      logs[i].group = count;
    }
    return;
  }

  // Exact equality is an equivalence (a log that is not equal to itself, with a
  // NaN length, stays alone either way), so each log joins the first earlier
  // log it equals: the same groups the plain loops find.
  // The keys first, in ranges at once on the worker threads; the groups
  // then in table order.
  std::vector<std::size_t> keys(logs.size());
  constexpr std::size_t kLogsPerTask = 1024;
  const int tasks = TaskCount(logs.size(), kLogsPerTask);
  RunInRanges(tasks, logs.size(), [&](int, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) keys[i] = LogKeyHash(logs[i]);
  });
  std::unordered_multimap<std::size_t, std::size_t> firstOfGroup;
  firstOfGroup.reserve(logs.size());
  for (std::size_t i = 0; i < logs.size(); ++i) {
    const std::size_t key = keys[i];
    bool joined = false;
    auto [begin, end] = firstOfGroup.equal_range(key);
    for (auto it = begin; it != end && !joined; ++it) {
      Log& first = logs[it->second];
      if (CompareLogs(first, logs[i])) {
        ++first.group;
        logs[i].group = -int32_t(it->second + 1);
        joined = true;
      }
    }
    if (!joined) {
      logs[i].group = 1;
      firstOfGroup.emplace(key, i);
    }
  }
}

}  // namespace loghouse
