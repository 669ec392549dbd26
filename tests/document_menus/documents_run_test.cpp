// The three documents in the running program, driven by key scripts: the log
// table's first sheet, the development of wall 1 and the cutting plan of the
// new house (golden pictures), paging through the walls, the sections by
// axes, and the messages of documents with nothing to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/house_model.h"
#include "model/project_file.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

struct DocumentsRun : test_support::ProgramRunFixture {
  int Run(const std::string& script, const std::string& size = "1280x800", const std::string& project = "") {
    Put("run.keys", script);
    std::vector<std::string> arguments{"--headless", "--size", size, "--keys", "run.keys"};
    if (!project.empty()) arguments.push_back(project);
    return ProgramRunFixture::Run(arguments).status;
  }
  std::string Golden(const std::string& shot, const std::string& golden) { return CompareShot(shot, golden); }
  // The rows from y on of two shots are equal.
  bool SameFrom(const std::string& a, const std::string& b, int y) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    std::vector<uint32_t> p1, p2;
    if (!ReadShot(a, w1, h1, p1) || !ReadShot(b, w2, h2, p2) || w1 != w2 || h1 != h2 || y >= h1) return false;
    return std::equal(p1.begin() + std::ptrdiff_t(y) * w1, p1.end(), p2.begin() + std::ptrdiff_t(y) * w1);
  }
  bool Same(const std::string& a, const std::string& b) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    std::vector<uint32_t> p1, p2;
    return ReadShot(a, w1, h1, p1) && ReadShot(b, w2, h2, p2) && w1 == w2 && h1 == h2 && p1 == p2;
  }
  void WriteProject(const std::string& name, const House& house) {
    Put(name, WriteProjectText(house, "test"));
  }
};

TEST_F(DocumentsRun, TheThreeDocumentsOfTheNewHouse) {
  EXPECT_EQ(Run(" <Shot house.png>8<Shot table.png><Esc><Shot back.png>"
                "7<Shot wall1.png><Esc>"
                "9<Shot plan.png><Esc><Shot back9.png>"),
            0);
  EXPECT_EQ(Golden("table.png", "document_log_table"), "");
  EXPECT_EQ(Golden("wall1.png", "document_wall_development"), "");
  EXPECT_EQ(Golden("plan.png", "document_cutting_plan"), "");
  // Leaving a document shows the house under the main menu again (fitted
  // afresh from the document's scale, so not to the very pixel of the start).
  EXPECT_TRUE(SameFrom("house.png", "back.png", 688));
  EXPECT_FALSE(Same("table.png", "back.png"));
  EXPECT_FALSE(SameFrom("house.png", "back9.png", 688));  // item 9 now shows the blanks
}

TEST_F(DocumentsRun, PagingWrapsAroundTheWalls) {
  // Four walls: next four times comes back to wall 1, previous from wall 1 is wall 4.
  EXPECT_EQ(Run(" 7<Shot first.png>4<Shot second.png>444<Shot again.png>5<Shot last.png>4444<Shot fourth.png>"), 0);
  EXPECT_TRUE(Same("first.png", "again.png"));
  EXPECT_FALSE(Same("first.png", "second.png"));
  EXPECT_TRUE(Same("last.png", "fourth.png"));
}

TEST_F(DocumentsRun, ChoosingAWallByNumberScalesItToTheLargerBox) {
  EXPECT_EQ(Run(" 7<Shot entry.png>12<Enter><Shot two.png>5<Shot back1.png>11<Enter><Shot chosen.png>"), 0);
  EXPECT_FALSE(Same("entry.png", "chosen.png"));  // the same wall at 230 x 140
  EXPECT_TRUE(Same("entry.png", "back1.png"));    // paging gives the 210 x 120 scale again
}

TEST_F(DocumentsRun, TheLogTableBySectionsOfAxes) {
  EXPECT_EQ(Run(" 85<Shot axes.png>5<Shot walls.png>", "1280x800"), 0);
  EXPECT_EQ(Golden("axes.png", "document_log_table_axes"), "");
  EXPECT_EQ(Golden("walls.png", "document_log_table"), "");
}

TEST_F(DocumentsRun, TheLogListFileOfItemSix) {
  EXPECT_EQ(Run(" 86logs<Enter><Esc><Ctrl-Z>0", "640x400"), 0);
  ASSERT_TRUE(std::filesystem::exists(Path("logs.TBB")));
  EXPECT_NE(Read("logs.TBB").find("\r\n"), std::string::npos);
}

TEST_F(DocumentsRun, DocumentsWithNothingToShow) {
  House house;
  NewDefaultHouse(house);
  house.walls.clear();
  house.beams.clear();
  WriteProject("EMPTY.DOM", house);
  EXPECT_EQ(Run(" 8<Shot table.png> <Esc>7<Shot wall.png> 4<Esc>9<Shot plan.png> <Esc><Ctrl-Z>0", "640x400", "EMPTY"), 0);
  EXPECT_EQ(Golden("table.png", "document_no_walls"), "");
  EXPECT_EQ(Golden("plan.png", "document_no_logs"), "");
}

TEST_F(DocumentsRun, ACourseRangeWithoutLogsAndABlankShorterThanEveryLog) {
  // Courses 20 to 30 (the message waits for a key), all courses again, then a blank of 10.
  EXPECT_EQ(Run(" 9220<Enter>30<Enter><Shot range.png>x20<Enter>110<Enter><Shot short.png>x<Shot title.png>",
                "640x400"),
            0);
  EXPECT_EQ(Golden("range.png", "document_no_courses"), "");
  EXPECT_EQ(Golden("short.png", "document_blank_too_short"), "");
  EXPECT_EQ(Golden("title.png", "document_long_logs"), "");
}

}  // namespace
}  // namespace loghouse
