// The house file menu in the real program, driven by key scripts: a house
// saved and loaded back through the picker is the same file byte for byte,
// every listed name opens whatever the case of its letters, a project that
// cannot be read leaves the house as it was, the log table written as CSV is
// what --logs-csv prints, and only the exit question's answer ends the run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Clears the name the save prompt offers (the project's name).
std::string ClearName() {
  std::string keys;
  for (int i = 0; i < 12; ++i) keys += "<BS>";
  return keys;
}

struct FileMenuRunTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("loghouse_filemenu_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    test_support::RemoveStateHomes(dir);
  }
  int Shell(const std::string& command) {
    const int status = std::system(("cd '" + dir.string() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The program as the start of a command, with a state directory of the run's own.
  std::string Program() {
    return "XDG_STATE_HOME='" + test_support::NewStateHome(dir).string() + "' '" + LOGHOUSE_BINARY + "'";
  }
  int Run(const std::string& script, const std::string& arguments = "") {
    std::ofstream(dir / "run.keys", std::ios::binary) << script;
    return Shell(Program() + " --headless --size 960x600 --keys run.keys " + arguments + " > out.txt 2> err.txt");
  }
  std::string Read(const fs::path& name) {
    std::ifstream file(dir / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  void Write(const fs::path& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
  std::string Project(const std::string& name) {
    std::ifstream file(fs::path(LOGHOUSE_TEST_DATA) / "project" / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  // The project with `title` as its first line.
  std::string Titled(const std::string& title) {
    const std::string text = Project("version3.dom");
    return title + text.substr(text.find("\r\n"));
  }
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }
  std::string LogsCsv(const std::string& project) {
    Shell(Program() + " --logs-csv " + project + " > logs.csv 2>&1");
    return Read("logs.csv");
  }
};

// Save as FIRST from a project named on the command line; a later run of the
// new house loads FIRST through the picker and saves it as SECOND.
TEST_F(FileMenuRunTest, SavedAndLoadedBackThroughThePickerIsTheSameFile) {
  Write("proj.dom", Project("version3.dom"));
  ASSERT_EQ(Run(" 41" + ClearName() + "FIRST<Enter><Enter><Ctrl-Z>0", "proj"), 0) << Read("err.txt");
  const std::string first = Read("FIRST.DOM");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(FirstLine(first), FirstLine(Project("version3.dom"))) << "the title offered is the project's";
  // The picker lists FIRST, PROJ: Enter takes the first.
  ASSERT_EQ(Run(" 42<Enter>41" + ClearName() + "SECOND<Enter><Enter><Ctrl-Z>0"), 0) << Read("err.txt");
  EXPECT_EQ(Read("SECOND.DOM"), first);
  EXPECT_EQ(LogsCsv("SECOND"), LogsCsv("proj"));
}

// A directory of projects whose names differ in case, and one whose name
// code page 866 cannot spell: each is listed and opens.
struct OpenCase {
  std::string name;
  std::string moves;  // to the entry in the two wide columns: ALFA BORA / CAF?? KAMA
  std::string file;
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class PickerOpens : public FileMenuRunTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PickerOpens, EachListedNameOpens) {
  const OpenCase& c = GetParam();
  // Each file's title is its name in Latin letters.
  Write("kama.dom", Titled("kama.dom")), Write("ALFA.DOM", Titled("ALFA.DOM"));
  Write("Bora.Dom", Titled("Bora.Dom")), Write("café€.dom", Titled("cafe.dom"));
  ASSERT_EQ(Run(" 42" + c.moves + "<Enter>41" + ClearName() + "OUT<Enter><Enter><Ctrl-Z>0"), 0) << Read("err.txt");
  EXPECT_EQ(FirstLine(Read("OUT.DOM")), c.file);
}

INSTANTIATE_TEST_SUITE_P(Names, PickerOpens,
                         ::testing::Values(OpenCase{"Alfa", "", "ALFA.DOM"}, OpenCase{"Bora", "<Right>", "Bora.Dom"},
                                           OpenCase{"Cafe", "<Down>", "cafe.dom"},
                                           OpenCase{"Kama", "<Down><Right>", "kama.dom"}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

TEST_F(FileMenuRunTest, SavingAskesBeforeWritingOverAFileWhateverItsCase) {
  Write("house.dom", "old\r\n");
  // N asks the name again, the same name preset: "house" + "2".
  ASSERT_EQ(Run(" 41" + ClearName() + "HOUSE<Enter>n2<Enter><Enter><Ctrl-Z>0"), 0) << Read("err.txt");
  EXPECT_EQ(Read("house.dom"), "old\r\n");
  EXPECT_FALSE(Read("HOUSE2.DOM").empty());
  ASSERT_EQ(Run(" 41" + ClearName() + "HOUSE<Enter>y<Enter><Ctrl-Z>0"), 0) << Read("err.txt");
  EXPECT_EQ(Read("house.dom"), Read("HOUSE2.DOM")) << "Y writes over the file that was there";
  EXPECT_FALSE(fs::exists(dir / "HOUSE.DOM"));
}

TEST_F(FileMenuRunTest, AProjectThatCannotBeReadLeavesTheHouseAsItWas) {
  ASSERT_EQ(Run(" 41" + ClearName() + "REF<Enter><Enter><Ctrl-Z>0"), 0) << Read("err.txt");
  fs::create_directory(dir / "other");
  fs::rename(dir / "REF.DOM", dir / "other" / "REF.DOM");
  Write("bad.dom", "title\r\nnot a version\r\n");
  // The picker lists BAD: its reason is shown until a key, then the menu again.
  ASSERT_EQ(Run(" 42<Enter> <Esc>41" + ClearName() + "KEEP<Enter><Enter><Ctrl-Z>0"), 0) << Read("err.txt");
  EXPECT_EQ(Read("KEEP.DOM"), Read("other/REF.DOM"));
}

TEST_F(FileMenuRunTest, AFileThatCannotBeCreatedIsSaidAndTheRunGoesOn) {
  ASSERT_EQ(Run(" 41" + ClearName() + "nodir/x<Enter><Enter> 41" + ClearName() + "after<Enter><Enter><Ctrl-Z>0"), 0)
      << Read("err.txt");
  EXPECT_FALSE(fs::exists(dir / "nodir"));
  EXPECT_TRUE(fs::exists(dir / "after.DOM"));
}

struct ExitCase {
  std::string name;
  std::string keys;
  std::vector<std::string> files;     // written
  std::vector<std::string> notFiles;  // never written: the run ended before
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class ExitQuestion : public FileMenuRunTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitQuestion, OnlyItsAnswerEndsTheRun) {
  const ExitCase& c = GetParam();
  ASSERT_EQ(Run(c.keys), 0) << Read("err.txt");
  for (const std::string& f : c.files) EXPECT_TRUE(fs::exists(dir / f)) << f;
  for (const std::string& f : c.notFiles) EXPECT_FALSE(fs::exists(dir / f)) << f;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitQuestion,
    ::testing::Values(
        ExitCase{"ZeroEnds", " <Ctrl-Z>041" + ClearName() + "late<Enter><Enter>", {}, {"late.DOM"}},
        ExitCase{"ItemThreeAsksToo", " 430" "41" + ClearName() + "late<Enter><Enter>", {}, {"late.DOM"}},
        // 1 saves and goes back to the main menu: the run goes on.
        ExitCase{"OneSavesAndGoesOn",
                 " <Ctrl-Z>1" + ClearName() + "saved<Enter><Enter>41" + ClearName() + "again<Enter><Enter><Ctrl-Z>0",
                 {"saved.DOM", "again.DOM"}, {}},
        // Any other key shows the file menu again.
        ExitCase{"OtherKeyShowsTheMenu", " <Ctrl-Z>x1" + ClearName() + "menu<Enter><Enter><Ctrl-Z>0", {"menu.DOM"}, {}},
        // In English no question is shown and no title asked; 1 and 0 still work.
        ExitCase{"EnglishOneSaves", " <Ctrl-K><Ctrl-Z>1" + ClearName() + "eng<Enter><Ctrl-Z>041" + ClearName() +
                     "late<Enter>",
                 {"eng.DOM"}, {"late.DOM"}},
        // A typed "~" is an ordinary key.
        ExitCase{"TildeIsAKey", " ~~41" + ClearName() + "tilde<Enter><Enter><Ctrl-Z>0", {"tilde.DOM"}, {}},
        // Key 6 writes the log list; 5 the plot of all logs, then the menu again.
        ExitCase{"LogListAndLogPlot", " 46" + ClearName() + "list<Enter>45plot<Enter><Esc><Ctrl-Z>0",
                 {"list.TBB", "plot.UGF"}, {}}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// Key 7 writes the log table as CSV, asking before it writes over a file in
// other case: N asks the name again, Y writes over it what --logs-csv prints.
TEST_F(FileMenuRunTest, TheLogTableCsvIsWhatLogsCsvPrints) {
  Write("proj.dom", Project("version3.dom"));
  Write("table.csv", "old\n");
  ASSERT_EQ(Run(" 47TABLE<Enter>n<Esc><Ctrl-Z>0", "proj"), 0) << Read("err.txt");
  EXPECT_EQ(Read("table.csv"), "old\n");
  ASSERT_EQ(Run(" 47TABLE<Enter>y46list<Enter><Ctrl-Z>0", "proj"), 0) << Read("err.txt");
  EXPECT_TRUE(fs::exists(dir / "list.TBB")) << "the main menu again after the CSV";
  EXPECT_FALSE(fs::exists(dir / "TABLE.CSV"));
  const std::string csv = Read("table.csv");
  EXPECT_TRUE(csv.starts_with("log,wall,tier,course,"));
  EXPECT_EQ(csv, LogsCsv("proj"));
}

TEST_F(FileMenuRunTest, ThePlotOfAllLogsHoldsEveryLogsOutline) {
  ASSERT_EQ(Run(" 45logs<Enter><Esc><Ctrl-Z>0"), 0) << Read("err.txt");
  const std::string plot = Read("logs.UGF");
  EXPECT_EQ(FirstLine(plot), "  X  Y   PenNo");
  // This menu's own end line, not the output menu's pen line.
  EXPECT_TRUE(plot.ends_with("\r\n  0  0  -1\r\n"));
  int moves = 0;
  std::istringstream lines(plot);
  std::string line;
  while (std::getline(lines, line))
    if (line.size() > 3 && line.substr(line.size() - 4) == " 15\r") ++moves;
  EXPECT_GT(moves, 100) << "a move in colour 15 starts every outline";
}

}  // namespace
}  // namespace loghouse
