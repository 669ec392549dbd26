// Lays out the logs of every wall course and every beam; the later steps of
// the generation (cuts, holes, groups) live in log_cuts.cpp and log_groups.cpp.
#include "model/log_generation.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/worker_pool.h"
#include "model/course_span.h"
#include "model/house_model.h"

namespace loghouse {

OpeningShape GetOpeningShape(const House& house, const Opening& opening) {
  if (opening.type > 0) {
    // A type number without a type (only possible from a damaged file) gives
    // a zero-sized opening instead of reading past the type table.
    if (opening.type > house.openingTypeCount()) return {0, 0, 0, kStandardOpeningEnd};
    const OpeningType& type = house.openingTypes[std::size_t(opening.type - 1)];
    return {type.width, type.height, 0, kStandardOpeningEnd};
  }
  return {opening.width, opening.height, opening.type == kFiguredOpening ? opening.cornerStep : 0.0f, kPlainEnd};
}

static void SortOpeningsByOffset(std::vector<Opening>& openings) {
  // An exchange sort: its handling of equal offsets decides the piece numbering.
  for (std::size_t i = 0; i < openings.size(); ++i)
    for (std::size_t j = i + 1; j < openings.size(); ++j)
      if (openings[j].offset < openings[i].offset) std::swap(openings[i], openings[j]);
}

namespace {

// The state of one course while its pieces are laid out from the wall's begin.
struct CourseLayout {
  LogTable& table;
  Log proto;              // fields every piece of the course shares
  double p0x = 0, p0y = 0;  // course start, s = 0
  double ux = 0, uy = 0;
  double s = 0;             // where the next piece starts
  int32_t courseBegin = 0;  // end type at the wall's begin
  int32_t pending = 0;      // end code the next piece begins with
  int32_t piece = 0;

  bool TableFull() const { return table.count() >= kMaxLogs; }

  // Appends the next piece from s with the given length and end type; returns it.
  Log& StartPiece(double length, int32_t endType) {
    ++piece;
    Log log = proto;
    log.piece = piece;
    log.beginEnd = piece == 1 ? courseBegin : pending;
    log.endEnd = endType;
    log.x = float(p0x + s * ux);
    log.y = float(p0y + s * uy);
    log.length = float(length);
    table.logs.push_back(log);
    return table.logs.back();
  }

