// Stroke text on the screen and in the view, and the prompt lines of the menu area.
#include "graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "graphics/keys.h"

namespace loghouse {

TextMetrics ComputeTextMetrics(int width, int height) {
  TextMetrics m;
  m.textHeight = std::max(height / 50 - 2, 7);
  m.linePitch = 2 * m.textHeight - 1;
  m.menuAreaHeight = 8 * m.textHeight;
  m.menuColumnWidth = (width - m.menuAreaHeight) / 3;
  m.charWidth = width > 1500 ? 16 : width > 1200 ? 14 : width > 1000 ? 12 : width > 800 ? 10 : 7;
  return m;
}

TextSink ScreenSink(Graphics& g) {
  return [&surface = g.surface](float x, float y, float, bool move) {
    const int px = int(std::lround(x)), py = int(std::lround(y));
    if (move)
      surface.MoveTo(px, py);
    else
      surface.LineTo(px, py);
  };
}

void DrawStrokeText(Graphics& g, std::string_view text, const Vec3& p1, const Vec3& p2,
                    const Vec3& p3, int set) {
  if (g.textSink)
    DrawStrokeText(*g.font, g.textMode, text, p1, p2, p3, set, g.textSink);
  else
    DrawStrokeText(*g.font, g.textMode, text, p1, p2, p3, set, ScreenSink(g));
}

void DrawScreenText(Graphics& g, std::string_view text, float x1, float y1, float x2, float y2,
                    float x3, float y3, int set) {
  DrawStrokeText(g, text, {x1, y1, 0}, {x2, y2, 0}, {x3, y3, 0}, set);
}

void DrawTextAt(Graphics& g, std::string_view text, int x, int y, int h, int w) {
  if (text.empty()) return;
  const int n = int(text.size());
  DrawScreenText(g, text, float(x), float(y), float(x + n * w), float(y), float(x), float(y - h), 0);
}

void DrawTextFit(Graphics& g, std::string_view text, int x, int y, int h, int w, int maxWidth) {
  if (text.empty()) return;
  const int length = std::min(int(text.size()) * w, maxWidth);
  DrawScreenText(g, text, float(x), float(y), float(x + length), float(y), float(x), float(y - h), 0);
}

void ClearMenuArea(Graphics& g) {
  const int w = g.surface.ScreenWidth(), h = g.surface.ScreenHeight();
  g.surface.SetViewport(0, g.view.drawBottom - 2, w, h);
  g.surface.ClearViewport();
  g.surface.SetColor(g.colors.textColor);
}

void RestoreDrawingViewport(Graphics& g) {
  const auto& v = g.view;
  g.surface.SetViewport(v.winLeft + v.winMargin, v.winTop + v.winMargin,
                        v.winLeft + v.winW - v.winMargin, v.winTop + v.winH - v.winMargin);
}

void ShowPrompt(Graphics& g, int line, std::string_view text, bool triString) {
  if (line < 0 || line > 3) return;
  if (line == 0) ClearMenuArea(g);
  const int w = g.surface.ScreenWidth(), h = g.surface.ScreenHeight();
  g.surface.SetViewport(0, g.view.drawBottom, w, h);
  g.surface.SetColor(g.colors.textColor);
  const auto& m = g.metrics;
  DrawTextAt(g, triString ? SelectLanguageText(text, g.language) : std::string(text), 1,
             (m.linePitch + 1) * line + m.linePitch - m.textHeight / 2, m.textHeight, m.charWidth);
  RestoreDrawingViewport(g);
  g.promptText[line] = std::string(text);
  g.promptIsTriString[line] = triString;
}

int ReadWholeKey(Graphics& g) {
  const int key = g.surface.ReadKey();
  if (key != 0) return key;
  return Extended(g.surface.ReadKey());
}

}  // namespace loghouse
