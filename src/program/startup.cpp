// Start-up loading of the project: the command-line parameter, TEK.DAT and
// ZZZDOM.DOM, with case-insensitive lookup of the names the program builds.
#include "program/startup.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/cp866.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "base/file_io.h"

namespace loghouse {

namespace fs = std::filesystem;

ProjectParameter SplitProjectParameter(std::string_view parameter) {
  ProjectParameter result;
  // A Linux directory ("/") is taken from the whole parameter, so that a long
  // path handed over by a shell or a file manager is never cut inside it.
  const std::size_t slash = parameter.rfind('/');
  if (slash != std::string_view::npos) {
    result.directory = fs::path(std::string(parameter.substr(0, slash + 1)));
    parameter.remove_prefix(slash + 1);
  }
  // The rest is cut to 79 characters before its name part is taken.
  if (parameter.size() > kMaxProjectParameter) {
    std::size_t cut = kMaxProjectParameter;
    // Never cut inside a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(parameter[cut]) & 0xC0) == 0x80) --cut;
    parameter = parameter.substr(0, cut);
  }
  const std::size_t separator = parameter.find_last_of('\\');
  std::string_view name = separator == std::string_view::npos ? parameter : parameter.substr(separator + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  result.name = std::string(name);
  return result;
}

std::optional<std::string> SettingsDirectory(std::string_view settingsText) {
  const std::size_t firstEnd = settingsText.find('\n');
  if (firstEnd == std::string_view::npos) return std::nullopt;
  std::string_view line = settingsText.substr(firstEnd + 1);
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > 1 && (line.back() == '\\' || line.back() == '/')) line.remove_suffix(1);
  if (line.empty()) return std::nullopt;
  return std::string(line);
}

static bool CanEnter(const fs::path& directory) {
  std::error_code error;
  return fs::is_directory(directory, error) && ::access(directory.c_str(), X_OK) == 0;
}

// Reads `name` + ".DOM" from `directory` into the house and generates its logs.
static void LoadProject(ProgramState& state, const fs::path& directory, const std::string& name, StartupLoad& load) {
  const std::string fileName = name + std::string(kProjectExtension);
  const std::optional<fs::path> found = FindFileIgnoringCase(directory, fileName);
  if (!found) {
    if (!load.projectNamed) return;  // no ZZZDOM.DOM: the new house stays, silently
    load.failed = true;
    load.message = FileMessage{FileProblem::cannotOpen, (directory / fileName).string(), 0, 0, 0, std::strerror(ENOENT)};
    return;
  }
  const ProjectReadResult read = ReadProjectFile(*found, state.house);
  if (!read.ok) {
    load.failed = true;
    load.message = read.message;
    return;
  }
  GenerateLogs(state.house, state.logs);
  load.loaded = true;
}

StartupLoad LoadStartupProject(ProgramState& state, const CommandLine& line, const fs::path& currentDirectory) {
  StartupLoad load;
  if (line.project) {
    const ProjectParameter parameter = SplitProjectParameter(*line.project);
    state.house.projectName = LooksLikeUtf8(parameter.name) ? Utf8ToCp866(parameter.name) : parameter.name;
    if (parameter.name.empty()) return load;  // nothing to load, and the view stays as it is
    load.projectNamed = true;
    // A project in another directory is opened there, which becomes the
    // working directory, as a launch from the project's folder would make it.
    const fs::path directory = currentDirectory / parameter.directory;
    if (!parameter.directory.empty() && CanEnter(directory)) load.workingDirectory = directory;
    LoadProject(state, directory, parameter.name, load);
    load.applyStandardView = load.loaded;
    return load;
  }

  load.applyStandardView = true;
  fs::path directory = currentDirectory;
  if (const std::optional<fs::path> settings = FindFileIgnoringCase(currentDirectory, kSettingsFileName)) {
    const FileReadResult file = ReadWholeFile(*settings);
    if (file.ok) {
      if (const std::optional<std::string> wanted = SettingsDirectory(file.bytes)) {
        directory = currentDirectory / fs::path(*wanted);
        // A directory that cannot be entered counts as a start-up project that does not open.
        if (!CanEnter(directory)) return load;
        load.workingDirectory = directory;
      }
    }
  }
  LoadProject(state, directory, std::string(kStartupProjectName), load);
  return load;
}

StartupLoad RunStartupLoading(ProgramState& state, const CommandLine& line) {
  std::error_code error;
  fs::path current = fs::current_path(error);
  if (error) current = ".";
  StartupLoad load = LoadStartupProject(state, line, current);
  if (load.message) std::fputs(FileMessageForTerminal(*load.message).c_str(), stderr);
  if (load.workingDirectory) {
    fs::current_path(*load.workingDirectory, error);
    if (error)
      std::fprintf(stderr, "loghouse: %s: %s\n", load.workingDirectory->c_str(), error.message().c_str());
  }
  return load;
}

}  // namespace loghouse
