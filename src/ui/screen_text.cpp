// The menu area of the graphics state: clearing it, the prompt lines, and
// the state's own menu operations.
#include "ui/graphics.h"

#include "ui/menu.h"
#include "ui/menu_screen.h"

#include <algorithm>
#include <cmath>

#include "base/keys.h"

namespace loghouse {

Graphics::Graphics(Surface& s) : Canvas(s) { menuOps = MakeMenuOps(*this); }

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
  ShowPrompt(g.ui, g.menuOps, line, text, triString);
}

int ReadWholeKey(Graphics& g) {
  const int key = g.surface.ReadKey();
  if (key != 0) return key;
  return Extended(g.surface.ReadKey());
}

}  // namespace loghouse