  void DropIfEmpty() {
    if (table.logs.back().length <= 0) table.logs.pop_back();
  }
};

}  // namespace

// Lays out course k over the openings that may split it (in offset order;
// each is still tested against the course's extent).
static void AddCourseLogs(const House& house, LogTable& table, const Wall& wall, const Log& proto,
                          const WallGeometry& g, double ux, double uy, const Tier& tier, int k,
                          const std::vector<const Opening*>& openings) {
  const float h = wall.logHeight;
  const float t2 = wall.logWidth / 2;

  int32_t beginType = tier.middleBeginEnd, endType = tier.middleEndEnd;
  if (k == tier.upperCourse) beginType = tier.upperBeginEnd, endType = tier.upperEndEnd;
  if (k == tier.lowerCourse) beginType = tier.lowerBeginEnd, endType = tier.lowerEndEnd;

  const float z = proto.z;
  const double along = (double(g.xe) - g.xb) * ux + (double(g.ye) - g.yb) * uy;
  const CourseReach reach = ReachOf(tier, t2, along, k);
  const double rb = reach.rb;

  CourseLayout course{table, proto};
  course.ux = ux;
  course.uy = uy;
  course.p0x = g.xb - rb * ux;
  course.p0y = g.yb - rb * uy;
  course.courseBegin = beginType;

  // The log's extent for the split test; a half log only occupies half of it.
  // Heights are compared as the lengths they are, 32-bit floats, so that a
  // typed sill of 10.1 under a height of 199.9 ends exactly at 210.
  float bottom = z - h / 2, top = z + h / 2;
  if (proto.half == +1) bottom = z;
  if (proto.half == -1) top = z;

  for (const Opening* split : openings) {
    const Opening& opening = *split;
    const OpeningShape shape = GetOpeningShape(house, opening);
    const float head = opening.sill + shape.height;
    if (!(opening.sill <= bottom && top <= head) || course.TableFull()) continue;

    const double e = rb + opening.offset;  // from the course start to the opening's first edge
    Log& log = course.StartPiece(e - course.s, shape.code);
    course.pending = shape.code;
    course.s = e + shape.width;
    if (opening.type <= 0) {
      bool inside = false;
      if (bottom >= head - h && top <= head) {  // the top log inside the opening
        course.pending = opening.type == kFiguredOpening ? kLowerSlopeEnd : kPlainEnd;
        inside = true;
      } else if (opening.sill <= bottom && top <= opening.sill + h) {  // the bottom log
        course.pending = opening.type == kFiguredOpening ? kUpperSlopeEnd : kPlainEnd;
        inside = true;
      }
      if (inside) {
        log.length = float(double(log.length) + shape.step);
        log.endEnd = course.pending;
        course.s -= shape.step;
      }
    }
    course.DropIfEmpty();
  }

  if (course.TableFull()) return;
  course.StartPiece(reach.total - course.s, endType);
  course.DropIfEmpty();
}

namespace {

// The courses of one tier that can make a log, in ascending order: those an
// opening covers (it splits them into pieces), the wall's lowest and highest
// (their logs may be halves), and the others only when their one whole piece
// has a positive length. Every other course would lay out one piece and drop
// it again, so a tier of many such courses costs only its count.
class TierCourses {
 public:
  TierCourses(const House& house, const Wall& wall, bool firstClass, const Tier& tier, double along, bool bounded)
      : wall_(wall), tier_(tier), along_(along), bounded_(bounded) {
    for (const Opening& opening : wall.openings) all_.push_back(&opening);
    if (!bounded_) return;
    for (const Opening& opening : wall.openings) {
      const float head = opening.sill + GetOpeningShape(house, opening).height;
      CourseRange range = CoveredCourses(wall, firstClass, tier, opening.sill, head);
      // One course more on each side costs nothing: the layout tests every
      // opening it is given against the course.
      if (range.first <= range.last) --range.first, ++range.last;
      covered_.push_back(range);
      if (range.first > range.last) continue;
      events_.push_back(range.first);
      events_.push_back(range.last + 1);
    }
    std::sort(events_.begin(), events_.end());
  }

  // The openings course k is laid out over, or null when it cannot make a log.
  const std::vector<const Opening*>* OpeningsOf(int64_t k) {
    if (!bounded_ || k == wall_.lowerCourse || k == wall_.upperCourse) return &all_;
    if (nextEvent_ < events_.size() && events_[nextEvent_] <= k) {
      while (nextEvent_ < events_.size() && events_[nextEvent_] <= k) ++nextEvent_;
      active_.clear();
      for (std::size_t i = 0; i < covered_.size(); ++i)
        if (covered_[i].contains(k)) active_.push_back(all_[i]);
    }
    if (!active_.empty()) return &active_;
    // No opening splits it: one piece over the whole course, dropped unless
    // its length (as the log keeps it) is positive.
    const float length = float(ReachOf(tier_, wall_.logWidth / 2, along_, k).total - 0.0);
    return length <= 0 ? nullptr : &active_;
  }

