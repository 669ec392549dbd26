// Measuring drawings: points and all four corners of every text box.
#include "output/extents_sink.h"

#include "drawings/drawing.h"

namespace loghouse {

// Grows one box over the drawings it is given. The first drawing with something to measure starts
// the box at a single point, and then all its points and text corners are added, so the box holds
// no stray origin. While boxNotStarted is true the box has no meaning.
void ExtentsSink::Draw(const Drawing& d) {
  if (boxNotStarted) {
    if (d.objectCount > 0 && d.pointCount > 0) {
      BoxStart(view_, d.points[1].x, d.points[1].y, d.points[1].z, box);
      boxNotStarted = false;
    } else if (d.textCount() > 0) {
      const auto& c = d.texts[0].corner1;
      BoxStart(view_, c.x, c.y, c.z, box);
      boxNotStarted = false;
    }
  }
  if (boxNotStarted) return;
  // Points count only in a drawing that has objects; they are indexed from 1, texts from 0.
  if (d.objectCount > 0)
    for (int i = 1; i <= d.pointCount; ++i) BoxAdd(view_, d.points[i].x, d.points[i].y, d.points[i].z, box);
  for (const auto& t : d.texts) {
    const Vec3 c4{t.corner2.x + t.corner3.x - t.corner1.x, t.corner2.y + t.corner3.y - t.corner1.y,
                  t.corner2.z + t.corner3.z - t.corner1.z};
    for (const Vec3* c : {&t.corner1, &t.corner2, &t.corner3, &c4}) BoxAdd(view_, c->x, c->y, c->z, box);
  }
}

}  // namespace loghouse
