// Loading at start-up: the project parameter, TEK.DAT and ZZZDOM.DOM, and the
// program's --logs-csv run over them.
#include "program/startup.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/house_model.h"
#include "model/log_csv.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

TEST(ProjectParameter, GivesTheNameWithoutDirectoryAndExtension) {
  struct Case {
    const char* parameter;
    const char* name;
    const char* directory;
  };
  // The name ends at the last dot, so "a.b.dom" keeps "a.b", and the extension goes in either
  // case. An empty name is a valid result: "dir/" and "dir/.dom" still give their directory.
  const Case cases[] = {
      {"abc", "abc", ""},
      {"abc.dom", "abc", ""},
      {"C:\\work\\abc.dom", "abc", ""},  // a Windows path: no Linux directory, the name is found
      {"houses/abc.DOM", "abc", "houses/"},
      {"/home/u/houses/abc.dom", "abc", "/home/u/houses/"},
      {"a.b.dom", "a.b", ""},
      {"dir/.dom", "", "dir/"},
      {"dir/", "", "dir/"},
      {"дом.dom", "дом", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    const ProjectParameter split = SplitProjectParameter(c.parameter);
    EXPECT_EQ(split.name, c.name);
    // Paths compare element by element, and a trailing slash counts as an empty last element:
    // "houses/" is not equal to "houses", so the slash has to be kept.
    EXPECT_EQ(split.directory, fs::path(c.directory));
  }
}

TEST(ProjectParameter, IsCutTo79CharactersBeforeTheNameIsTaken) {
  const std::string directory(70, 'd');
  // A Windows-style parameter: the cut comes before the name part is taken.
  EXPECT_EQ(SplitProjectParameter(directory + "\\abcdefghijkl.dom").name, "abcdefgh");  // 70 + 1 + 8 = 79
  // A Linux path keeps its whole directory and its whole name.
  const ProjectParameter path = SplitProjectParameter("/" + directory + "/houses/abcdefghijkl.dom");
  // The slash, the 70 letters and "/houses/" take 1 + 70 + 8 = 79 characters, so a cut of the
  // whole parameter would leave nothing of the name.
  EXPECT_EQ(path.name, "abcdefghijkl");
  EXPECT_EQ(path.directory, fs::path("/" + directory + "/houses/"));
  EXPECT_EQ(SplitProjectParameter(std::string(100, 'x')).name, std::string(79, 'x'));
  // A cut inside a two-byte letter drops the whole letter.
  EXPECT_EQ(SplitProjectParameter(std::string(78, 'x') + "ды").name, std::string(78, 'x'));
}

TEST(SettingsFile, LineTwoLosesOneTrailingSeparator) {
  // The carriage return has to go before the separator is looked for, or the slash would not be
  // the last character.
  EXPECT_EQ(SettingsDirectory("first\r\n/home/u/houses/\r\nthree\r\n"), "/home/u/houses");
  EXPECT_EQ(SettingsDirectory("first\nC:\\HOUSES\\\n"), "C:\\HOUSES");
  // Just one separator goes, so of two slashes one stays.
  EXPECT_EQ(SettingsDirectory("first\nhouses//\n"), "houses/");
  EXPECT_EQ(SettingsDirectory("first\nhouses"), "houses");
  // The root directory is the exception: without its only slash the line would be empty.
  EXPECT_EQ(SettingsDirectory("first\n/\n"), "/");
  // An empty line two counts as no directory at all, the same as a missing line; the caller then
  // stays where it is.
  EXPECT_EQ(SettingsDirectory("first\n\r\nthree\n"), std::nullopt);
  EXPECT_EQ(SettingsDirectory("only one line"), std::nullopt);
  EXPECT_EQ(SettingsDirectory(""), std::nullopt);
}

// A project that differs from the new house everywhere a test looks.
std::string ProjectText(std::string_view title, float firstAxis) {
  House house;
  NewDefaultHouse(house);
  // The moved axis changes the generated logs as well as the project text, so both kinds of
  // comparison notice which project was read.
  house.xAxes[0].coord = firstAxis;
  return WriteProjectText(house, title);
}

// Each test gets its own state_ and files under dir_. A test first puts its files there, then
// calls Load and checks both the returned StartupLoad and what is left in state_.
class Startup : public test_support::ProgramRunFixture {
 protected:
  StartupLoad Load(std::optional<std::string> project) {
    // Starting from a new house makes a second Load in one test independent of the first, and lets
    // IsNewHouse tell that a failed load changed nothing.
    StartNewHouse(state_);
    CommandLine line;
    line.project = std::move(project);
    // The count goes with the project: 0 without a parameter, which lets TEK.DAT and ZZZDOM.DOM be
    // considered, and 1 with one, even if its name part is empty.
    line.commandLineCount = line.project ? 1 : 0;
    return LoadStartupProject(state_, line, dir_);
  }

  // Houses are compared through their project text, both written with an empty title, so a
  // difference that the text does not hold goes unnoticed.
  bool IsNewHouse() const {
    House fresh;
    NewDefaultHouse(fresh);
    return WriteProjectText(state_.house, "") == WriteProjectText(fresh, "");
  }

  ProgramState state_;
};

TEST_F(Startup, TheNamedProjectIsFoundWhateverTheCaseAndItsLogsGenerated) {
  Put(dir_ / "Abc.dom", ProjectText("Мой дом"_cp866, -40));
  const StartupLoad load = Load("abc");
  EXPECT_TRUE(load.loaded);
  EXPECT_FALSE(load.failed);
  EXPECT_TRUE(load.applyStandardView);
  EXPECT_EQ(load.workingDirectory, std::nullopt);
  // The name comes from the parameter, not from the file found: "Abc.dom" is read, but the project
  // is called "abc".
  EXPECT_EQ(state_.house.projectName, "abc");
  EXPECT_EQ(state_.house.projectTitle, "Мой дом"_cp866);
  EXPECT_FLOAT_EQ(state_.house.xAxes[0].coord, -40);
  LogTable expected;
  // The logs are generated from a copy, so the house under test stays as the load left it.
  House copy = state_.house;
  GenerateLogs(copy, expected);
  ASSERT_EQ(state_.logs.count(), expected.count());
  EXPECT_FLOAT_EQ(state_.logs.logs[0].x, expected.logs[0].x);
}

// The documents' settings are the run's, not the project's: a new house sets
// them again, a project read afterwards leaves them as they are.
TEST_F(Startup, ANewHouseSetsTheDocumentSettingsAndAProjectLeavesThem) {
  // A reference into state_, so the checks below see what StartNewHouse and the load do to the
  // settings in place.
  DocumentSettings& settings = state_.documents.settings;
  settings.blankLength = 450;
  settings.documentScale = 0.7f;
  StartNewHouse(state_);
  EXPECT_EQ(settings.blankLength, 600);
  EXPECT_EQ(settings.documentScale, 0.2f);

  // Values other than those of a new house, such as 450 against 600, so that a load which set them
  // again would show.
  settings.blankLength = 450;
  settings.cuttingFirstCourse = 3;
  settings.cuttingLastCourse = 5;
  Put(dir_ / "ABC.DOM", ProjectText("", -40));
  // Load is not used here because it starts a new house first, which would set the blank length
  // back to 600 before the project is read.
  CommandLine line;
  line.project = "abc";
  line.commandLineCount = 1;
  ASSERT_TRUE(LoadStartupProject(state_, line, dir_).loaded);
  EXPECT_EQ(settings.blankLength, 450);
  EXPECT_EQ(settings.cuttingFirstCourse, 3);
  EXPECT_EQ(settings.cuttingLastCourse, 5);
}

TEST_F(Startup, AnExactNameWinsOverOneThatDiffersInCase) {
  // The typed extension is dropped and ".DOM" put in its place, so "abc.DOM" is the exact name
  // even though the parameter reads "abc.dom".
  Put(dir_ / "abc.dom", ProjectText("lower", -1));
  Put(dir_ / "abc.DOM", ProjectText("exact", -2));
  Load("abc.dom");
  EXPECT_EQ(state_.house.projectTitle, "exact");
}

TEST_F(Startup, AParameterWithADirectoryOpensThereAndMakesItTheWorkingDirectory) {
  Put(dir_ / "houses" / "ABC.DOM", ProjectText("away", -3));
  const StartupLoad load = Load("houses/abc.dom");
  EXPECT_TRUE(load.loaded);
  EXPECT_EQ(state_.house.projectTitle, "away");
  EXPECT_EQ(state_.house.projectName, "abc");
  ASSERT_TRUE(load.workingDirectory);
  // This asks the file system whether both paths are the same existing directory, so a trailing
  // slash or a relative spelling makes no difference.
  EXPECT_TRUE(fs::equivalent(*load.workingDirectory, dir_ / "houses"));
}

TEST_F(Startup, ANamedProjectThatCannotBeReadLeavesTheNewHouse) {
  // Title and version read well and the third line fails, so the reader has already taken in part
  // of the file when it stops.
  Put(dir_ / "BAD.DOM", "title\r\n  4\r\n   14.00 wide\r\n");
  struct Case {
    const char* parameter;
    FileProblem problem;
    int line;
  };
  for (const Case& c : {Case{"missing", FileProblem::cannotOpen, 0}, Case{"bad", FileProblem::notANumber, 3},
                        Case{"nowhere/abc", FileProblem::cannotOpen, 0}}) {
    SCOPED_TRACE(c.parameter);
    const StartupLoad load = Load(c.parameter);
    EXPECT_TRUE(load.projectNamed);
    EXPECT_TRUE(load.failed);
    EXPECT_FALSE(load.loaded);
    EXPECT_FALSE(load.applyStandardView);
    ASSERT_TRUE(load.message);
    EXPECT_EQ(load.message->problem, c.problem);
    EXPECT_EQ(load.message->line, c.line);
    EXPECT_NE(load.message->file.find(".DOM"), std::string::npos) << load.message->file;
    // None of the part read before the error may stay: after BAD.DOM the house still equals a new
    // one.
    EXPECT_TRUE(IsNewHouse());
  }
}

TEST_F(Startup, WithAParameterTekDatAndZzzdomAreIgnored) {
  // Both fallbacks are present and readable, with a title of their own each, so the title shows
  // which file was taken.
  Put(dir_ / "TEK.DAT", "x\r\n" + (dir_ / "other").string() + "\r\n");
  Put(dir_ / "ZZZDOM.DOM", ProjectText("start-up", -4));
  Put(dir_ / "other" / "ZZZDOM.DOM", ProjectText("other start-up", -5));
  Put(dir_ / "ABC.DOM", ProjectText("named", -6));
  const StartupLoad load = Load("abc");
  EXPECT_EQ(state_.house.projectTitle, "named");
  EXPECT_EQ(load.workingDirectory, std::nullopt);
}

TEST_F(Startup, AParameterWithAnEmptyNameLoadsNothing) {
  Put(dir_ / "ZZZDOM.DOM", ProjectText("start-up", -4));
  // The parameter still counts as given, so ZZZDOM.DOM is not read in its place, yet with no name
  // there is nothing to open and nothing to report.
  const StartupLoad load = Load("dir/.dom");
  EXPECT_FALSE(load.loaded);
  EXPECT_FALSE(load.failed);
  EXPECT_FALSE(load.projectNamed);
  EXPECT_FALSE(load.applyStandardView);
  EXPECT_TRUE(IsNewHouse());
}

TEST_F(Startup, WithoutAParameterTekDatLineTwoNamesTheDirectoryOfZzzdom) {
  // The lower-case names show that TEK.DAT and ZZZDOM.DOM are also found whatever their case.
  Put(dir_ / "tek.dat", "settings\r\n" + (dir_ / "work").string() + "/\r\n\r\n\r\n\r\n\r\n");
  Put(dir_ / "ZZZDOM.DOM", ProjectText("here", -7));
  Put(dir_ / "work" / "zzzdom.dom", ProjectText("there", -8));
  const StartupLoad load = Load(std::nullopt);
  EXPECT_TRUE(load.loaded);
  EXPECT_TRUE(load.applyStandardView);
  EXPECT_EQ(state_.house.projectTitle, "there");
  // The start-up project has a title but no name, since no parameter gave one.
  EXPECT_TRUE(state_.house.projectName.empty());
  ASSERT_TRUE(load.workingDirectory);
  EXPECT_TRUE(fs::equivalent(*load.workingDirectory, dir_ / "work"));
}

TEST_F(Startup, WithoutTekDatOrWithAnEmptyLineTwoZzzdomIsReadHere) {
  Put(dir_ / "ZZZDOM.DOM", ProjectText("here", -7));
  EXPECT_TRUE(Load(std::nullopt).loaded);
  EXPECT_EQ(state_.house.projectTitle, "here");
  // With a single line there is no directory to change to, so the second load again reads
  // ZZZDOM.DOM here and reports no working directory.
  Put(dir_ / "TEK.DAT", "one line only\r\n");
  const StartupLoad load = Load(std::nullopt);
  EXPECT_TRUE(load.loaded);
  EXPECT_EQ(load.workingDirectory, std::nullopt);
}

TEST_F(Startup, ADirectoryThatCannotBeEnteredLoadsNoStartupProject) {
  Put(dir_ / "TEK.DAT", "x\n" + (dir_ / "gone").string() + "\n");
  // A readable project lies here, yet it is not used instead: once TEK.DAT names a directory,
  // ZZZDOM.DOM is looked for only there. This is not reported as a failure.
  Put(dir_ / "ZZZDOM.DOM", ProjectText("here", -7));
  const StartupLoad load = Load(std::nullopt);
  EXPECT_FALSE(load.loaded);
  EXPECT_FALSE(load.failed);
  EXPECT_EQ(load.workingDirectory, std::nullopt);
  EXPECT_TRUE(IsNewHouse());
}

TEST_F(Startup, NoZzzdomIsNoFailureButABrokenOneIsReported) {
  const StartupLoad none = Load(std::nullopt);
  EXPECT_FALSE(none.loaded);
  EXPECT_FALSE(none.failed);
  EXPECT_FALSE(none.message);
  // The negative number on line two is taken as the version and refused. The failure is reported
  // with projectNamed false, which sets it apart from a bad parameter.
  Put(dir_ / "ZZZDOM.DOM", "title\r\n  -2\r\n");
  const StartupLoad broken = Load(std::nullopt);
  EXPECT_TRUE(broken.failed);
  EXPECT_FALSE(broken.projectNamed);
  ASSERT_TRUE(broken.message);
  EXPECT_EQ(broken.message->problem, FileProblem::negativeVersion);
  EXPECT_TRUE(IsNewHouse());
}

// --- The program itself ------------------------------------------------------

std::string CsvOf(const std::string& projectText) {
  // Builds the expected list in the test's own process, with the same reader and generator, to
  // compare with what the program prints.
  House house;
  NewDefaultHouse(house);
  EXPECT_TRUE(ReadProjectText(projectText, house, "x").ok);
  LogTable logs;
  GenerateLogs(house, logs);
  // WriteLogsCsv writes to a C stream, so a temporary file collects the text; it has to be rewound
  // before reading and disappears when closed.
  std::FILE* file = std::tmpfile();
  WriteLogsCsv(logs, file);
  std::rewind(file);
  std::string text;
  // The character is kept in an int so that EOF stays distinct from a byte of 255.
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(char(c));
  std::fclose(file);
  return text;
}

TEST_F(Startup, LogsCsvListsTheLogsOfTheNamedProject) {
  const std::string project = ProjectText("named", -60);
  Put(dir_ / "houses" / "ABC.DOM", project);
  const auto run = Run({"--logs-csv", "houses/abc.dom"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, CsvOf(project));
  EXPECT_EQ(run.err, "");
}

TEST_F(Startup, LogsCsvWithoutAParameterListsZzzdomFromTheTekDatDirectory) {
  const std::string project = ProjectText("start-up", -70);
  // Line one may be empty; only line two matters. The backslash counts as a separator here
  // although Linux allows it in a directory name.
  Put(dir_ / "TEK.DAT", "\r\nwork\\\r\n");
  fs::create_directory(dir_ / "work\\");  // not the directory: one trailing "\" is removed
  Put(dir_ / "work" / "ZZZDOM.DOM", project);
  const auto run = Run({"--logs-csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, CsvOf(project));
}

TEST_F(Startup, LogsCsvOfAProjectThatCannotBeReadExitsWithStatusOne) {
  Put(dir_ / "BAD.DOM", "title\r\n  4\r\n   14.00 wide\r\n");
  const auto bad = Run({"--logs-csv", "bad"});
  EXPECT_EQ(bad.status, 1);
  // Nothing goes to standard output on failure, so whoever reads the list never gets part of one;
  // the message goes to standard error in Russian and in English.
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("BAD.DOM, строка 3: здесь должно быть число"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("BAD.DOM, line 3: a number belongs here"), std::string::npos) << bad.err;
  const auto missing = Run({"--logs-csv", "missing.dom"});
  EXPECT_EQ(missing.status, 1);
  // With no file found, the message gives the name that was looked for, the typed "missing" with
  // ".DOM"; for "bad" it gave the name of the file on disk.
  EXPECT_NE(missing.err.find("missing.DOM"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace loghouse
