// The title screen, the introduction page and the about page.
#include "program/title_screen.h"

#include "program/help_texts.h"
#include "program/intro_page.h"
#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "program/splash.h"

namespace loghouse {


void ShowTitleScreen(Graphics& g, const std::function<void(int ms)>& delay) {
  ShowSplash(g, delay, Utf8ToCp866(kTitleText), kProgramVersion, kProgramYear);
}

namespace {

void DrawIntroPage(Graphics& g) {
  ClearClientArea(g);
  g.surface.SetColor(g.colors.textColor);
  // The page is printed in the menu font, one line every two text heights.
  const int pitch = 2 * g.ui.layout.textHeight + 2;
  int baseline = pitch;
  for (std::string_view line : IntroPageLines(g.ui.uiLanguage)) {
    DrawTextAt(g, line, 1, baseline, g.ui.layout.textHeight, g.ui.layout.charWidth);
    baseline += pitch;
  }
  ShowPrompt(g, 0, kPressAnyKeyEveryLanguage);
}

}  // namespace

void ShowIntroPage(Graphics& g) {
  DrawIntroPage(g);
  ScreenShown page(g, DrawIntroPage);
  ReadAnyKey(g.menuOps);
}

void ShowAboutPage(Graphics& g) {
  ClearClientArea(g);
  ShowIntroPage(g);
  ShowPrompt(g, 0, kPressAnyKeyEveryLanguage);
  RedrawAll(g);
}

}  // namespace loghouse
