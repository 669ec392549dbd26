// The recovery file: the whole house written after every change, so that a
// run that is killed, crashes or loses power loses no change, and the files
// such runs left behind, found and read back by the next run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp866.h"
#include "base/file_io.h"
#include "model/file_messages.h"
#include "model/house.h"
#include "model/project_file.h"

namespace loghouse {

struct RecoveryOpenResult;

// The version the writer puts on the second line; the reader takes only this one.
inline constexpr int kRecoveryVersion = 1;

// Where recovery files live: $XDG_STATE_HOME/loghouse when that is set and
// absolute, else $HOME/.local/state/loghouse; empty when HOME is not an
// absolute path either. The caller passes getenv's answers (null when unset).
std::filesystem::path RecoveryDirectory(const char* xdgStateHome, const char* home);

// The recovery file of this run. Opening it takes a name no other run has
// (`<project>-XXXXXX.recovery`) and holds an exclusive lock on its lock file
// (`<project>-XXXXXX.lock`) as long as the object lives, which is how another
// run tells a live run's file from one left behind. The file itself appears at
// the first Write.
class RecoveryFile {
 public:
  RecoveryFile() = default;  // no file: open one with OpenRecoveryFile
  RecoveryFile(RecoveryFile&& other) noexcept;
  RecoveryFile& operator=(RecoveryFile&& other) noexcept;
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;
  // Releases the lock. A recovery file that was written stays (only Remove
  // deletes it): a run that ends without saying its changes are safe has not
  // saved them. The lock file goes when there is no recovery file.
  ~RecoveryFile();

  bool isOpen() const { return lockFd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& lockPath() const { return lockPath_; }

  // Writes the whole house (and `projectDirectory`, where its project file is
  // saved) atomically: a new file beside the recovery file, flushed, renamed
  // over it, and the directory flushed. On failure the previous recovery file
  // stays whole and the message says why.
  FileWriteResult Write(const House& house, const std::filesystem::path& projectDirectory,
                        const SaveOperations& operations = SystemSaveOperations());

  // Deletes the recovery file once its changes are safe (the project was
  // saved, or the run ends properly). The lock stays, so the next change of
  // the same run writes the file again.
  void Remove();

 private:
  friend RecoveryOpenResult OpenRecoveryFile(const std::filesystem::path& directory, std::string_view projectName);
  void Release();
  std::filesystem::path path_, lockPath_;
  int lockFd_ = -1;
  bool written_ = false;  // the recovery file is on the disk
};

struct RecoveryOpenResult {
  bool ok = false;
  RecoveryFile file;
  FileMessage message;  // what failed, when not ok
};

// Opens this run's recovery file in `directory` (created with mode 0700 when
// missing) for the project `projectName` (code page 866; it only names the
// file, the project a file holds is read from its header).
RecoveryOpenResult OpenRecoveryFile(const std::filesystem::path& directory, std::string_view projectName);

// A recovery file whose lock no live run holds.
struct LeftRecovery {
  std::filesystem::path path, lockPath;
  std::filesystem::file_time_type written;
  bool headerRead = false;  // false: not a recovery file this program reads
  std::string projectName;  // from the header (code page 866), when headerRead
};

// The recovery files of `directory` that runs which ended left behind (a file
// without its lock file counts as left too), the newest first. Only their
// headers are read.
std::vector<LeftRecovery> FindLeftRecoveries(const std::filesystem::path& directory);

struct RecoveryReadResult {
  bool ok = false;
  std::filesystem::path projectDirectory;  // where the project is saved, when ok
  FileMessage message;                     // what was wrong, when not ok
};

// Reads the recovery file at `path` over `house`: the house as the run that
// wrote it had it, every field. A file that does not read or is malformed is
// refused with its line, `house` is left exactly as it was and the file stays.
RecoveryReadResult ReadRecovery(const std::filesystem::path& path, House& house);

// Deletes a left recovery file and its lock file once its house lives on (the
// program has written it to its own recovery file), only while no live run
// holds its lock; otherwise, or when it cannot be deleted, it stays and the
// message says why.
FileWriteResult RemoveLeftRecovery(const LeftRecovery& left);

// --- Texts ------------------------------------------------------------------

// The question at start for each left file, "Русский;English;Polski" in code
// page 866, with {name} for the project's name.
inline constexpr std::string_view kRecoveryQuestion =
    "Восстановить несохранённые изменения проекта {name}? (Y/N);"
    "Recover the unsaved changes of project {name}? (Y/N);"
    "Przywr~o~c niezapisane zmiany projektu {name}? (Y/N)"_cp866;
// The prompt line when a recovery file does not read or cannot be written,
// with {problem} for the problem.
inline constexpr std::string_view kRecoveryNotRead =
    " Файл восстановления не читается: {problem};"
    " The recovery file does not read: {problem};"
    " Plik odzyskiwania nie daje si~e odczyta~c: {problem}"_cp866;
inline constexpr std::string_view kRecoveryNotWritten =
    " Файл восстановления не записан: {problem};"
    " The recovery file was not written: {problem};"
    " Plik odzyskiwania nie zosta~l zapisany: {problem}"_cp866;

// The question for the project `projectName` (code page 866) in one language.
std::string RecoveryQuestion(std::string_view projectName, int language);

// `texts` (kRecoveryNotRead or kRecoveryNotWritten) in one language with the
// problem of `message` (its line, without the file's long path) in its place.
std::string FormatRecoveryMessage(std::string_view texts, const FileMessage& message, int language);

}  // namespace loghouse
