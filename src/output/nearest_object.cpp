// Finding the drawing object or text nearest to a point of the screen plane.
#include "output/nearest_object.h"

#include <algorithm>
#include <cstdlib>

#include "drawings/drawing.h"

namespace loghouse {

// Picks the object or text of a drawing nearest to a screen-plane point. FindNearestObject
// projects the points, measures squared distances to segments and updates result and best
// together, so calling it for one drawing after another with the same pair finds the nearest of
// them all. NearestObjectEnd then tells which end of a chosen object is closer.
static Vec2 Projected(const ViewState& view, const Vec3& p) { return ProjectPoint(view, p.x, p.y, p.z); }

static float Distance2(const Vec2& a, const Vec2& b, float px, float py) {
  return SegmentDistance2(px, py, a.u, a.v, b.u, b.v);
}

void FindNearestObject(const ViewState& view, const Drawing& d, float px, float py, int32_t tag,
                       NearestResult& result, float& best) {
  const float width = ViewWidth(view);
  for (int j = 1; j <= d.objectCount; ++j) {
    const auto o = GetObject(d, j);
    // The sign of first is a flag for separate segments; its absolute value is the index of the
    // first point.
    const int f = std::abs(o.first);
    if (f > o.last) continue;  // an object without points cannot be picked
    // Segments farther away than the view is wide are not taken, and point then stays 0.
    float dist = width * width;
    int point = 0;
    if (f == o.last) {
      const auto p = Projected(view, d.points[f]);
      dist = (p.u - px) * (p.u - px) + (p.v - py) * (p.v - py);
      point = f;
    } else if (o.first > 0 && o.kind <= kPolyline) {
      for (int k = f + 1; k <= o.last; ++k) {
        const float s = Distance2(Projected(view, d.points[k - 1]), Projected(view, d.points[k]), px, py);
        if (s <= dist) dist = s, point = k;
      }
    } else if (o.first < 0 || o.kind == kSegments) {
      for (int k = f; k + 1 <= o.last; k += 2) {
        const float s = Distance2(Projected(view, d.points[k]), Projected(view, d.points[k + 1]), px, py);
        if (s <= dist) dist = s, point = k + 1;
      }
    } else if (o.kind == kQuadFace && f + 3 <= o.last) {
      Vec3 c{};
      for (int k = 0; k < 4; ++k)
        c.x += d.points[f + k].x / 4, c.y += d.points[f + k].y / 4, c.z += d.points[f + k].z / 4;
      Vec2 q[4];
      for (int k = 0; k < 4; ++k) {
        const auto& p = d.points[f + k];
        // The outline is drawn in by a tenth towards the centre, so an edge shared by two faces is
        // measured separately for each, and a click beside it picks the face on that side. A
        // corner at 0 with the centre at 50 moves to 5.
        q[k] = Projected(view, {0.9f * p.x + 0.1f * c.x, 0.9f * p.y + 0.1f * c.y, 0.9f * p.z + 0.1f * c.z});
      }
      for (int k = 0; k < 4; ++k) {
        const float s = Distance2(q[k], q[(k + 1) % 4], px, py);
        // Edge 3 runs back to the first corner, so with f = 5 it reports point 5.
        if (s <= dist) dist = s, point = f + (k + 1) % 4;
      }
    } else {
      continue;
    }
    if (dist <= best) {
      best = dist;
      result = {tag, j, point};
    }
  }
  for (int k = 1; k <= d.textCount(); ++k) {
    const auto& t = d.texts[k - 1];
    const Vec3 c4{t.corner2.x + t.corner3.x - t.corner1.x, t.corner2.y + t.corner3.y - t.corner1.y,
                  t.corner2.z + t.corner3.z - t.corner1.z};
    // Only the baseline and the edge opposite it are measured. A point inside the box still has a
    // distance, up to half the text height.
    const float dist = std::min(Distance2(Projected(view, t.corner1), Projected(view, t.corner2), px, py),
                                Distance2(Projected(view, c4), Projected(view, t.corner3), px, py));
    if (dist <= best) {
      best = dist;
      result = {tag, 0, k};
    }
  }
}

ObjectEnd NearestObjectEnd(const ViewState& view, const Drawing& d, float px, float py, int j) {
  const auto o = GetObject(d, j);
  const int f = std::abs(o.first);
  Vec3 first{}, last{};
  GetPoint(d, f, first);
  GetPoint(d, o.last, last);
  const auto a = Projected(view, first), b = Projected(view, last);
  const float da = (a.u - px) * (a.u - px) + (a.v - py) * (a.v - py);
  const float db = (b.u - px) * (b.u - px) + (b.v - py) * (b.v - py);
  // On equal distances the first end wins. The point returned is the unprojected one from the
  // drawing.
  if (db < da) return {last, 2};
  return {first, 1};
}

}  // namespace loghouse
