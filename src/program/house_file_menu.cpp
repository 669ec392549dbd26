// The house file menu and its items.
#include "program/house_file_menu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "program/house_picture.h"
#include "program/title_screen.h"
#include "ui/export_run.h"
#include "ui/file_prompts.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "output/exporters.h"

namespace loghouse {

namespace {

// Items 1..4; the export registry's rows of this menu follow.
constexpr std::array<std::string_view, 4> kItems = {
    "Вывод в файл;Output to file;Wstaw do pliku"_cp866,
    "Ввод из файла;Input from file;Wstaw z pliku"_cp866,
    "Выход;Exit;Wyj~scie"_cp866,
    "Другой файл;Another file;Drugi plik"_cp866,
};
constexpr std::string_view kOutputPrompt = kItems[0];
constexpr std::string_view kTitlePrompt = " Заголовок ;; Nag~l~owek "_cp866;
constexpr std::string_view kExitQuestion = " 1 - Выводить в файл, 0 - Выход;; 1 - Wstaw do pliku, 0 - Wyj~scie"_cp866;
constexpr int kEnglish = 1;

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

// The reason a file could not be written or read, until a key is pressed.
void ShowFileFailure(Graphics& g, const FileMessage& message) {
  ShowPrompt(g, 0, FormatFileMessage(message, g.ui.uiLanguage), false);
  ShowPrompt(g, 1, kPressAnyKey);
  ReadAnyKey(g.menuOps);
}

// Asks a file name (Latin alphabet) after `prompt`, editing `name`; the
// target of name + extension, or nothing when the user refused, typed no
// name or would not write over the file that is there.
std::optional<OutputTarget> AskOutputTarget(HouseFileContext& c, std::string_view prompt, std::string& name,
                                            std::string_view extension) {
  c.g.ui.alphabetMode = kAlphabetLatin;
  for (;;) {
    if (InputText(c.g.ui, c.g.menuOps, prompt, name) < 0) return std::nullopt;
    name = Trimmed(name);
    if (name.empty()) return std::nullopt;
    OutputTarget target = ResolveOutputName(name + std::string(extension));
    if (!target.exists || AskOverwrite(c.g, target.shownName)) return target;
    // Any other answer asks for the name again, the same name preset.
  }
}

// A row of the export registry (items 5..7): the name asked, the file made
// and saved beside its name, a failure said until a key.
void ExportFile(HouseFileContext& c, const Exporter& row) {
  std::string name;
  const std::optional<OutputTarget> target = AskOutputTarget(c, row.prompt, name, row.extension);
  if (!target) return;
  ExportSources sources;
  sources.logs = &c.logs;
  sources.house = &c.house;
  const ExportResult written = RunExporter(c.g, row, std::move(sources));
  const SaveResult saved = SaveFileReplacing(target->path, written.bytes, c.saveOperations);
  if (!saved.ok) ShowFileFailure(c.g, SaveFailureMessage(target->path, saved));
  if (row.showsOnScreen) RedrawAll(c.g);
}

// The items of the menu with the registry's rows, and the keys it accepts unlisted.
struct FileMenuItems {
  int count = 0;
  std::string unlistedKeys;
};
FileMenuItems SetItems(MenuUi& ui, std::string_view title) {
  FileMenuItems items{int(kItems.size()), {}};
  SetMenuItem(ui, 0, title);
  for (std::size_t i = 0; i < kItems.size(); ++i) SetMenuItem(ui, int(i) + 1, kItems[i]);
  for (const Exporter& row : Exporters()) {
    if (row.menu != ExportMenu::houseFile) continue;
    if (row.listed) {
      SetMenuItem(ui, row.key - '0', row.label);
      items.count = std::max(items.count, row.key - '0');
    } else {
      items.unlistedKeys += char(row.key);
    }
  }
  return items;
}

// The exit question: true for 0 (exit); 1 saves and returns; any other key
// shows the menu again (false with key 0 then).
enum class ExitAnswer { exit, saved, menu };
ExitAnswer AskExit(HouseFileContext& c) {
  if (c.g.ui.uiLanguage != kEnglish) ShowPrompt(c.g, 0, kExitQuestion);
  const unsigned char answer = ReadAnyKey(c.g.menuOps);
  if (answer == '0') return ExitAnswer::exit;
  if (answer == '1') {
    SaveHouseToFile(c);
    return ExitAnswer::saved;
  }
  return ExitAnswer::menu;
}

}  // namespace

bool SaveHouseToFile(HouseFileContext& c) {
  std::string name = c.house.projectName;
  const std::optional<OutputTarget> target = AskOutputTarget(c, kOutputPrompt, name, ".DOM");
  if (!target) return false;
  c.house.projectName = name;
  if (c.g.ui.uiLanguage != kEnglish) {
    c.g.ui.alphabetMode = kAlphabetRussian;
    InputTextLine(c.g.ui, c.g.menuOps, kTitlePrompt, c.house.projectTitle);
  }
  const FileWriteResult written = SaveProjectFile(target->path, c.house, c.house.projectTitle, c.saveOperations);
  if (!written.ok) {
    ShowFileFailure(c.g, written.message);
    return false;
  }
  if (c.saved) c.saved();
  return true;
}

bool LoadHouseFromFile(HouseFileContext& c) {
  const PickResult picked = PickFile(c.g.ui, c.g.menuOps, c.picker, 1, "*.DOM");
  if (picked.name.empty()) return false;
  // Read over a copy: sections an older file lacks keep the values the house had.
  House loaded = c.house;
  const ProjectReadResult read = ReadProjectFile(picked.path, loaded);
  if (!read.ok) {
    ShowFileFailure(c.g, read.message);
    return false;
  }
  loaded.projectName = picked.name;
  // The name in the change's name: a ";" there would start another language.
  std::string shownName = picked.name;
  std::replace(shownName.begin(), shownName.end(), ';', ',');
  ApplyChange(c.edits, JoinedNames("проект ;project ;projekt "_cp866, shownName), [&](House& h) {
    h = std::move(loaded);
    return kEditDone;
  });
  SetHouseCursorSteps(c.g, c.house);
  FitAll(c.g);
  RedrawAll(c.g);
  return true;
}

bool HouseFileMenu(HouseFileContext& c, std::string_view title, unsigned char& key) {
  MenuUi& ui = c.g.ui;
  bool askExit = key == keys::kCtrlZ;
  for (;;) {
    if (!askExit) {
      const FileMenuItems items = SetItems(ui, title);
      key = ShowMenu(ui, c.g.menuOps, items.count, items.unlistedKeys);
      if (key == '3') askExit = true;
    }
    if (askExit) {
      askExit = false;
      const ExitAnswer answer = AskExit(c);
      if (answer == ExitAnswer::exit) return true;
      key = 0;
      if (answer == ExitAnswer::saved) return false;
      continue;
    }
    if (const Exporter* row = FindExporter(ExportMenu::houseFile, key)) {
      ExportFile(c, *row);
      // A plot leaves its picture redrawn under this menu, shown again; a
      // list goes back to the main menu.
      if (row->showsOnScreen) continue;
      key = 0;
      return false;
    }
    switch (key) {
      case '1':
        SaveHouseToFile(c);
        key = 0;
        return false;
      case '2':
        if (!LoadHouseFromFile(c)) continue;
        key = 0;
        return false;
      case '4': continue;
      default: return false;
    }
  }
}

}  // namespace loghouse
