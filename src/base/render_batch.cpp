// A batch of drawing operations made into the surface calls it stands for.
#include "base/render_batch.h"

#include <array>

#include "base/face_rows.h"
#include "base/surface.h"

namespace loghouse {

// The point indexes of the operations are used unchecked, so each must lie within batch.points.
void ReplayBatch(Surface& s, const RenderBatch& batch) {
  const auto& p = batch.points;
  std::array<DepthSpan, 128> spans;
  std::size_t count = 0;
  auto flush = [&] {
    if (count > 0) s.SpansXY(spans.data(), count);
    count = 0;
  };
  for (const BatchOp& op : batch.ops) {
    switch (op.kind) {
      case BatchOpKind::color: s.SetColor(op.a); break;
      case BatchOpKind::lineStyle: s.SetLineStyle(op.a, 0, 0); break;
      case BatchOpKind::line3D:
        s.MoveTo3D(p[op.a].x, p[op.a].y, p[op.a].depth);
        s.LineTo3D(p[op.b].x, p[op.b].y, p[op.b].depth);
        break;
      case BatchOpKind::line2D:
        s.MoveTo(p[op.a].x, p[op.a].y);
        s.LineTo(p[op.b].x, p[op.b].y);
        break;
      case BatchOpKind::triangle:
        s.SetColor(op.colour);
        ForEachTriangleRow(p[op.a], p[op.b], p[op.c], batch.faceTop, batch.faceBottom,
                           [&](const DepthSpan& span) {
                             // Emptying the full buffer before storing keeps the index in range; a
                             // triangle of 300 rows goes out as 128, 128 and 44 spans.
                             if (count == spans.size()) flush();
                             spans[count++] = span;
                           });
        // The remaining spans must go out before a later operation changes the colour.
        flush();
        // A style set by an earlier lineStyle operation ends here, so lines after a triangle need
        // it set again.
        s.SetLineStyle(0, 0, 0);
        break;
    }
  }
}

}  // namespace loghouse
