// Painting drawings of the store on the screen.
#include "output/screen_painter.h"

#include <cmath>

#include "drawings/drawing.h"
#include "output/view_draw.h"

namespace loghouse {

// Each call of the sink opens a scope; the outermost one hands the batch to
// the surface when it closes.
class PaintScope {
 public:
  explicit PaintScope(ScreenPainter& p) : p_(p) {
    if (p_.depth_++ == 0) {
      FaceRowLimits(p_.canvas_, p_.batch_.faceTop, p_.batch_.faceBottom);
      p_.style_ = -1;  // others may have drawn on the surface since
    }
  }
  ~PaintScope() {
    if (--p_.depth_ == 0) p_.Flush();
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

 private:
  ScreenPainter& p_;
};

ScreenPainter::~ScreenPainter() { Flush(); }

void ScreenPainter::Flush() {
  if (!batch_.empty()) canvas_.surface.DrawBatch(batch_);
  batch_.clear();
  textPoint_ = -1;
}

int ScreenPainter::Project(const Vec3& p) {
  return batch_.AddPoint(WorldToPixelDepth(canvas_.view, p.x, p.y, p.z));
}

void ScreenPainter::Line(int from, int to) { batch_.Add(BatchOpKind::line3D, from, to); }

void ScreenPainter::LineStyle0() {
  if (depth_ == 0) {
    canvas_.surface.SetLineStyle(0, 0, 0);
    style_ = 0;
    return;
  }
  if (style_ != 0) batch_.Add(BatchOpKind::lineStyle, 0);
  style_ = 0;
}

bool ScreenPainter::Interrupted() { return canvas_.surface.KeyPressed(); }

void ScreenPainter::SetColor(int colour) {
  if (depth_ == 0) {
    SetDrawColor(canvas_.colors, canvas_.surface, colour);
    return;
  }
  canvas_.colors.colorClass = ColorClassOf(colour);
  batch_.Add(BatchOpKind::color, colour);
}

void ScreenPainter::SetColorClass(int colorClass) { canvas_.colors.colorClass = colorClass; }

void ScreenPainter::Draw(const Drawing& d) {
  PaintScope scope(*this);
  DrawingSink::Draw(d);
  LineStyle0();
}

void ScreenPainter::Point(const Vec3& p) {
  PaintScope scope(*this);
  // The depth-tested diamond of DrawPointMark.
  const auto c = WorldToPixelDepth(canvas_.view, p.x, p.y, p.z);
  constexpr int r = 4;
  const int left = batch_.AddPoint({c.x - r, c.y, c.depth});
  const int up = batch_.AddPoint({c.x, c.y - r, c.depth});
  const int right = batch_.AddPoint({c.x + r, c.y, c.depth});
  const int down = batch_.AddPoint({c.x, c.y + r, c.depth});
  Line(left, up), Line(up, right), Line(right, down), Line(down, left);
}

void ScreenPainter::Polyline(std::span<const Vec3> points) {
  PaintScope scope(*this);
  if (points.size() < 2) return;
  int last = Project(points[0]);
  for (std::size_t k = 1; k < points.size(); ++k) {
    const int next = Project(points[k]);
    Line(last, next);
    last = next;
  }
}

void ScreenPainter::Segments(std::span<const Vec3> points) {
  PaintScope scope(*this);
  for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
    const int from = Project(points[k]);
    Line(from, Project(points[k + 1]));
  }
}

void ScreenPainter::Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  PaintScope scope(*this);
  // Each corner is projected once, for the outline or for both triangles.
  const Vec3 p[4] = {p1, p2, p3, p4};
  const int first = Project(p1);
  Project(p2), Project(p3), Project(p4);
  if (canvas_.view.shadedView == 0) {
    for (int k = 0; k < 4; ++k) Line(first + k, first + (k + 1) % 4);
    return;
  }
  const auto split = SplitQuad(p1, p2, p3, p4);
  for (const auto& t : {split.a, split.b}) {
    // Faces of class 0 are not filled.
    const int colour = TriangleShade(canvas_.view, canvas_.colors.colorClass, p[t[0]], p[t[1]], p[t[2]]);
    if (colour != 0) {
      batch_.Add(BatchOpKind::triangle, first + t[0], first + t[1], first + t[2], colour);
      style_ = 0;
    } else {
      LineStyle0();
    }
  }
}

void ScreenPainter::ObjectsDone() { LineStyle0(); }

void ScreenPainter::Text(const DrawingText& t) {
  PaintScope scope(*this);
  const auto& view = canvas_.view;
  const auto a = WorldToPixel(view, t.corner1.x, t.corner1.y, t.corner1.z);
  const auto b = WorldToPixel(view, t.corner2.x, t.corner2.y, t.corner2.z);
  const auto c = WorldToPixel(view, t.corner3.x, t.corner3.y, t.corner3.z);
  if (canvas_.textSink) {
    // A text sink of its own draws on the surface itself: what is batched goes first.
    Flush();
    style_ = -1;
    DrawScreenText(canvas_, t.text, float(a.x), float(a.y), float(b.x), float(b.y), float(c.x), float(c.y),
                   t.style);
    return;
  }
  // The strokes as the screen sink draws them: 2-D lines to the nearest pixels.
  DrawStrokeText(*canvas_.font, canvas_.textMode, t.text, {float(a.x), float(a.y), 0},
                 {float(b.x), float(b.y), 0}, {float(c.x), float(c.y), 0}, t.style,
                 [this](float x, float y, float, bool move) {
                   const int px = int(std::lround(x)), py = int(std::lround(y));
                   if (move) {
                     textPoint_ = batch_.AddPoint({px, py, 0});
                   } else if (textPoint_ < 0) {
                     // A stroke from where the surface's pen stands.
                     Flush();
                     canvas_.surface.LineTo(px, py);
                   } else {
                     const int next = batch_.AddPoint({px, py, 0});
                     batch_.Add(BatchOpKind::line2D, textPoint_, next);
                     textPoint_ = next;
                   }
                 });
}

void PaintDrawing(Canvas& canvas, const Drawing& d) {
  ScreenPainter painter(canvas);
  painter.Draw(d);
}

}  // namespace loghouse
