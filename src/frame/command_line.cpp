// Reads the command line and runs what it asks for.
#include "frame/command_line.h"

#include <cstdio>

#include "frame/program.h"
#include "frame/startup.h"
#include "model/log_csv.h"

namespace loghouse {

const char* UsageText() { return "usage: loghouse [--logs-csv] [PROJECT]"; }

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  CommandLine& line = result.commandLine;
  for (const std::string& argument : arguments) {
    if (argument.rfind("--", 0) == 0) {
      if (argument == "--logs-csv") {
        line.logsCsv = true;
      } else {
        result.ok = false;
        result.message = "unknown option " + argument;
        return result;
      }
      continue;
    }
    ++line.commandLineCount;
    if (!line.project) line.project = argument;
  }
  return result;
}

int RunCommandLine(int argc, char** argv) {
  const CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok) {
    std::fprintf(stderr, "loghouse: %s\n%s\n", parsed.message.c_str(), UsageText());
    return 2;
  }
  ProgramState state;
  StartNewHouse(state);
  const StartupLoad load = RunStartupLoading(state, parsed.commandLine);
  if (parsed.commandLine.logsCsv && load.projectNamed && load.failed) return 1;
  // Until the window exists every run lists the logs of the house it starts with.
  return WriteLogsCsv(state.logs, stdout) ? 0 : 1;
}

}  // namespace loghouse