 private:
  const Wall& wall_;
  const Tier& tier_;
  double along_;
  bool bounded_;
  std::vector<const Opening*> all_, active_;
  std::vector<CourseRange> covered_;  // by opening
  std::vector<int64_t> events_;       // where the covered set changes, ascending
  std::size_t nextEvent_ = 0;
};

}  // namespace

namespace {

// The logs of wall w, appended to `table` while it has room.
void AddLogsOfWall(House& house, int w, LogTable& table, PairSearch courses, SearchCounts* counts) {
  const HouseSettings& settings = house.settings;
  Wall& wall = house.wall(w);
  // A wall that names a missing axis (only possible from a damaged file) has no logs.
  if (!WallAxesValid(house, wall) || wall.tiers.empty()) return;

  const WallGeometry g = GetWallGeometry(house, w);
  double ux = g.ux, uy = g.uy;
  if (g.length == 0) {  // a wall through one node runs along +Y (class 1) or +X (class 2)
    const bool odd = wall.direction % 2 != 0;
    ux = odd ? 0 : 1;
    uy = odd ? 1 : 0;
  }
  SortOpeningsByOffset(wall.openings);

  wall.lowerCourse = wall.tiers.front().lowerCourse;
  wall.upperCourse = wall.tiers.front().upperCourse;
  for (const Tier& tier : wall.tiers) {
    wall.lowerCourse = std::min(wall.lowerCourse, tier.lowerCourse);
    wall.upperCourse = std::max(wall.upperCourse, tier.upperCourse);
  }
  const bool firstClass = SameCourseParity(wall.direction, settings.firstCourseDirection);
  const double along = (double(g.xe) - g.xb) * ux + (double(g.ye) - g.yb) * uy;

  for (int t = 1; t <= wall.tierCount(); ++t) {
    const Tier& tier = wall.tiers[std::size_t(t - 1)];
    TierCourses tierCourses(house, wall, firstClass, tier, along, courses == PairSearch::indexed);
    // A full table takes no more logs, so the remaining courses are skipped
    // (the counter is wide so that a course range ending at the largest
    // number cannot overflow it).
    for (int64_t course = tier.lowerCourse; course <= tier.upperCourse && table.count() < kMaxLogs; ++course) {
      const std::vector<const Opening*>* openings = tierCourses.OpeningsOf(course);
      if (!openings) continue;
      if (counts) ++counts->coursesLaidOut, counts->openingTests += int64_t(openings->size());
      const int k = int(course);
      Log proto;
      proto.wall = w;
      proto.tier = t;
      proto.course = k;
      proto.direction = wall.direction;
      proto.dirX = float(ux);
      proto.dirY = float(uy);
      proto.height = wall.logHeight;
      proto.width = wall.logWidth;
      proto.z = CourseZ(wall, firstClass, course);
      if (k == wall.lowerCourse && firstClass && settings.bottomLogHalf == 1) proto.half = +1;
      else if (k == wall.upperCourse && !firstClass && settings.topLogHalf == 1) proto.half = -1;
      AddCourseLogs(house, table, wall, proto, g, ux, uy, tier, k, *openings);
    }
  }
}

}  // namespace

void AddWallLogs(House& house, LogTable& table, PairSearch courses, SearchCounts* counts) {
  // Each wall's logs depend on that wall alone: ranges of walls are laid out
  // at once on the worker threads, each into a table of its own, and joined
  // in wall order. Only a table that fills up needs the walls in turn, since
  // then the walls after the one that fills it lay out no course.
  constexpr int kWallsPerTask = 4;
  const int walls = house.wallCount();
  const int tasks = TaskCount(std::size_t(walls), kWallsPerTask);
  if (tasks > 1) {
    std::vector<LogTable> parts(static_cast<std::size_t>(tasks));
    std::vector<SearchCounts> partCounts(static_cast<std::size_t>(tasks));
    RunInRanges(tasks, std::size_t(walls), [&](int task, std::size_t begin, std::size_t end) {
      for (std::size_t w = begin + 1; w <= end; ++w)
        AddLogsOfWall(house, int(w), parts[std::size_t(task)], courses, &partCounts[std::size_t(task)]);
    });
    std::size_t total = table.logs.size();
    for (const LogTable& part : parts) total += part.logs.size();
    if (total < std::size_t(kMaxLogs)) {
      table.logs.reserve(total);
      for (std::size_t k = 0; k < parts.size(); ++k) {
        std::move(parts[k].logs.begin(), parts[k].logs.end(), std::back_inserter(table.logs));
        if (counts) {
          counts->coursesLaidOut += partCounts[k].coursesLaidOut;
          counts->openingTests += partCounts[k].openingTests;
        }
      }
      return;
    }
  }
  for (int w = 1; w <= walls; ++w) AddLogsOfWall(house, w, table, courses, counts);
}

void AddBeamLogs(const House& house, LogTable& table) {
  const float t2 = house.settings.defaultLogWidth / 2;
  auto face = [t2](const WallAxis& axis) { return double(axis.coord) + double(axis.side) * t2; };
  for (int b = 1; b <= house.beamCount(); ++b) {
    if (table.count() >= kMaxLogs) return;
    const Beam& beam = house.beams[std::size_t(b - 1)];
    const WallAxis* first = CombinedAxis(house, beam.axisBegin);
    const WallAxis* second = CombinedAxis(house, beam.axisEnd);
    const bool alongY = beam.direction == 1;
    // Beams along Y rest on Y=Const axes, beams along X on X=Const axes; a beam
    // that names any other axis (only possible from a damaged file) has no log.
    if (!first || !second || SplitCombinedAxis(house, beam.axisBegin).isXConst == alongY ||
        SplitCombinedAxis(house, beam.axisEnd).isXConst == alongY)
      continue;

    Log log;
    log.piece = b;
    log.direction = beam.direction;
    log.z = beam.height;
    log.height = house.settings.defaultLogHeight;
    log.width = house.settings.defaultLogWidth;
    const double start = face(*first) - t2 - beam.projectionBegin;
    const double end = face(*second) + t2 + beam.projectionEnd;
    if (alongY) {
      log.x = beam.position;
      log.y = float(start);
      log.dirX = 0;
      log.dirY = 1;
    } else {
      log.x = float(start);
      log.y = beam.position;
      log.dirX = 1;
      log.dirY = 0;
    }
    // Not dropped when non-positive: a beam with its axes in the wrong order stays visible.
    log.length = float(end - double(alongY ? log.y : log.x));
    table.logs.push_back(log);
  }
}

void GenerateLogs(House& house, LogTable& table, const GenerateOptions& options) {
  static std::atomic<std::uint64_t> generations{0};
  table.generation = ++generations;
  // The new logs take over the old logs' lists of cuts and holes, emptied,
  // log for log: after an edit most lists need no new memory, and the old
  // ones need not be given back (allocating and freeing some ten thousand
  // small blocks, many of them across threads, took a third of a generation).
  std::vector<Log> old = std::move(table.logs);
  table.logs.clear();
  AddWallLogs(house, table, options.courses, options.counts);
  AddBeamLogs(house, table);
  constexpr std::size_t kLogsPerTask = 512;
  const std::size_t reused = std::min(old.size(), table.logs.size());
  RunInRanges(TaskCount(reused, kLogsPerTask), reused, [&](int, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      Log& log = table.logs[i];
      Log& spare = old[i];
      // A fresh log has no cuts or holes yet.
      assert(log.lowerCuts.empty() && log.upperCuts.empty() && log.holes.empty());
      std::swap(log.lowerCuts, spare.lowerCuts), log.lowerCuts.clear();
      std::swap(log.upperCuts, spare.upperCuts), log.upperCuts.clear();
      std::swap(log.holes, spare.holes), log.holes.clear();
    }
  });
  // What is left of the old logs is given back in ranges at once on the
  // worker threads, as one thread freeing many blocks other threads
  // allocated takes long.
  RunInRanges(TaskCount(old.size() - reused, kLogsPerTask), old.size() - reused,
              [&](int, std::size_t begin, std::size_t end) {
                for (std::size_t i = reused + begin; i < reused + end; ++i) old[i] = Log{};
              });
  AddLogCuts(house, table, options.crossings, options.counts);
  AddDowelHoles(house, table);
  GroupIdenticalLogs(table, options.grouping);
}

}  // namespace loghouse
