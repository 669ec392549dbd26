// GenerateLogs: the table of logs derived from the house description, with
// their crossing notches, opening cuts, dowel holes and identical-log groups.
#pragma once

#include <cstdint>

#include "model/house.h"

namespace loghouse {

// How the pairwise steps look for partners. The plain loops compare every log
// with every log; the indexed searches visit only candidates that can match and
// give identical tables, cut for cut in the same order.
enum class PairSearch { plainLoops, indexed };

// What the searches did: how much work a house costs, for tests and benchmarks.
struct SearchCounts {
  int64_t coursesLaidOut = 0;   // courses whose pieces were laid out
  int64_t openingTests = 0;     // openings tested against those courses
  int64_t crossingVisits = 0;   // partners the crossing search looked at (every log, for each, in the plain loops)
};

struct GenerateOptions {
  PairSearch crossings = PairSearch::indexed;
  PairSearch grouping = PairSearch::indexed;
  // Plain: every course of every tier is laid out over every opening of its
  // wall. Indexed: only the courses that can make a log, over the openings
  // that may split them.
  PairSearch courses = PairSearch::indexed;
  SearchCounts* counts = nullptr;  // counted into when given
};

// Rebuilds the whole log table from the description. Also sorts each wall's
// openings by offset and sets each wall's lowerCourse and upperCourse from its
// tiers. Stops silently at kMaxLogs logs and kMaxLogCuts cuts per list.
void GenerateLogs(House& house, LogTable& table, const GenerateOptions& options = {});

// The steps of GenerateLogs, in the order it runs them.
void AddWallLogs(House& house, LogTable& table, PairSearch courses = PairSearch::indexed,
                 SearchCounts* counts = nullptr);
void AddBeamLogs(const House& house, LogTable& table);
void AddLogCuts(const House& house, LogTable& table, PairSearch search, SearchCounts* counts = nullptr);
void AddDowelHoles(const House& house, LogTable& table);
void GroupIdenticalLogs(LogTable& table, PairSearch search);

// The identity test of the grouping: same length, class, wall, end types, half,
// and cut and hole positions slot by slot, all compared exactly.
bool CompareLogs(const Log& a, const Log& b);

// Width, height, corner step and end code that an opening gives the logs.
struct OpeningShape {
  float width = 0, height = 0, step = 0;
  int32_t code = 0;
};
OpeningShape GetOpeningShape(const House& house, const Opening& opening);

}  // namespace loghouse
