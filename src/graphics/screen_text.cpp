// The text metrics and the prompt lines of the menu area.
#include "graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "base/keys.h"

namespace loghouse {

// Sizes the menu area's text from the client size, shows and stores the prompt lines there, and
// reads whole keys. Prompts use the metrics held in the graphics state and leave the drawing
// viewport selected.
TextMetrics ComputeTextMetrics(int width, int height) {
  TextMetrics m;
  // A height of 1000 gives text height 18, pitch 35 and a menu area of 144, enough for four prompt
  // lines.
  m.textHeight = std::max(height / 50 - 2, 7);
  m.linePitch = 2 * m.textHeight - 1;
  m.menuAreaHeight = 8 * m.textHeight;
  m.menuColumnWidth = (width - m.menuAreaHeight) / 3;
  m.charWidth = width > 1500 ? 16 : width > 1200 ? 14 : width > 1000 ? 12 : width > 800 ? 10 : 7;
  return m;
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
  // The unselected text is kept, so a redraw can choose another language.
  g.promptText[line] = std::string(text);
  g.promptIsTriString[line] = triString;
}

int ReadWholeKey(Graphics& g) {
  const int key = g.surface.ReadKey();
  if (key != 0) return key;
  // A zero byte announces an extended key, whose code needs this second read.
  return Extended(g.surface.ReadKey());
}

}  // namespace loghouse
