// The menu loop and its key reader driven by scripted keys: digits, clicks on
// the screen buttons, view keys, global keys and number items.
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/cp866.h"
#include "base/number_text.h"
#include "support/menu_script.h"

namespace loghouse {
namespace {

using test_support::MenuScript;
using test_support::ScriptEnded;

// Runs the menu code on scripted keys and clicks and compares what it returns, draws and asks of
// the view. A test queues its input on script, then calls ShowMenu or one of the key, number and
// prompt functions, which reach the script through the hooks in ops. The script records view
// calls, menu draws and texts, while ui carries the items, language and prompt lines from one call
// to the next. Input has to be queued before the call, because a reader that finds the script
// empty ends with ScriptEnded instead of waiting.
struct MenuTest : ::testing::Test {
  MenuUi ui;
  MenuScript script;
  MenuOps ops;
  void SetUp() override {
    ui.layout = ComputeMenuLayout(1280, 800);
    ops = script.Ops();
    for (int i = 0; i <= 3; ++i) SetMenuItem(ui, i, "Item");
  }
  // The centre of the button whose key (or extended code) is given.
  std::pair<int, int> ButtonCentre(unsigned char key, unsigned char ext = 0) {
    // The buttons are defined afresh so that the centre fits the present layout and items. A
    // button without a plain key has key 0 and is told apart by its extended code, as " Up " is by
    // 73. ADD_FAILURE fails the test without stopping it, so a point must still be returned.
    DefineScreenButtons(ui);
    for (const ScreenButton& b : ui.buttons)
      if (b.key == key && b.extKey == ext) return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    ADD_FAILURE() << "no button";
    return {0, 0};
  }
};

// With three items the 7 chooses nothing: the menu is drawn a second time and goes on reading, and
// the 0 ends it. Hence two draws for one call.
TEST_F(MenuTest, ADigitBeyondTheCountRedrawsAndWaits) {
  script.Type("70");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '0');
  EXPECT_EQ(script.menuDraws, 2);
  EXPECT_EQ(ui.menuCount, 3);
}

TEST_F(MenuTest, OtherKeysReachTheCaller) {
  for (unsigned char key : {'2', ']', '[', 'W', '\r', '\x1b', '\x1a'}) {
    script.Type(std::string(1, char(key)));
    EXPECT_EQ(ShowMenu(ui, ops, 3), key) << int(key);
  }
}

TEST_F(MenuTest, ClicksOnButtons) {
  auto [tx, ty] = ButtonCentre(13);
  script.Click(tx, ty);
  EXPECT_EQ(ShowMenu(ui, ops, 3), 13);  // the title completes

  // A click on an item's button gives the same result as typing its digit, so callers need not
  // tell the two apart.
  auto [ix, iy] = ButtonCentre('2');
  script.Click(ix, iy);
  EXPECT_EQ(ShowMenu(ui, ops, 3), '2');

  // " Up " zooms in and the menu keeps waiting; then a click outside every button.
  auto [ux, uy] = ButtonCentre(0, 73);
  script.calls.clear();
  script.Click(ux, uy).Click(5, 5);
  EXPECT_EQ(ShowMenu(ui, ops, 3), ' ');
  EXPECT_EQ(script.calls, (std::vector<std::string>{"view key 73"}));

  // Ctrl-E acts as a click too; " B " fits the picture and the menu is drawn again.
  auto [bx, by] = ButtonCentre('B');
  script.calls.clear();
  script.menuDraws = 0;
  // The pointer is placed without queuing a click, since Ctrl-E (code 5) takes the position the
  // mouse has when the key is read.
  script.mouseX = bx, script.mouseY = by;
  script.Type("\x05");
  script.Type("0");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '0');
  EXPECT_EQ(script.calls, (std::vector<std::string>{"view key B"}));
  EXPECT_EQ(script.menuDraws, 2);
}

