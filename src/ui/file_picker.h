// The file picker of the menu area: the current directory's files that match
// a mask (names without extension, upper-cased, sorted, in columns, with the
// first line of each file beside it in the wide layout), or its directories
// after Tab, chosen with the arrows and Enter.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

inline constexpr int kPickCapacity = 200;   // names listed at most
inline constexpr std::size_t kPickNameLength = 32;  // characters of a listed name
inline constexpr std::size_t kPickPreviewLength = 34;  // characters of a file's first line

// What the picker keeps from one call to the next.
struct PickerState {
  int dirMode = 0;  // 0 files, 1 directories
};

struct PickEntry {
  std::string shown;            // code page 866, a..z upper-cased, at most 32 characters
  std::filesystem::path path;   // the entry itself, whatever its name holds
};

struct PickListing {
  std::vector<PickEntry> entries;  // sorted by `shown` in byte order, at most kPickCapacity
  bool more = false;               // the directory held more names than are listed
  std::string extension;           // the extension of the first file found (".dom")
};

// True when `name` (UTF-8) matches `mask` ("*" any run, "?" one character),
// whatever the case of the Latin and Cyrillic letters.
bool MaskMatches(std::string_view mask, std::string_view name);

// A file system name as the picker shows it in code page 866: UTF-8 names
// converted, characters the code page lacks shown as "?", other byte names
// read as Windows-1251; a..z upper-cased; cut to kPickNameLength.
std::string PickShownName(std::string_view fileName);

// The listing of `directory`: in file mode the regular files matching
// `mask`, each shown without its extension; in directory mode its
// subdirectories (hidden ones left out) with ".." first unless it is the root.
PickListing ListPickEntries(const std::filesystem::path& directory, std::string_view mask, int dirMode);

struct PickResult {
  std::string name;             // the shown name (code page 866); empty when nothing was chosen
  std::filesystem::path path;   // the file chosen, to be opened as it is
};

// Runs the picker in the process's current directory (which directory mode
// changes). mode > 0: two wide columns with each file's first line.
PickResult PickFile(MenuUi& ui, MenuOps& ops, PickerState& state, int mode, std::string_view mask);

}  // namespace loghouse
