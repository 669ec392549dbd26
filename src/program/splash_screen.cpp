// Drawing the splash screen and its short wait.
#include "ui/graphics.h"
#include "ui/redraw.h"
#include "program/splash.h"

namespace loghouse {

// Lays out and clears the window, draws text and banner rows by line number, and updates the
// screen before the wait.
void ShowSplash(Graphics& g, const std::function<void(int ms)>& delay, std::string_view title,
                float version, int year) {
  InitScreenLayout(g);
  auto& s = g.surface;
  ClearClientArea(g);
  s.SetColor(15);
  const SplashCell cell = SplashCellSize(g.view.winW, g.view.winH);
  const int cw = cell.width, ch = cell.height;
  int k = 0;
  for (const SplashLine& line : SplashLines(title, version, year)) {
    ++k;
    if (!line.banner) {
      DrawTextAt(g, line.text, 1, 2 * ch * k, ch, cw);
      continue;
    }
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      if (line.text[i] == ' ') continue;
      const int x = int(i) * cw;
      for (int y = 2 * ch * k + 1; y <= 2 * ch * k + 2 * ch; ++y) s.MoveTo(x, y), s.LineTo(x + cw, y);
    }
  }
  s.UpdateScreen();
  // A key already waiting skips the pause altogether.
  for (int i = 0; i < 21 && !s.KeyPressed(); ++i)
    if (delay) delay(10);
}

}  // namespace loghouse
