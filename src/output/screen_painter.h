// The sink that paints drawings on the screen: depth-tested view lines,
// point marks, shaded or outlined faces and stroke texts, in the colour the
// picture code selects. It is the only sink a waiting key interrupts.
//
// What one call of the sink paints (a whole drawing, a recorded picture, or
// one element) is projected once per point into a batch of pixel operations
// that the surface draws in one go, at the end of the call.
#pragma once

#include "base/render_batch.h"
#include "drawings/drawing_sink.h"
#include "output/canvas.h"

namespace loghouse {

class ScreenPainter : public DrawingSink {
 public:
  explicit ScreenPainter(Canvas& canvas) : canvas_(canvas) {}
  ~ScreenPainter() override;
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  OutputMode Mode() const override { return OutputMode::screen; }
  bool Interrupted() override;
  void SetColor(int colour) override;
  void SetColorClass(int colorClass) override;
  void Draw(const Drawing& d) override;
  void Point(const Vec3& p) override;
  void Polyline(std::span<const Vec3> points) override;
  void Segments(std::span<const Vec3> points) override;
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override;
  void Text(const DrawingText& text) override;
  void ObjectsDone() override;

 private:
  friend class PaintScope;
  int Project(const Vec3& p);
  void Line(int from, int to);
  void LineStyle0();
  void Flush();

  Canvas& canvas_;
  RenderBatch batch_;
  int depth_ = 0;        // nesting of the sink's calls; the outermost flushes
  int style_ = -1;       // the line style the batch leaves (-1: not known)
  int textPoint_ = -1;   // the batch point a stroke of text goes on from (-1: none)
};

// Paints drawing `d` on the canvas in the current colour; stops when a key waits.
void PaintDrawing(Canvas& canvas, const Drawing& d);

}  // namespace loghouse
