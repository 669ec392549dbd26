// Building and querying the drawing entity store.
#include "drawings/drawing.h"

#include "drawings/drawing_record.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace loghouse {

// Fills the store through counters and vectors indexed from 1. Begin records where an object's
// points will start, AddPoint appends them, and EndObject writes a sentinel entry behind the
// object, from which GetObject later works out its last point. Objects therefore have to be built
// one after another, never nested. Texts are kept apart from the objects and take the drawing
// colour current when they are added.
static void WriteObject(Drawing& d, int j, const DrawingObject& object) {
  assert(j >= 0);
  if (std::size_t(j) >= d.objects.size()) d.objects.resize(std::size_t(j) + 1);
  d.objects[j] = object;
}

// Only the counters are reset for points and objects; the vectors keep their size and old contents
// for reuse. Entries beyond the counters are therefore leftovers.
void ClearDrawing(Drawing& d, int currentColour) {
  d.pointCount = 0;
  d.objectCount = 0;
  d.objects[0].first = 0;
  d.lastEnded = true;
  d.texts.clear();
  d.drawingColour = uint8_t(std::clamp(currentColour, 0, 255));
}

static void Begin(Drawing& d, int kind) {
  ++d.objectCount;
  d.objects[0].first = d.objectCount;
  // The object starts at the next point to be added, so after 5 points a polyline stores 6 and a
  // segment list -6.
  const int32_t first = kind == kSegments ? -(d.pointCount + 1) : d.pointCount + 1;
  WriteObject(d, d.objectCount, {first, uint8_t(kind), d.drawingColour});
  d.lastEnded = false;
}

void BeginPolyline(Drawing& d) { Begin(d, kPolyline); }
void BeginSegments(Drawing& d) { Begin(d, kSegments); }
void BeginQuad(Drawing& d) { Begin(d, kQuadFace); }

void SetPoint(Drawing& d, int i, float x, float y, float z) {
  assert(i >= 1);
  // Growing to at least double the size keeps long runs of AddPoint cheap.
  if (std::size_t(i) >= d.points.size()) d.points.resize(std::max(std::size_t(i) + 1, 2 * d.points.size()));
  d.points[i] = {x, y, z};
}

void AddPoint(Drawing& d, float x, float y, float z) {
  ++d.pointCount;
  SetPoint(d, d.pointCount, x, y, z);
}

void EndObject(Drawing& d) {
  d.objects[0].first = d.objectCount;
  const auto& last = d.objects[d.objectCount];
  // The sentinel is not counted in objectCount, so the next Begin overwrites it. Its values are
  // copied before WriteObject can resize the vector and leave the reference last dangling.
  WriteObject(d, d.objectCount + 1, {d.pointCount + 1, last.kind, last.colour});
  d.lastEnded = true;
}

void AddArc(Drawing& d, const Vec3& q, const Vec3& u, const Vec3& v, float r, float a1, float a2,
            float unit, int n) {
  int count = 0;
  if (n >= 2) {
    count = n - 1;
  } else {
    const double pixels = unit > 0 ? std::fabs((double(a2) - a1) * r) / (16.0 * unit) : 0;
    // A full circle of radius 100 at unit 1 gives 628.3 / 16, rounded to 39, plus 4 = 43 segments.
    // The cap before rounding keeps the value within the range of int.
    count = int(std::lround(std::min(pixels, 1e6))) + 4;
    count = std::min(count, 300);
  }
  const double step = (double(a2) - a1) / count;
  auto add = [&](double c, double s) {
    AddPoint(d, float(q.x + c * u.x + s * v.x), float(q.y + c * u.y + s * v.y),
             float(q.z + c * u.z + s * v.z));
  };
  BeginPolyline(d);
  double c = r * std::cos(a1), s = r * std::sin(a1);
  add(c, s);
  const double cs = std::cos(step), sn = std::sin(step);
  for (int k = 1; k < count; ++k) {
    // Each point is the previous one turned by step, which saves a sine and cosine per point. The
    // end point is computed from a2 itself, so rounding errors do not build up in it.
    const double nc = c * cs - s * sn, ns = c * sn + s * cs;
    c = nc, s = ns;
    add(c, s);
  }
  add(r * std::cos(a2), r * std::sin(a2));
}

void AddText(Drawing& d, std::string_view text, const Vec3& c1, const Vec3& c2, const Vec3& c3,
             int style) {
  DrawingText t{std::string(text.substr(0, kMaxDrawingTextLength)), c1, c2, c3, d.drawingColour,
                uint8_t(style)};
  if (d.textCount() < kMaxDrawingTexts)
    d.texts.push_back(std::move(t));
  else
    d.texts.back() = std::move(t);
}

void AddTextAt(Drawing& d, std::string_view text, float x, float y, float z, float sinA,
               float cosA, float height, float charWidth, int style) {
  const int n = std::clamp(int(text.size()), 1, 80);
  const float length = n * charWidth, h2 = height / 2;
  // Reversing a direction that points left keeps the text from standing upside down; it still
  // starts at (x, y).
  if (cosA < 0) sinA = -sinA, cosA = -cosA;
  const float nx = -sinA, ny = cosA;
  const Vec3 c1{x - h2 * nx, y - h2 * ny, z};
  const Vec3 c2{c1.x + length * cosA, c1.y + length * sinA, z};
  const Vec3 c3{x + h2 * nx, y + h2 * ny, z};
  AddText(d, text, c1, c2, c3, style);
}

void ShiftDrawing(Drawing& d, float dx, float dy, float dz) {
  auto shift = [&](Vec3& p) { p.x += dx, p.y += dy, p.z += dz; };
  // Entry 0 is not a point and is skipped; without objects the points stay as they are, while the
  // texts still move.
  if (d.objectCount > 0)
    for (int i = 1; i <= d.pointCount; ++i) shift(d.points[i]);
  for (auto& t : d.texts) shift(t.corner1), shift(t.corner2), shift(t.corner3);
}

void DrawingPlaneToWorld(Drawing& d, const WorkPlane& plane) {
  if (d.objectCount > 0)
    for (int i = 1; i <= d.pointCount; ++i) d.points[i] = PlaneToWorld(plane, d.points[i]);
  for (auto& t : d.texts) {
    t.corner1 = PlaneToWorld(plane, t.corner1);
    t.corner2 = PlaneToWorld(plane, t.corner2);
    t.corner3 = PlaneToWorld(plane, t.corner3);
  }
}

bool GetPoint(const Drawing& d, int i, Vec3& p) {
  if (i < 1 || std::size_t(i) >= d.points.size()) return false;
  p = d.points[i];
  return true;
}

ObjectInfo GetObject(const Drawing& d, int j) { return GetObject(ViewOf(d), j); }

const DrawingText& GetText(const Drawing& d, int k) {
  assert(k >= 1 && k <= d.textCount());
  return d.texts[k - 1];
}

}  // namespace loghouse
