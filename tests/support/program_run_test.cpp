// The program-running fixture itself: every run of the program gets a state
// directory of its own, beside the test's directory rather than in it, so that
// recovery files never pass from one test or run to another or to the user's.
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace loghouse::test_support {
namespace {

namespace fs = std::filesystem;

struct StateHomeOfEachRun : ProgramRunFixture {
  // XDG_STATE_HOME as a run of `env` sees it; "" when it is not set.
  std::string StateHomeOfARun(const std::vector<std::string>& environment = {}) {
    const ProgramResult run = Run({}, environment, "/usr/bin/env");
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string value;
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("XDG_STATE_HOME=")) value = line.substr(15);
    return value;
  }
};

TEST_F(StateHomeOfEachRun, IsNewEmptyAndOutsideTheWorkingDirectory) {
  const std::string first = StateHomeOfARun(), second = StateHomeOfARun();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  for (const fs::path& state : {fs::path(first), fs::path(second)}) {
    EXPECT_TRUE(state.is_absolute()) << state;
    EXPECT_EQ(state.parent_path(), dir_.parent_path()) << state;
    EXPECT_TRUE(fs::is_directory(state)) << state;
    EXPECT_TRUE(fs::is_empty(state)) << state;
  }
  EXPECT_TRUE(fs::is_empty(dir_)) << "the working directory shows nothing new";
}

TEST_F(StateHomeOfEachRun, ATestMayNameItsOwnForRunsThatShareOne) {
  EXPECT_EQ(StateHomeOfARun({"XDG_STATE_HOME=/shared/state"}), "/shared/state");
}

TEST_F(StateHomeOfEachRun, GoesWithTheTest) {
  const fs::path state = StateHomeOfARun();
  ProgramRunFixture::TearDown();
  EXPECT_FALSE(fs::exists(state));
  SetUp();  // the fixture's own TearDown follows
}

}  // namespace
}  // namespace loghouse::test_support
