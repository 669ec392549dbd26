// Loading at start-up: the project named on the command line, or else the
// working directory of TEK.DAT and the start-up project ZZZDOM.DOM in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "program/command_line.h"
#include "program/program.h"
#include "model/file_messages.h"

namespace loghouse {

inline constexpr std::size_t kMaxProjectParameter = 79;
inline constexpr std::string_view kProjectExtension = ".DOM";
inline constexpr std::string_view kSettingsFileName = "TEK.DAT";
inline constexpr std::string_view kStartupProjectName = "ZZZDOM";

// The project parameter, cut to kMaxProjectParameter characters: its file-name
// part without the extension (both "/" and "\" end a directory), and the
// directory it names ("/" only, as Linux spells directories; empty for a bare name).
struct ProjectParameter {
  std::string name;  // as the system spells it (UTF-8)
  std::filesystem::path directory;
};
ProjectParameter SplitProjectParameter(std::string_view parameter);

// Line 2 of TEK.DAT with one trailing "\" or "/" removed; nothing when the
// file has no line 2 or it is empty.
std::optional<std::string> SettingsDirectory(std::string_view settingsText);

struct StartupLoad {
  bool projectNamed = false;  // the command line named a project (not empty)
  bool loaded = false;        // a project was read into the house
  bool failed = false;        // a project that opened, or was named, could not be read
  std::optional<FileMessage> message;                     // why, when failed
  std::optional<std::filesystem::path> workingDirectory;  // the directory to make current
  bool applyStandardView = false;  // load standard view 8 and fit the picture
};

// Steps of the start-up after the new house was built and its logs generated:
// reads the project the command line names, or else TEK.DAT and ZZZDOM.DOM, and
// generates the logs of what was read. Names are looked up in `currentDirectory`
// and found whatever the case of their letters. Changes no directory itself.
StartupLoad LoadStartupProject(ProgramState& state, const CommandLine& line,
                               const std::filesystem::path& currentDirectory);

// LoadStartupProject in the process's current directory, which then becomes
// the working directory it asks for; the reason of a failure goes to standard error.
StartupLoad RunStartupLoading(ProgramState& state, const CommandLine& line);

}  // namespace loghouse
