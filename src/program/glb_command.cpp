// The 3-D model from the command line: the same bytes as the output menu's
// GLB item, saved beside the target and renamed over it.
#include "program/glb_command.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "model/file_messages.h"
#include "output/exporters.h"
#include "program/startup.h"

namespace loghouse {

int WriteGlbCommand(ProgramState& state, const CommandLine& line) {
  // The start-up moves into the project's directory; the file is named from where the run began.
  std::error_code error;
  const std::filesystem::path target = std::filesystem::absolute(line.glbFile, error);
  if (error) {
    std::fprintf(stderr, "loghouse: %s: %s\n", line.glbFile.c_str(), error.message().c_str());
    return 1;
  }
  StartNewHouse(state);
  const StartupLoad load = RunStartupLoading(state, line);
  if (load.projectNamed && load.failed) return 1;
  ExportSources sources;
  sources.house = &state.house;
  sources.logs = &state.logs;
  const ExportResult model = FindExporter(ExporterId::houseGlb).write(sources);
  const SaveResult saved = SaveFileReplacing(target, model.bytes);
  if (saved.ok) return 0;
  std::fputs(FileMessageForTerminal(SaveFailureMessage(target, saved)).c_str(), stderr);
  return 1;
}

}  // namespace loghouse
