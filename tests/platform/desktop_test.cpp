// Starting programs for the desktop: arguments reach the program as a list
// (no shell reads them), the start does not wait, and a program that is not
// there is reported.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/desktop.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Runs small shell scripts in place of real programs, then checks both the result of the start
// call and the arguments the script wrote down. The fixture gives its tests a fresh directory
// whose bin part becomes the whole PATH, so a lookup by name finds only what Stub put there. Stub
// has to run before the start, and WaitForArgs after it, because the started script writes its
// file in its own time.
struct DesktopTest : ::testing::Test {
  fs::path dir;
  std::string savedPath;
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("loghouse_desktop_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "_" + std::to_string(getpid()));
    // An args file left by an earlier run would end WaitForArgs at once with old text.
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    if (const char* path = std::getenv("PATH")) savedPath = path;
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(dir);
  }
  // A program named `name` in dir/bin that writes each argument on a line of
  // dir/args, after `pause` seconds.
  void Stub(const std::string& name, int pause = 0) {
    const fs::path file = dir / "bin" / name;
    // The script names sleep and mv by full path because PATH holds only dir/bin by then. It
    // writes args.part and renames it, so args never appears half written.
    std::ofstream(file) << "#!/bin/sh\n/bin/sleep " << pause << "\nprintf '%s\\n' \"$@\" > '" << (dir / "args.part").string()
                        << "'\n/bin/mv '" << (dir / "args.part").string() << "' '" << (dir / "args").string() << "'\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  std::string WaitForArgs() {
    // Gives up after 500 waits of 10 ms, about 5 seconds. The missing file then reads as an empty
    // string, and the caller's comparison fails instead of hanging.
    for (int i = 0; i < 500 && !fs::exists(dir / "args"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(DesktopTest, ArgumentsArriveAsTheyAreWithoutAShell) {
  Stub("show-args");
  setenv("PATH", (dir / "bin").string().c_str(), 1);
  const StartResult r = StartProgram({"show-args", "two words", "$(touch x) ; `y` 'q' \"d\"", "*"});
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(WaitForArgs(), "two words\n$(touch x) ; `y` 'q' \"d\"\n*\n");
  // A shell would have run the touch and left x in the current directory.
  EXPECT_FALSE(fs::exists("x"));
}

TEST_F(DesktopTest, XdgOpenGetsThePathAndIsNotWaitedFor) {
  Stub("xdg-open", 2);
  setenv("PATH", (dir / "bin").string().c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  const StartResult r = OpenWithDesktop("/some dir/DOM.HTM");
  const auto spent = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(r.started);
  EXPECT_LT(spent, std::chrono::seconds(1));  // the opener still sleeps
  EXPECT_EQ(WaitForArgs(), "/some dir/DOM.HTM\n");
}

TEST_F(DesktopTest, APathThatLooksLikeAnOptionIsMadeRelative) {
  Stub("xdg-open");
  setenv("PATH", (dir / "bin").string().c_str(), 1);
  ASSERT_TRUE(OpenWithDesktop("--help").started);
  EXPECT_EQ(WaitForArgs(), "./--help\n");
}

TEST_F(DesktopTest, XdgOpenNotFoundIsReported) {
  setenv("PATH", (dir / "bin").string().c_str(), 1);  // an empty directory
  const StartResult r = OpenWithDesktop("/tmp/DOM.HTM");
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.error, ENOENT);
  EXPECT_FALSE(StartProgram({}).started);
}

TEST(Desktop, ExecutablePathIsTheRunningProgram) {
  const std::string path = ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
}

}  // namespace
}  // namespace loghouse
