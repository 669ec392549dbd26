// Messages about project and log files: what went wrong, in which file and on
// which line. Each text is held as "Русский;English;Polski" so that the
// interface language can choose its variant.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace loghouse {

enum class FileProblem {
  cannotOpen,          // the file does not open for reading
  cannotRead,          // reading it failed part way
  cannotCreate,        // the new file beside the target could not be made
  cannotWrite,         // writing, flushing or renaming the new file failed
  endsEarly,           // a line the layout needs is missing
  notANumber,          // a word where a number belongs
  numberOutOfRange,    // a number too large for its field
  missingValue,        // the line holds fewer values than it must
  negativeVersion,     // the version line holds a negative number
  negativeCount,       // a count below 0
  countAboveCapacity,  // a count above what the table holds
  noTiers,             // a wall with tier count 0
  courseOutOfRange,    // a course number beyond the range the program builds
  wallAxisMissing,     // a wall names an axis the file does not have
  beamAxisWrong,       // a beam rests on an axis that does not exist or does not carry it
  openingTypeMissing,  // an opening names a standard type the file does not have
  notARecoveryFile,    // the first line is not the recovery file's own
  recoveryVersion,     // a recovery file of a version this program does not read
  bytesAfterProject,   // a recovery file goes on after the project it holds
  recoveryInUse,       // a live run holds the recovery file's lock
  noStateDirectory,    // neither XDG_STATE_HOME nor HOME names a directory
};

struct FileMessage {
  FileProblem problem = FileProblem::cannotOpen;
  std::string file;    // the file's name as the system spells it
  int line = 0;        // 1-based line of the file; 0 when the problem has no line
  int64_t value = 0;   // the offending number, where the text shows one
  int64_t limit = 0;   // the bound it broke, where the text shows one
  std::string reason;  // the system's explanation (UTF-8), for open and write failures
  // For a failed save: a file was there before and stays as it was (the
  // message says so only then).
  bool oldFileKept = true;
};

// The message of a save of `file` that failed.
FileMessage SaveFailureMessage(const std::filesystem::path& file, const SaveResult& saved);

// The problem's text as "Русский;English;Polski" in code page 866, with the
// places {value}, {limit} and {reason} still in it.
std::string_view FileProblemText(FileProblem problem);


// The whole message in code page 866 in one language: file and line first.
std::string FormatFileMessage(const FileMessage& message, int language);

// The message without the file, for texts that name the file themselves:
// the line first when there is one.
std::string FormatFileProblem(const FileMessage& message, int language);

// The message for the terminal (UTF-8): the Russian line and the English line.
std::string FileMessageForTerminal(const FileMessage& message);

}  // namespace loghouse
