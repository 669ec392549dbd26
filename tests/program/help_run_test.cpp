// The information menu in the whole program run headless: "?" from the main
// menu, its pages in the three languages, the way back to the menu, and the
// user manual beside the program handed to xdg-open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

struct HelpRunTest : test_support::ProgramRunFixture {
  void SetUp() override {
    ProgramRunFixture::SetUp();
    fs::create_directories(dir_ / "bin");
  }
  // Runs `program` in the directory with PATH set to `path`.
  int Run(const std::string& script, const std::string& program = LOGHOUSE_BINARY,
          const std::string& path = "/usr/bin:/bin") {
    return RunKeys(script, {"PATH=" + path}, program).status;
  }
  std::string Golden(const std::string& shot, const std::string& golden) { return CompareShot(shot, golden); }
  // A copy of the program in dir/prog, with or without a manual beside it.
  std::string CopyOfProgram(bool withManual) {
    fs::create_directories(dir_ / "prog");
    fs::copy_file(LOGHOUSE_BINARY, dir_ / "prog" / "loghouse");
    if (withManual) std::ofstream(dir_ / "prog" / "DOM.HTM") << "<html></html>\n";
    return (dir_ / "prog" / "loghouse").string();
  }
};

TEST_F(HelpRunTest, InfoMenuAndItsPages) {
  const int status = Run(
      "<# past the introduction; ? from the main menu>\n"
      " ?<Shot info.png>"
      "4<Shot keys_ru.png>k"
      "2<Shot system.png>k"
      "<# the working pages: 1 on the first page shows it again>\n"
      "3<Shot work1.png>1<Shot work1again.png> <Shot work2.png><Esc>"
      "<Shot info_again.png><Esc><Shot menu.png>"
      "<# the key reference in English and Polish>\n"
      "<Ctrl-K>?4<Shot keys_en.png>k<Esc><Ctrl-K>?4<Shot keys_pl.png>k"
      "<# the Polish menu and its first working page>\n"
      "<Shot info_pl.png>3<Shot work1_pl.png><Esc><Esc><Ctrl-K>"
      "<Ctrl-Z>0");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Golden("info.png", "help_info_menu"), "");
  EXPECT_EQ(Golden("keys_ru.png", "help_keys_russian"), "");
  EXPECT_EQ(Golden("system.png", "help_system_page"), "");
  EXPECT_EQ(Golden("work1.png", "help_working_page_1"), "");
  EXPECT_EQ(Golden("work1again.png", "help_working_page_1"), "");
  EXPECT_EQ(Golden("work2.png", "help_working_page_2"), "");
  EXPECT_EQ(Golden("info_again.png", "help_info_menu"), "");
  EXPECT_EQ(Golden("menu.png", "program_menu"), "");  // the menu and its picture as they were
  EXPECT_EQ(Golden("keys_en.png", "help_keys_english"), "");
  EXPECT_EQ(Golden("keys_pl.png", "help_keys_polish"), "");
  EXPECT_EQ(Golden("info_pl.png", "help_info_menu_polish"), "");
  EXPECT_EQ(Golden("work1_pl.png", "help_working_page_1_polish"), "");
}

// A headless run never starts a browser, even with a display and an
// xdg-open at hand: one started there would take over the terminal after the
// program ends. The path is said instead, and a key brings the menu back.
// (The window run hands the manual to xdg-open: tests/desktop/install_test.sh.)
TEST_F(HelpRunTest, AHeadlessRunStartsNoBrowser) {
  const std::string program = CopyOfProgram(true);
  const fs::path stub = dir_ / "bin" / "xdg-open";
  std::ofstream(stub) << "#!/bin/sh\ntouch '" << (dir_ / "started").string() << "'\n";
  fs::permissions(stub, fs::perms::owner_all);
  const auto run = RunKeys(" ?5<Shot said.png>k<Shot info.png><Esc><Ctrl-K>?5k<Esc><Ctrl-Z>0",
                           {"PATH=" + (dir_ / "bin").string() + ":/usr/bin:/bin", "DISPLAY=:0"}, program);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Golden("info.png", "help_info_menu"), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(dir_ / "started"));
}

struct ManualFailure {
  bool withManual;
  const char* name;
};
class HelpRunFailures : public HelpRunTest, public ::testing::WithParamInterface<ManualFailure> {};

TEST_P(HelpRunFailures, AreShownUntilAKeyThenTheMenuIsBack) {
  const std::string program = CopyOfProgram(GetParam().withManual);
  // No xdg-open on this PATH.
  EXPECT_EQ(Run(" ?5<Shot message.png>k<Shot info.png><Esc><Ctrl-Z>0", program, (dir_ / "bin").string()), 0);
  int w = 0, h = 0;
  std::vector<std::uint32_t> message, info;
  ASSERT_TRUE(ReadShot("message.png", w, h, message));
  ASSERT_TRUE(ReadShot("info.png", w, h, info));
  EXPECT_NE(message, info);
  EXPECT_EQ(Golden("info.png", "help_info_menu"), "");
}

INSTANTIATE_TEST_SUITE_P(UserManual, HelpRunFailures,
                         ::testing::Values(ManualFailure{false, "Missing"}, ManualFailure{true, "FoundAndSaidOnThePromptLine"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loghouse
