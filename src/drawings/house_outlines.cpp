// Outlines of the plan grid, walls, openings, dowels and beams, and DrawHouse.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <numbers>
#include <span>

#include "model/house_model.h"
#include "drawings/house_view.h"
#include "model/log_generation.h"
#include "base/worker_pool.h"

namespace loghouse {

static void Line(Drawing& d, const Vec3& a, const Vec3& b) {
  BeginPolyline(d);
  AddPoint(d, a.x, a.y, a.z);
  AddPoint(d, b.x, b.y, b.z);
  EndObject(d);
}

void OutlineNode(Drawing& d, const House& house, int node, int colour) {
  ClearDrawing(d, colour);
  const auto axes = GridNodeAxes(house, node);
  if (axes.xAxis < 1 || axes.xAxis > house.xAxisCount() || axes.yAxis < 1 || axes.yAxis > house.yAxisCount())
    return;
  BeginPolyline(d);
  AddPoint(d, house.xAxes[axes.xAxis - 1].coord, house.yAxes[axes.yAxis - 1].coord, 0);
  EndObject(d);
}

namespace {

// An axis as a line in the plan: a fixed coordinate and the range of the crossing axes.
struct AxisLine {
  bool isXConst = false;
  float coord = 0;
  int32_t side = 0;
  float from = 0, to = 0;

