// The sink that paints drawings on the screen: depth-tested view lines,
// point marks, shaded or outlined faces and stroke texts, in the colour the
// picture code selects. It is the only sink a waiting key interrupts.
#pragma once

#include "drawings/drawing_sink.h"
#include "output/canvas.h"

namespace loghouse {

class ScreenPainter : public DrawingSink {
 public:
  explicit ScreenPainter(Canvas& canvas) : canvas_(canvas) {}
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
  Canvas& canvas_;
};

// Paints drawing `d` on the canvas in the current colour; stops when a key waits.
void PaintDrawing(Canvas& canvas, const Drawing& d);

}  // namespace loghouse
