// The key reference, the page about the CAD system and the working pages.
#include "program/help_pages.h"

#include <cassert>

#include "program/help_texts.h"
#include "program/title_screen.h"
#include "base/cp866.h"
#include "ui/menu.h"

namespace loghouse {

HelpLayout ShowKeyHelp(Graphics& g, int language) {
  HelpLayout layout = HelpPageLayout(g);
  HelpHeader(g, layout, kHelpProductHeader);
  for (std::string_view line : KeyHelpLines(language)) HelpLine(g, layout, line);
  g.surface.UpdateScreen();
  return layout;
}

void ShowBriefInstructions(Graphics& g) {
  const auto draw = [](Graphics& shown) {
    ShowKeyHelp(shown, shown.ui.uiLanguage);
    ShowPrompt(shown, 0, " Нажмите любую клавишу;Press any key;Press any key"_cp866);
  };
  draw(g);
  ScreenShown page(g, draw);
  ReadAnyKey(g.menuOps);
}

// The layout returned is that of the first drawing; the lambda handed to ScreenShown drops the one
// it gets.
HelpLayout ShowSystemPage(Graphics& g) {
  const auto draw = [](Graphics& shown) {
    HelpLayout layout = HelpPageLayout(shown);
    HelpHeader(shown, layout, kHelpProductHeader);
    for (std::string_view line : SystemPageLines(shown.ui.uiLanguage)) HelpLine(shown, layout, line);
    ShowPrompt(shown, 0, kPressAnyKeyEveryLanguage);
    return layout;
  };
  const HelpLayout layout = draw(g);
  ScreenShown page(g, [&draw](Graphics& shown) { draw(shown); });
  ReadAnyKey(g.menuOps);
  return layout;
}

HelpLayout DrawWorkingPage(Graphics& g, int index, int language) {
  const std::span<const WorkingPage> pages = WorkingPages(language);
  // The assert is gone in a build with NDEBUG, so callers have to keep the index within 0 to 7.
  assert(index >= 0 && std::size_t(index) < pages.size());
  const WorkingPage& page = pages[std::size_t(index)];
  HelpLayout layout = HelpPageLayout(g);
  if (!page.title.empty()) {
    HelpLine(g, layout, page.title);
    HelpLine(g, layout, " ");
  }
  for (std::string_view line : page.lines) HelpLine(g, layout, line);
  return layout;
}

// Pages count from 0: a space on page 7 gives -1, and "1" on page 0 gives 0 again. The length of
// the Russian table stands for every language, so all tables have to be equally long.
int NextWorkingPage(int page, unsigned char key) {
  if (key == keys::kEsc) return -1;
  if (key == '1') return page > 0 ? page - 1 : 0;
  return page + 1 < int(kWorkingPages.size()) ? page + 1 : -1;
}

void ShowWorkingPages(Graphics& g) {
  for (int page = 0; page >= 0;) {
    // Holds the page number by value, so setting `page` below does not change what this lambda
    // draws; the language is read afresh at each drawing.
    const auto draw = [page](Graphics& shown) {
      DrawWorkingPage(shown, page, shown.ui.uiLanguage);
      ShowPrompt(shown, 0, WorkingPages(shown.ui.uiLanguage)[std::size_t(page)].prompt, false);
    };
    draw(g);
    ScreenShown shown(g, draw);
    // A result of -1 stops the loop. `shown` is destroyed at the end of each round, before the
    // next page is drawn.
    page = NextWorkingPage(page, ReadAnyKey(g.menuOps));
  }
  ShowPrompt(g, 0, kPressAnyKeyEveryLanguage);
}

}  // namespace loghouse
