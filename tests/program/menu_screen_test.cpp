// The menus and the start-up screens drawn with the real graphics core through
// the headless platform's renderer: the splash screen, the menu strip, clicks through the real key
// reader, and the splash's short wait.
#include <gtest/gtest.h>

#include "program/intro_page.h"
#include "program/main_menu.h"
#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/menu_screen.h"
#include "ui/redraw.h"
#include "program/splash.h"
#include "support/golden.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

struct MenuScreenTest : ::testing::Test {
  test_support::HeadlessSurface surface{640, 400};
  Graphics g{surface};
  MenuUi& ui = g.ui;
  MenuOps& ops = g.menuOps;
  int delays = 0;
  void SetUp() override {
    OpenGraphics(g);
    ShownPicture(g).draw = [](Graphics&, DrawingSink&) {};  // an empty picture: the default would wait for a key
    ShownPicture(g).extents = [](Graphics&) { return Box2{0, 0, 100, 100}; };
    ops.delay = [this](int) { ++delays; };
  }
};

TEST_F(MenuScreenTest, SplashScreenPicture) {
  ShowSplash(g, ops.delay, Utf8ToCp866(kTitleText), kProgramVersion, kProgramYear);
  EXPECT_EQ(test_support::CompareWithGolden("splash", 640, 400, surface.Pixels()), "");
  EXPECT_EQ(delays, 21);  // no key: the whole wait
}

TEST_F(MenuScreenTest, AKeyEndsTheSplashWaitAndStaysQueued) {
  surface.keyPressedAfter = 3;
  surface.keys.push_back('k');
  ShowSplash(g, ops.delay, "T", 2.1f, 2004);
  EXPECT_EQ(delays, 3);
  EXPECT_EQ(surface.readKeys, 0);
  EXPECT_EQ(surface.keys.size(), 1u);
}

TEST_F(MenuScreenTest, MainMenuPicture) {
  MainMenuHost host;
  host.logCount = [] { return 92; };
  unsigned char key = 0;
  surface.keys = {27};
  MainMenu(ui, ops, host, key);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(test_support::CompareWithGolden("main_menu", 640, 400, surface.Pixels()), "");
  // The strip's geometry is the graphics core's layout.
  EXPECT_EQ(ui.layout.drawBottom, g.view.drawBottom);
  EXPECT_EQ(ui.layout.textHeight, ComputeMenuLayout(640, 400).textHeight);
}

TEST_F(MenuScreenTest, ClicksGoThroughTheRealKeyReader) {
  for (int i = 0; i <= 3; ++i) SetMenuItem(ui, i, "Item");
  DrawMenu(g);
  const ScreenButton title = ui.buttons[0], up = ui.buttons[16], item2 = ui.buttons[2];
  surface.mouseX = (title.left + title.right) / 2, surface.mouseY = (title.top + title.bottom) / 2;
  surface.keys = {' '};
  EXPECT_EQ(ShowMenu(ui, ops, 3), 13);
  const float scale = g.view.scaleX;
  surface.mouseX = (up.left + up.right) / 2, surface.mouseY = (up.top + up.bottom) / 2;
  surface.keys = {' ', '0'};
  EXPECT_EQ(ShowMenu(ui, ops, 3), '0');
  EXPECT_FLOAT_EQ(g.view.scaleX, scale / 1.5f);  // PgUp divides the scales
  surface.mouseX = (item2.left + item2.right) / 2, surface.mouseY = (item2.top + item2.bottom) / 2;
  surface.keys = {' '};
  EXPECT_EQ(ShowMenu(ui, ops, 3), '2');
}

TEST_F(MenuScreenTest, CtrlKSwitchesTheGraphicsLanguageAndPromptsAreKept) {
  surface.keys = {11, '0'};
  SetMenuItem(ui, 1, "Стены;Walls;~Sciana"_cp866);
  EXPECT_EQ(ShowMenu(ui, ops, 1), '0');
  EXPECT_EQ(g.ui.uiLanguage, 1);
  EXPECT_EQ(ui.items[1].label, "Walls");
  ShowPrompt(ui, ops, 2, "Да;Yes"_cp866);
  EXPECT_EQ(g.ui.promptText[2], "Да;Yes"_cp866);  // the background menu draws it again
  EXPECT_TRUE(g.ui.promptIsTriString[2]);
}

// The view keys are the view's, in one place, whichever way they come.
TEST_F(MenuScreenTest, ZoomingInStopsAtTheSmallestScaleAndZoomKeysNeedTheDrawingArea) {
  g.view.scaleX = g.view.scaleY = g.view.scaleZ = 1e-6f;
  surface.mouseX = 100, surface.mouseY = 100;
  surface.keys = {0, 73, 0, 173, '+', '0'};
  EXPECT_EQ(ShowMenu(ui, ops, 3), '+');
  EXPECT_FLOAT_EQ(g.view.scaleX, 1e-6f);
  surface.keys = {0, 81, '0'};  // PgDn zooms out
  EXPECT_EQ(ShowMenu(ui, ops, 3), '0');
  EXPECT_FLOAT_EQ(g.view.scaleX, 1.5e-6f);
  g.view.scaleX = g.view.scaleY = g.view.scaleZ = 1;
  surface.mouseY = g.view.drawBottom + 10;  // over the menu
  surface.keys = {'+'};
  EXPECT_EQ(ShowMenu(ui, ops, 3), '+');
  EXPECT_FLOAT_EQ(g.view.scaleX, 1);
  surface.mouseY = 100;
  surface.keys = {'+'};
  EXPECT_EQ(ShowMenu(ui, ops, 3), '+');
  EXPECT_FLOAT_EQ(g.view.scaleX, 1 / 1.4f);
}

}  // namespace
}  // namespace loghouse