TEST_F(MenuTest, ExtendedKeysMoveTheViewAndAreSwallowed) {
  // None of these codes may come back from ShowMenu: it is the 0 typed last that ends the call.
  // The order of the recorded calls also shows that the redraw for 71 and 79 follows their view
  // key.
  script.Extended(72).Extended(73).Extended(81).Extended(173).Extended(40).Extended(71).Extended(79);
  script.Type("0");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '0');
  // Home and End do not move the view: they only redraw.
  EXPECT_EQ(script.calls, (std::vector<std::string>{"view key 72", "view key 73", "view key 81",
                                                    "view key 173", "view key 40", "view key 71",
                                                    "redraw", "view key 79", "redraw"}));
  EXPECT_EQ(script.menuDraws, 1);  // the menu is not drawn again after a view key
}

// These keys do two jobs: the view is told first, and the key is still returned with kind key. A
// view key such as B differs, as it comes back as displayKey.
TEST_F(MenuTest, ZoomKeysGoToTheViewAndThenToTheCaller) {
  script.Type("+_-=");
  for (unsigned char key : {'+', '_', '-', '='}) {
    const MenuKey read = ReadMenuKey(ui, ops);
    EXPECT_EQ(read.kind, MenuKeyKind::key);
    EXPECT_EQ(read.key, key);
  }
  EXPECT_EQ(script.calls, (std::vector<std::string>{"view key +", "view key _", "view key -", "view key ="}));
}

TEST_F(MenuTest, GlobalKeysAcceptBothCasesAndTheRussianLayout) {
  struct Case {
    std::string_view key;
    unsigned char canonical;
  } cases[] = {
      {"B", 'B'}, {"b", 'B'}, {"И"_cp866, 'B'}, {"и"_cp866, 'B'}, {"к"_cp866, 'R'}, {"Я"_cp866, 'Z'},
      {"м"_cp866, 'V'}, {"П"_cp866, 'G'}, {"у"_cp866, 'E'}, {"ч"_cp866, 'X'}, {"x", 'X'},
      {"%", '/'}, {"\t", '\t'}, {"\x16", 22}, {"\x11", 17}, {"!", '!'}, {"$", '$'}, {";", ';'},
      {"?", '?'}, {"\x04", 4}, {",", ','}, {">", '>'},
  };
  // The _cp866 literals hold one byte per Cyrillic letter, so key[0] is the whole letter; in UTF-8
  // it would be only the first of two bytes. The result 0 means that the key is not a global one.
  for (const Case& c : cases) EXPECT_EQ(GlobalKeyCanonical(c.key[0]), c.canonical) << c.key;
  for (std::string_view plain : {std::string_view("a"), std::string_view("w"), std::string_view("I"), std::string_view("1"), std::string_view("]"), "ш"_cp866})
    EXPECT_EQ(GlobalKeyCanonical(plain[0]), 0) << plain;

  script.Type("и"_cp866);  // the key B on the Russian layout
  EXPECT_EQ(ReadMenuKey(ui, ops).kind, MenuKeyKind::displayKey);
  EXPECT_EQ(script.calls, (std::vector<std::string>{"view key B"}));
}

// Ctrl-Z (26) is handed to the caller, while Ctrl-K (11) is used up by the reader. Each Ctrl-K
// moves the language on, 0 to 1 to 2 and back to 0, and picks the item labels again from their
// three-part text, so that text must be kept with the item.
TEST_F(MenuTest, CtrlZPassesAndCtrlKCyclesTheLanguage) {
  script.Type("\x1a");
  EXPECT_EQ(ReadMenuKey(ui, ops).key, 26);
  SetMenuItem(ui, 1, "Стены;Walls;~Sciana"_cp866);
  script.Type("\x0b");
  EXPECT_EQ(ReadMenuKey(ui, ops).kind, MenuKeyKind::displayKey);
  EXPECT_EQ(ui.uiLanguage, 1);
  EXPECT_EQ(ui.items[1].label, "Walls");  // the menu drawn next is in English
  script.Type("\x0b\x0b");
  ReadMenuKey(ui, ops);
  EXPECT_EQ(ui.items[1].label, "~Sciana");
  ReadMenuKey(ui, ops);
  EXPECT_EQ(ui.uiLanguage, 0);
  EXPECT_EQ(ui.items[1].label, "Стены"_cp866);
}

