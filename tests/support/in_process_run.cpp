// Running the program inside the test process.
#include "support/in_process_run.h"

#include "frame/command_line.h"
#include "frame/run_program.h"
#include "platform/platform.h"

namespace loghouse::test_support {

int InProcessRunFixture::RunHere(const std::string& script, int width, int height) {
  // The script must be on disk before OpenPlatform, which is given its path.
  Put("run.keys", script);
  PlatformOptions options;
  options.headless = true;
  options.width = width, options.height = height;
  options.keysFile = Path("run.keys").string();
  OpenPlatformResult opened = OpenPlatform(options);
  EXPECT_TRUE(opened.platform) << opened.message;
  // EXPECT_TRUE lets the function go on, so it has to return here before the null platform is
  // used.
  if (!opened.platform) return -1;
  PlatformOps ops;
  InstallPlatform(ops, *opened.platform);
  const CommandLine line;
  int status = 0;
  // The working directory belongs to the whole test process, so it is saved here and put back
  // after the run.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  try {
    RunProgram(state, line, ops);
  } catch (const EndOfRun& end) {
    // A run that ends by EndOfRun carries its status; one that simply returns keeps 0.
    status = end.status;
  }
  std::filesystem::current_path(before);
  return ClosePlatform(*opened.platform, status);
}

}  // namespace loghouse::test_support
