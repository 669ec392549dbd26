// The project file (.DOM): the house description as lines of text in code
// page 866 with CR LF ends, and the log list file (.TBB) of the generated logs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/file_messages.h"
#include "model/house.h"
#include "base/file_io.h"

namespace loghouse {

// The version the writer puts on line 2; the reader takes 0..kProjectVersion
// and reads any higher version as this one.
inline constexpr int kProjectVersion = 4;

// Course numbers the reader accepts lie in -kMaxCourseNumber..kMaxCourseNumber:
// far beyond any house, and small enough that generating the logs of every
// course stays quick.
inline constexpr int kMaxCourseNumber = 1000;

// The whole description in the layout of version 4, starting with `title`
// (code page 866) as line 1.
std::string WriteProjectText(const House& house, std::string_view title);

struct ProjectReadResult {
  bool ok = false;
  int version = 0;      // the version line as read (before a higher one is taken as 4)
  FileMessage message;  // what was wrong, when not ok
};

// Reads a whole project file of version 0..4 over `house`: sections an older
// version lacks keep the values `house` had. The title goes to projectTitle and
// courseHeight becomes defaultLogHeight. Text saved as UTF-8 or with LF ends is
// read too. When anything is wrong the result names the line (`fileName` is
// only used in the message) and `house` is left exactly as it was.
ProjectReadResult ReadProjectText(std::string_view text, House& house, std::string_view fileName);

// The log list: title, marker, section, count and one line per log.
std::string WriteLogList(const House& house, const LogTable& logs, std::string_view title);

// --- The files themselves --------------------------------------------------

// Reads the project file at `path` over `house` as ReadProjectText does; a file
// that does not open or read is refused the same way.
ProjectReadResult ReadProjectFile(const std::filesystem::path& path, House& house);

struct FileWriteResult {
  bool ok = false;
  FileMessage message;  // what failed, when not ok
};

// Saves the project at `path` without ever destroying the file that was there:
// the text goes to a new file beside it, which replaces the old one only once
// it is complete on the disk.
FileWriteResult SaveProjectFile(const std::filesystem::path& path, const House& house, std::string_view title,
                                const SaveOperations& operations = SystemSaveOperations());

// Saves the log list file the same way.
FileWriteResult SaveLogListFile(const std::filesystem::path& path, const House& house, const LogTable& logs,
                                std::string_view title);

}  // namespace loghouse
