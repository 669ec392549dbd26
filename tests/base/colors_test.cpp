// Colour classes, the background schemes and menu, and the colour chooser.
#include <gtest/gtest.h>

#include <vector>

#include "ui/color_menus.h"
#include "base/colors.h"
#include "base/cp866.h"
#include "base/keys.h"
#include "ui/redraw.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

// Checks the colour settings, the background menu and the colour chooser on a headless surface,
// without a real screen. The interactive tests put their key presses into surface.keys before the
// call, an extended key as 0 followed by its code, and then look at the settings, the prompts or
// the pixels left behind. The first test pins the class of single colours: 9 gives 1 and 15 gives
// 7, 8 also gives 7, and 20 gives 0.
TEST(SetDrawColor, RecordsTheShadingClass) {
  test_support::HeadlessSurface surface(100, 100);
  ColorSettings colors;
  for (auto [c, cls] : {std::pair{9, 1}, {8, 7}, {0, 0}, {20, 0}, {15, 7}, {7, 7}, {3, 3}}) {
    SetDrawColor(colors, surface, c);
    EXPECT_EQ(colors.colorClass, cls) << c;
  }
}

TEST(BackgroundMenu, SemicolonStepsThroughTheFiveSchemesAndRestoresThePrompts) {
  test_support::HeadlessSurface surface(640, 480);
  Graphics g(surface);
  OpenGraphics(g);
  int pictures = 0;
  ShownPicture(g).draw = [&](Graphics&, DrawingSink&) { ++pictures; };
  ShowPrompt(g, 0, "first");
  ShowPrompt(g, 2, "third");
  EXPECT_EQ(g.colors.bevelDarkColor, 7);  // equal bevels before the first choice
  // Starting at scheme 0, each semicolon moves one on, and the fifth wraps round from 4 to 0.
  const int expected[] = {1, 2, 3, 4, 0};
  for (int scheme : expected) {
    surface.keys = {';'};
    int key = 0;
    BackgroundMenu(g, key);
    EXPECT_EQ(key, ';');
    EXPECT_EQ(g.colors.backgroundScheme, scheme);
    EXPECT_EQ(g.colors.bevelDarkColor, 8);
    EXPECT_EQ(g.ui.promptText[0], "first");
    EXPECT_EQ(g.ui.promptText[2], "third");
  }
  // One drawing for each of the five choices: the picture is redrawn once per change.
  EXPECT_EQ(pictures, 5);
  // A digit picks a scheme directly and counts from 1, so "3" gives scheme 2.
  surface.keys = {'3'};
  int key = 0;
  BackgroundMenu(g, key);
  EXPECT_EQ(g.colors.backgroundScheme, 2);
  EXPECT_EQ(g.colors.cursorColor, 0);
  EXPECT_EQ(g.colors.menuBackColor, 8);
  // Space: no change, the prompt lines keep the menu's texts.
  surface.keys = {' '};
  BackgroundMenu(g, key);
  EXPECT_EQ(g.colors.backgroundScheme, 2);
  EXPECT_NE(g.ui.promptText[0], "first");
}

TEST(ColorChooser, KeysMoveTheSelectionAndChangeValues) {
  std::array<int32_t, 16> values{};
  ColorChooser chooser{0, &values};
  // At the first colour Left has nowhere to go, yet it still asks for a redraw; the selection must
  // stay at 0 and not wrap to 15.
  EXPECT_EQ(ChooserKey(chooser, Extended(keys::kLeft)), ChooserAction::redrawValues);
  EXPECT_EQ(chooser.selected, 0);
  chooser.selected = 15;
  ChooserKey(chooser, Extended(keys::kRight));
  EXPECT_EQ(chooser.selected, 15);
  for (int i = 0; i < 5; ++i) ChooserKey(chooser, Extended(keys::kDown));
  EXPECT_EQ(values[15], -5);  // no limit
  ChooserKey(chooser, Extended(keys::kUp));
  EXPECT_EQ(values[15], -4);
  EXPECT_EQ(ChooserKey(chooser, ' '), ChooserAction::inputValue);
  EXPECT_EQ(ChooserKey(chooser, ']'), ChooserAction::accept);
  EXPECT_EQ(ChooserKey(chooser, keys::kEsc), ChooserAction::refuse);
  EXPECT_EQ(ChooserKey(chooser, 'q'), ChooserAction::ignore);
}

TEST(ChooseColorValue, EscReturnsMinusOneButKeepsChangedValues) {
  test_support::HeadlessSurface surface(800, 600);
  Graphics g(surface);
  OpenGraphics(g);
  std::array<int32_t, 16> values{};
  values.fill(1);
  int colour = 3;
  // Right moves from colour 3 to 4, Up raises its value from 1 to 2, and Space calls the input
  // function, whose 7.6 is stored as 8. Esc then gives -1 as the colour, but the changed value
  // stays.
  surface.keys = {0, keys::kRight, 0, keys::kUp, ' ', keys::kEsc};
  ChooseColorValue(g, "Толщина", colour, values,
                   [](Graphics&, std::string_view, float& v) { v = 7.6f; return 1; });
  EXPECT_EQ(colour, -1);
  EXPECT_EQ(values[4], 8);  // Up gave 2, then the typed 7.6 rounded
  colour = 4;
  surface.keys = {0, keys::kLeft, keys::kEnter};
  // No input function is needed here, because the keys do not include Space.
  ChooseColorValue(g, "Толщина", colour, values, nullptr);
  EXPECT_EQ(colour, 3);
}

TEST(ChooseColorValue, AColourOutsideTheTableStartsAtColourZero) {
  test_support::HeadlessSurface surface(800, 600);
  Graphics g(surface);
  OpenGraphics(g);
  std::array<int32_t, 16> values{};
  // Both rounds work on the same table: each starts at colour 0 and adds 1 with Up, so values[0]
  // ends at 2.
  for (int colour : {-1, 16}) {
    surface.keys = {0, keys::kUp, keys::kEnter};
    ChooseColorValue(g, "T", colour, values, nullptr);
    EXPECT_EQ(colour, 0);
  }
  EXPECT_EQ(values[0], 2);
}

// Collects the pixels from row top down to the bottom of the screen, in a fixed order, so two
// pictures of that area can be compared with a plain ==.
std::vector<uint32_t> MenuAreaPixels(const test_support::HeadlessSurface& s, int top) {
  std::vector<uint32_t> out;
  for (int y = top; y < s.ScreenHeight(); ++y)
    for (int x = 0; x < s.ScreenWidth(); ++x) out.push_back(s.Pixel(x, y));
  return out;
}

TEST(BackgroundMenu, RedrawsAPromptInItsLanguageVariant) {
  test_support::HeadlessSurface surface(640, 480);
  Graphics g(surface);
  OpenGraphics(g);
  ShownPicture(g).draw = [](Graphics&, DrawingSink&) {};
  // The prompt is stored with all three variants. Drawing the whole string after the menu instead
  // of the one variant would change the pixels, which the comparison below would catch.
  ShowPrompt(g, 0, "Да;Yes;Tak"_cp866);
  const auto before = MenuAreaPixels(surface, g.view.drawBottom);
  surface.keys = {'1'};  // the scheme it already has: the same colours
  int key = 0;
  BackgroundMenu(g, key);
  EXPECT_EQ(MenuAreaPixels(surface, g.view.drawBottom), before);
}

}  // namespace
}  // namespace loghouse
