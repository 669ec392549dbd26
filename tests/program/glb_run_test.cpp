// `loghouse --glb FILE PROJECT`: the same bytes as the output menu's model
// item; a target that cannot be written is reported, with status 1, and the
// old file stays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

struct GlbRun : test_support::ProgramRunFixture {
  void SetUp() override {
    ProgramRunFixture::SetUp();
    Put("house.dom", ReadProject());
  }
  static std::string ReadProject() {
    std::ifstream file(std::string(LOGHOUSE_TEST_DATA) + "/project/new_house.dom", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(GlbRun, TheCommandLineWritesWhatTheOutputMenuWrites) {
  // P opens the output menu of the house view; 8 is the model.
  Put("run.keys", " p8menu<Enter> <Esc><Ctrl-Z>0");
  const auto menu = Run({"--headless", "--keys", "run.keys", "house.dom"});
  ASSERT_EQ(menu.status, 0) << menu.err;
  const auto command = Run({"--glb", "command.glb", "house.dom"});
  ASSERT_EQ(command.status, 0) << command.err;
  EXPECT_EQ(command.out, "");
  const std::string bytes = Read("command.glb");
  ASSERT_EQ(bytes.substr(0, 4), "glTF");
  EXPECT_EQ(Read("menu.GLB"), bytes);
}

TEST_F(GlbRun, AProjectThatCannotBeReadWritesNothing) {
  const auto run = Run({"--glb", "model.glb", "missing.dom"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(Path("model.glb")));
}

// A target that cannot be written, and what the terminal is told.
struct BadTarget {
  const char* name;
  const char* target;
  const char* says;     // in the English line
  const char* saysRu;  // in the Russian line
};

class GlbBadTarget : public GlbRun, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(GlbBadTarget, IsReportedAndKeepsWhatWasThere) {
  const BadTarget& c = GetParam();
  fs::create_directories(Path("a directory.glb"));
  Put("plain", "a file, not a directory");
  const auto run = Run({"--glb", c.target, "house.dom"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(c.saysRu), std::string::npos) << "in Russian too: " << run.err;
  EXPECT_TRUE(fs::is_directory(Path("a directory.glb")));
  EXPECT_EQ(Read("plain"), "a file, not a directory");
}

INSTANTIATE_TEST_SUITE_P(Targets, GlbBadTarget,
                         ::testing::Values(BadTarget{"Directory", "a directory.glb", "write error", "ошибка записи"},
                                           BadTarget{"UnderAFile", "plain/model.glb", "cannot create the new file",
                                                     "не удаётся создать новый файл"}),
                         [](const ::testing::TestParamInfo<BadTarget>& info) { return info.param.name; });

// Permission bits do not stop root: as root the program runs as "nobody".
TEST_F(GlbRun, AReadOnlyDirectoryKeepsTheOldModel) {
  fs::create_directories(Path("locked"));
  Put("locked/model.glb", "old model");
  fs::permissions(Path("locked"), fs::perms(0555));
  fs::permissions(dir_, fs::perms(0755));
  test_support::ProgramResult run;
  if (::geteuid() == 0) {
    run = Run({"--reuid=65534", "--regid=65534", "--clear-groups", LOGHOUSE_BINARY, "--glb", "locked/model.glb",
               "house.dom"},
              {}, "/usr/bin/setpriv");
    if (run.status == 127 || run.err.find("setpriv") != std::string::npos)
      GTEST_SKIP() << "root cannot become nobody here: " << run.err;
  } else {
    run = Run({"--glb", "locked/model.glb", "house.dom"});
  }
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot create the new file"), std::string::npos) << run.err;
  EXPECT_EQ(Read("locked/model.glb"), "old model");
  fs::permissions(Path("locked"), fs::perms(0755));
}

TEST_F(GlbRun, TheOptionWantsAFileName) {
  const auto run = Run({"--glb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--glb FILE"), std::string::npos) << "the usage line names the option: " << run.err;
}

}  // namespace
}  // namespace loghouse
