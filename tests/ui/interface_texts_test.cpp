// The English and Polish interfaces show no Russian words: every menu's
// label, and the texts the prompt lines and the menu area draw outside the
// menu tables (the step dialog, the cursor panel, the alphabet hints, the
// saved-view and zoom-window prompts, the background and line menus, the
// file picker and the overwrite question, the title-row buttons), read as
// they are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "base/keys.h"
#include "base/language.h"
#include "program/main_menu.h"
#include "program/menu_listing.h"
#include "ui/color_menus.h"
#include "ui/file_picker.h"
#include "ui/file_prompts.h"
#include "ui/thick_lines.h"
#include "ui/cursor_draw.h"
#include "ui/cursor_input.h"
#include "ui/menu_state.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "ui/view_keys.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

// Code page 866 bytes of the Cyrillic letters.
bool HasCyrillic(std::string_view text) {
  for (char c : text) {
    // Plain char may be signed, and bytes from 80 hex up would then compare as negative numbers.
    const auto b = static_cast<unsigned char>(c);
    // The letters lie in two runs. The bytes between them, B0 to DF, are shading and line-drawing
    // characters, which may appear in any language and so do not count.
    if ((b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xF1)) return true;
  }
  return false;
}

TEST(InterfaceTexts, EveryMenuLabelHasAnEnglishText) {
  // The language item names each language in its own language.
  const std::string_view languages = "Русский-English-Polska"_cp866;
  for (const ListedMenu& menu : EveryMenuListing())
    for (const ListedRow& row : menu.rows) {
      const std::string english = LabelVariant(row.label, kEnglish);
      // This label is Cyrillic in part in each language, so it is the one exception.
      if (english == languages) continue;
      EXPECT_FALSE(HasCyrillic(english)) << menu.name << " item " << row.item << ": " << Cp866ToUtf8(english);
    }
}

// One thing to draw: show runs it, and keys are waiting for it beforehand so that it can finish
// without a user.
struct Screen {
  const char* name;
  std::vector<int> keys;
  std::function<void(Graphics&)> show;
};

// Collects each text as it is drawn, in the language given by the parameter. Reading the texts at
// that point also catches those which stand in no menu table.
class DrawnTexts : public ::testing::TestWithParam<int> {
 protected:
  test_support::HeadlessSurface surface{800, 500};
  Graphics g{surface};
  std::vector<std::string> drawn;

  void SetUp() override {
    OpenGraphics(g);
    // The picture draws nothing, so its own texts cannot mix with the ones under test; the extents
    // are a fixed box of 100 by 100 units.
    ShownPicture(g).draw = [](Graphics&, DrawingSink&) {};
    ShownPicture(g).extents = [](Graphics&) { return Box2{0, 0, 100, 100}; };
    g.ui.uiLanguage = GetParam();
    // Set after OpenGraphics, so whatever is drawn while opening is not collected.
    g.textDrawn = [this](std::string_view text) { drawn.emplace_back(text); };
  }
};

