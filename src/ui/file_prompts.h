// The steps every command that writes a file shares: the typed name taken
// as a name in the working directory (never through a shell), the question
// before an existing file is written over (found whatever the case of its
// letters), and the messages after the save.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/cp866.h"
#include "base/file_io.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

// Where a typed name (code page 866, extension already added) is written:
// the path as typed, relative to the working directory, or the existing
// file whose name differs from it only in the case of its letters.
struct OutputTarget {
  std::filesystem::path path;
  bool exists = false;
  std::string shownName;  // code page 866, as the questions show it
};
OutputTarget ResolveOutputName(std::string_view typedName);

// "Файл NAME уже есть." and "Выводить в старый файл? (Y/N)"; true for Y or y.
bool AskOverwrite(MenuUi& ui, MenuOps& ops, std::string_view shownName);

// Saves `bytes` at the target through a new file beside it; shows
// "Вывод завершен" once the file is complete on the disk, or what failed in
// the current language (the old file stays as it was), then waits for a key.
bool SaveOutputFile(MenuUi& ui, MenuOps& ops, const OutputTarget& target, std::string_view bytes,
                    const SaveOperations& operations = SystemSaveOperations());

inline constexpr std::string_view kOutputDone = "Вывод завершен;Output done;Zapis zako~nczony"_cp866;

}  // namespace loghouse
