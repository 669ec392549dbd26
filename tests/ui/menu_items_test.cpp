// The menu geometry, the item table with its filler rule, and the screen buttons.
#include <gtest/gtest.h>

#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu_state.h"

namespace loghouse {
namespace {

// Height sets the text height, H / 50 - 2 cut to a whole number and at least 7: 1080 gives 19 and
// 300 would give 4. Width sets the character width in steps, and the pair 1000 and 1001 pins one
// border: 1000 still has 10, 1001 has 12. The other sizes follow from the text height.
TEST(MenuLayout, TextMetricsFollowTheClientSize) {
  struct Case {
    int w, h, textHeight, charWidth;
  } cases[] = {
      {640, 480, 7, 7},     // H / 50 - 2 = 7
      {640, 300, 7, 7},     // at least 7
      {801, 600, 10, 10},   {1000, 700, 12, 10}, {1001, 700, 12, 12},
      {1201, 900, 16, 14},  {1501, 1000, 18, 16}, {1920, 1080, 19, 16},
  };
  for (const Case& c : cases) {
    const MenuLayout m = ComputeMenuLayout(c.w, c.h);
    EXPECT_EQ(m.textHeight, c.textHeight) << c.w << "x" << c.h;
    EXPECT_EQ(m.charWidth, c.charWidth) << c.w << "x" << c.h;
    EXPECT_EQ(m.linePitch, 2 * c.textHeight - 1);
    EXPECT_EQ(m.menuAreaHeight, 8 * c.textHeight);
    EXPECT_EQ(m.menuColumnWidth, (c.w - m.menuAreaHeight) / 3);
    EXPECT_EQ(m.drawBottom, c.h - m.menuAreaHeight);
  }
}

// A 1280 x 800 window gives text height 14, so the menu area is 112 high, starts at 688, and each
// column is (1280 - 112) / 3 = 389 pixels wide. The numbers expected in the tests below follow
// from these.
struct MenuItemsTest : ::testing::Test {
  MenuUi ui;
  void SetUp() override { ui.layout = ComputeMenuLayout(1280, 800); }  // column 389 / 14 = 27 cells
};

// Item 0 is the title and gets no filler, unlike the numbered items of the next test.
TEST_F(MenuItemsTest, TitleValueHasExactlyOneSpaceBeforeTheNumber) {
  SetMenuValueItem(ui, 0, "Бревен"_cp866, 7, 4, 0);
  EXPECT_EQ(ui.items[0].label, "Бревен"_cp866);
  EXPECT_EQ(ui.items[0].valueText, "    7");  // one space, then "   7"
}

TEST_F(MenuItemsTest, FillerPushesTheNumberToTheColumnEdge) {
  // As a float, 12.345 lies slightly above its decimal value, so two decimals round it up to
  // 12.35.
  SetMenuValueItem(ui, 2, "Abc", 12.345f, 8, 2);
  // 27 cells - 3 label - 8 number - 3 = 13 spaces.
  EXPECT_EQ(ui.items[2].valueText, std::string(13, ' ') + "   12.35");
  // A label too long for the column leaves no filler at all.
  SetMenuValueItem(ui, 3, std::string(30, 'x'), -2.6f, 5, 0);
  EXPECT_EQ(ui.items[3].valueText, "   -3");
  // A width of 0 shows no value.
  SetMenuValueItem(ui, 4, "Abc", 5, 0, 0);
  EXPECT_EQ(ui.items[4].valueText, "");
}

// The stored number is independent of what is shown. Reading it as an integer rounds halves away
// from zero, so 2.5 gives 3 and -2.5 gives -3, where rounding to even would give 2 and -2.
TEST_F(MenuItemsTest, NumberItemsKeepTheirValueAndPlainItemsResetTheKind) {
  SetMenuNumberItem(ui, 1, "Step", 2.5f, 0, 0);  // no value shown, the number is kept
  EXPECT_EQ(ui.items[1].kind, kMenuItemKindNumber);
  EXPECT_EQ(ui.items[1].valueText, "");
  EXPECT_EQ(GetMenuNumber(ui, 1), 2.5f);
  EXPECT_EQ(GetMenuInteger(ui, 1), 3);
  ui.items[1].number = -2.5f;
  EXPECT_EQ(GetMenuInteger(ui, 1), -3);
  ui.items[1].number = 2.4f;
  EXPECT_EQ(GetMenuInteger(ui, 1), 2);
  // Reusing a slot for a plain item must clear the number kind, or the slot would still count as a
  // number.
  SetMenuItem(ui, 1, "Plain");
  EXPECT_EQ(ui.items[1].kind, kMenuItemKindPlain);
}

// A label holds its language variants between semicolons. An empty or absent variant falls back to
// the first one: language 1 finds nothing between the two semicolons, and language 2 finds no
// third part after x.
TEST_F(MenuItemsTest, LabelsFollowTheLanguageAndAreCutTo80) {
  ui.uiLanguage = 1;
  SetMenuValueItem(ui, 9, "Заготовки;;Detale"_cp866, 3, 4, 0);
  EXPECT_EQ(ui.items[9].label, "Заготовки"_cp866);
  SetMenuItem(ui, 5, "x;" + std::string(90, 'e'));
  EXPECT_EQ(ui.items[5].label.size(), 80u);
  ui.uiLanguage = 2;
  // Works from the full label given earlier, not from the text shown, and recomputes the filler:
  // Detale has 6 letters, so 27 - 6 - 4 - 3 = 14 spaces.
  RelabelMenuItems(ui);
  EXPECT_EQ(ui.items[9].label, "Detale");
  EXPECT_EQ(ui.items[9].valueText, std::string(27 - 6 - 4 - 3, ' ') + "   3");
  EXPECT_EQ(ui.items[5].label, "x");
}

TEST_F(MenuItemsTest, TitleButtonCaptionsFollowTheLanguage) {
  const struct {
    int language;
    std::string_view buttons, background, grid;
  } cases[] = {
      {kRussian, "/-кнопки "_cp866, ";-цвет фона "_cp866, "X-сетка "_cp866},
      {kEnglish, "/-buttons ", ";-background ", "X-grid "},
      {kPolish, "/-przyciski ", ";-kolor t~la ", "X-siatka "},
  };
  for (const auto& c : cases) {
    ui.uiLanguage = c.language;
    // Called again for each language, and the indexes below still hold, so the call has to rebuild
    // the list rather than append to it.
    DefineScreenButtons(ui);
    EXPECT_EQ(ui.buttons[10].label, c.buttons) << c.language;
    EXPECT_EQ(ui.buttons[11].label, c.background) << c.language;
    EXPECT_EQ(ui.buttons[12].label, c.grid) << c.language;
    EXPECT_EQ(ui.buttons[13].label, "?-Help ") << c.language;
  }
}

// The order is fixed and other tests index into it: 0 is the title, 1 to 9 the items, 10 to 13 the
// small title-row buttons, 14 to 22 the square block at the right.
TEST_F(MenuItemsTest, ButtonsCoverTheMenuAreaInOrder) {
  DefineScreenButtons(ui);
  ASSERT_EQ(ui.buttons.size(), 1u + 9u + 4u + 9u);
  const MenuLayout& m = ui.layout;  // drawBottom 688, pitch 27 + 1, column 389, side 37
  const int cw = m.menuColumnWidth, rp = m.linePitch + 1, top = m.drawBottom;
  const ScreenButton& title = ui.buttons[0];
  EXPECT_EQ(title.key, 13);
  EXPECT_EQ(title.left, 0);
  EXPECT_EQ(title.right, 2 * cw);
  EXPECT_EQ(title.top, top - 1);
  EXPECT_EQ(title.bottom, top + rp - 1);
  // Items run down the columns: 4 is the first row of the second column.
  const ScreenButton& four = ui.buttons[4];
  EXPECT_EQ(four.key, '4');
  EXPECT_EQ(four.left, cw);
  EXPECT_EQ(four.top, top + rp - 1);
  const ScreenButton& nine = ui.buttons[9];
  EXPECT_EQ(nine.left, 2 * cw);
  // Item 9 is in the third row under the title, so its top is 688 + 3 x 28 - 1 = 771.
  EXPECT_EQ(nine.top, top + 3 * rp - 1);
  EXPECT_EQ(nine.bottom, top + 4 * rp - 1);
  EXPECT_EQ(ui.buttons[10].key, '/');
  EXPECT_EQ(ui.buttons[13].key, '?');
  // The quarter width is cut to a whole number, 389 / 4 = 97, so the last button ends at 1166, one
  // pixel short of the column's edge.
  EXPECT_EQ(ui.buttons[13].right, 2 * cw + 4 * (cw / 4));
  const int s = m.menuAreaHeight / 3;
  const ScreenButton& up = ui.buttons[16];
  // A key of 0 means that the button sends an extended code, here 73, instead of a character.
  EXPECT_EQ(up.key, 0);
  EXPECT_EQ(up.extKey, 73);
  EXPECT_EQ(up.left, 3 * cw + 2 * s);
  EXPECT_EQ(up.top, top);
  EXPECT_EQ(ui.buttons[22].extKey, 81);  // " Dn "
  EXPECT_EQ(ui.buttons[22].bottom, top + 3 * s);
}

TEST_F(MenuItemsTest, TheLastMatchingButtonWinsAndEdgesAreHalfOpen) {
  DefineScreenButtons(ui);
  const int cw = ui.layout.menuColumnWidth, top = ui.layout.drawBottom;
  // The title row's third column belongs to the four small buttons.
  const ScreenButton* hit = HitScreenButton(ui, 2 * cw + 1, top + 2);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->key, '/');
  // The position is counted from the top of the menu area: the button at 0, 0 is hit at window row
  // top + 5.
  AddScreenButton(ui, 0, 0, 50, 10, 'x', 0, "");
  hit = HitScreenButton(ui, 10, top + 5);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->key, 'x');  // registered after the title, so it wins
  EXPECT_EQ(HitScreenButton(ui, 2 * cw, top + 5)->key, '/');  // right edge excluded
  // A miss gives a null pointer, which a caller has to check before reading the key.
  EXPECT_EQ(HitScreenButton(ui, 5, top - 30), nullptr);      // in the drawing area
}

// 110 buttons are offered and the list stops at its limit; the surplus is dropped without an
// error.
TEST_F(MenuItemsTest, AButtonBeyondTheCapacityIsIgnored) {
  for (int i = 0; i < 110; ++i) AddScreenButton(ui, i, 0, i + 1, 1, 'a', 0, "");
  EXPECT_EQ(ui.buttons.size(), kMaxScreenButtons);
}

}  // namespace
}  // namespace loghouse
