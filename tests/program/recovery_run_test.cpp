// The recovery file through the real program: a run killed with SIGKILL in
// the middle of editing, headless and in its real window, is offered at the
// next start, and Y gives back the house after its last completed change; N
// deletes the file; a file that does not read is said and kept; saving, and
// the exit question, leave no file behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/house_model.h"
#include "model/project_file.h"
#include "model/recovery_file.h"
#include "support/program_run.h"
#include "support/virtual_display.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Three changes: the end length, a wall on one node, an opening deleted.
constexpr const char* kEdits = "1720<Enter><Esc>21J<Right>J<Enter>1<Esc><Esc>33Qy<Esc>";

std::string ClearName() {
  std::string keys;
  for (int i = 0; i < 12; ++i) keys += "<BS>";
  return keys;
}

class RecoveryRun : public test_support::ProgramRunFixture {
 protected:
  // A state directory beside the run's directory (the fixture removes it).
  fs::path State(const std::string& name) const { return dir_.string() + ".state-" + name; }
  static std::vector<std::string> In(const fs::path& state) { return {"XDG_STATE_HOME=" + state.string()}; }
  static std::vector<fs::path> RecoveryFiles(const fs::path& state) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(state / "loghouse", error), end; !error && it != end; it.increment(error))
      if (it->path().extension() == ".recovery") files.push_back(it->path());
    return files;
  }
  // The project files the recovery files of `state` hold, as the house would be saved.
  static std::vector<std::string> RecoveredProjects(const fs::path& state) {
    std::vector<std::string> projects;
    for (const fs::path& file : RecoveryFiles(state)) {
      House house;
      NewDefaultHouse(house);
      if (ReadRecovery(file, house).ok) projects.push_back(WriteProjectText(house, house.projectTitle));
    }
    return projects;
  }
  // The house after kEdits, as a run that ends there leaves it.
  std::string EditedHouse() {
    const fs::path finished = State("finished");
    EXPECT_EQ(RunKeys(std::string(" ") + kEdits, In(finished)).status, 0);
    const std::vector<std::string> projects = RecoveredProjects(finished);
    EXPECT_EQ(projects.size(), 1u);
    return projects.empty() ? std::string() : projects.front();
  }
  // Waits until the running program's recovery file holds `project`.
  static bool AwaitProject(const fs::path& state, const std::string& project, test_support::Background& run) {
    for (int i = 0; i < 6000 && run.Running(); ++i) {
      for (const std::string& held : RecoveredProjects(state))
        if (held == project) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Starts again after a run was killed: Y, then the house saved as KEPT.DOM.
  void ExpectRecoveredAndSaved(const fs::path& state, const std::string& project) {
    ASSERT_EQ(RunKeys(" Y41" + ClearName() + "KEPT<Enter><Enter>", In(state)).status, 0);
    EXPECT_EQ(Read("KEPT.DOM"), project);
    EXPECT_TRUE(RecoveryFiles(state).empty()) << "saving the project takes its recovery file away";
  }
};

TEST_F(RecoveryRun, AHeadlessRunKilledWhileEditingComesBackAfterItsLastChange) {
  const std::string edited = EditedHouse();
  ASSERT_FALSE(edited.empty());
  // The same edits, then redraws until the run is killed.
  const fs::path state = State("killed");
  Put("kill.keys", std::string(" ") + kEdits + std::string(100000, 'R'));
  test_support::Background run("cd '" + dir_.string() + "' && exec env XDG_STATE_HOME='" + state.string() + "' '" +
                               LOGHOUSE_BINARY + "' --headless --size 640x400 --keys kill.keys");
  ASSERT_TRUE(AwaitProject(state, edited, run));
  ASSERT_TRUE(run.Kill()) << "the run ended before it could be killed";
  ExpectRecoveredAndSaved(state, edited);
}

TEST_F(RecoveryRun, AWindowRunKilledWhileEditingComesBackAfterItsLastChange) {
  test_support::VirtualDisplay display;
  std::string why;
  if (!display.Start(1024, 700, why)) GTEST_SKIP() << why;
  const std::string edited = EditedHouse();
  ASSERT_FALSE(edited.empty());
  // In the window the user's input follows the script: the run waits for it until killed.
  const fs::path state = State("window");
  Put("kill.keys", std::string(" ") + kEdits);
  test_support::Background run("cd '" + dir_.string() + "' && exec env " + display.Environment() + " " +
                               test_support::LeakSuppressions() + " XDG_STATE_HOME='" + state.string() + "' '" +
                               LOGHOUSE_BINARY + "' --keys kill.keys > out.txt 2> err.txt");
  ASSERT_TRUE(AwaitProject(state, edited, run)) << Read("err.txt");
  ASSERT_TRUE(run.Kill()) << "the window closed before it could be killed";
  ExpectRecoveredAndSaved(state, edited);
}

TEST_F(RecoveryRun, AWindowAnotherClientDestroysEndsTheRunAndKeepsItsChanges) {
  test_support::VirtualDisplay display;
  std::string why;
  if (!display.Start(1024, 700, why)) GTEST_SKIP() << why;
  const std::string edited = EditedHouse();
  ASSERT_FALSE(edited.empty());
  const fs::path state = State("destroyed");
  Put("edit.keys", std::string(" ") + kEdits);
  test_support::Background run("cd '" + dir_.string() + "' && exec env " + display.Environment() + " " +
                               test_support::LeakSuppressions() + " XDG_STATE_HOME='" + state.string() + "' '" +
                               LOGHOUSE_BINARY + "' --keys edit.keys > out.txt 2> err.txt");
  ASSERT_TRUE(AwaitProject(state, edited, run)) << Read("err.txt");
  int status = 0;
  const std::string window =
      test_support::Output(display.Environment() + " xdotool search --sync --classname loghouse", status);
  ASSERT_EQ(status, 0) << "no window";
  test_support::Output(display.Environment() + " xdotool windowclose " + window, status);
  ASSERT_EQ(status, 0);
  // As after Yes to the close question: status 0, and the changes wait for the next run.
  EXPECT_EQ(run.Wait(60), 0) << Read("err.txt");
  EXPECT_EQ(Read("err.txt"), "");
  ExpectRecoveredAndSaved(state, edited);
}

TEST_F(RecoveryRun, TheQuestionNamesTheProjectAndNDeletesTheFile) {
  const fs::path state = State("left");
  ASSERT_EQ(RunKeys(" 1720<Enter><Esc>", In(state)).status, 0);
  ASSERT_EQ(RecoveryFiles(state).size(), 1u) << "a run whose script ran out leaves its changes";
  ASSERT_EQ(RunKeys(" <Shot question.png>N", In(state)).status, 0);
  EXPECT_EQ(CompareShot("question.png", "recovery_question"), "");
  EXPECT_TRUE(RecoveryFiles(state).empty());
  // Nothing left: the next start asks nothing and shows the main menu.
  ASSERT_EQ(RunKeys(" <Shot menu.png>", In(state)).status, 0);
  EXPECT_EQ(CompareShot("menu.png", "recovery_none_left"), "");
}

TEST_F(RecoveryRun, AFileThatDoesNotReadIsSaidAndKept) {
  const fs::path state = State("damaged");
  fs::create_directories(state / "loghouse");
  const std::string damaged = "loghouse recovery\nversion 1\nname 4 HALF";
  Put(state / "loghouse" / "HALF-abcdef.recovery", damaged);
  ASSERT_EQ(RunKeys(" <Shot said.png>", In(state)).status, 0);
  EXPECT_EQ(CompareShot("said.png", "recovery_not_read"), "");
  EXPECT_EQ(Read(state / "loghouse" / "HALF-abcdef.recovery"), damaged);
}

TEST_F(RecoveryRun, TheExitQuestionLeavesNoFile) {
  const fs::path state = State("exit");
  ASSERT_EQ(RunKeys(" 1720<Enter><Esc><Ctrl-Z>0", In(state)).status, 0);
  EXPECT_TRUE(RecoveryFiles(state).empty());
}

}  // namespace
}  // namespace loghouse
