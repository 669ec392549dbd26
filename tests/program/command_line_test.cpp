// The command line: options, the project parameter, and the log export.
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"

namespace loghouse {
namespace {

// Parameters that are not options are counted wherever they stand, and the first becomes the
// project: "abc.dom", "--logs-csv", "second" gives a count of 2 and the project abc.dom. A null
// project in a row means none may be set.
TEST(ParseCommandLine, OptionsAndTheFirstOtherParameter) {
  struct Case {
    std::vector<std::string> arguments;
    bool ok, logsCsv;
    int count;
    const char* project;
  } cases[] = {
      {{}, true, false, 0, nullptr},
      {{"--logs-csv"}, true, true, 0, nullptr},
      {{"abc.dom", "--logs-csv", "second"}, true, true, 2, "abc.dom"},
      {{"--frobnicate"}, false, false, 0, nullptr},
      {{"-x"}, true, false, 1, "-x"},  // only "--" marks an option
  };
  for (const Case& c : cases) {
    const CommandLineResult result = ParseCommandLine(c.arguments);
    EXPECT_EQ(result.ok, c.ok);
    // After a refused option only ok is checked; the other fields of that row are placeholders.
    if (!c.ok) continue;
    EXPECT_EQ(result.commandLine.logsCsv, c.logsCsv);
    EXPECT_EQ(result.commandLine.commandLineCount, c.count);
    EXPECT_EQ(result.commandLine.project.has_value(), c.project != nullptr);
    if (c.project) {
      EXPECT_EQ(*result.commandLine.project, c.project);
    }
  }
}

using LogsCsv = test_support::ProgramRunFixture;

TEST_F(LogsCsv, ListsTheNewHouse) {
  const auto run = Run({"--logs-csv"});
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Collects only text ended by a newline, so an unfinished last line would be missing from the
  // count.
  for (std::size_t at; (at = run.out.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(run.out.substr(from, at - from));
  // The header and 92 logs. Being an assertion, it also guards the fixed indexes below, up to
  // lines[92].
  ASSERT_EQ(lines.size(), 93u);
  EXPECT_EQ(lines[0],
            "log,wall,tier,course,piece,direction,x,y,z,dirX,dirY,length,width,height,beginEnd,endEnd,half,group,"
            "lowerCuts,upperCuts,holes");
  EXPECT_EQ(lines[1],
            "1,1,1,1,1,1,27.000,23.000,0.000,0.000,1.000,384.000,14.000,14.000,0,0,0,1,,"
            "14.000/0.000/14.000/3.500/0;370.000/0.000/14.000/3.500/0,");
  // With the header at index 0, index 8 is log 8. It lies in course 8, so its z is 7 × 14 = 98.
  // Semicolons separate several cuts or holes inside one column.
  EXPECT_EQ(lines[8],
            "8,1,1,8,1,1,27.000,23.000,98.000,0.000,1.000,384.000,14.000,14.000,0,0,0,1,"
            "14.000/0.000/14.000/3.500/0;370.000/0.000/14.000/3.500/0,"
            "14.000/0.000/14.000/3.500/0;164.000/0.000/-100.000/5.000/1;370.000/0.000/14.000/3.500/0,"
            "94.000;234.000");
  // Compares only the first 40 characters, which end partway through dirX.
  EXPECT_EQ(lines[92].substr(0, 40), "92,0,0,0,2,1,250.000,-20.000,210.000,0.0");
}

// The usage text is looked for on the error stream.
TEST_F(LogsCsv, UnknownOptionPrintsUsageAndExits2) {
  const auto run = Run({"--no-such-option"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("usage: loghouse"), std::string::npos);
}

}  // namespace
}  // namespace loghouse
