// Reads the command line and runs what it asks for.
#include "program/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "program/glb_command.h"
#include "base/cp866.h"
#include "base/language.h"
#include "program/menu_listing.h"
#include "program/program.h"
#include "program/run_program.h"
#include "program/startup.h"
#include "documents/cutting_plan_pieces.h"
#include "documents/cutting_settings_text.h"
#include "documents/pack_blanks.h"
#include "model/log_csv.h"
#include "output/log_table_csv.h"
#include "platform/open_platform.h"
#include "platform/platform_surface.h"

namespace loghouse {

namespace {

// ParseCommandLine prints this same constant in its --size error, so the limit the user reads is
// the one ParseSize enforces.
constexpr int kMaxHeadlessSide = 16384;

// "WxH" with both sides 1..16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // Each half must be used up to its last character: "1280x800" stops at the x and at the end,
  // while "1280x800x2" stops at the second x and fails. A half that parsed may already be stored
  // when the result is false, so the sizes count only on true.
  const auto first = std::from_chars(begin, begin + x, width);
  const auto second = std::from_chars(begin + x + 1, end, height);
  return first.ec == std::errc() && first.ptr == begin + x && second.ec == std::errc() && second.ptr == end &&
         width >= 1 && height >= 1 && width <= kMaxHeadlessSide && height <= kMaxHeadlessSide;
}

// A whole number or a decimal, nothing after it.
bool ParseReal(std::string_view text, float& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which isfinite turns away; "1.5mm" fails because
  // reading stops at the first m.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The cutting plan the command line asks for, as CSV.
std::string CuttingPlanCsvOf(const ProgramState& state, const CommandLine& line) {
  const OptimalCuttingInput& in = line.cutting;
  if (line.optimalCutting) {
    const CuttingPlan plan = PlanCuttingOptimally(state.logs, in);
    return CuttingPlanCsv(state.house, state.logs, plan, {});
  }
  // The written rule in the first stock length less its trims, with the kerf as its gap.
  const PackingInput written{in.stocks.front().length - 2 * in.trim, in.kerf, 0, 0};
  // Without --optimal only the first stock's length has an effect; prices, counts and further
  // stocks have none. A stock of 600 with trim 5 and kerf 1 packs the pieces into 590 with a gap
  // of 1.
  CuttingPlan plan = PackBlanks(state.logs, written);
  // PackBlanks was given only the shortened length, so the trim is put into the plan afterwards
  // for CuttingPlanCsv.
  plan.trim = in.trim;
  return CuttingPlanCsv(state.house, state.logs, plan, written);
}

}  // namespace

// Nothing ties this text to the parser: an option added to ParseCommandLine has to be added here
// by hand.
const char* UsageText() {
  return "usage: loghouse [--logs-csv] [--log-table-csv] [--cutting-plan-csv [--stock L[:PRICE[:COUNT]],...] "
         "[--kerf K] [--trim T] [--optimal]] [--menu-table] [--headless] [--size WxH] [--keys FILE] "
         "[--shot FILE.png] [--glb FILE] [PROJECT]";
}

// Stops at the first problem. A repeated option keeps its last value, and options that ask for
// different outputs are accepted together; RunCommandLine's order of tests decides which one runs.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  CommandLine& line = result.commandLine;
  const auto fail = [&](const std::string& message) {
    result.ok = false;
    result.message = message;
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A single dash does not make an option, so "-x" is taken as a project name. Later names are
    // counted but not kept.
    if (argument.rfind("--", 0) != 0) {
      ++line.commandLineCount;
      if (!line.project) line.project = argument;
      continue;
    }
    if (argument == "--logs-csv") {
      line.logsCsv = true;
      continue;
    }
    if (argument == "--log-table-csv") {
      line.logTableCsv = true;
      continue;
    }
    if (argument == "--cutting-plan-csv") {
      line.cuttingPlanCsv = true;
      continue;
    }
    if (argument == "--optimal") {
      line.optimalCutting = true;
      continue;
    }
    if (argument == "--menu-table") {
      line.menuTable = true;
      continue;
    }
    if (argument == "--headless") {
      line.headless = true;
      continue;
    }
    if (argument != "--size" && argument != "--keys" && argument != "--shot" && argument != "--glb" &&
        argument != "--stock" && argument != "--kerf" && argument != "--trim")
      return fail("unknown option " + argument);
    // The next argument is taken as the value whatever it looks like, and the increment below
    // keeps it from being read again as an option or a project.
    if (i + 1 >= arguments.size()) return fail("option " + argument + " needs a value");
    const std::string& value = arguments[++i];
    if (argument == "--size") {
      if (!ParseSize(value, line.width, line.height))
        return fail("--size wants WIDTHxHEIGHT, each 1.." + std::to_string(kMaxHeadlessSide) + ", not " + value);
    } else if (argument == "--glb") {
      // An empty glbFile is how RunCommandLine knows that --glb was not given, so an empty name
      // cannot be let through.
      if (value.empty()) return fail("--glb needs a file name");
      line.glbFile = value;
    } else if (argument == "--stock") {
      if (!ParseStockList(value, line.cutting.stocks))
        return fail("--stock wants LENGTH[:PRICE[:COUNT]] joined by commas, not " + value);
    } else if (argument == "--kerf" || argument == "--trim") {
      float& number = argument == "--kerf" ? line.cutting.kerf : line.cutting.trim;
      if (!ParseReal(value, number)) return fail(argument + " wants a number, not " + value);
    } else if (argument == "--keys") {
      line.keysFile = value;
    } else {
      // Only --shot is left: of the seven names admitted above, the other six have their own
      // branches.
      line.shotFile = value;
    }
  }
  // Checked after the loop, so the result does not depend on the order of --stock, --kerf and
  // --trim. It runs even when no cutting plan was asked for.
  if (const CuttingInputProblem problem = CheckCuttingInput(line.cutting); problem != CuttingInputProblem::none)
    return fail(Cp866ToUtf8(LanguageVariant(CuttingInputMessage(problem), kEnglish)));
  return result;
}

