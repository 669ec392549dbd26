// The information menu and the user manual handed to the desktop.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>

#include "program/help_pages.h"
#include "program/title_screen.h"
#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu.h"
#include "ui/menu_screen.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"

namespace loghouse {
namespace {

constexpr std::string_view kNotFound = "  Не найден файл "_cp866;
constexpr std::string_view kManualIsAt =
    " Руководство пользователя: ; User manual: ; Podr~ecznik u~zytkownika: "_cp866;
constexpr std::string_view kCannotStart =
    "  Не удалось запустить xdg-open (пакет xdg-utils) для файла;"
    "  Cannot start xdg-open (package xdg-utils) for the file;"
    "  Nie mo~zna uruchomi~c xdg-open (pakiet xdg-utils) dla pliku"_cp866;

// The characters of a help line that fit in the window from the block's left edge.
std::size_t LineCapacity(const Canvas& c, const HelpLayout& layout) {
  const int cell = std::max(layout.cell, 1);
  return std::size_t(std::max((c.view.winW - layout.left) / cell - 1, 20));
}

// `first` followed by `path`, the path continued on further lines when it is
// too long for one; a path can hold "\" and "|", drawn as themselves.
void HelpLinesWithPath(Canvas& c, HelpLayout& layout, std::string_view first, const std::string& path,
                       std::vector<std::string>& shown) {
  const std::string text = std::string(first) + Utf8ToCp866(path);
  const std::size_t capacity = LineCapacity(c, layout);
  std::vector<std::string> lines = {text.substr(0, capacity)};
  for (std::size_t at = capacity; at < text.size(); at += capacity - 2)
    lines.push_back("  " + text.substr(at, capacity - 2));
  const int mode = c.textMode;
  c.textMode = kTextLiteral;
  for (const std::string& line : lines) HelpLine(c, layout, line);
  c.textMode = mode;
  shown.insert(shown.end(), lines.begin(), lines.end());
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < nameStart) dot = path.size();
  return {std::string(path.substr(0, nameStart)), std::string(path.substr(nameStart, dot - nameStart)),
          std::string(path.substr(dot))};
}

std::vector<std::string> OpenHelpFile(Graphics& g, HelpHost& host, std::string_view name) {
  const std::string program = host.programPath ? host.programPath() : ExecutablePath();
  const std::string full = SplitPath(program).directory + std::string(name);
  const bool found = std::ifstream(full, std::ios::binary).is_open();
  if (found) {
    const StartResult started = host.openDocument ? host.openDocument(full) : OpenWithDesktop(full);
    if (started.started) return {};
  }
  // The page of the message; drawn again when the window changes size.
  const auto draw = [&full, found](Graphics& page) {
    std::vector<std::string> lines;
    HelpLayout layout = HelpPageLayout(page);
    if (found) {
      lines.emplace_back(LanguageVariant(kCannotStart, page.ui.uiLanguage));
      HelpLine(page, layout, lines.back());
      HelpLinesWithPath(page, layout, "  ", full, lines);
    } else {
      HelpLinesWithPath(page, layout, kNotFound, full, lines);
    }
    ShowPrompt(page, 0, kPressAnyKeyEveryLanguage);
    return lines;
  };
  const std::vector<std::string> shown = draw(g);
  ScreenShown page(g, [&draw](Graphics& again) { draw(again); });
  ReadAnyKey(g.menuOps);
  return shown;
}

std::string UserManualName(int language) {
  return std::string(language == 0 ? kRussianManualName : kEnglishManualName);
}

void ShowUserManual(Graphics& g, HelpHost& host) {
  const std::string name = host.helpFileName.empty() ? UserManualName(g.ui.uiLanguage) : host.helpFileName;
  const std::string program = host.programPath ? host.programPath() : ExecutablePath();
  const std::string full = SplitPath(program).directory + name;
  if (!host.pathOnly || !std::ifstream(full, std::ios::binary).is_open()) {
    OpenHelpFile(g, host, name);
    return;
  }
  // No desktop to hand it to (a headless run, no display): a browser started
  // now would take over the terminal, so the path is only said.
  const std::string_view lead = LanguageVariant(kManualIsAt, g.ui.uiLanguage);
  const int mode = g.textMode;
  g.textMode = kTextLiteral;
  ShowPrompt(g, 0, std::string(lead) + Utf8ToCp866(full), false);
  g.textMode = mode;
  ShowPrompt(g, 1, kPressAnyKeyEveryLanguage);
  ReadAnyKey(g.menuOps);
}

bool HeadlessDesktop(bool headlessRun) {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return headlessRun || (!set("DISPLAY") && !set("WAYLAND_DISPLAY"));
}

namespace {

// What the rows of the information menu work on.
struct InfoMenuRun {
  Graphics& g;
  HelpHost& host;
};

template <void (*page)(InfoMenuRun&)>
RowNext ShowPage(InfoMenuRun& run, const RowChoice&) {
  page(run);
  RedrawAll(run.g);
  return ShowAgain();
}

void AboutPage(InfoMenuRun& run) {
  if (run.host.aboutPage)
    run.host.aboutPage();
  else
    ShowPrompt(run.g, 0, kPressAnyKeyEveryLanguage);
}
void SystemPage(InfoMenuRun& run) { ShowSystemPage(run.g); }
void WorkingPages(InfoMenuRun& run) { ShowWorkingPages(run.g); }
void KeyReference(InfoMenuRun& run) { ShowBriefInstructions(run.g); }
void UserManual(InfoMenuRun& run) { ShowUserManual(run.g, run.host); }

using InfoRow = MenuRow<InfoMenuRun>;
constexpr InfoRow kInfoRows[] = {
    InfoRow::Title("Информация;Information;Informacja"_cp866),
    InfoRow::Item(1, "1", "Об этой программе;About this program;O tym programie"_cp866).Runs(&ShowPage<&AboutPage>),
    InfoRow::Item(2, "2", "О САПР Тавирель;About the Tavirel CAD;O systemie CAD Tavirel"_cp866)
        .Runs(&ShowPage<&SystemPage>),
    InfoRow::Item(3, "3", "Работа с программой;Working with the program;Praca z programem"_cp866)
        .Runs(&ShowPage<&WorkingPages>),
    InfoRow::Item(4, "4", "Краткая инструкция;Key reference;Kr~otka instrukcja"_cp866).Runs(&ShowPage<&KeyReference>),
    InfoRow::Item(5, "5", "Руководство пользователя;User manual;Podr~ecznik u~zytkownika"_cp866)
        .Runs(&ShowPage<&UserManual>),
};
constexpr MenuTable<InfoMenuRun> kInfoMenu{"information", kInfoRows};

}  // namespace

ListedMenu InfoMenuListing() { return ListMenu(kInfoMenu); }

void InfoMenu(Graphics& g, HelpHost& host) {
  MenuUi& ui = g.ui;
  MenuOps& ops = g.menuOps;
  // The menu or the prompt lines it was called over, drawn again when it ends.
  const std::array<MenuItem, 10> items = ui.items;
  const int menuCount = ui.menuCount;
  const bool promptsShown = ui.promptsShown;
  const std::array<std::string, 4> saved = ui.promptText;
  const std::array<bool, 4> savedTriString = ui.promptIsTriString;
  {
    // "?" while the menu waits does not open it a second time inside itself;
    // the slot comes back however the menu ends (an undo throws out of it).
    struct SlotAside {
      std::function<void(Graphics&)>& slot;
      std::function<void(Graphics&)> kept = std::exchange(slot, nullptr);
      ~SlotAside() { slot = std::move(kept); }
    } aside{g.slots.infoMenu};
    InfoMenuRun run{g, host};
    RunMenu(ui, ops, kInfoMenu, run);
  }
  ui.items = items;
  ui.menuCount = menuCount;
  RelabelMenuItems(ui);  // Ctrl-K may have changed the language meanwhile
  DefineScreenButtons(ui);
  RedrawAll(g);
  if (!promptsShown) {
    CallSlot(ops.drawMenu, ui);
    ui.promptsShown = false;
    return;
  }
  for (int line = 0; line < 4; ++line)
    if (line == 0 || !saved[std::size_t(line)].empty())
      ShowPrompt(ui, ops, line, saved[std::size_t(line)], savedTriString[std::size_t(line)]);
}

}  // namespace loghouse
