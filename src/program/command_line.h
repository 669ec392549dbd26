// The command line: options begin with "--"; the first other parameter is the project.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "documents/optimal_cutting.h"

namespace loghouse {

struct CommandLine {
  bool logsCsv = false;                // --logs-csv: print the logs and stop
  bool logTableCsv = false;            // --log-table-csv: print the log table and stop
  bool cuttingPlanCsv = false;         // --cutting-plan-csv: print the cutting plan and stop
  bool optimalCutting = false;         // --optimal: the optimising planner's plan instead of the written one
  OptimalCuttingInput cutting{{StockLength{}}, 1, 0};  // --stock L[:PRICE[:COUNT]],... --kerf K --trim T
  bool menuTable = false;              // --menu-table: print every menu's rows as JSON and stop
  bool headless = false;               // --headless: no window
  int width = 1280, height = 800;      // --size WxH: the headless client area
  std::string keysFile;                // --keys FILE: a key script played first
  std::string shotFile;                // --shot FILE.png: the last frame, written at the end
  std::string glbFile;                 // --glb FILE: write the house as a 3-D model and stop
  int commandLineCount = 0;            // parameters that are not options
  std::optional<std::string> project;  // the first of them, as given
};

struct CommandLineResult {
  bool ok = true;
  std::string message;  // what was wrong, when not ok
  CommandLine commandLine;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

// The usage line printed for an unknown option.
const char* UsageText();

// Parses the command line and runs the program; returns the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace loghouse
