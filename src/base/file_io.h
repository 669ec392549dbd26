// Files as the program uses them on Linux: whole-file reading, saving that
// never destroys the old file, and finding a file whose name differs from the
// one the program built only in the case of its letters.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace loghouse {

struct FileReadResult {
  bool ok = false;
  bool opened = false;  // false: the file did not open at all
  std::string bytes;
  int error = 0;        // errno when not ok
};
FileReadResult ReadWholeFile(const std::filesystem::path& path);

// The steps of a save that can fail, so that tests can make each of them fail.
// Each returns 0 or an errno value.
struct SaveOperations {
  // Writes `size` bytes to the open descriptor; returns how many were written
  // or -1 with errno set (as write(2)).
  std::function<long(int fd, const char* data, std::size_t size)> write;
  std::function<int(int fd)> sync;
};
SaveOperations SystemSaveOperations();

enum class SaveStage { none, create, write, rename };
struct SaveResult {
  bool ok = false;
  SaveStage failedAt = SaveStage::none;
  int error = 0;            // errno of the failed step
  bool hadOldFile = false;  // a file was there before, which a failed save leaves as it was
};

// Writes `bytes` to a new file beside `path`, flushes it to the disk and only
// then renames it over `path`. The new file has no name while it is written
// (O_TMPFILE) where the file system allows it, so a save killed meanwhile
// leaves nothing; elsewhere it is a unique hidden ".NAME.XXXXXX", and the next
// save of `path` removes such copies older than ten minutes. On any failure
// the new file goes and whatever was at `path` stays as it was. A replaced
// file keeps its permission bits; a new one gets the usual ones (0666 less the
// umask).
SaveResult SaveFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                             const SaveOperations& operations = SystemSaveOperations());

// Removes the hidden new files (".NAME.XXXXXX") that saves of `path` killed
// after naming them left beside it, those written at least `olderThan` ago.
void RemoveHiddenCopies(const std::filesystem::path& path, std::chrono::seconds olderThan);

// The entry of `directory` named `name`: the exact name when it exists, else
// the first (in byte order) whose name equals it ignoring the case of Latin
// and Cyrillic letters, else nothing.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& directory,
                                                          std::string_view name);

// True when two UTF-8 names are equal ignoring the case of Latin and Cyrillic letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace loghouse
