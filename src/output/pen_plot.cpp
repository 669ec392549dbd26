// Turning drawings into the pen stream: dashes, thick passes, mitred
// offsets, point diamonds and stroke texts.
#include "output/pen_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/stroke_font.h"
#include "drawings/drawing.h"

namespace loghouse {

namespace {

struct Line2 {
  double px, py;  // a point of the moved line
  double dx, dy;  // its direction (the segment's)
  bool valid;     // the segment has a length
};

// The segment a -> b moved by d along its left-hand normal.
Line2 MovedLine(const Vec2& a, const Vec2& b, double d) {
  const double dx = double(b.u) - a.u, dy = double(b.v) - a.v;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return {a.u, a.v, 0, 0, false};
  const double nx = -dy / length, ny = dx / length;
  return {a.u + d * nx, a.v + d * ny, dx, dy, true};
}

Vec2 Shifted(const Vec2& p, const Line2& moved, const Vec2& segmentStart) {
  return {float(p.u + (moved.px - segmentStart.u)), float(p.v + (moved.py - segmentStart.v))};
}

// The join of the moved lines before and after vertex p. Lines that are
// parallel (or so nearly parallel that their crossing would lie far off)
// give p moved along the line before; nothing when that line has no length.
std::optional<Vec2> Join(const Line2& before, const Vec2& beforeStart, const Line2& after, const Vec2& p) {
  const double det = before.dx * after.dy - before.dy * after.dx;
  const double lengths = std::hypot(before.dx, before.dy) * std::hypot(after.dx, after.dy);
  if (det == 0 || std::fabs(det) <= 1e-9 * lengths) {
    if (!before.valid) return std::nullopt;
    return Shifted(p, before, beforeStart);
  }
  const double t = ((after.px - before.px) * after.dy - (after.py - before.py) * after.dx) / det;
  return Vec2{float(before.px + t * before.dx), float(before.py + t * before.dy)};
}

}  // namespace

std::vector<Vec2> OffsetPolyline(std::span<const Vec2> p, double d) {
  std::vector<Vec2> out;
  const std::size_t n = p.size();
  if (n < 2) return out;
  std::vector<Line2> lines(n);  // lines[k]: segment (p[k-1], p[k]), k = 1..n-1
  int firstValid = -1, lastValid = -1;
  for (std::size_t k = 1; k < n; ++k) {
    lines[k] = MovedLine(p[k - 1], p[k], d);
    if (lines[k].valid) {
      if (firstValid < 0) firstValid = int(k);
      lastValid = int(k);
    }
  }
  if (firstValid < 0) return out;  // every point coincides: no passes
  const bool closed = std::fabs(p[0].u - p[n - 1].u) < 0.0001f && std::fabs(p[0].v - p[n - 1].v) < 0.0001f;
  out.reserve(n);
  if (closed) {
    // The line before the first point comes from the last point that differs from it.
    std::size_t k = n - 2;
    while (k > 0 && p[k].u == p[0].u && p[k].v == p[0].v) --k;
    if (k == 0) return out;
    const Line2 before = MovedLine(p[k], p[0], d);
    const auto first = Join(before, p[k], lines[1], p[0]);
    if (first) out.push_back(*first);
    for (std::size_t j = 1; j + 1 < n; ++j)
      if (const auto q = Join(lines[j], p[j - 1], lines[j + 1], p[j])) out.push_back(*q);
    if (!out.empty()) out.push_back(out.front());
    return out;
  }
  // An end on a segment without length takes the nearest segment that has one.
  out.push_back(Shifted(p[0], lines[std::size_t(firstValid)], p[std::size_t(firstValid) - 1]));
  for (std::size_t j = 1; j + 1 < n; ++j)
    if (const auto q = Join(lines[j], p[j - 1], lines[j + 1], p[j])) out.push_back(*q);
  out.push_back(Shifted(p[n - 1], lines[std::size_t(lastValid)], p[std::size_t(lastValid) - 1]));
  return out;
}

static int Thickness(const PenSettings& s, int c) {
  if (c < 0 || c >= 16) return 0;  // the shading ramps get no passes
  return std::clamp(s.lineThickness[std::size_t(c)], 0, kMaxThickPasses);
}

static double PlotScale(const PenSettings& s) { return s.plotScale > 0 ? s.plotScale : 1.0; }

static void EmitStroke(const PenRoutine& pen, std::span<const Vec2> stroke, int c) {
  if (stroke.empty()) return;
  pen(stroke[0].u, stroke[0].v, c);
  for (std::size_t k = 1; k < stroke.size(); ++k) pen(stroke[k].u, stroke[k].v, 0);
}

static void FlushStroke(const PenSettings& s, const PenRoutine& pen, std::vector<Vec2>& stroke, int c) {
  EmitStroke(pen, stroke, c);
  const int passes = Thickness(s, c);
  for (int p = 1; p <= passes; ++p) {
    const double offset = double(p) * s.thickStep / PlotScale(s);
    EmitStroke(pen, OffsetPolyline(stroke, offset), c);
    EmitStroke(pen, OffsetPolyline(stroke, -offset), c);
  }
  stroke.clear();
}

void PlotPolyline(const PenSettings& s, const PenRoutine& pen, std::span<const Vec2> points, int c) {
  if (points.empty()) return;
  std::vector<Vec2> stroke{points[0]};
  bool dashed = c <= 7 && !s.dashPattern.empty();
  double period = 0;
  for (float entry : s.dashPattern) {
    dashed = dashed && entry > 0;  // a pattern without lengths draws solid
    period += entry;
  }
  if (dashed) {
    // A line of too many dash strokes (or of no finite length) is drawn
    // solid rather than walked dash by dash.
    double total = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
      total += std::hypot(double(points[k].u) - points[k - 1].u, double(points[k].v) - points[k - 1].v);
    dashed = total * (1 + 2 * Thickness(s, c)) <= period * kMaxDashStrokePeriods;
  }
  if (!dashed) {
    stroke.assign(points.begin(), points.end());
    FlushStroke(s, pen, stroke, c);
    return;
  }
  const auto& pattern = s.dashPattern;
  std::size_t entry = 0;
  bool down = true;
  double nextSwitch = pattern[0] / 2.0, travelled = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    const Vec2 a = points[k - 1], b = points[k];
    const double dx = double(b.u) - a.u, dy = double(b.v) - a.v;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double end = travelled + length;
    while (nextSwitch < end) {
      const double t = (nextSwitch - travelled) / length;
      const Vec2 q{float(a.u + t * dx), float(a.v + t * dy)};
      if (down) {
        // A switch on the vertex just added ends the dash there.
        if (stroke.back().u != q.u || stroke.back().v != q.v) stroke.push_back(q);
        FlushStroke(s, pen, stroke, c);
      } else {
        stroke.assign(1, q);
      }
      down = !down;
      entry = (entry + 1) % pattern.size();
      nextSwitch += pattern[entry];
    }
    if (down) stroke.push_back(b);
    travelled = end;
  }
  if (down) FlushStroke(s, pen, stroke, c);
}