TEST_F(MenuTest, EscInANumberPromptKeepsTheValueAndTheMenuWaits) {
  SetMenuNumberItem(ui, 2, "Height", 30, 6, 1);
  // The first 2 opens the prompt of item 2, and 77 is typed into it. Esc drops the 77 and returns
  // to the same ShowMenu call, which draws the menu again and takes the 0.
  script.Type("2");
  script.Type("77\x1b");
  script.Type("0");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '0');
  EXPECT_EQ(GetMenuNumber(ui, 2), 30);
  EXPECT_EQ(script.menuDraws, 2);
}

TEST_F(MenuTest, ANumberItemTakesTheTypedValue) {
  SetMenuNumberItem(ui, 2, "Height", 30, 6, 1);
  // The leading 2 chooses the item and only "12,5" is the number, with the comma read as a decimal
  // point.
  script.Type("212,5\r");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '2');
  EXPECT_FLOAT_EQ(GetMenuNumber(ui, 2), 12.5f);
  // Empty input returns the digit and keeps the value.
  script.Type("2\r");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '2');
  EXPECT_FLOAT_EQ(GetMenuNumber(ui, 2), 12.5f);
}

// The flag is 1 when a number was taken, 0 for an empty input and -1 when the input was given up;
// the last two leave the value alone. Text without digits is not empty: "abc" gives 0 with flag 1.
// Enter, ] and a space accept the number, whereas [ and Esc drop it. Backspace on an empty input
// does nothing, so "\b\b5" is 5.
TEST_F(MenuTest, TypedNumbers) {
  struct Case {
    std::string_view typed;
    float start, expected;
    int flag;
  } cases[] = {
      {"-.5\r", 9, -0.5f, 1},  {"3x\r", 9, 3, 1},   {"abc\r", 9, 0, 1}, {"\r", 9, 9, 0},
      {"12,5]", 0, 12.5f, 1},  {"7 ", 0, 7, 1},     {"44[", 1, 1, -1},  {"\x1b", 1, 1, -1},
      {"19\b\b4\r", 0, 4, 1},  {"\b\b5\r", 0, 5, 1}, {"+-2\r", 0, -2, 1},
  };
  for (const Case& c : cases) {
    // A new script for each case keeps keys left unread by one case out of the next.
    MenuScript s;
    s.Type(c.typed);
    MenuOps o = s.Ops();
    float value = c.start;
    EXPECT_EQ(InputNumber(ui, o, "Prompt", value), c.flag) << c.typed;
    EXPECT_FLOAT_EQ(value, c.expected) << c.typed;
  }
}

TEST_F(MenuTest, SpaceEndsTheNumberSoALeadingSpaceIsAnEmptyInput) {
  script.Type(" 3x\r");
  float value = 9;
  EXPECT_EQ(InputNumber(ui, ops, "Prompt", value), 0);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(script.keys.size(), 3u);  // "3x" and Enter are left for the next reader
}

TEST_F(MenuTest, TheNumberPromptShowsWhatIsTyped) {
  script.Type("1");
  // The code 75 is also the letter K, so the reader must drop both parts of an extended key or a K
  // would land in the number.
  script.Extended(75);  // skipped with its code
  script.Type("2\b\r");
  float value = 2.5f;
  ui.uiLanguage = 1;
  EXPECT_EQ(InputNumber(ui, ops, "Высота;Height"_cp866, value), 1);
  // Typed characters stand one cell apart, counted from first = 25: the 1 at cell 26 and the 2 at
  // cell 27. Backspace paints cell 27 in the background colour, and the accepted value is written
  // at cell 34.
  const int cell = ui.layout.charWidth + 1, first = 6 + 19;
  // ASSERT stops the test here if too few texts were drawn, before the indexes below could run
  // past the end.
  ASSERT_GE(script.texts.size(), 5u);
  EXPECT_EQ(script.texts[0].text, "Height     2.500000 = ");
  EXPECT_EQ(script.texts[1].text, "1");
  EXPECT_EQ(script.texts[1].x, (first + 1) * cell);
  EXPECT_EQ(script.texts[2].text, "2");
  EXPECT_EQ(script.texts[2].x, (first + 2) * cell);
  EXPECT_EQ(script.texts[3].color, MenuColor::menuBack);  // the 2 erased
  EXPECT_EQ(script.texts[3].x, (first + 2) * cell);
  EXPECT_EQ(script.texts.back().text, "     1.000");
  EXPECT_EQ(script.texts.back().x, (first + 1 + 8) * cell);
  EXPECT_FLOAT_EQ(value, 1);
}

