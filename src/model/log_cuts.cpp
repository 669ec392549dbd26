// Cuts and holes of the generated logs: notches where logs of different
// classes cross, cuts where an opening's sill or head passes through a log,
// and dowel holes.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <vector>

#include "base/vector_math.h"
#include "base/worker_pool.h"
#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse {

namespace {

constexpr double kDegreesPerRadian = 57.295779;

// The constant c of a log's axis line: p.y * dirX - p.x * dirY = c for every
// point p of the axis (the line in normal form with s = dirY, c = dirX).
float AxisConstant(const Log& log) { return float(double(log.y) * log.dirX - double(log.x) * log.dirY); }

// The angle in degrees, in (-180, 180], between log direction u and crossing direction v.
float CrossingAngle(double ux, double uy, double vx, double vy) {
  if (uy * vx > 0) vx = -vx, vy = -vy;
  const double cosPhi = ux * vx + uy * vy;
  const double sinPhi = ux * vy - uy * vx;
  double angle = DirectionAngle(cosPhi, sinPhi) * kDegreesPerRadian;  // polar angle of (sin, cos)
  if (angle > 180) angle -= 360;
  if (angle == 0) angle = 0;  // -0 from a zero cosine reads as 0 in every document
  return float(angle);
}

// Adds to f the notches that crossing log e makes in it.
void AddCrossingNotch(int32_t crossCutMode, Log& f, float fConstant, const Log& e, float eConstant) {
  if (e.direction == f.direction) return;
  const double det = double(f.dirY) * e.dirX - double(e.dirY) * f.dirX;
  if (!(std::fabs(det) > 0.001)) return;  // parallel logs do not notch each other
  float cx = 0, cy = 0;
  if (!IntersectLines(f.dirY, f.dirX, fConstant, e.dirY, e.dirX, eConstant, cx, cy)) return;

  const float sf = float((double(cx) - f.x) * f.dirX + (double(cy) - f.y) * f.dirY);
  const float se = float((double(cx) - e.x) * e.dirX + (double(cy) - e.y) * e.dirY);
  if (!(0 <= sf && sf <= f.length && 0 <= se && se <= e.length)) return;

  const bool below = crossCutMode >= 0 && e.z < f.z && f.z <= e.z + e.height / 2;  // f sits on e
  const bool above = crossCutMode <= 0 && f.z < e.z && e.z - e.height / 2 <= f.z;  // e sits on f
  if (!below && !above) return;
  const float depth = crossCutMode == 0 ? f.height / 4 : f.height / 2;
  const LogCut cut{sf, CrossingAngle(f.dirX, f.dirY, e.dirX, e.dirY), e.width, depth, kCrossingNotch};
  if (below && f.lowerCuts.size() < kMaxLogCuts) f.lowerCuts.push_back(cut);
  if (above && f.upperCuts.size() < kMaxLogCuts) f.upperCuts.push_back(cut);
}

// Plane geometry of each wall as the cut and hole steps use it: the begin
// point's distance along the wall, without the one-node direction.
struct WallFrame {
  bool valid = false;
  double along = 0;  // B . u
};

std::vector<WallFrame> WallFrames(const House& house) {
  std::vector<WallFrame> frames(std::size_t(house.wallCount()) + 1);
  for (int w = 1; w <= house.wallCount(); ++w) {
    if (!WallAxesValid(house, house.wall(w))) continue;
    const WallGeometry g = GetWallGeometry(house, w);
    frames[std::size_t(w)] = {true, double(g.xb) * g.ux + double(g.yb) * g.uy};
  }
  return frames;
}

double StartAlong(const Log& log) { return double(log.x) * log.dirX + double(log.y) * log.dirY; }

// A log's start along its wall comes from its float start point and
// direction: on a diagonal wall it misses the exact place by a few millionths
// of a centimetre, so a hole or an opening's edge exactly at a piece's end
// would fall outside it on one direction and inside on another. Places this
// close count as the end itself: far below the 0.001 cm a project file holds.
double AlongTolerance(double start, double length) {
  const double tolerance = 1e-4 + 8 * double(FLT_EPSILON) * (std::fabs(start) + std::fabs(length));
  return std::isfinite(tolerance) ? tolerance : 0;
}

void AddOpeningCuts(const House& house, const WallFrame& frame, Log& f) {
  const Wall& wall = house.wall(f.wall);
  const double s0 = StartAlong(f);
  const float bottom = f.z - f.height / 2, top = f.z + f.height / 2;
  for (const Opening& opening : wall.openings) {
    const OpeningShape shape = GetOpeningShape(house, opening);
    const double p = frame.along + opening.offset;  // the opening's first edge
    const double tolerance = AlongTolerance(s0, f.length);
    if (!(s0 - tolerance <= p && p < s0 + f.length - tolerance)) continue;
    const float position = float(p - s0 + shape.width / 2.0);
    const float head = opening.sill + shape.height;
    if (bottom < opening.sill && opening.sill < top && f.upperCuts.size() < kMaxLogCuts)
      f.upperCuts.push_back({position, 0, -shape.width, top - opening.sill, kOpeningCut});
    if (bottom < head && head < top && f.lowerCuts.size() < kMaxLogCuts)
      f.lowerCuts.push_back({position, 0, -shape.width, head - bottom, kOpeningCut});
  }
}

// An exchange sort by left edge; equal left edges keep the order the sort leaves them in.
void SortCutsByLeftEdge(std::vector<LogCut>& cuts) {
  auto left = [](const LogCut& cut) { return cut.position - std::fabs(cut.width) / 2; };
  for (std::size_t i = 0; i < cuts.size(); ++i)
    for (std::size_t j = i; j < cuts.size(); ++j)
      if (left(cuts[j]) < left(cuts[i])) std::swap(cuts[i], cuts[j]);
}

// The plan rectangle a log's axis covers, widened by a margin for rounding: a
// crossing point that lies on both axes lies in both rectangles.
struct PlanBox {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// A log whose position or length is not finite may cross anything: its
// rectangle is the whole plane.
PlanBox LogPlanBox(const Log& log) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (!std::isfinite(log.x) || !std::isfinite(log.y) || !std::isfinite(log.length))
    return {-kInfinity, -kInfinity, kInfinity, kInfinity};
  const double x1 = log.x, y1 = log.y;
  const double x2 = x1 + double(log.length) * log.dirX, y2 = y1 + double(log.length) * log.dirY;
  const double margin = 0.01 + 1e-5 * (std::fabs(x1) + std::fabs(y1) + std::fabs(double(log.length)));
  return {float(std::min(x1, x2) - margin), float(std::min(y1, y2) - margin), float(std::max(x1, x2) + margin),
          float(std::max(y1, y2) + margin)};
}

bool Overlap(const PlanBox& a, const PlanBox& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Logs sorted by axis height, so that the partners whose heights can make a
// notch lie in one stretch found by a binary search; each entry carries what
// rules a partner out quickly (its plan rectangle). A partner e notches f
// only when f's axis lies within e's own half height of e's axis, so the
// logs are kept in one list per section height (a wall's logs share one, the
// beams another): each list is searched within its own half height, and one
// tall log does not widen the search for all the others. Logs of one class
// never notch each other, so each list holds the logs of one class and a
// log's search passes over the lists of its own.
// Each list cuts the plan into a grid of cells and keeps a log in every cell
// its rectangle touches (a log that touches very many is kept apart), each
// cell sorted by height: a rectangle that meets a log's rectangle touches one
// of its cells, so a search looks only at the logs near it in plan and in
// height, not at a whole course of the house.
// A log whose height, section or direction is not finite cannot be placed in
// a list: it is looked at by every log, and looks at every log itself.
struct CrossingIndex {
  struct Entry {
    float z;
    int index;
    PlanBox box;
  };
  static bool ByHeight(const Entry& a, const Entry& b) { return a.z < b.z || (a.z == b.z && a.index < b.index); }

  static constexpr int kMaxCellsPerLog = 64;

  struct SameHeight {
    float halfHeight = 0;
    int32_t direction = 0;
    std::vector<Entry> entries;  // by table order
    // The grid: columns x rows cells over the rectangle of all entries.
    double originX = 0, originY = 0, cellX = 1, cellY = 1;
    int columns = 1, rows = 1;
    // The cells row by row, each a stretch of cellEntries sorted by height:
    // cell k holds entries cellStart[k] .. cellStart[k + 1] - 1.
    std::vector<Entry> cellEntries;
    std::vector<std::uint32_t> cellStart;
    std::vector<Entry> wide;                // by height: the logs kept in no cell

    // The cell column of x: monotone in x, and within the grid for any x.
    static int Cell(double x, double origin, double size, int count) {
      if (count == 1) return 0;
      const double t = (x - origin) / size;
      if (!(t > 0)) return 0;
      if (t >= count - 1) return count - 1;
      return int(t);
    }
    int Column(double x) const { return Cell(x, originX, cellX, columns); }
    int Row(double y) const { return Cell(y, originY, cellY, rows); }

    void BuildGrid() {
      // The grid covers the rectangles that are finite; a log whose
      // rectangle is not (it reaches to infinity) is kept apart.
      auto finite = [](const PlanBox& b) {
        return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
      };
      constexpr double kInfinity = std::numeric_limits<double>::infinity();
      double minX = kInfinity, minY = kInfinity, maxX = -kInfinity, maxY = -kInfinity;
      for (const Entry& e : entries) {
        if (!finite(e.box)) continue;
        minX = std::min(minX, double(e.box.minX)), minY = std::min(minY, double(e.box.minY));
        maxX = std::max(maxX, double(e.box.maxX)), maxY = std::max(maxY, double(e.box.maxY));
      }
      // About sixteen logs to a cell.
      const int side = std::clamp(int(std::sqrt(double(entries.size()) / 16)), 1, 64);
      if (minX <= maxX && minY <= maxY) {
        originX = minX, originY = minY;
        if (maxX > minX) columns = side, cellX = (maxX - minX) / side;
        if (maxY > minY) rows = side, cellY = (maxY - minY) / side;
      }
      // Counted first, then filled: one array for all cells in place of a
      // vector each, which would cost thousands of allocations a generation.
      const std::size_t cellCount = std::size_t(columns) * std::size_t(rows);
      cellStart.assign(cellCount + 1, 0);
      std::vector<bool> inCells(entries.size(), false);
      for (std::size_t k = 0; k < entries.size(); ++k) {
        const Entry& e = entries[k];
        const int c0 = Column(e.box.minX), c1 = Column(e.box.maxX), r0 = Row(e.box.minY), r1 = Row(e.box.maxY);
        if (!finite(e.box) || (c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerLog) {
          wide.push_back(e);
          continue;
        }
        inCells[k] = true;
        for (int r = r0; r <= r1; ++r)
          for (int c = c0; c <= c1; ++c) ++cellStart[std::size_t(r) * std::size_t(columns) + std::size_t(c) + 1];
      }
      for (std::size_t k = 0; k < cellCount; ++k) cellStart[k + 1] += cellStart[k];
      cellEntries.resize(cellStart[cellCount]);
      std::vector<std::uint32_t> filled(cellStart.begin(), cellStart.end() - 1);
      for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!inCells[k]) continue;
        const Entry& e = entries[k];
        const int c0 = Column(e.box.minX), c1 = Column(e.box.maxX), r0 = Row(e.box.minY), r1 = Row(e.box.maxY);
        for (int r = r0; r <= r1; ++r)
          for (int c = c0; c <= c1; ++c)
            cellEntries[filled[std::size_t(r) * std::size_t(columns) + std::size_t(c)]++] = e;
      }
      for (std::size_t k = 0; k < cellCount; ++k)
        std::sort(cellEntries.begin() + cellStart[k], cellEntries.begin() + cellStart[k + 1], ByHeight);
      std::sort(wide.begin(), wide.end(), ByHeight);
    }
  };
  std::vector<SameHeight> lists;
  std::vector<PlanBox> boxes;     // by table order
  std::vector<bool> listed;       // by table order: the log is in a list
  std::vector<int> unlisted;      // the logs in no list, in table order

  void Build(const LogTable& table) {
    boxes.reserve(table.logs.size());
    listed.assign(table.logs.size(), false);
    std::map<std::pair<float, int32_t>, std::size_t> listOfClass;
    for (int i = 0; i < table.count(); ++i) {
      const Log& log = table.logs[std::size_t(i)];
      boxes.push_back(LogPlanBox(log));
      if (!std::isfinite(log.z) || !std::isfinite(log.height) || !std::isfinite(log.dirX) ||
          !std::isfinite(log.dirY)) {
        unlisted.push_back(i);
        continue;
      }
      listed[std::size_t(i)] = true;
      const float half = std::fabs(log.height) / 2;
      const auto [at, added] = listOfClass.try_emplace({half, log.direction}, lists.size());
      if (added) {
        lists.emplace_back();
        lists.back().halfHeight = half;
        lists.back().direction = log.direction;
      }
      lists[at->second].entries.push_back({log.z, i, boxes.back()});
    }
    for (SameHeight& list : lists) list.BuildGrid();
  }

  // Every log of another class whose axis lies within its own half height of
  // z (with a margin for rounding) and whose plan rectangle meets `box`, and
  // every log in no list, in table order. Counts the entries looked at into
  // `visits`.
  void Candidates(float z, int32_t direction, const PlanBox& box, std::vector<int>& out, int64_t& visits) const {
    out.assign(unlisted.begin(), unlisted.end());
    visits += int64_t(unlisted.size());
    for (const SameHeight& list : lists) {
      if (list.direction == direction) continue;
      const double margin = 1e-3 + 1e-5 * (std::fabs(double(z)) + list.halfHeight);
      const float low = float(double(z) - list.halfHeight - margin);
      const float high = float(double(z) + list.halfHeight + margin);
      auto search = [&](std::span<const Entry> byHeight) {
        auto it = std::partition_point(byHeight.begin(), byHeight.end(), [low](const Entry& e) { return e.z < low; });
        for (; it != byHeight.end() && it->z <= high; ++it, ++visits)
          if (Overlap(box, it->box)) out.push_back(it->index);
      };
      search(list.wide);
      const int c0 = list.Column(box.minX), c1 = list.Column(box.maxX), r0 = list.Row(box.minY), r1 = list.Row(box.maxY);
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
          const std::size_t cell = std::size_t(r) * std::size_t(list.columns) + std::size_t(c);
          search(std::span(list.cellEntries).subspan(list.cellStart[cell], list.cellStart[cell + 1] - list.cellStart[cell]));
        }
    }
    // A log kept in several cells is found once for each.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }
};

}  // namespace

