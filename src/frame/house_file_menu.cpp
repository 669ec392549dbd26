// The house file menu and its items.
#include "frame/house_file_menu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "drawings/drawing.h"
#include "drawings/house_view.h"
#include "frame/house_picture.h"
#include "frame/title_screen.h"
#include "graphics/file_prompts.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "graphics/text_entry.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "output/screen_painter.h"
#include "output/ugf_writer.h"

namespace loghouse {

namespace {

// Runs the menu that saves, loads and plots the house, writes its log list and asks about leaving
// the program. HouseFileMenu loops over one key at a time, and the items that write files get
// their target from AskOutputTarget, which settles the name and the overwrite question first. All
// items work through the references in HouseFileContext, so a loaded house is at once the one that
// later saves and plots use. Failures are shown on the prompt lines until a key is pressed.
constexpr std::array<std::string_view, 5> kItems = {
    "Вывод в файл;Output to file;Wstaw do pliku"_cp866,
    "Ввод из файла;Input from file;Wstaw z pliku"_cp866,
    "Выход;Exit;Wyj~scie"_cp866,
    "Другой файл;Another file;Drugi plik"_cp866,
    "Графопостроитель;Printer;Widok graficzny"_cp866,
};
constexpr std::string_view kOutputPrompt = kItems[0];
constexpr std::string_view kTitlePrompt = " Заголовок ;; Nag~l~owek "_cp866;
constexpr std::string_view kExitQuestion = " 1 - Выводить в файл, 0 - Выход;; 1 - Wstaw do pliku, 0 - Wyj~scie"_cp866;
constexpr std::string_view kLogPlotHeader = "  X  Y   PenNo";
constexpr int kEnglish = 1;

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  // Only blanks are removed, so " my house " becomes "my house"; a name of blanks alone becomes
  // empty, which AskOutputTarget takes as a refusal.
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
    // The name is edited in place, which is why a declined overwrite comes back with the typed
    // name already filled in.
    if (InputText(c.g.ui, c.g.menuOps, prompt, name) < 0) return std::nullopt;
    name = Trimmed(name);
    if (name.empty()) return std::nullopt;
    OutputTarget target = ResolveOutputName(name + std::string(extension));
    if (!target.exists || AskOverwrite(c.g, target.shownName)) return target;
    // Any other answer asks for the name again, the same name preset.
  }
}

// Item 5: every log's outline, in table order, as a UGF plot file.
void PlotAllLogs(HouseFileContext& c) {
  std::string name;
  const std::optional<OutputTarget> target = AskOutputTarget(c, kOutputPrompt, name, ".UGF");
  if (!target) return;
  const int logDisplay = c.view.logDisplay;
  const int thickness = c.g.pen.lineThickness[15];
  c.view.logDisplay = 1;
  c.g.pen.lineThickness[15] = 0;
  Drawing d;
  InitScreenLayout(c.g);
  ScreenPainter painter(c.g);
  const std::string bytes =
      WriteUgf(kLogPlotHeader, c.g.view, c.g.pen, [&](DrawingSink& sink) {
        sink.SetColor(15);
        for (const Log& log : c.logs.logs) {
          OutlineLog(d, log, 15);
          DrawDrawing(sink, d);
        }
      }, &painter);
  c.view.logDisplay = logDisplay;
  c.g.pen.lineThickness[15] = thickness;
  const SaveResult saved = SaveFileReplacing(target->path, bytes, c.saveOperations);
  if (!saved.ok) {
    FileMessage message;
    message.problem = saved.failedAt == SaveStage::create ? FileProblem::cannotCreate : FileProblem::cannotWrite;
    message.file = target->path.string();
    message.reason = std::strerror(saved.error);
    ShowFileFailure(c.g, message);
  }
  RedrawAll(c.g);
}

// Key 6: the log list file.
void WriteLogListFile(HouseFileContext& c) {
  std::string name;
  const std::optional<OutputTarget> target = AskOutputTarget(c, kOutputPrompt, name, ".TBB");
  if (!target) return;
  const FileWriteResult written = SaveLogListFile(target->path, c.house, c.logs, c.house.projectTitle);
  if (!written.ok) ShowFileFailure(c.g, written.message);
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
  // Ctrl-Z skips the menu for the first pass only. The flag is cleared before the question, so an
  // answer other than 0 or 1 leads to the menu.
  bool askExit = key == keys::kCtrlZ;
  for (;;) {
    if (!askExit) {
      SetMenuItem(ui, 0, title);
      // Item numbers come from the order of kItems: index 0 is key 1, index 4 is key 5. Reordering
      // the texts means reordering the cases below.
      for (std::size_t i = 0; i < kItems.size(); ++i) SetMenuItem(ui, int(i) + 1, kItems[i]);
      // Key 6 has no text in kItems, so it is passed to ShowMenu apart from the item count.
      key = ShowMenu(ui, c.g.menuOps, int(kItems.size()), "6");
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
    switch (key) {
      case '1':
        SaveHouseToFile(c);
        key = 0;
        return false;
      case '2':
        // A cancelled or failed load shows the menu again; a successful one leaves it with key 0,
        // so the caller has no key left to act on.
        if (!LoadHouseFromFile(c)) continue;
        key = 0;
        return false;
      case '4': continue;
      case '5': PlotAllLogs(c); continue;
      case '6':
        WriteLogListFile(c);
        key = 0;
        return false;
      // Any other key ends the menu and stays in `key` for the caller.
      default: return false;
    }
  }
}

}  // namespace loghouse