// A half is rounded away from zero, so 2.5 gives 3 and not the even 2, while -2.4 gives -2. Values
// beyond the range of int stop at its ends. An empty or dropped input leaves the 41, with the same
// flags as InputNumber.
TEST_F(MenuTest, IntegersAreRoundedAndHeldInRange) {
  struct Case {
    std::string_view typed;
    int expected, flag;
  } cases[] = {{"2.5\r", 3, 1}, {"-2.4\r", -2, 1}, {"\r", 41, 0}, {"\x1b", 41, -1},
               {"99999999999\r", 2147483647, 1}, {"-99999999999\r", -2147483647 - 1, 1}};
  for (const Case& c : cases) {
    MenuScript s;
    s.Type(c.typed);
    MenuOps o = s.Ops();
    int value = 41;
    EXPECT_EQ(InputInteger(ui, o, "n", value), c.flag) << c.typed;
    EXPECT_EQ(value, c.expected) << c.typed;
  }
}

TEST_F(MenuTest, PromptLinesAreKeptAndLineZeroClears) {
  ui.uiLanguage = 2;
  ShowPrompt(ui, ops, 0, "Да;Yes;Tak"_cp866);
  ShowPrompt(ui, ops, 2, "a;b"_cp866);
  ShowPrompt(ui, ops, 1, "x;y", false);
  EXPECT_EQ(script.calls, (std::vector<std::string>{"clear"}));
  EXPECT_EQ(script.Shown(), (std::vector<std::string>{"Tak", "a", "x;y"}));
  EXPECT_EQ(ui.promptText[0], "Да;Yes;Tak"_cp866);
  EXPECT_EQ(ui.promptText[2], "a;b");
  const MenuLayout& m = ui.layout;
  EXPECT_EQ(script.texts[1].y, (m.linePitch + 1) * 2 + m.linePitch - m.textHeight / 2);
  EXPECT_EQ(script.texts[1].x, 1);
}

TEST_F(MenuTest, AMenuWaitingForeverEndsWithTheScript) {
  // The 9 is above the count of 3, so the menu asks for another key and the script has none. The
  // exception is what keeps such a test from hanging.
  script.Type("9");
  EXPECT_THROW(ShowMenu(ui, ops, 3), ScriptEnded);
}

TEST_F(MenuTest, LargeTypedIntegersAreHeldAtTheIntegerRange) {
  SetMenuNumberItem(ui, 1, "Count", 5, 4, 0);
  // The 1 chooses the item and leaves 3000000000, which is above 2147483647 and is held there.
  script.Type("13000000000\r");
  EXPECT_EQ(ShowMenu(ui, ops, 1), '1');
  EXPECT_EQ(GetMenuInteger(ui, 1), 2147483647);
  int value = 5;
  script.Type("-3000000000\r");
  EXPECT_EQ(InputInteger(ui, ops, "n", value), 1);
  EXPECT_EQ(value, -2147483647 - 1);
}

TEST_F(MenuTest, ANumberTooLargeForAFloatIsRefused) {
  float value = 1;
  // Forty-five nines are near 1e45, above the largest float of about 3.4e38. The call gives up at
  // once with -1 and does not ask for another number, as it does for one outside a given range.
  script.Type(std::string(45, '9') + "\r");
  EXPECT_EQ(InputNumber(ui, ops, "n", value), -1);
  EXPECT_EQ(value, 1);
}