// The screens run in this order on one Graphics, and state set by one is still there for the next.
// That is why both cursor panel entries set the mouse switch themselves.
const Screen kScreens[] = {
    {"step dialog", {'5'}, [](Graphics& g) { GridStepKey(g); }},
    {"cursor panel, mouse on", {}, [](Graphics& g) {
       g.cursor.mouseFollow = 1;
       ShowCursorCoordinates(g, {});
     }},
    {"cursor panel, mouse off", {}, [](Graphics& g) {
       g.cursor.mouseFollow = 0;
       ShowCursorCoordinates(g, {});
     }},
    {"alphabet hints", {keys::kCtrlR, keys::kCtrlG, keys::kCtrlL, keys::kEnter}, [](Graphics& g) {
       std::string text;
       InputTextLine(g.ui, g.menuOps, " Name; Name; Nazwa", text, kTextLineLimit);
     }},
    {"remember a view", {'1'}, [](Graphics& g) { RememberViewKey(g); }},
    {"recall a standard view", {'0', '1'}, [](Graphics& g) { RecallViewKey(g); }},
    {"zoom window", {}, [](Graphics& g) {
       // Stands in for the interactive point input: it answers Space at the origin at once, so
       // this screen needs no keys.
       g.slots.readCursorPoint = [](Graphics& gr, std::string_view prompt, int& key) {
         // The prompt must still be drawn here, or the zoom window's texts would never reach the
         // collected list.
         ShowPrompt(gr, 0, prompt);
         key = ' ';
         return Vec3{};
       };
       ZoomWindow(g);
     }},
    {"background menu", {'1'}, [](Graphics& g) {
       int key = 0;
       BackgroundMenu(g, key);
     }},
    {"thick lines", {keys::kEsc, keys::kEsc}, [](Graphics& g) { ThickLineSettings(g); }},
    {"file picker", {keys::kTab, keys::kEsc}, [](Graphics& g) {
       PickerState picker;
       PickFile(g.ui, g.menuOps, picker, 1, "*.DOM");
     }},
    {"overwrite question", {'n'}, [](Graphics& g) { AskOverwrite(g.ui, g.menuOps, "HOUSE.DOM"); }},
    {"exit question", {'1'}, [](Graphics& g) {
       unsigned char key = 0;
       MinimalExitQuestion(g.ui, g.menuOps, key);
     }},
};

TEST_P(DrawnTexts, ShowNoRussianWords) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    // Drops the texts of the screen before, so that a failure is reported under the right name.
    drawn.clear();
    // Replaces the whole queue, so keys a previous screen did not read cannot leak into this one.
    surface.keys.assign(screen.keys.begin(), screen.keys.end());
    screen.show(g);
    // A screen that drew nothing would pass the check below without having been tested.
    ASSERT_FALSE(drawn.empty());
    for (const std::string& text : drawn) EXPECT_FALSE(HasCyrillic(text)) << Cp866ToUtf8(text);
  }
  // Button labels are read from the table itself, since defining the buttons is not the same as
  // drawing them.
  DefineScreenButtons(g.ui);
  for (const ScreenButton& button : g.ui.buttons) EXPECT_FALSE(HasCyrillic(button.label)) << Cp866ToUtf8(button.label);
}

// Russian is left out because its texts are Cyrillic by design.
INSTANTIATE_TEST_SUITE_P(Languages, DrawnTexts, ::testing::Values(kEnglish, kPolish),
                         [](const auto& info) { return info.param == kEnglish ? "English" : "Polish"; });

// Opens the step dialog once in each language, with a new surface each time, and searches the
// texts drawn for the unit.
TEST(StepDialog, StepsAreCentimetresInEveryLanguage) {
  for (int language : {kRussian, kEnglish, kPolish}) {
    SCOPED_TRACE(language);
    test_support::HeadlessSurface surface{800, 500};
    Graphics g{surface};
    OpenGraphics(g);
    g.ui.uiLanguage = language;
    std::vector<std::string> lines;
    // The step starts at 1, so the 5 found afterwards can only come from this key.
    surface.keys = {'5'};
    float step = 1;
    // The prompt lines as the dialog left them while it waited for its key.
    g.textDrawn = [&lines](std::string_view text) { lines.emplace_back(text); };
    StepDialog(g, "Шаг;Step;Skok"_cp866, step);
    EXPECT_EQ(step, 5);
    std::string all;
    // The line break between texts keeps a search from matching across two of them.
    for (const std::string& line : lines) all += line + "\n";
    const std::string unit = language == kRussian ? std::string(" см"_cp866) : std::string(" cm");
    // The row for key 1 and the row for 100 stand for the table; the checks after them make sure
    // that millimetres appear nowhere, in either script.
    EXPECT_NE(all.find(" 1     1" + unit), std::string::npos) << Cp866ToUtf8(all);
    EXPECT_NE(all.find("   100" + unit), std::string::npos) << Cp866ToUtf8(all);
    EXPECT_EQ(all.find("мм"_cp866), std::string::npos) << Cp866ToUtf8(all);
    EXPECT_EQ(all.find(" mm"), std::string::npos) << Cp866ToUtf8(all);
  }
}

}  // namespace
}  // namespace loghouse