  Vec3 At(float along, float across) const {
    return isXConst ? Vec3{coord + across, along, 0} : Vec3{along, coord + across, 0};
  }
};

bool GetAxisLine(const House& house, int combined, AxisLine& line) {
  const WallAxis* axis = CombinedAxis(house, combined);
  if (!axis) return false;
  line.isXConst = SplitCombinedAxis(house, combined).isXConst;
  const auto& crossing = line.isXConst ? house.yAxes : house.xAxes;
  if (crossing.empty()) return false;
  line.coord = axis->coord;
  line.side = axis->side;
  line.from = crossing.front().coord;
  line.to = crossing.back().coord;
  return true;
}

}  // namespace

void OutlineAxis(Drawing& d, const House& house, int combined, int colour) {
  ClearDrawing(d, colour);
  AxisLine line;
  if (!GetAxisLine(house, combined, line)) return;
  const float width = house.settings.defaultLogWidth;
  const float centre = line.side * width / 2;
  for (float face : {centre - width / 2, centre + width / 2})
    Line(d, line.At(line.from, face), line.At(line.to, face));
}

void OutlineAxisLabel(Drawing& d, const House& house, int combined, const Matrix3& view,
                      float scale, int colour) {
  ClearDrawing(d, colour);
  AxisLine line;
  if (!GetAxisLine(house, combined, line)) return;
  Line(d, line.At(line.from, 0), line.At(line.to, 0));
  const Vec3 centre = line.At(line.from - 40 * scale, 0);
  const Vec3 u{float(view[0][0]), float(view[0][1]), float(view[0][2])};
  const Vec3 v{float(view[1][0]), float(view[1][1]), float(view[1][2])};
  AddArc(d, centre, u, v, 10 * scale, 0, float(2 * std::numbers::pi), scale, 20);
  EndObject(d);
  const auto ref = SplitCombinedAxis(house, combined);
  const std::string label = ref.isXConst ? XAxisLabel(ref.number) : YAxisLabel(house, ref.number);
  if (label.empty()) return;
  // The label centred in the circle, in the view plane, 10 pixels high.
  const float h = 10 * scale, w = 8 * scale * float(label.size());
  auto at = [&](float du, float dv) {
    return Vec3{centre.x + du * u.x + dv * v.x, centre.y + du * u.y + dv * v.y, centre.z + du * u.z + dv * v.z};
  };
  AddText(d, label, at(-w / 2, -h / 2), at(w / 2, -h / 2), at(-w / 2, h / 2), 0);
}

void OutlineWall(Drawing& d, const House& house, int number, int colour) {
  ClearDrawing(d, colour);
  const Wall& wall = house.wall(number);
  if (!WallAxesValid(house, wall)) return;
  const auto g = GetWallGeometry(house, number);
  const float H = wall.logHeight;
  auto at = [&](float bx, float by, float along, float z) {
    return Vec3{bx + along * g.ux, by + along * g.uy, z};
  };
  for (const Tier& tier : wall.tiers) {
    // Wide enough for any course number a description can hold.
    const double l = tier.lowerCourse, u = tier.upperCourse;
    float zb = float((l - 1) * H - H / 2);
    // The outline compares the class values themselves (3 is not 1 here),
    // unlike the course offset of the logs, which compares parities.
    if (wall.direction != house.settings.firstCourseDirection) zb += H / 2;
    const float za = zb + H, zt = float(za + (u - l) * H);
    const Vec3 b0 = at(g.xb, g.yb, -tier.beginProjection, 0);
    const Vec3 e0 = at(g.xe, g.ye, tier.endProjection, 0);
    const Vec3 bg = at(g.xb, g.yb, -(tier.beginProjection + (u - l) * tier.beginGableStep), 0);
    const Vec3 eg = at(g.xe, g.ye, tier.endProjection + (u - l) * tier.endGableStep, 0);
    BeginPolyline(d);
    AddPoint(d, b0.x, b0.y, za);
    AddPoint(d, b0.x, b0.y, zb);
    AddPoint(d, e0.x, e0.y, zb);
    AddPoint(d, e0.x, e0.y, za);
    EndObject(d);
    Line(d, {bg.x, bg.y, zt}, {eg.x, eg.y, zt});
    Line(d, {b0.x, b0.y, za}, {bg.x, bg.y, zt});
    Line(d, {e0.x, e0.y, za}, {eg.x, eg.y, zt});
  }
}

void OutlineOpening(Drawing& d, const House& house, int index, int colour) {
  ClearDrawing(d, colour);
  const auto item = SplitOpeningIndex(index);
  if (item.wall < 1 || item.wall > house.wallCount()) return;
  const Wall& wall = house.wall(item.wall);
  if (item.item < 1 || item.item > wall.openingCount() || !WallAxesValid(house, wall)) return;
  const auto g = GetWallGeometry(house, item.wall);
  const Opening& o = wall.openings[item.item - 1];
  const auto shape = GetOpeningShape(house, o);
  const float x1 = g.xb + o.offset * g.ux, y1 = g.yb + o.offset * g.uy;
  BeginPolyline(d);
  if (o.type == kLogSplit) {
    AddPoint(d, x1, y1, o.sill + shape.height / 2);
  } else {
    const float x2 = x1 + shape.width * g.ux, y2 = y1 + shape.width * g.uy;
    const float z1 = o.sill, z2 = o.sill + shape.height;
    AddPoint(d, x1, y1, z1);
    AddPoint(d, x2, y2, z1);
    AddPoint(d, x2, y2, z2);
    AddPoint(d, x1, y1, z2);
    AddPoint(d, x1, y1, z1);
  }
  EndObject(d);
}

void OutlineDowel(Drawing& d, const House& house, int index, int colour) {
  ClearDrawing(d, colour);
  const auto item = SplitDowelIndex(index);
  if (item.wall < 1 || item.wall > house.wallCount()) return;
  const Wall& wall = house.wall(item.wall);
  if (item.item < 1 || item.item > wall.dowelCount() || !WallAxesValid(house, wall)) return;
  const auto g = GetWallGeometry(house, item.wall);
  const Dowel& dowel = wall.dowels[item.item - 1];
  const float x = g.xb + dowel.offset * g.ux, y = g.yb + dowel.offset * g.uy;
  Line(d, {x, y, dowel.fromHeight}, {x, y, dowel.toHeight});
}

void OutlineBeam(Drawing& d, const House& house, int number, int colour) {
  ClearDrawing(d, colour);
  if (number < 1 || number > house.beamCount()) return;
  const Beam& beam = house.beams[number - 1];
  const WallAxis* first = CombinedAxis(house, beam.axisBegin);
  const WallAxis* second = CombinedAxis(house, beam.axisEnd);
  if (!first || !second) return;
  // The beam log's ends, as the log generation places them.
  const float t2 = house.settings.defaultLogWidth / 2;
  const float start = first->coord + first->side * t2 - t2 - beam.projectionBegin;
  const float end = second->coord + second->side * t2 + t2 + beam.projectionEnd;
  if (beam.direction == 1)
    Line(d, {beam.position, start, beam.height}, {beam.position, end, beam.height});
  else
    Line(d, {start, beam.position, beam.height}, {end, beam.position, beam.height});
}

namespace {

// One step of the outlines: a colour, or one element of a kind, in the
// colour the step before it set.
struct OutlineStep {
  enum class Kind : std::uint8_t { colour, axis, axisLabel, node, wall, beam, opening, dowel };
  Kind kind;
  int value;  // the colour, or the element's number
};

// The plan grid, walls, beams, openings and dowels, as the steps that draw them.
std::vector<OutlineStep> OutlineSteps(const House& house, const HouseViewSettings& view) {
  using Kind = OutlineStep::Kind;
  std::vector<OutlineStep> steps;
  auto colour = [&](int c) { steps.push_back({Kind::colour, c}); };
  auto add = [&](Kind kind, int value) { steps.push_back({kind, value}); };
  auto shown = [&](int wall) { return view.currentWall == 0 || view.currentWall == wall; };
  const int axes = house.yAxisCount() + house.xAxisCount();
  if (view.showAxes == 1) {
    colour(13);
    for (int a = 1; a <= axes; ++a) add(Kind::axis, a);
    colour(12);
    for (int a = 1; a <= axes; ++a) add(Kind::axisLabel, a);
    for (int n = 1; n <= house.xAxisCount() * house.yAxisCount(); ++n) add(Kind::node, n);
  }
  colour(10);
  if (view.showWalls == 1)
    for (int w = 1; w <= house.wallCount(); ++w)
      if (shown(w)) add(Kind::wall, w);
  if (view.showWalls == 1) {
    colour(11);
    for (int b = 1; b <= house.beamCount(); ++b) add(Kind::beam, b);
  }
  colour(12);
  if (view.showOpenings == 1)
    for (int w = 1; w <= house.wallCount(); ++w)
      if (shown(w))
        for (int k = 1; k <= house.wall(w).openingCount(); ++k) add(Kind::opening, OpeningIndex(w, k));
  if (view.showWalls == 1) {
    colour(14);
    for (int w = 1; w <= house.wallCount(); ++w)
      if (shown(w))
        for (int k = 1; k <= house.wall(w).dowelCount(); ++k) add(Kind::dowel, DowelIndex(w, k));
  }
  return steps;
}

void DrawOutlineSteps(DrawingSink& sink, Drawing& d, const House& house, const ViewState& projection,
                      std::span<const OutlineStep> steps) {
  using Kind = OutlineStep::Kind;
  for (const OutlineStep& step : steps) {
    switch (step.kind) {
      case Kind::colour: sink.SetColor(step.value); continue;
      case Kind::axis: OutlineAxis(d, house, step.value, 13); break;
      case Kind::axisLabel: OutlineAxisLabel(d, house, step.value, projection.projCoef, projection.scaleX, 12); break;
      case Kind::node: OutlineNode(d, house, step.value, 12); break;
      case Kind::wall: OutlineWall(d, house, step.value, 10); break;
      case Kind::beam: OutlineBeam(d, house, step.value, 11); break;
      case Kind::opening: OutlineOpening(d, house, step.value, 12); break;
      case Kind::dowel: OutlineDowel(d, house, step.value, 14); break;
    }
    DrawDrawing(sink, d);
  }
}

void DrawHouseOutlines(DrawingSink& sink, Drawing& d, const House& house, const HouseViewSettings& view,
                       const ViewState& projection) {
  DrawOutlineSteps(sink, d, house, projection, OutlineSteps(house, view));
}

// The logs, outlined and labelled or shaded.
// Logs begin..end-1 of the table.
void DrawHouseLogs(DrawingSink& sink, Drawing& d, const HouseViewSettings& view, const LogTable& logs,
                   const ViewState& projection, std::size_t begin, std::size_t end) {
  auto colour = [&](int c) { sink.SetColor(c); };
  auto shown = [&](int wall) { return view.currentWall == 0 || view.currentWall == wall; };
  for (std::size_t i = begin; i < end; ++i) {
    const Log& log = logs.logs[i];
    if (log.isBeam() ? view.currentWall != 0 : !shown(log.wall)) continue;
    if (projection.shadedView == 0) {
      const int c = (log.direction == 1 || log.direction == 3) ? 11 : 14;
      colour(c);
      OutlineLog(d, log, c);
      DrawDrawing(sink, d);
      colour(8);
      ClearDrawing(d, 8);
      DrawLogLabel(d, log);
      DrawDrawing(sink, d);
    } else {
      const int cls = DrawShadedLog(d, log, 15);
      sink.SetColorClass(cls);
      if (cls > 0) DrawDrawing(sink, d);
    }
    // A waiting key cuts a long screen redraw short; other sinks never are.
    if (sink.Interrupted()) break;
  }
}

void DrawHouseLogs(DrawingSink& sink, Drawing& d, const HouseViewSettings& view, const LogTable& logs,
                   const ViewState& projection) {
  DrawHouseLogs(sink, d, view, logs, projection, 0, logs.logs.size());
}

// Records a picture of `count` steps whose calls each depend on that step
// alone: ranges of about `perPart` steps are recorded at once on the worker
// threads, each by record(sink, drawing, begin, end) into a record of its own,
// the records in order; gives their count. `d` is left holding the last
// drawing recorded, as recording in one go leaves it.
template <typename RecordRange>
std::size_t RecordInParts(std::vector<DrawingRecord>& pieces, Drawing& d, std::size_t count,
                          std::size_t perPart, RecordRange record) {
  const int parts = TaskCount(count, perPart);
  if (pieces.size() < std::size_t(std::max(parts, 1))) pieces.resize(std::size_t(std::max(parts, 1)));
  if (parts <= 1) {
    pieces[0].clear();
    RecordingDrawingSink recorder(pieces[0]);
    record(recorder, d, std::size_t(0), count);
    return 1;
  }
  RunInRanges(parts, count, [&](int part, std::size_t begin, std::size_t end) {
    Drawing scratch;
    DrawingRecord& piece = pieces[std::size_t(part)];
    piece.clear();
    RecordingDrawingSink recorder(piece);
    record(recorder, scratch, begin, end);
  });
  for (std::size_t k = std::size_t(parts); k-- > 0;)
    if (!pieces[k].drawings.empty()) {
      RestoreDrawing(pieces[k], pieces[k].drawings.back(), d);
      break;
    }
  return std::size_t(parts);
}

void DrawHouseEnd(DrawingSink& sink) {
  sink.SetColor(15);
  sink.SetColorClass(0);
}

}  // namespace

void DrawHouse(DrawingSink& sink, Drawing& d, const House& house, const HouseViewSettings& view,
               const LogTable& logs, const ViewState& projection) {
  DrawHouseOutlines(sink, d, house, view, projection);
  if (view.logDisplay > 0) DrawHouseLogs(sink, d, view, logs, projection);
  DrawHouseEnd(sink);
}

void DrawHouse(DrawingSink& sink, Drawing& d, HousePictureCache& cache, const House& house,
               const HouseViewSettings& view, const LogTable& logs, const ViewState& projection) {
  // The outlines follow the view (the axis labels keep their size on the
  // screen), so they are recorded by every redraw, in parts at once as the logs.
  const std::vector<OutlineStep> steps = OutlineSteps(house, view);
  cache.outlinePieces = RecordInParts(
      cache.outlines, d, steps.size(), 256,
      [&](DrawingSink& recorder, Drawing& drawing, std::size_t begin, std::size_t end) {
        DrawOutlineSteps(recorder, drawing, house, projection, std::span(steps).subspan(begin, end - begin));
      });
  // The outlines and the logs go to the sink in one call, so that the screen
  // builds and draws them in one go.
  std::vector<const DrawingRecord*> records;
  for (std::size_t k = 0; k < cache.outlinePieces; ++k) records.push_back(&cache.outlines[k]);
  if (view.logDisplay > 0) {
    // A table GenerateLogs never filled has no generation to go by: recorded every time.
    const bool stale = !cache.valid || logs.generation == 0 || cache.table != &logs ||
                       cache.generation != logs.generation ||
                       cache.currentWall != view.currentWall ||
                       cache.shadedView != (projection.shadedView != 0);
    if (stale) {
      // Each log's calls depend on that log alone.
      cache.logPieces = RecordInParts(cache.logs, d, logs.logs.size(), 256,
                                      [&](DrawingSink& recorder, Drawing& drawing, std::size_t begin,
                                          std::size_t end) {
                                        DrawHouseLogs(recorder, drawing, view, logs, projection, begin, end);
                                      });
      cache.table = &logs;
      cache.generation = logs.generation;
      cache.currentWall = view.currentWall;
      cache.shadedView = projection.shadedView != 0;
      cache.valid = true;
    }
    for (std::size_t k = 0; k < cache.logPieces; ++k) records.push_back(&cache.logs[k]);
  }
  sink.DrawRecorded(records, d);
  DrawHouseEnd(sink);
}

}  // namespace loghouse
