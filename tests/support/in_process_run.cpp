// Running the program inside the test process.
#include "support/in_process_run.h"

#include <cstdlib>
#include <optional>

#include "program/command_line.h"
#include "program/run_program.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"

namespace loghouse::test_support {

int InProcessRunFixture::RunHere(const std::string& script, int width, int height) {
  Put("run.keys", script);
  PlatformOptions options;
  options.headless = true;
  options.width = width, options.height = height;
  options.keysFile = Path("run.keys").string();
  OpenPlatformResult opened = OpenPlatform(options);
  EXPECT_TRUE(opened.platform) << opened.message;
  if (!opened.platform) return -1;
  PlatformSurface surface(*opened.platform);
  const CommandLine line;
  int status = 0;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  // The program takes its state directory from the environment, which is the
  // test process's here: the run's own for the run, the test's again after it.
  const char* stateHome = std::getenv("XDG_STATE_HOME");
  const std::optional<std::string> stateHomeBefore = stateHome ? std::optional<std::string>(stateHome) : std::nullopt;
  ::setenv("XDG_STATE_HOME", NewStateHome(dir_).c_str(), 1);
  try {
    RunProgram(state, line, surface);
  } catch (const EndOfRun& end) {
    status = end.status;
  }
  if (stateHomeBefore)
    ::setenv("XDG_STATE_HOME", stateHomeBefore->c_str(), 1);
  else
    ::unsetenv("XDG_STATE_HOME");
  std::filesystem::current_path(before);
  return ClosePlatform(*opened.platform, status);
}

}  // namespace loghouse::test_support
