// Drawing elements turned into render batch operations.
#include "output/paint_batch.h"

#include <cmath>

#include "drawings/drawing.h"
#include "output/view_draw.h"

namespace loghouse {

// Records drawing elements as points and operations in a render batch instead of drawing them at
// once. Elements are projected to pixels with depth, and operations refer to the points by index.
// The builder carries state from one element to the next: the colour class that SetColor stores
// and Face shades with, the current line style, and the last text point. Text that cannot be
// recorded sets needsSurface and is left out, so the caller has to check that flag.
PaintBatchBuilder::PaintBatchBuilder(const Canvas& canvas, RenderBatch& batch, int& colorClass)
    : canvas_(canvas), projection_(canvas.view), batch_(batch), colorClass_(colorClass) {}

// Inline where it is used: a call for every point cost as much as the work.
[[gnu::always_inline]] inline int PaintBatchBuilder::Project(const Vec3& p) {
  return batch_.AddPoint(projection_.WorldToPixelDepth(p.x, p.y, p.z));
}

void PaintBatchBuilder::LineStyle0() {
  // The operation is added only on a change, so style_ must match the style the batch will have at
  // this place.
  if (style_ != 0) batch_.Add(BatchOpKind::lineStyle, 0);
  style_ = 0;
}

void PaintBatchBuilder::SetColor(int colour) {
  colorClass_ = ColorClassOf(colour);
  batch_.Add(BatchOpKind::color, colour);
}

void PaintBatchBuilder::Point(const Vec3& p) {
  // The depth-tested diamond of DrawPointMark.
  const auto c = projection_.WorldToPixelDepth(p.x, p.y, p.z);
  constexpr int r = 4;
  // All four corners take the depth of the centre, so the mark is tested as one flat shape. A
  // centre at (100, 100) gives (96, 100), (100, 96), (104, 100) and (100, 104).
  const int left = batch_.AddPoint({c.x - r, c.y, c.depth});
  const int up = batch_.AddPoint({c.x, c.y - r, c.depth});
  const int right = batch_.AddPoint({c.x + r, c.y, c.depth});
  const int down = batch_.AddPoint({c.x, c.y + r, c.depth});
  Line(left, up), Line(up, right), Line(right, down), Line(down, left);
}

void PaintBatchBuilder::Polyline(std::span<const Vec3> points) {
  if (points.size() < 2) return;
  int last = Project(points[0]);
  for (std::size_t k = 1; k < points.size(); ++k) {
    // Neighbouring segments share the index of their common point, so n points are projected n
    // times, not 2(n - 1).
    const int next = Project(points[k]);
    Line(last, next);
    last = next;
  }
}

void PaintBatchBuilder::Segments(std::span<const Vec3> points) {
  for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
    // Projected in its own statement, because the order in which call arguments are evaluated is
    // not fixed.
    const int from = Project(points[k]);
    Line(from, Project(points[k + 1]));
  }
}

void PaintBatchBuilder::Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  // Each corner is projected once, for the outline or for both triangles.
  const Vec3 p[4] = {p1, p2, p3, p4};
  const int first = Project(p1);
  // The corners must be added in this order with nothing between them, since the code below finds
  // corner k at first + k.
  Project(p2), Project(p3), Project(p4);
  if (canvas_.view.shadedView == 0) {
    for (int k = 0; k < 4; ++k) Line(first + k, first + (k + 1) % 4);
    return;
  }
  const auto split = SplitQuad(p1, p2, p3, p4);
  for (const auto& t : {split.a, split.b}) {
    // Faces of class 0 are not filled.
    const int colour = TriangleShade(canvas_.view, colorClass_, p[t[0]], p[t[1]], p[t[2]]);
    if (colour != 0) {
      batch_.Add(BatchOpKind::triangle, first + t[0], first + t[1], first + t[2], colour);
      // Both branches leave style 0 behind, so lines that follow do not depend on whether the
      // triangle was filled.
      style_ = 0;
    } else {
      LineStyle0();
    }
  }
}

bool PaintBatchBuilder::TextNeedsSurface(const DrawingText& t) {
  // A custom sink is a callback that the batch cannot record.
  if (canvas_.textSink) return true;
  // An earlier text has left a pen position in this batch, so even a text that begins by drawing
  // has a start point.
  if (textPoint_ >= 0) return false;
  // Whether the first stroke point moves the pen.
  StrokeTextPoints(*canvas_.font, canvas_.textMode, t.text, t.style, strokes_);
  // A first stroke that draws would start from the surface's own pen position, which the batch
  // does not know.
  return !strokes_.empty() && !strokes_.front().move;
}

void PaintBatchBuilder::Text(const DrawingText& t) {
  if (TextNeedsSurface(t)) {
    needsSurface = true;
    return;
  }
  const auto a = projection_.WorldToPixel(t.corner1.x, t.corner1.y, t.corner1.z);
  const auto b = projection_.WorldToPixel(t.corner2.x, t.corner2.y, t.corner2.z);
  const auto c = projection_.WorldToPixel(t.corner3.x, t.corner3.y, t.corner3.z);
  // The strokes as the screen sink draws them: 2-D lines to the nearest pixels.
  StrokeTextPoints(*canvas_.font, canvas_.textMode, t.text, t.style, strokes_);
  // A small text puts many stroke points on the pixel before them. A solid
  // line from a pixel to itself only draws that pixel again, in the same pen,
  // where the stroke's line before it ended: such lines are left out.
  bool endDrawn = false;  // the last line of this text ended at textPoint_, solid
  PlaceStrokePoints(strokes_, t.text.size(), {float(a.x), float(a.y), 0}, {float(b.x), float(b.y), 0},
                    {float(c.x), float(c.y), 0}, [this, &endDrawn](float x, float y, float, bool move) {
                      const int px = int(RoundHalfAway(x)), py = int(RoundHalfAway(y));
                      if (!move && endDrawn && batch_.points[std::size_t(textPoint_)].x == px &&
                          batch_.points[std::size_t(textPoint_)].y == py)
                        return;
                      const int next = batch_.AddPoint({px, py, 0});
                      if (!move) batch_.Add(BatchOpKind::line2D, textPoint_, next);
                      endDrawn = !move && style_ == 0;
                      textPoint_ = next;
                    });
}

}  // namespace loghouse
