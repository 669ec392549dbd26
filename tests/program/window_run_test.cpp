// The program in its real window, on a virtual X server of the test's own:
// started and ended through the exit question, it exits with status 0, also
// when it is built with the sanitizers; resized while its menu waits, the
// window shows the picture and the menu strip at the new size without a key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "ui/menu_state.h"
#include "support/golden.h"
#include "support/program_run.h"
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
  void TearDown() override {
    fs::remove_all(dir);
    test_support::RemoveStateHomes(dir);
  }

  // The program as the start of a command, with a state directory of the run's own.
  std::string Program() {
    return "XDG_STATE_HOME='" + test_support::NewStateHome(dir).string() + "' '" + LOGHOUSE_BINARY + "'";
  }
  // The command that runs the program in the window with a key script.
  std::string Command(const std::string& script, const std::string& options = "") {
    std::ofstream(dir / "run.keys", std::ios::binary) << script;
    return "cd '" + dir.string() + "' && " + display.Environment() + " " + test_support::LeakSuppressions() + " " +
           Program() + " --keys run.keys " + options + " > out.txt 2> err.txt";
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

// Rows [top, bottom) of two pictures of the same width are equal.
bool SameRows(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int top, int bottom) {
  const auto from = std::ptrdiff_t(top) * width, to = std::ptrdiff_t(bottom) * width;
  return std::ptrdiff_t(a.size()) >= to && std::ptrdiff_t(b.size()) >= to &&
         std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

bool AwaitFile(const fs::path& path, test_support::Background& run) {
  for (int i = 0; i < 3000 && run.Running(); ++i) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return fs::exists(path);
}

TEST_F(WindowRunTest, AResizeWhileTheMenuWaitsShowsThePictureAndTheMenuStripAtTheNewSize) {
  constexpr int kWidth = 900, kHeight = 560;
  const int stripTop = ComputeMenuLayout(kWidth, kHeight).drawBottom;
  // The menu strip as a run started at that size shows it.
  std::ofstream(dir / "strip.keys", std::ios::binary) << " <Shot strip.png><Ctrl-Z>0";
  ASSERT_EQ(std::system(("cd '" + dir.string() + "' && " + Program() +
                         " --headless --size 900x560 --keys strip.keys > /dev/null 2>&1")
                            .c_str()),
            0);
  int w = 0, h = 0;
  std::vector<uint32_t> strip;
  ASSERT_TRUE(test_support::ReadPicture((dir / "strip.png").string(), w, h, strip));

  // The shot tells that the main menu waits; the script ends there.
  test_support::Background run(Command(" <Shot ready.png>", "--shot last.png"));
  ASSERT_TRUE(AwaitFile(dir / "ready.png", run)) << Errors();
  int status = 0;
  const std::string window = test_support::Output(display.Environment() + " xdotool search --sync --classname loghouse", status);
  ASSERT_EQ(status, 0) << "no window";
  ASSERT_EQ(test_support::Output(display.Environment() + " xdotool windowsize --sync " + window + " " +
                             std::to_string(kWidth) + " " + std::to_string(kHeight),
                         status),
            "");
  ASSERT_EQ(status, 0);

  // The window shows the new layout soon, without a key.
  std::vector<uint32_t> shown;
  std::string why;
  bool drawn = false;
  for (int i = 0; i < 250 && !drawn; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    drawn = test_support::ReadWindowPicture(display, window, w, h, shown, why) && w == kWidth && h == kHeight &&
            SameRows(shown, strip, kWidth, stripTop, kHeight);
  }
  EXPECT_TRUE(drawn) << "the window shows " << w << " x " << h << " without the menu strip at the new size " << why;

  test_support::Output(display.Environment() + " xdotool mousemove --window " + window + " 100 100 key ctrl+z 0", status);
  EXPECT_EQ(run.Wait(60), 0) << Errors();
  // What the window showed above the strip is the program's picture at the
  // new size, which the exit question left in place.
  std::vector<uint32_t> last;
  ASSERT_TRUE(test_support::ReadPicture((dir / "last.png").string(), w, h, last));
  ASSERT_EQ(w, kWidth);
  EXPECT_TRUE(SameRows(shown, last, kWidth, 0, stripTop - 2)) << "the picture";
}

}  // namespace
}  // namespace loghouse
