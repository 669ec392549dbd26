// The information menu and the user manual handed to the desktop.
#include <algorithm>
#include <array>
#include <fstream>

#include "program/help_pages.h"
#include "program/title_screen.h"
#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu.h"
#include "ui/redraw.h"

namespace loghouse {
namespace {

constexpr std::array<std::string_view, 4> kInfoMenuLines = {
    "                    Информация"_cp866,
    " 1 Об этой программе        4 Краткая инструкция"_cp866,
    " 2 О САПР Тавирель         5 Руководство пользователя"_cp866,
    " 3 Работа с программой"_cp866,
};

constexpr std::string_view kNotFound = "  Не найден файл "_cp866;
constexpr std::string_view kCannotStart =
    "  Не удалось запустить xdg-open (пакет xdg-utils) для файла;"
    "  Cannot start xdg-open (package xdg-utils) for the file;"
    "  Nie mo~zna uruchomi~c xdg-open (pakiet xdg-utils) dla pliku"_cp866;

// The characters of a help line that fit in the window from the block's left edge.
std::size_t LineCapacity(const Graphics& g, const HelpLayout& layout) {
  const int cell = std::max(layout.cell, 1);
  return std::size_t(std::max((g.view.winW - layout.left) / cell - 1, 20));
}

// `first` followed by `path`, the path continued on further lines when it is
// too long for one; a path can hold "\" and "|", drawn as themselves.
void HelpLinesWithPath(Graphics& g, HelpLayout& layout, std::string_view first, const std::string& path,
                       std::vector<std::string>& shown) {
  const std::string text = std::string(first) + Utf8ToCp866(path);
  const std::size_t capacity = LineCapacity(g, layout);
  std::vector<std::string> lines = {text.substr(0, capacity)};
  for (std::size_t at = capacity; at < text.size(); at += capacity - 2)
    lines.push_back("  " + text.substr(at, capacity - 2));
  const int mode = g.textMode;
  g.textMode = kTextLiteral;
  for (const std::string& line : lines) HelpLine(g, layout, line);
  g.textMode = mode;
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

std::vector<std::string> OpenHelpFile(Graphics& g, MenuUi& ui, MenuOps& ops, HelpHost& host,
                                      std::string_view name) {
  const std::string program = host.programPath ? host.programPath() : ExecutablePath();
  const std::string full = SplitPath(program).directory + std::string(name);
  const bool found = std::ifstream(full, std::ios::binary).is_open();
  if (found) {
    const StartResult started = host.openDocument ? host.openDocument(full) : OpenWithDesktop(full);
    if (started.started) return {};
  }
  // The page of the message; drawn again when the window changes size.
  const auto draw = [&ui, &ops, &full, found](Graphics& page) {
    std::vector<std::string> lines;
    HelpLayout layout = HelpPageLayout(page);
    if (found) {
      lines.emplace_back(LanguageVariant(kCannotStart, ui.uiLanguage));
      HelpLine(page, layout, lines.back());
      HelpLinesWithPath(page, layout, "  ", full, lines);
    } else {
      HelpLinesWithPath(page, layout, kNotFound, full, lines);
    }
    ShowPrompt(ui, ops, 0, kPressAnyKey, false);
    return lines;
  };
  const std::vector<std::string> shown = draw(g);
  ScreenShown page(g, [&draw](Graphics& again) { draw(again); });
  ReadAnyKey(ops);
  return shown;
}

void ShowUserManual(Graphics& g, MenuUi& ui, MenuOps& ops, HelpHost& host) {
  OpenHelpFile(g, ui, ops, host, host.helpFileName);
}

void InfoMenu(Graphics& g, MenuUi& ui, MenuOps& ops, HelpHost& host) {
  const std::array<std::string, 4> saved = ui.promptText;
  const std::array<bool, 4> savedTriString = ui.promptIsTriString;
  for (;;) {
    for (int line = 0; line < 4; ++line) ShowPrompt(ui, ops, line, kInfoMenuLines[std::size_t(line)], false);
    const unsigned char key = ReadAnyKey(ops);
    switch (key) {
      case '1':
        if (host.aboutPage)
          host.aboutPage();
        else
          ShowPrompt(ui, ops, 0, kPressAnyKey, false);
        break;
      case '2': ShowSystemPage(g, ui, ops); break;
      case '3': ShowWorkingPages(g, ui, ops); break;
      case '4': ShowBriefInstructions(g, ui, ops); break;
      case '5': ShowUserManual(g, ui, ops, host); break;
      default:
        RedrawAll(g);
        for (int line = 0; line < 4; ++line)
          ShowPrompt(ui, ops, line, saved[std::size_t(line)], savedTriString[std::size_t(line)]);
        return;
    }
    RedrawAll(g);
  }
}

}  // namespace loghouse