TEST_F(MenuTest, ANumberOutsideTheRangeIsRefusedAndAnotherTyped) {
  struct Case {
    std::string_view typed;
    int language;
    float expected;
    int flag;
    std::string message;  // what the refusal says; empty: none
  } cases[] = {
      {"7\r", 1, 7, 1, ""},
      {"1\r", 1, 1, 1, ""},          // both ends are in
      {"50\r", 1, 50, 1, ""},
      {"99\r7\r", 1, 7, 1, "Number out of range 1..50"},
      {"0.5\r20\r", 0, 20, 1, std::string("Число вне пределов 1..50"_cp866)},
      {"-3\r\x1b", 2, 9, -1, "Liczba poza zakresem 1..50"},
      {"99999999999999999999\r\r", 1, 9, 0, "Number out of range 1..50"},  // then an empty input
  };
  for (const Case& c : cases) {
    MenuScript s;
    // One call reads as many numbers as it takes: after 99 the message is shown and the 7 is read
    // by the same InputNumber. Esc or an empty input still ends it with the old value 9. The
    // script must be empty afterwards, which shows that the refused number's keys were used up
    // too.
    s.Type(c.typed);
    MenuOps o = s.Ops();
    ui.uiLanguage = c.language;
    float value = 9;
    EXPECT_EQ(InputNumber(ui, o, "n", value, NumberRange{1, 50}), c.flag) << c.typed;
    EXPECT_EQ(value, c.expected) << c.typed;
    const auto shown = s.Shown();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), c.message) != shown.end(), !c.message.empty()) << c.typed;
    EXPECT_TRUE(s.keys.empty()) << c.typed;
  }
  ui.uiLanguage = 0;
}

TEST_F(MenuTest, ATypedNumberHasNoMoreCharactersThanAFloatCanMean) {
  ui.uiLanguage = 1;
  // Leading zeros to the limit, then a 1; the 2 after it is refused, and
  // Backspace makes room again.
  script.Type(std::string(kMaxNumberText - 1, '0') + "12\b3\r");
  float value = 9;
  EXPECT_EQ(InputNumber(ui, ops, "n", value), 1);
  EXPECT_EQ(value, 3);
  const auto shown = script.Shown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "No more digits needed"), 1);
  // A million digits cost their keys: each refused without a trace.
  MenuScript s;
  s.Type(std::string(1000000, '1') + "\r");
  MenuOps o = s.Ops();
  EXPECT_EQ(InputNumber(ui, o, "n", value), -1);  // fifty ones are too large for a float
  EXPECT_EQ(value, 3);
  // The number of texts drawn is bound by the length limit and not by the number of keys, so
  // holding a key down cannot pile up drawing work.
  EXPECT_LT(s.texts.size(), kMaxNumberText + 20);
}

TEST_F(MenuTest, ANumberItemTakesWhatItsCellHasRoomFor) {
  // A 20-digit number would push the value out of its cell: refused, and the
  // number typed after it taken.
  SetMenuNumberItem(ui, 2, "Height", 30, 6, 1);
  script.Type("2" + std::string(20, '9') + "\r12.5\r");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '2');
  EXPECT_FLOAT_EQ(GetMenuNumber(ui, 2), 12.5f);
  // Without a range of its own, an item is limited by what its cell can show: the largest and the
  // smallest value both format to exactly the room there is, with the minus sign taking one of the
  // characters.
  const NumberRange cell = MenuItemRange(ui, 2);
  const int room = ui.layout.menuColumnWidth / ui.layout.charWidth - 6 - 4;
  EXPECT_EQ(FormatNumber(cell.max, 6, 1).size(), std::size_t(std::min(room, 16)));
  EXPECT_EQ(FormatNumber(cell.min, 6, 1).size(), std::size_t(std::min(room, 16)));
  EXPECT_GT(cell.max, 1e10f);
  // An item given its own range keeps to it.
  SetMenuNumberItem(ui, 3, "Colour", 7, 4, 0, NumberRange{0, 15});
  // The 3 chooses the item. The 16 would fit the cell but lies outside 0..15, so it is refused and
  // the 15 is read in the same call.
  script.Type("316\r15\r");
  EXPECT_EQ(ShowMenu(ui, ops, 3), '3');
  EXPECT_EQ(GetMenuInteger(ui, 3), 15);
}

}  // namespace
}  // namespace loghouse
