// The cursor input driven by key scripts: the arrow steps, lifting it, the
// step keys and the step dialog, the mouse follow and clicks, the plane seen
// edge-on, the keys that end the input and the display keys that do not.
#include "ui/cursor_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/cp866.h"
#include "support/cursor_rig.h"

namespace loghouse {
namespace {

// Feeds a key script to the real CursorInput and looks at the point returned, the key that ended
// the input and the cursor state left behind. The state lives in the rig, so several inputs within
// one test build on each other.
class CursorInputTest : public ::testing::Test {
 protected:
  CursorInputTest() { rig.g->view.panX = rig.g->view.panY = 0; }  // the origin at the centre
  // Each script here closes with a key or click that ends the input; that key is left in the key
  // member.
  Vec3 Input(const std::string& script) {
    rig.Script(script);
    return CursorInput(*rig.g, key);
  }
  // Must stay ahead of cursor, which is a reference into the rig's graphics state.
  test_support::CursorRig rig;
  CursorState& cursor = rig.g->cursor;
  Key key = 0;
};

// One run of keys: the cursor starts at start, and expected is both the point returned and the
// place where it stays.
struct KeysCase {
  const char* name;
  Vec3 start;
  const char* script;
  Vec3 expected;
};

class CursorKeys : public CursorInputTest, public ::testing::WithParamInterface<KeysCase> {};

// Arrows go to multiples of the step rather than adding it: with the step of 10, Right takes 13 to
// 20, not 23, and Left takes it to 0.
TEST_P(CursorKeys, StepToTheNextMultiplesAndBackIntoThePlane) {
  const KeysCase& c = GetParam();
  cursor.pos = c.start;
  const Vec3 p = Input(c.script);
  EXPECT_EQ(key, keys::kSpace);
  EXPECT_FLOAT_EQ(p.x, c.expected.x);
  EXPECT_FLOAT_EQ(p.y, c.expected.y);
  EXPECT_FLOAT_EQ(p.z, c.expected.z);
  EXPECT_FLOAT_EQ(cursor.pos.x, c.expected.x);  // kept for the next input
}

// Plus multiplies the step by four, so three of them make 10 into 640; the next multiple after 300
// would then be 640, and the cursor stays at 300 instead. A digit after X picks a step, 3 giving
// 0.1 and 8 giving 100, while 0 leaves the 10 in force.
INSTANTIATE_TEST_SUITE_P(
    Steps, CursorKeys,
    ::testing::Values(KeysCase{"RightFrom13", {13, 0, 0}, "<Right><Space>", {20, 0, 0}},
                      KeysCase{"LeftFrom13", {13, 0, 0}, "<Left><Space>", {0, 0, 0}},
                      KeysCase{"UpAndDown", {0, 13, 0}, "<Up><Up><Down><Space>", {0, 20, 0}},
                      KeysCase{"ShiftUpLifts", {0, 0, 0}, "<Shift-Up><Space>", {0, 0, 10}},
                      KeysCase{"ShiftDownSinks", {0, 0, 0}, "<Shift-Down><Shift-Down><Space>", {0, 0, -20}},
                      KeysCase{"EndBackIntoThePlane", {0, 0, 0}, "<Shift-Up><Shift-Up><End><Space>", {0, 0, 0}},
                      KeysCase{"PlusThenMinusKeepsTheSteps", {0, 0, 0}, "+-<Right><Space>", {10, 0, 0}},
                      KeysCase{"PlusQuadruples", {0, 0, 0}, "+<Right><Space>", {40, 0, 0}},
                      KeysCase{"StepDialogTenths", {0, 0, 0}, "X3<Right><Shift-Up><Space>", {0.1f, 0, 0.1f}},
                      KeysCase{"StepDialogHundred", {0, 0, 0}, "x8<Up><Space>", {0, 100, 0}},
                      KeysCase{"CyrillicXKey", {0, 0, 0}, "ч7<Right><Space>", {10, 0, 0}},
                      KeysCase{"NoStepKeepsTheStep", {0, 0, 0}, "X0<Right><Space>", {10, 0, 0}},
                      KeysCase{"StepOutsideTheWindowIsIgnored", {300, 0, 0}, "+++<Right><Space>", {300, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The three inputs share one cursor. In the dialog 9 opens a typed value and Y the grid colour, so
// the last check shows that choosing colour 12 leaves the typed step of 2.5 alone.
TEST_F(CursorInputTest, StepDialogSetsAllFourSteps) {
  Input("X3<Space>");
  EXPECT_FLOAT_EQ(cursor.cursorStep, 0.1f);
  EXPECT_FLOAT_EQ(cursor.stepX, 0.1f);
  EXPECT_FLOAT_EQ(cursor.stepY, 0.1f);
  EXPECT_FLOAT_EQ(cursor.stepZ, 0.1f);
  Input("X92.5<Enter><Space>");  // a typed step
  EXPECT_FLOAT_EQ(cursor.stepY, 2.5f);
  Input("XY12<Enter><Space>");  // the grid colour
  EXPECT_EQ(cursor.gridColor, 12);
  EXPECT_FLOAT_EQ(cursor.stepY, 2.5f);
}

TEST_F(CursorInputTest, TheCursorFollowsTheMouseUntilSlashSwitchesItOff) {
  const Vec3 p = Input("<Move 400 100><Space>");
  // Checked backwards: the returned point is projected to the window and must land on the pixel
  // the mouse was moved to.
  const Pixel at = rig.ClientPixel(p.x, p.y, p.z);
  EXPECT_EQ(at.x, 400);
  EXPECT_EQ(at.y, 100);
  EXPECT_FLOAT_EQ(p.z, 0);
  // The slash comes before the move, so the pointer at 100, 300 must no longer pull the cursor
  // away from p.
  const Vec3 still = Input("/<Move 100 300><Space>");
  EXPECT_FLOAT_EQ(still.x, p.x);
  EXPECT_FLOAT_EQ(still.y, p.y);
  EXPECT_EQ(cursor.mouseFollow, 0);
}

TEST_F(CursorInputTest, AClickTakesThePointClickedAndARightClickCompletes) {
  cursor.pos = {0, 0, 10};  // the height above the plane is kept
  const Vec3 p = Input("<Click 200 150>");
  // A left click ends the input as Space does and a right click as Enter does, so callers need to
  // handle only keys.
  EXPECT_EQ(key, keys::kSpace);
  const Pixel at = rig.ClientPixel(p.x, p.y, p.z);
  EXPECT_EQ(at.x, 200);
  EXPECT_EQ(at.y, 150);
  EXPECT_FLOAT_EQ(p.z, 10);
  Input("<RClick 300 150>");
  EXPECT_EQ(key, keys::kEnter);
}

// A line of sight parallel to the plane has no single point of intersection with it, and plain
// division would give infinite or undefined coordinates. The input still has to return a finite
// point under the mouse.
TEST_F(CursorInputTest, APlaneSeenEdgeOnStillTakesTheMouse) {
  rig.g->view.viewMatrix = LoadStandardView(3);  // looking along the ground plane
  ApplyViewMatrix(rig.g->view);
  RememberView(rig.g->view, 1, 0);
  const Vec3 p = Input("<Move 250 120><Space>");
  // Stops the test here on a bad value, before the projection turns it into integer pixels.
  ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  const Pixel at = rig.ClientPixel(p.x, p.y, p.z);
  EXPECT_EQ(at.x, 250);
  EXPECT_EQ(at.y, 120);
}

TEST_F(CursorInputTest, KeysThatEndTheInputAndKeysThatDoNot) {
  for (const char* script : {"<Enter>", "<Esc>", "[", "]", "7", "E", "k", "G", ";", "?"}) {
    Input(script);
    // The expected code is read from the parsed script, because names such as <Enter> stand for
    // one byte. The cast through unsigned char keeps bytes above 127 from turning negative.
    EXPECT_EQ(key, Key((unsigned char)(RemainingTokens(ParseKeyScript(script).script)[0].keys[0]))) << script;
  }
  // Display keys work while the cursor waits: B fits, "," turns the cross.
  rig.g->view.scaleX = 3;
  Input("B,<Space>");
  EXPECT_EQ(key, keys::kSpace);
  // The scale was set to 3 just before, so any other value shows that B fitted the view.
  EXPECT_NE(rig.g->view.scaleX, 3);
  // The angle is held in radians: one comma adds 15 degrees, about 0.2618.
  EXPECT_NEAR(cursor.crossAngle, 15 * M_PI / 180, 1e-6);
}

TEST_F(CursorInputTest, ZoomKeysAboutTheCursor) {
  cursor.pos = {100, 100, 0};
  const Pixel before = rig.ClientPixel(100, 100, 0);
  Input(")");
  EXPECT_EQ(key, ')');
  // Zooming in divides the units per pixel by 1.5, here from 1 to about 0.667, and this key ends
  // the input.
  EXPECT_NEAR(rig.g->view.scaleX, 1 / 1.5, 1e-5);
  const Pixel after = rig.ClientPixel(100, 100, 0);
  // One pixel of play allows for rounding to whole pixels; the point under the cursor is otherwise
  // fixed.
  EXPECT_NEAR(after.x, before.x, 1);
  EXPECT_NEAR(after.y, before.y, 1);
  Input("<PgDn><WheelDown><Space>");
  // PgDn and the wheel each multiply by 1.5 and let the input go on: 0.667 x 1.5 x 1.5 = 1.5.
  EXPECT_NEAR(rig.g->view.scaleX, 1.5, 1e-4);
}

TEST_F(CursorInputTest, CtrlEMakesThePlaneParallelToTheScreen) {
  rig.g->view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(rig.g->view);
  RememberView(rig.g->view, 1, 0);
  cursor.pos = {50, 60, 70};
  Input("<Ctrl-E><Space>");
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(rig.g->view.plane.axes[i][j], rig.g->view.viewMatrix[i][j], 1e-6);
  // The plane is also moved to pass through the cursor, so the cursor's height in plane
  // coordinates becomes 0, whatever its world position.
  EXPECT_NEAR(WorldToPlane(rig.g->view.plane, cursor.pos).z, 0, 1e-3);
}

}  // namespace
}  // namespace loghouse
