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

void ClearMenuArea(Canvas& c) {
  const int w = c.surface.ScreenWidth(), h = c.surface.ScreenHeight();
  c.surface.SetViewport(0, c.view.drawBottom - 2, w, h);
  c.surface.ClearViewport();
  c.surface.SetColor(c.colors.textColor);
}

void RestoreDrawingViewport(Canvas& c) {
  const auto& v = c.view;
  c.surface.SetViewport(v.winLeft + v.winMargin, v.winTop + v.winMargin,
                        v.winLeft + v.winW - v.winMargin, v.winTop + v.winH - v.winMargin);
}

void ShowPrompt(Graphics& g, int line, std::string_view text, bool triString) {
  ShowPrompt(g.ui, g.menuOps, line, text, triString);
}

int ReadWholeKey(Canvas& c) {
  const int key = c.surface.ReadKey();
  if (key != 0) return key;
  return Extended(c.surface.ReadKey());
}

}  // namespace loghouse
