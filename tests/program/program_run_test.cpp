// The whole program run headless by a key script: past the title screen and
// the introduction page to the main menu under the house, the key test, the
// language switch, view keys, and the exit through Ctrl-Z and 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace loghouse {
namespace {

struct ProgramRunTest : test_support::ProgramRunFixture {
  // The golden pictures are those of the one-thread renderer.
  int Run(const std::string& script) { return RunKeys(script, {"LOGHOUSE_THREADS=1"}).status; }
  std::string Golden(const std::string& shot, const std::string& golden) { return CompareShot(shot, golden); }
};

TEST_F(ProgramRunTest, StartMenusViewKeysAndExit) {
  const int status = Run(
      "<# the introduction page waits for one key>\n"
      "<Shot intro.png> "
      "<Shot menu.png>"
      "<# the key test, then Esc>\n"
      "0A<Shot keytest.png><Esc>"
      "<# English, then Polish and Russian again>\n"
      "<Ctrl-K><Shot english.png><Ctrl-K><Ctrl-K><Shot russian.png>"
      "<# turn twice and zoom in>\n"
      "<Left><Left><PgUp><Shot turned.png>"
      "<Ctrl-Z><Shot question.png>0");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Golden("menu.png", "program_menu"), "");
  EXPECT_EQ(Golden("keytest.png", "program_key_test"), "");
  EXPECT_EQ(Golden("english.png", "program_menu_english"), "");
  EXPECT_EQ(Golden("russian.png", "program_menu"), "");  // three switches come back to Russian
  EXPECT_EQ(Golden("turned.png", "program_turned"), "");
  EXPECT_EQ(Golden("question.png", "program_exit_question"), "");
  EXPECT_EQ(Golden("intro.png", "program_intro"), "");
}

TEST_F(ProgramRunTest, AnyKeyButZeroAtTheExitQuestionReturnsToTheMenu) {
  // Any key but 0 and 1 shows the house file menu; Esc leaves it.
  EXPECT_EQ(Run(" <Ctrl-Z>x<Esc><Shot back.png><Ctrl-Z>0"), 0);
  EXPECT_EQ(Golden("back.png", "program_menu"), "");
}

TEST_F(ProgramRunTest, ATypedTildeDoesNotEndTheProgram) {
  EXPECT_EQ(Run(" ~<Shot after.png><Ctrl-Z>~<Esc><Shot question.png><Ctrl-Z>0"), 0);
  EXPECT_EQ(Golden("after.png", "program_menu"), "");
  EXPECT_EQ(Golden("question.png", "program_menu"), "");  // "~" at the question shows the file menu, Esc the main menu
}

// Two and four windows: every window keeps its picture while the others are
// drawn, and a view key in one window redraws only that window.
TEST_F(ProgramRunTest, EveryWindowKeepsItsPicture) {
  EXPECT_EQ(Run(" @<Shot two.png>$<Shot four.png><Tab><Shot tab.png><Left><Shot turned.png><Ctrl-Q><Shot shaded.png>"
                "<Ctrl-Z>0"),
            0);
  EXPECT_EQ(Golden("two.png", "program_two_windows"), "");
  EXPECT_EQ(Golden("four.png", "program_four_windows"), "");
  EXPECT_EQ(Golden("shaded.png", "program_four_windows_shaded"), "");
  int w = 0, h = 0, w2 = 0, h2 = 0;
  std::vector<uint32_t> four, turned;
  ASSERT_TRUE(ReadShot("tab.png", w, h, four));
  ASSERT_TRUE(ReadShot("turned.png", w2, h2, turned));
  ASSERT_EQ(w * h, w2 * h2);
  // At 640 x 400 the drawing area is 640 x 344; Tab made window 5, the top
  // right quarter, current. Nothing outside it changes.
  int changedInside = 0, changedOutside = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (four[std::size_t(y) * w + x] == turned[std::size_t(y) * w + x]) continue;
      (x >= 320 && y < 172 ? changedInside : changedOutside)++;
    }
  EXPECT_GT(changedInside, 100);
  EXPECT_EQ(changedOutside, 0);
}

// Pixels that differ between two shots, inside and outside a client rectangle.
struct Changes {
  int inside = 0, outside = 0;
};

Changes Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int left,
                int top, int right, int bottom) {
  Changes c;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    const int x = int(i) % width, y = int(i) / width;
    (x >= left && x < right && y >= top && y < bottom ? c.inside : c.outside)++;
  }
  return c;
}

// Redrawing or fitting every window leaves the user's window current: the
// next arrow key turns it and no other. At 640 x 400 the drawing area is
// 640 x 344: window 5 is the top right quarter, window 2 the left five eighths.
TEST_F(ProgramRunTest, RedrawingAllWindowsKeepsTheUsersWindow) {
  struct Case {
    const char* keys;
    int left, top, right, bottom;
  } cases[] = {
      {"$<Tab><Ctrl-R>", 320, 0, 640, 172},
      {"$<Tab><Ctrl-B>", 320, 0, 640, 172},
      {"$<Tab>/", 320, 0, 640, 172},
      {"@<Ctrl-R>", 0, 0, 400, 344},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run(std::string(" ") + c.keys + "<Shot before.png><Left><Shot after.png><Ctrl-Z>0"), 0) << c.keys;
    int w = 0, h = 0;
    std::vector<uint32_t> before, after;
    ASSERT_TRUE(ReadShot("before.png", w, h, before));
    ASSERT_TRUE(ReadShot("after.png", w, h, after));
    const Changes changes = Compare(before, after, w, c.left, c.top, c.right, c.bottom);
    EXPECT_GT(changes.inside, 100) << c.keys;
    EXPECT_EQ(changes.outside, 0) << c.keys;
  }
}

// A zoom with "+" is remembered in the window like every view key: redrawing
// all windows keeps it.
TEST_F(ProgramRunTest, APlusZoomSurvivesRedrawingAllWindows) {
  ASSERT_EQ(Run(" $<Move 160 86>+<Shot zoomed.png><Ctrl-R><Shot redrawn.png><Ctrl-Z>0"), 0);
  int w = 0, h = 0;
  std::vector<uint32_t> zoomed, redrawn;
  ASSERT_TRUE(ReadShot("zoomed.png", w, h, zoomed));
  ASSERT_TRUE(ReadShot("redrawn.png", w, h, redrawn));
  EXPECT_EQ(zoomed, redrawn);
}

// The main menu always starts with the wire frame: back at it after a shaded
// picture, the wire frame is drawn again.
TEST_F(ProgramRunTest, BackAtTheMainMenuThePictureIsWireFrame) {
  EXPECT_EQ(Run(" <Ctrl-Q><Esc><Shot back.png><Ctrl-Z>0"), 0);
  EXPECT_EQ(Golden("back.png", "program_menu"), "");
}

}  // namespace
}  // namespace loghouse
