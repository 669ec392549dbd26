// The information menu reached with "?" from any menu, its pages and the
// user manual handed to the desktop.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "program/help_page.h"
#include "ui/graphics.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"
#include "platform/desktop.h"

namespace loghouse {

// What the information menu needs from the program and from the desktop.
struct HelpHost {
  // The program's about page; empty: " Нажмите любую клавишу" on prompt line 0.
  std::function<void()> aboutPage;
  // The user manual beside the program; empty: the one of the interface
  // language (UserManualName).
  std::string helpFileName;
  // Only say where the manual is, on the prompt line: there is no desktop
  // to hand it to (HeadlessDesktop).
  bool pathOnly = false;
  // The path of the program's executable; empty: the running one's.
  std::function<std::string()> programPath;
  // Hands a document to the desktop; empty: xdg-open.
  std::function<StartResult(const std::string& path)> openDocument;
};

// The user manuals beside the program: the Russian one, and the English one
// that the English and the Polish interface open.
inline constexpr std::string_view kRussianManualName = "DOM.HTM";
inline constexpr std::string_view kEnglishManualName = "HOUSE.HTM";
std::string UserManualName(int language);
// Whether a run has no desktop to open the manual on: it is headless, or
// neither DISPLAY nor WAYLAND_DISPLAY names a display.
bool HeadlessDesktop(bool headlessRun);

// The menu table of items 1..5 in the menu strip; every other key leaves
// it, and the picture and the menu or prompt lines it found are drawn again.
void InfoMenu(Graphics& g, HelpHost& host);
ListedMenu InfoMenuListing();

// The key reference of the interface language, without waiting; gives the
// layout after its last line.
HelpLayout ShowKeyHelp(Graphics& g, int language);
// The key reference and a wait for one key.
void ShowBriefInstructions(Graphics& g);
// The page about the CAD system and a wait for one key.
HelpLayout ShowSystemPage(Graphics& g);
// The eight pages on working with the program: Esc ends them, "1" goes back
// a page, any other key goes on (and ends them on the last page).
void ShowWorkingPages(Graphics& g);
// Draws working page `index` (0..7) of an interface language without
// waiting; gives its layout.
HelpLayout DrawWorkingPage(Graphics& g, int index, int language = 0);
// The working page that follows `page` after `key`, or -1 when the series ends.
int NextWorkingPage(int page, unsigned char key);

// A path split at its last "/": the directory with that "/", the name before
// the extension, and the extension from its last "." (empty without one).
struct PathParts {
  std::string directory, name, extension;
};
PathParts SplitPath(std::string_view path);

// Opens the file `name` from the program's directory in the desktop's
// application for it, without waiting. A missing file, or an opener that
// cannot be started, is shown on a page until a key is pressed; gives the
// lines of that page (none when the file was handed over).
std::vector<std::string> OpenHelpFile(Graphics& g, HelpHost& host, std::string_view name);
void ShowUserManual(Graphics& g, HelpHost& host);

}  // namespace loghouse
