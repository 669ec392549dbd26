// The program in its real window, on a virtual X server of the test's own:
// started and ended through the exit question, it exits with status 0, also
// when it is built with the sanitizers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/virtual_display.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

struct WindowRunTest : ::testing::Test {
  fs::path dir;
  test_support::VirtualDisplay display;

  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("loghouse_window_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string why;
    if (!display.Start(1280, 800, why)) GTEST_SKIP() << why;
  }
  void TearDown() override { fs::remove_all(dir); }

  // The command that runs the program in the window with a key script.
  std::string Command(const std::string& script, const std::string& options = "") {
    std::ofstream(dir / "run.keys", std::ios::binary) << script;
    return "cd '" + dir.string() + "' && " + display.Environment() + " " + test_support::LeakSuppressions() + " '" +
           LOGHOUSE_BINARY + "' --keys run.keys " + options + " > out.txt 2> err.txt";
  }
  std::string Errors() {
    std::ifstream file(dir / "err.txt");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

TEST_F(WindowRunTest, CtrlZAndZeroEndTheRunWithStatusZero) {
  test_support::Background run(Command(" <Ctrl-Z>0"));
  EXPECT_EQ(run.Wait(120), 0) << Errors();
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace loghouse