PenPlotSink::PenPlotSink(const ViewState& view, PenSettings& settings, PenRoutine pen, PlotColour plotColour,
                         DrawingSink* mirror)
    : WriterSink(mirror), view_(view), settings_(settings), pen_(std::move(pen)), plotColour_(plotColour) {}

void PenPlotSink::Draw(const Drawing& d) {
  if (plotColour_ == PlotColour::followsPicture) settings_.plotColour = filePen_;
  WriterSink::Draw(d);
}

void PenPlotSink::PlotProjected(std::span<const Vec3> points) {
  work_.clear();
  for (const Vec3& p : points) work_.push_back(ProjectPoint(view_, p.x, p.y, p.z));
  PlotPolyline(settings_, pen_, work_, settings_.plotColour);
}

void PenPlotSink::Point(const Vec3& p) {
  const Vec2 q = ProjectPoint(view_, p.x, p.y, p.z);
  const float s = settings_.markerSize;
  pen_(q.u - s, q.v, settings_.plotColour);
  pen_(q.u, q.v - s, 0);
  pen_(q.u + s, q.v, 0);
  pen_(q.u, q.v + s, 0);
  pen_(q.u - s, q.v, 0);
}

void PenPlotSink::Polyline(std::span<const Vec3> points) { PlotProjected(points); }

void PenPlotSink::Segments(std::span<const Vec3> points) {
  for (std::size_t k = 0; k + 1 < points.size(); k += 2) PlotProjected(points.subspan(k, 2));
}

void PenPlotSink::Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  const Vec3 corners[4] = {p1, p2, p3, p4};
  PlotProjected(corners);  // an open polyline of its four corners
}

void PenPlotSink::Text(const DrawingText& t) {
  if (t.text.empty()) return;
  auto project = [&](const Vec3& p) {
    const Vec2 q = ProjectPoint(view_, p.x, p.y, p.z);
    return Vec3{q.u, q.v, 0};
  };
  const int c = settings_.plotColour;
  const int passes = Thickness(settings_, c);
  const double step = settings_.thickStep / PlotScale(settings_);
  Vec2 previous{};
  auto stroke = [&](float x, float y, float, bool move) {
    if (move) {
      pen_(x, y, c);
    } else {
      pen_(x, y, 0);
      if (passes > 0) {
        pen_(previous.u, previous.v, c);
        pen_(x, y, 0);
        const double dx = double(x) - previous.u, dy = double(y) - previous.v;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length > 0)
          for (int p = 1; p <= passes; ++p)
            for (const double sign : {1.0, -1.0}) {
              const double ox = -dy / length * sign * p * step, oy = dx / length * sign * p * step;
              pen_(float(previous.u + ox), float(previous.v + oy), c);
              pen_(float(x + ox), float(y + oy), 0);
            }
      }
    }
    previous = {x, y};
  };
  DrawStrokeText(BuiltinFont(), kTextNormal, t.text, project(t.corner1), project(t.corner2), project(t.corner3),
                 t.style, stroke);
}

}  // namespace loghouse
