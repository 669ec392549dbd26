// The house file menu and its items.
#include "program/house_file_menu.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <vector>

#include "program/house_picture.h"
#include "program/title_screen.h"
#include "ui/export_menu_rows.h"
#include "ui/export_run.h"
#include "ui/file_prompts.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "output/exporters.h"

namespace loghouse {

namespace {

// Items 1..4; the export registry's rows of this menu follow.
constexpr std::string_view kSaveItem = "Вывод в файл;Output to file;Wstaw do pliku"_cp866;
constexpr std::string_view kLoadItem = "Ввод из файла;Input from file;Wstaw z pliku"_cp866;
constexpr std::string_view kExitItem = "Выход;Exit;Wyj~scie"_cp866;
constexpr std::string_view kAnotherFileItem = "Другой файл;Another file;Drugi plik"_cp866;
constexpr std::string_view kOutputPrompt = kSaveItem;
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
  ShowPrompt(g, 1, kPressAnyKeyLine);
  ReadAnyKey(g.menuOps);
}

// Asks a file name (Latin alphabet) after `prompt`, editing `name`; the
// target of name + extension, or nothing when the user refused, typed no
// name or would not write over the file that is there.
std::optional<OutputTarget> AskOutputTarget(HouseFileContext& c, std::string_view prompt, std::string& name,
                                            std::string_view extension) {
  c.edits.g.ui.alphabetMode = kAlphabetLatin;
  for (;;) {
    if (InputText(c.edits.g.ui, c.edits.g.menuOps, prompt, name, FileNameLimit(extension)) < 0) return std::nullopt;
    name = Trimmed(name);
    if (name.empty()) return std::nullopt;
    OutputTarget target = ResolveOutputName(name + std::string(extension));
    if (!target.exists || AskOverwrite(c.edits.g.ui, c.edits.g.menuOps, target.shownName)) return target;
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
  sources.logs = &c.edits.logs;
  sources.house = &c.edits.house;
  const ExportResult written = RunExporter(c.edits.g, row, std::move(sources));
  const SaveResult saved = SaveFileReplacing(target->path, written.bytes, c.saveOperations);
  if (!saved.ok) ShowFileFailure(c.edits.g, SaveFailureMessage(target->path, saved));
  if (row.showsOnScreen) RedrawAll(c.edits.g);
}

// The exit question: true for 0 (exit); 1 saves and returns; any other key
// shows the menu again (false with key 0 then).
enum class ExitAnswer { exit, saved, menu };
ExitAnswer AskExit(HouseFileContext& c) {
  if (c.edits.g.ui.uiLanguage != kEnglish) ShowPrompt(c.edits.g, 0, kExitQuestion);
  const unsigned char answer = ReadAnyKey(c.edits.g.menuOps);
  if (answer == '0') return ExitAnswer::exit;
  if (answer == '1') {
    SaveHouseToFile(c);
    return ExitAnswer::saved;
  }
  return ExitAnswer::menu;
}

// What the menu's rows work with while it runs.
struct HouseFileRun {
  HouseFileContext& c;
  std::string_view title;
  bool exit = false;  // the user answered 0 to the exit question
};
using HouseFileRow = MenuRow<HouseFileRun>;

// Back to the main menu, the key used up.
RowNext BackToMainMenu() { return EndMenu({MenuEnd::back, 0}); }

RowNext SaveRow(HouseFileRun& run, const RowChoice&) {
  SaveHouseToFile(run.c);
  return BackToMainMenu();
}

// A project read goes back to the main menu; none read shows this menu again.
RowNext LoadRow(HouseFileRun& run, const RowChoice&) {
  return LoadHouseFromFile(run.c) ? BackToMainMenu() : ShowAgain();
}

// Item 3 (and Ctrl-Z before the menu is shown): 0 leaves with the key that
// asked, to end the program; 1 has saved and goes back; any other key shows
// the menu.
RowNext ExitRow(HouseFileRun& run, const RowChoice& choice) {
  switch (AskExit(run.c)) {
    case ExitAnswer::exit:
      run.exit = true;
      return EndMenu({MenuEnd::leave, choice.key});
    case ExitAnswer::saved: return BackToMainMenu();
    case ExitAnswer::menu: break;
  }
  return ShowAgain();
}

// A row of the export registry: a plot leaves its picture redrawn under this
// menu, shown again; a list goes back to the main menu.
RowNext ExportRow(HouseFileRun& run, const RowChoice& choice) {
  const Exporter* row = FindExporter(ExportMenu::houseFile, choice.key);
  assert(row && "an export row of the menu is a registry row");
  ExportFile(run.c, *row);
  return row->showsOnScreen ? ShowAgain() : BackToMainMenu();
}

// Items 1..4, then the registry's rows of this menu, shown or taken unlisted.
std::vector<HouseFileRow> MakeHouseFileRows() {
  std::vector<HouseFileRow> rows = {
      HouseFileRow::Title(kHouseFileTitle).LabelFrom([](const HouseFileRun& run) { return std::string(run.title); }),
      HouseFileRow::Item(1, "1", kSaveItem).Runs(&SaveRow),
      HouseFileRow::Item(2, "2", kLoadItem).Runs(&LoadRow),
      HouseFileRow::Item(3, "3", kExitItem).Runs(&ExitRow),
      // Item 4 changes nothing: the menu is shown again.
      HouseFileRow::Item(4, "4", kAnotherFileItem),
  };
  for (const HouseFileRow& file : ExportMenuRows<HouseFileRun>(ExportMenu::houseFile, &ExportRow))
    rows.push_back(file);
  return rows;
}

const MenuTable<HouseFileRun>& HouseFileTable() {
  static const std::vector<HouseFileRow> rows = MakeHouseFileRows();
  static const MenuTable<HouseFileRun> table{"house file", rows};
  return table;
}

}  // namespace

bool SaveHouseToFile(HouseFileContext& c) {
  std::string name = c.edits.house.projectName;
  const std::optional<OutputTarget> target = AskOutputTarget(c, kOutputPrompt, name, ".DOM");
  if (!target) return false;
  c.edits.house.projectName = name;
  if (c.edits.g.ui.uiLanguage != kEnglish) {
    c.edits.g.ui.alphabetMode = kAlphabetRussian;
    InputTextLine(c.edits.g.ui, c.edits.g.menuOps, kTitlePrompt, c.edits.house.projectTitle, kTextLineLimit);
  }
  const FileWriteResult written = SaveProjectFile(target->path, c.edits.house, c.edits.house.projectTitle, c.saveOperations);
  if (!written.ok) {
    ShowFileFailure(c.edits.g, written.message);
    return false;
  }
  if (c.saved) c.saved();
  return true;
}

bool LoadHouseFromFile(HouseFileContext& c) {
  const PickResult picked = PickFile(c.edits.g.ui, c.edits.g.menuOps, c.picker, 1, "*.DOM");
  if (picked.name.empty()) return false;
  // Read over a copy: sections an older file lacks keep the values the house had.
  House loaded = c.edits.house;
  const ProjectReadResult read = ReadProjectFile(picked.path, loaded);
  if (!read.ok) {
    ShowFileFailure(c.edits.g, read.message);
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
  SetHouseCursorSteps(c.edits.g.cursor, c.edits.house);
  FitAll(c.edits.g);
  RedrawAll(c.edits.g);
  return true;
}

ListedMenu HouseFileMenuListing() { return ListMenu(HouseFileTable()); }

bool HouseFileMenu(HouseFileContext& c, std::string_view title, unsigned char& key) {
  HouseFileRun run{c, title};
  // Ctrl-Z asks the exit question before the menu is shown; the menu comes
  // only when the answer is neither 0 nor 1.
  if (key == keys::kCtrlZ) {
    const RowNext asked = ExitRow(run, {key});
    if (asked.endsMenu) {
      key = asked.result.key;
      return run.exit;
    }
  }
  key = RunMenu(c.edits.g.ui, c.edits.g.menuOps, HouseFileTable(), run).key;
  return run.exit;
}

}  // namespace loghouse
