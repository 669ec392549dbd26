// Stroke text on the canvas: screen-pixel lines or depth-tested view lines.
#include "output/canvas.h"

#include <algorithm>
#include <cmath>

namespace loghouse {

TextSink ScreenSink(Canvas& c) {
  // Captures the surface, not the canvas, so the sink must not outlive that surface; z is dropped.
  return [&surface = c.surface](float x, float y, float, bool move) {
    const int px = int(std::lround(x)), py = int(std::lround(y));
    if (move)
      surface.MoveTo(px, py);
    else
      surface.LineTo(px, py);
  };
}

TextSink ViewSink(Canvas& c) {
  // Reads c.view at each point, so changing the view also moves what an existing sink draws; the
  // canvas must outlive the sink.
  return [&c](float x, float y, float z, bool move) {
    const auto p = WorldToPixelDepth(c.view, x, y, z);
    if (move)
      c.surface.MoveTo3D(p.x, p.y, p.depth);
    else
      c.surface.LineTo3D(p.x, p.y, p.depth);
  };
}

void DrawStrokeText(Canvas& c, std::string_view text, const Vec3& p1, const Vec3& p2,
                    const Vec3& p3, int set) {
  // DrawScreenText, DrawTextAt and DrawTextFit all end up here, so their texts are reported too,
  // whichever sink draws them.
  if (c.textDrawn) c.textDrawn(text);
  if (c.textSink)
    DrawStrokeText(*c.font, c.textMode, text, p1, p2, p3, set, c.textSink);
  else
    DrawStrokeText(*c.font, c.textMode, text, p1, p2, p3, set, ScreenSink(c));
}

void DrawScreenText(Canvas& c, std::string_view text, float x1, float y1, float x2, float y2,
                    float x3, float y3, int set) {
  DrawStrokeText(c, text, {x1, y1, 0}, {x2, y2, 0}, {x3, y3, 0}, set);
}

void DrawTextAt(Canvas& c, std::string_view text, int x, int y, int h, int w) {
  // An empty text would give a baseline of zero length; it is not reported to textDrawn either.
  if (text.empty()) return;
  const int n = int(text.size());
  DrawScreenText(c, text, float(x), float(y), float(x + n * w), float(y), float(x), float(y - h), 0);
}

void DrawTextFit(Canvas& c, std::string_view text, int x, int y, int h, int w, int maxWidth) {
  if (text.empty()) return;
  // Ten bytes at w = 8 with maxWidth 60 get a baseline of 60, not 80: long text is squeezed, not
  // cut.
  const int length = std::min(int(text.size()) * w, maxWidth);
  DrawScreenText(c, text, float(x), float(y), float(x + length), float(y), float(x), float(y - h), 0);
}

}  // namespace loghouse
