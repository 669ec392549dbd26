// Output names, the overwrite question and the messages after a save.
#include "ui/file_prompts.h"

#include <cstring>

#include "base/language.h"
#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/text_entry.h"
#include "model/file_messages.h"

namespace loghouse {

namespace fs = std::filesystem;

OutputTarget ResolveOutputName(std::string_view typedName) {
  OutputTarget target;
  target.path = fs::path(Cp866ToUtf8(typedName));
  target.shownName = std::string(typedName);
  const fs::path directory = target.path.parent_path();
  const std::string name = target.path.filename().string();
  // Nothing typed, or a name ending in a separator, has no file part to look for and goes back as
  // typed, with `exists` false.
  if (name.empty()) return target;
  if (const auto found = FindFileIgnoringCase(directory, name)) {
    // The found spelling replaces the typed one, so the save goes over that file and does not make
    // a second one differing in case.
    target.path = *found;
    target.exists = true;
    target.shownName = FileNameToCp866(found->string());
  }
  return target;
}

bool AskOverwrite(MenuUi& ui, MenuOps& ops, std::string_view shownName) {
  const int language = ui.uiLanguage;
  // The language is already chosen piece by piece, so the line goes out as plain text and a ";" in
  // the name does no harm.
  ShowPrompt(ui, ops, 0,
             LabelVariant("Файл ;File ;Plik "_cp866, language) + std::string(shownName) +
                 LabelVariant(" уже есть.; already exists.; ju~z istnieje."_cp866, language),
             false);
  ShowPrompt(ui, ops, 1,
             "Выводить в старый файл? (Y/N);Write over the old file? (Y/N);Zapisa~c w starym pliku? (Y/N)"_cp866);
  const unsigned char answer = ReadAnyKey(ops);
  // Any other key means no, Esc and the arrows included; ReadAnyKey also takes an arrow's second
  // byte.
  return answer == 'Y' || answer == 'y';
}

bool SaveOutputFile(MenuUi& ui, MenuOps& ops, const OutputTarget& target, std::string_view bytes,
                    const SaveOperations& operations) {
  const SaveResult saved = SaveFileReplacing(target.path, bytes, operations);
  if (saved.ok) {
    ShowPrompt(ui, ops, 0, kOutputDone);
  } else {
    // The failure text is already in the user's language, while kOutputDone still holds all three
    // variants for ShowPrompt to choose from.
    ShowPrompt(ui, ops, 0, FormatFileMessage(SaveFailureMessage(target.path, saved), ui.uiLanguage), false);
  }
  ReadAnyKey(ops);
  return saved.ok;
}

}  // namespace loghouse