int RunCommandLine(int argc, char** argv) {
  const CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok) {
    std::fprintf(stderr, "loghouse: %s\n%s\n", parsed.message.c_str(), UsageText());
    // Status 2 marks a command line that was refused; the printing modes below return 1 when their
    // work fails.
    return 2;
  }
  const CommandLine& line = parsed.commandLine;
  if (line.menuTable) {
    const std::string json = MenuListingJson(EveryMenuListing());
    // stdout is buffered, so a full disk may show only at the flush; both the count and the flush
    // must succeed for status 0.
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
  }
  ProgramState state;
  // Called before any loading, because WriteGlbCommand has to resolve its target path first and
  // then does its own StartNewHouse and start-up loading.
  if (!line.glbFile.empty()) return WriteGlbCommand(state, line);
  if (line.logsCsv || line.logTableCsv) {
    StartNewHouse(state);
    // The logs of the project the run would start with; a named project that
    // cannot be read is an error here, where there is no window to show it.
    const StartupLoad load = RunStartupLoading(state, line);
    if (load.projectNamed && load.failed) return 1;
    if (line.logTableCsv) return WriteLogTableCsv(state.house, state.logs, stdout) ? 0 : 1;
    return WriteLogsCsv(state.logs, stdout) ? 0 : 1;
  }
  if (line.cuttingPlanCsv) {
    StartNewHouse(state);
    const StartupLoad load = RunStartupLoading(state, line);
    if (load.projectNamed && load.failed) return 1;
    const std::string csv = CuttingPlanCsvOf(state, line);
    return std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size() && std::fflush(stdout) == 0 ? 0 : 1;
  }

  PlatformOptions options;
  options.headless = line.headless;
  options.width = line.width;
  options.height = line.height;
  options.keysFile = line.keysFile;
  options.shotFile = line.shotFile;
  const char* keyLog = std::getenv("LOGHOUSE_KEY_LOG");
  // Unset, empty and exactly "0" leave the key log off; any other value, even "00", turns it on.
  options.keyLog = keyLog && *keyLog && std::string(keyLog) != "0";
  int status = 0;
  // The inner try lets ClosePlatform run after RunProgram ends by EndOfRun or a standard
  // exception; the outer one takes an EndOfRun thrown while opening or closing.
  try {
    OpenPlatformResult opened = OpenPlatform(options);
    if (!opened.platform) {
      std::fprintf(stderr, "loghouse: %s\n", opened.message.c_str());
      return opened.status;
    }
    Platform& platform = *opened.platform;
    PlatformSurface surface(platform);
    try {
      RunProgram(state, line, surface);
    } catch (const EndOfRun& end) {
      status = end.status;
    } catch (const std::exception& error) {
      // Still closed properly, so that the last frame is written however the run ends.
      std::fprintf(stderr, "loghouse: %s\n", error.what());
      status = 1;
    }
    // ClosePlatform is given the run's status and returns the one to exit with, so its result must
    // not be dropped.
    status = ClosePlatform(platform, status);
  } catch (const EndOfRun& end) {
    status = end.status;  // closed while the window was being opened
  }
  return status;
}

}  // namespace loghouse
