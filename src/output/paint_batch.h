// The screen painter's work on the elements of a drawing: each point
// projected once, the lines, point marks, faces and stroke texts turned into
// the operations of a render batch. Several builders can fill batches of
// their own at once, for parts of a recorded picture; they only read the canvas.
#pragma once

#include "base/fast_projection.h"
#include "base/render_batch.h"
#include "drawings/drawing_sink.h"
#include "output/canvas.h"

namespace loghouse {

class PaintBatchBuilder : public DrawingSink {
 public:
  // `colorClass` is the shading class in use, which SetColor and SetColorClass change.
  PaintBatchBuilder(const Canvas& canvas, RenderBatch& batch, int& colorClass);

  void SetColor(int colour) override;
  void SetColorClass(int colorClass) override { colorClass_ = colorClass; }
  void Point(const Vec3& p) override;
  void Polyline(std::span<const Vec3> points) override;
  void Segments(std::span<const Vec3> points) override;
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override;
  // Only texts the screen sink would draw; any other is left for the surface
  // (needsSurface is set, nothing is added).
  void Text(const DrawingText& text) override;
  void ObjectsDone() override { LineStyle0(); }

  // SetLineStyle(0, 0, 0), unless the batch already leaves that style.
  void LineStyle0();
  // The batch was handed over: what it leaves on the surface is known again,
  // but not where a text stroke would go on from.
  void Flushed() { textPoint_ = -1; }
  // Forget the line style the batch leaves (others drew on the surface).
  void StyleUnknown() { style_ = -1; }
  // The canvas's view may have changed since the builder was made.
  void ViewChanged() { projection_ = FastProjection(canvas_.view); }
  // A text the batch cannot hold: drawn by a text sink of its own, or a
  // stroke that goes on from where the surface's pen stands.
  bool TextNeedsSurface(const DrawingText& text);

  bool needsSurface = false;

 private:
  int Project(const Vec3& p);
  void Line(int from, int to) { batch_.Add(BatchOpKind::line3D, from, to); }

  const Canvas& canvas_;
  FastProjection projection_;
  RenderBatch& batch_;
  int& colorClass_;
  std::vector<StrokePoint> strokes_;  // a text's stroke points, kept between texts
  int style_ = -1;      // the line style the batch leaves (-1: not known)
  int textPoint_ = -1;  // the batch point a text stroke goes on from (-1: none)
};

}  // namespace loghouse
