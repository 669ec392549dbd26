// The cursor, the work plane and the grid in the running program, driven by
// key scripts: the zoom window's two corners read with the cursor (its panel,
// its height line, the mouse switch), the step dialog and the grid step, the
// grid at three zoom levels, the plane depth and the plane parallel to the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

struct CursorRunTest : test_support::ProgramRunFixture {
  int Run(const std::string& script) { return RunKeys(script).status; }
  std::vector<uint32_t> Shot(const std::string& name) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(ReadShot(name, w, h, pixels)) << name;
    return pixels;
  }
  std::string Golden(const std::string& shot, const std::string& golden) { return CompareShot(shot, golden); }
};

// The standard cursor, as the walls editor asks for a node with it.
TEST_F(CursorRunTest, TheCursorInItsPlaneLiftedAndWithTheMouseOff) {
  ASSERT_EQ(Run(" 21<Shot cursor.png><Shift-Up><Shift-Up><Shift-Up><Shot lifted.png>/<Shot switched.png>"
                "<End><Shot back.png><Esc><Esc><Esc><Shot menu.png><Ctrl-Z>0"),
            0);
  EXPECT_EQ(Golden("cursor.png", "cursor_in_plane"), "");
  EXPECT_EQ(Golden("lifted.png", "cursor_lifted"), "");  // the line down to its foot
  EXPECT_EQ(Golden("switched.png", "cursor_mouse_off"), "");  // the panel's last line
  EXPECT_NE(Shot("back.png"), Shot("switched.png"));  // End: back in the plane
  EXPECT_EQ(Golden("menu.png", "program_menu"), "");  // the cursor erased
}

// Z: a dashed cross over the window, then a dashed rectangle from the first
// corner; Esc at either corner changes nothing; two corners fit the window.
TEST_F(CursorRunTest, TheZoomWindowReadsItsCornersWithARubberBand) {
  ASSERT_EQ(Run(" Z<Move 100 60><Shot cross.png><Esc><Shot menu.png>"
                "Z<Click 100 60><Move 300 200><Shot band.png><Esc><Shot menu2.png>"
                "Z<Click 100 60><Click 300 200><Shot zoomed.png><Ctrl-Z>0"),
            0);
  EXPECT_EQ(Golden("cross.png", "zoom_window_cross"), "");
  EXPECT_EQ(Golden("band.png", "zoom_window_rectangle"), "");
  EXPECT_EQ(Golden("menu.png", "program_menu"), "");  // Esc at the first corner
  EXPECT_EQ(Golden("menu2.png", "program_menu"), "");  // Esc at the second
  EXPECT_EQ(Golden("zoomed.png", "cursor_zoom_window"), "");
}

TEST_F(CursorRunTest, TheGridAtThreeZoomLevelsAndItsStep) {
  ASSERT_EQ(Run(" <Shot every_fourth.png><PgUp><PgUp><Shot full.png><PgDn><PgDn><PgDn><PgDn><Shot far.png>"
                "<PgUp><PgUp><Shot before.png>X<Shot dialog.png>0<Shot kept.png>X8<Shot coarse.png><Ctrl-Z>0"),
            0);
  EXPECT_EQ(Golden("every_fourth.png", "program_menu"), "");
  EXPECT_EQ(Golden("full.png", "grid_full"), "");
  EXPECT_EQ(Golden("far.png", "grid_zoomed_out"), "");  // every fourth node
  EXPECT_EQ(Golden("dialog.png", "grid_step_dialog"), "");
  EXPECT_EQ(Shot("kept.png"), Shot("before.png"));  // "0": no step, the grid as it was
  EXPECT_EQ(Golden("coarse.png", "grid_step_100"), "");
}

TEST_F(CursorRunTest, PlaneDepthAndThePlaneParallelToTheScreen) {
  ASSERT_EQ(Run(" G<Shot depth_prompt.png>150<Enter><Shot raised.png>E<Shot parallel.png>"
                "G<Esc><Shot refused.png><Ctrl-Z>0"),
            0);
  EXPECT_EQ(Golden("raised.png", "plane_depth_150"), "");
  EXPECT_NE(Shot("raised.png"), Shot("depth_prompt.png"));
  EXPECT_EQ(Golden("parallel.png", "plane_parallel"), "");
  EXPECT_EQ(Shot("refused.png"), Shot("parallel.png"));
}

}  // namespace
}  // namespace loghouse