// The indexed search relies on what generated logs always have: unit
// directions, so that a log's plan rectangle holds every point of its axis.
// Every partner looked at counts as a visit, in the plain loops too.
void AddLogCuts(const House& house, LogTable& table, PairSearch search, SearchCounts* counts) {
  std::vector<Log>& logs = table.logs;
  const int32_t mode = house.settings.crossCutMode;
  std::vector<float> constants(logs.size());
  for (std::size_t i = 0; i < logs.size(); ++i) constants[i] = AxisConstant(logs[i]);

  CrossingIndex index;
  const bool indexed = search == PairSearch::indexed;
  if (indexed) index.Build(table);
  const std::vector<WallFrame> frames = WallFrames(house);

  // Each log gets its own cuts, from the other logs' axes and sections, which
  // no log's cutting changes: the logs are cut in ranges on the worker threads.
  const auto cutLog = [&](std::size_t f, std::vector<int>& candidates, int64_t& visits) {
    Log& log = logs[f];
    if (indexed && index.listed[f]) {
      index.Candidates(log.z, log.direction, index.boxes[f], candidates, visits);
      for (const int e : candidates) AddCrossingNotch(mode, log, constants[f], logs[std::size_t(e)], constants[std::size_t(e)]);
    } else {
      for (std::size_t e = 0; e < logs.size(); ++e) AddCrossingNotch(mode, log, constants[f], logs[e], constants[e]);
      visits += int64_t(logs.size());
    }
    if (!log.isBeam() && frames[std::size_t(log.wall)].valid) AddOpeningCuts(house, frames[std::size_t(log.wall)], log);
    SortCutsByLeftEdge(log.lowerCuts);
    SortCutsByLeftEdge(log.upperCuts);
  };
  constexpr std::size_t kLogsPerTask = 256;
  const int tasks = TaskCount(logs.size(), kLogsPerTask);
  std::vector<int64_t> visits(std::size_t(std::max(tasks, 1)), 0);
  RunInRanges(tasks, logs.size(), [&](int task, std::size_t begin, std::size_t end) {
    std::vector<int> candidates;
    int64_t taskVisits = 0;  // counted here: neighbouring tasks' counters share a cache line
    for (std::size_t f = begin; f < end; ++f) cutLog(f, candidates, taskVisits);
    visits[std::size_t(task)] = taskVisits;
  });
  if (counts)
    for (const int64_t v : visits) counts->crossingVisits += v;
}

void AddDowelHoles(const House& house, LogTable& table) {
  const std::vector<WallFrame> frames = WallFrames(house);
  // Each log's holes depend on that log alone: ranges of logs at once on the worker threads.
  std::vector<Log>& logs = table.logs;
  constexpr std::size_t kLogsPerTask = 512;
  const int tasks = TaskCount(logs.size(), kLogsPerTask);
  RunInRanges(tasks, logs.size(), [&](int, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      Log& log = logs[i];
      if (log.isBeam() || !frames[std::size_t(log.wall)].valid) continue;
      const double s0 = StartAlong(log);
      const double tolerance = AlongTolerance(s0, log.length);
      for (const Dowel& dowel : house.wall(log.wall).dowels) {
        const double at = frames[std::size_t(log.wall)].along + dowel.offset;
        if (dowel.fromHeight <= log.z && log.z <= dowel.toHeight && s0 - tolerance <= at &&
            at <= s0 + log.length + tolerance && log.holes.size() < kMaxLogHoles) {
          // Within the log, however little the place missed it by.
          float hole = float(at - s0);
          if (hole < 0) hole = 0;
          if (hole > log.length) hole = log.length;
          log.holes.push_back(hole);
        }
      }
    }
  });
}

}  // namespace loghouse
