// Painting drawings of the store on the screen.
#include "output/screen_painter.h"

#include "drawings/drawing.h"
#include "output/view_draw.h"

namespace loghouse {

bool ScreenPainter::Interrupted() { return canvas_.surface.KeyPressed(); }

void ScreenPainter::SetColor(int colour) { SetDrawColor(canvas_.colors, canvas_.surface, colour); }

void ScreenPainter::SetColorClass(int colorClass) { canvas_.colors.colorClass = colorClass; }

void ScreenPainter::Draw(const Drawing& d) {
  DrawingSink::Draw(d);
  canvas_.surface.SetLineStyle(0, 0, 0);
}

void ScreenPainter::Point(const Vec3& p) { DrawPointMark(canvas_, 0, p.x, p.y, p.z); }

void ScreenPainter::Polyline(std::span<const Vec3> points) {
  MoveTo3D(canvas_, points[0].x, points[0].y, points[0].z);
  for (std::size_t k = 1; k < points.size(); ++k) LineTo3D(canvas_, points[k].x, points[k].y, points[k].z);
}

void ScreenPainter::Segments(std::span<const Vec3> points) {
  for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
    MoveTo3D(canvas_, points[k].x, points[k].y, points[k].z);
    LineTo3D(canvas_, points[k + 1].x, points[k + 1].y, points[k + 1].z);
  }
}

void ScreenPainter::Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  DrawQuad3D(canvas_, p1, p2, p3, p4);
}

void ScreenPainter::ObjectsDone() { canvas_.surface.SetLineStyle(0, 0, 0); }

void ScreenPainter::Text(const DrawingText& t) {
  const auto& view = canvas_.view;
  const auto a = WorldToPixel(view, t.corner1.x, t.corner1.y, t.corner1.z);
  const auto b = WorldToPixel(view, t.corner2.x, t.corner2.y, t.corner2.z);
  const auto c = WorldToPixel(view, t.corner3.x, t.corner3.y, t.corner3.z);
  DrawScreenText(canvas_, t.text, float(a.x), float(a.y), float(b.x), float(b.y), float(c.x),
                 float(c.y), t.style);
}

void PaintDrawing(Canvas& canvas, const Drawing& d) {
  ScreenPainter painter(canvas);
  painter.Draw(d);
}

}  // namespace loghouse
