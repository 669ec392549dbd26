// How a drawing of the store reaches a sink element by element.
#include "drawings/drawing_sink.h"

#include <cstdlib>

#include "drawings/drawing.h"

namespace loghouse {

void DrawingSink::Draw(const Drawing& d) {
  const int count = d.objects[0].first;
  bool stopped = false;
  const auto& p = d.points;
  for (int j = 1; j <= count; ++j) {
    if (Interrupted()) {
      stopped = true;
      break;
    }
    const auto o = GetObject(d, j);
    const int f = std::abs(o.first);
    if (f > o.last) continue;
    if (f == o.last) {
      Point(p[f]);
    } else if (o.first > 0 && o.kind <= kPolyline) {
      Polyline(std::span<const Vec3>(&p[f], std::size_t(o.last - f + 1)));
    } else if (o.first < 0 || o.kind == kSegments) {
      const int n = o.last - f + 1;
      if (n >= 2) Segments(std::span<const Vec3>(&p[f], std::size_t(n - n % 2)));
    } else if (o.kind == kQuadFace && f + 3 <= o.last) {
      Face(p[f], p[f + 1], p[f + 2], p[f + 3]);
    }
  }
  ObjectsDone();
  if (stopped) return;
  for (const auto& t : d.texts) {
    if (Interrupted()) break;
    Text(t);
  }
}

}  // namespace loghouse
