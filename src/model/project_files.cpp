// Opening, reading and saving the project and log list files on the disk.
#include <cerrno>
#include <cstring>

#include "model/project_file.h"

namespace loghouse {

// The house is input as well as output: settings missing from a version 2 file keep their earlier
// values. On failure it stays unchanged.
ProjectReadResult ReadProjectFile(const std::filesystem::path& path, House& house) {
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) {
    ProjectReadResult result;
    // A file that opened but failed later is reported as unreadable, not as unopenable.
    result.message.problem = file.opened ? FileProblem::cannotRead : FileProblem::cannotOpen;
    result.message.file = path.string();
    result.message.reason = std::strerror(file.error);
    return result;
  }
  // The path only names the file in a refusal's message.
  return ReadProjectText(file.bytes, house, path.string());
}

static FileWriteResult Saved(const std::filesystem::path& path, const SaveResult& saved) {
  FileWriteResult result;
  result.ok = saved.ok;
  // A successful save leaves the message at its default, so callers test ok first.
  if (!saved.ok) result.message = SaveFailureMessage(path, saved);
  return result;
}

FileWriteResult SaveProjectFile(const std::filesystem::path& path, const House& house, std::string_view title,
                                const SaveOperations& operations) {
  // The whole text is built in memory before saving starts.
  return Saved(path, SaveFileReplacing(path, WriteProjectText(house, title), operations));
}

FileWriteResult SaveLogListFile(const std::filesystem::path& path, const House& house, const LogTable& logs,
                                std::string_view title) {
  // No SaveOperations are passed here, so the default ones apply.
  return Saved(path, SaveFileReplacing(path, WriteLogList(house, logs, title)));
}

}  // namespace loghouse
