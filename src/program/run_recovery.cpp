// Opening, writing and removing the run's recovery file, and the question
// about the files earlier runs left.
#include "program/run_recovery.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

#include "base/cp866.h"
#include "base/keys.h"
#include "base/language.h"
#include "program/title_screen.h"
#include "ui/menu.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

void ShowAndWait(Graphics& g, const std::string& text) {
  ShowPrompt(g, 0, text, false);
  ShowPrompt(g, 1, kPressAnyKeyLine);
  ReadAnyKey(g.menuOps);
}

// The name of the change that brings a left house back.
std::string RecoveredName(const std::string& projectName) {
  std::string name = projectName;
  std::replace(name.begin(), name.end(), ';', ',');  // a ";" would start another language
  return JoinedNames("восстановленный проект ;recovered project ;odzyskany projekt "_cp866, name);
}

}  // namespace

void OpenRunRecovery(RunRecovery& recovery, Graphics& g, const House& house) {
  recovery.directory = RecoveryDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  if (recovery.directory.empty()) return;
  RecoveryOpenResult opened = OpenRecoveryFile(recovery.directory, house.projectName);
  if (!opened.ok) {
    ShowAndWait(g, FormatRecoveryMessage(kRecoveryNotWritten, opened.message, g.ui.uiLanguage));
    recovery.failing = true;
    return;
  }
  recovery.file = std::move(opened.file);
}

void WriteRunRecovery(RunRecovery& recovery, Graphics& g, const House& house) {
  if (!recovery.file.isOpen()) return;
  std::error_code error;
  const fs::path working = fs::current_path(error);
  const FileWriteResult written = recovery.file.Write(house, error ? fs::path() : working);
  if (written.ok) {
    recovery.failing = false;
    return;
  }
  // Said once: a full disk would otherwise stop every edit with a key to press.
  if (recovery.failing) return;
  recovery.failing = true;
  ShowAndWait(g, FormatRecoveryMessage(kRecoveryNotWritten, written.message, g.ui.uiLanguage));
}

void RemoveRunRecovery(RunRecovery& recovery) {
  if (recovery.file.isOpen()) recovery.file.Remove();
}

void OfferLeftRecoveries(RunRecovery& recovery, EditPath& edits) {
  if (recovery.directory.empty()) return;
  Graphics& g = edits.g;
  for (const LeftRecovery& left : FindLeftRecoveries(recovery.directory)) {
    if (left.path == recovery.file.path()) continue;
    House house = edits.house;
    const RecoveryReadResult read = ReadRecovery(left.path, house);
    if (!read.ok) {
      ShowAndWait(g, FormatRecoveryMessage(kRecoveryNotRead, read.message, g.ui.uiLanguage));
      continue;
    }
    // A house never saved has no name yet.
    const std::string name = house.projectName.empty()
                                 ? LabelVariant("(без имени);(untitled);(bez nazwy)"_cp866, g.ui.uiLanguage)
                                 : house.projectName;
    ShowPrompt(g, 0, RecoveryQuestion(name, g.ui.uiLanguage), false);
    const unsigned char answer = ReadAnyKey(g.menuOps);
    if (answer == 'N' || answer == 'n') {
      const FileWriteResult removed = RemoveLeftRecovery(left);
      if (!removed.ok) ShowAndWait(g, FormatRecoveryMessage(kRecoveryNotWritten, removed.message, g.ui.uiLanguage));
      continue;
    }
    if (answer != 'Y' && answer != 'y') return;
    // The project is saved where it was when the run that left it ended.
    std::error_code error;
    if (!read.projectDirectory.empty() && fs::is_directory(read.projectDirectory, error))
      fs::current_path(read.projectDirectory, error);
    ApplyChange(edits, RecoveredName(house.projectName), [&](House& h) {
      h = std::move(house);
      return kEditDone;
    });
    // The house lives on in this run's file before the left one goes.
    WriteRunRecovery(recovery, g, edits.house);
    if (!recovery.failing) RemoveLeftRecovery(left);
    return;
  }
}

}  // namespace loghouse
