// The text line editor: caret, insertion, Backspace, Esc, the three alphabets
// and their hints, the limits of the texts and what each key draws, and names
// from the file system.
#include "ui/text_entry.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/cp866.h"
#include "base/language.h"
#include "ui/graphics.h"
#include "support/headless_surface.h"
#include "support/menu_script.h"

namespace loghouse {
namespace {

using test_support::MenuScript;

// InputText gets its keys and does its drawing through MenuOps, so no window is needed: the script
// supplies the queued keys and records the texts drawn. `ui` and `script` live as long as the
// test, so the alphabet mode and the recorded texts carry over from one edit to the next unless a
// test resets them.
struct TextEntryTest : ::testing::Test {
  MenuUi ui;
  MenuScript script;
  MenuOps ops;
  void SetUp() override {
    ui.layout = ComputeMenuLayout(1280, 800);
    ops = script.Ops();
  }
  // Edits `start` with the keys and returns the text; `flag` gets the flag.
  std::string Edit(std::string start, std::string_view keys, int& flag) {
    script.Type(keys);
    flag = InputText(ui, ops, "Name", start, kTextLineLimit);
    // A key left over means the editor returned too early, and it would be read by the next edit
    // of the same test.
    EXPECT_TRUE(script.keys.empty());
    return start;
  }
};

// An arrow key arrives as two codes, a zero and then its own. The length is given because a string
// built from the bare literal would stop at the zero and be empty.
const std::string kLeft("\0\x4b", 2);
const std::string kRight("\0\x4d", 2);

// The keys run from a caret placed after the last character. In "abc" two Lefts put it between a
// and b, so X gives "aXbc". A fourth Left and a Backspace at the start of the text are swallowed
// without ending the edit, and Enter returns 1.
TEST_F(TextEntryTest, CaretInsertionAndBackspace) {
  struct Case {
    std::string start, keys, expected;
  } cases[] = {
      {"", "\r", ""},
      {"abc", "d\r", "abcd"},
      {"abc", kLeft + kLeft + "X\r", "aXbc"},
      {"abc", kLeft + "\b\r", "ac"},           // removes left of the caret
      {"abc", kLeft + kLeft + kLeft + kLeft + "\bZ\r", "Zabc"},  // nothing left of 1
      {"abc", kRight + "!\r", "abc!"},        // Right at the end does nothing
      {"ab", kLeft + kRight + "c\r", "abc"},
      {"ab", std::string("\0\x47", 2) + "c\r", "abc"},      // Home means nothing here
      {"a", "\b\b\bq\r", "q"},
  };
  for (const Case& c : cases) {
    int flag = 0;
    EXPECT_EQ(Edit(c.start, c.keys, flag), c.expected) << c.keys;
    EXPECT_EQ(flag, 1);
  }
}

// The text is edited in place, so Esc has to put back a saved copy: "house" has become "houXzY" by
// the time Esc is read. The result -1 tells the caller that the edit was given up.
TEST_F(TextEntryTest, EscRestoresTheTextAsItWas) {
  int flag = 0;
  EXPECT_EQ(Edit("house", std::string("\b\bXY") + kLeft + "z\x1b", flag), "house");
  EXPECT_EQ(flag, -1);
}

// Codes 18, 7 and 12 choose Russian, Greek and Latin directly. Code 1 goes from Russian or Greek
// to Latin and from Latin to Russian. Several literals are split after a hex escape, because a
// following letter such as a or b would be read as one more hex digit.
TEST_F(TextEntryTest, TheThreeAlphabets) {
  struct Case {
    int mode;
    std::string keys, expected;
    // The mode is kept in `ui` after the editor returns, so the next text starts in the alphabet
    // last chosen.
    int modeAfter;
  } cases[] = {
      {kAlphabetRussian, "Ghbdtn\r", std::string("Привет"_cp866), kAlphabetRussian},
      {kAlphabetRussian, "#\r", "N", kAlphabetRussian},
      {kAlphabetRussian, "\"'`~{}[];:<>,.?/@$^&|\r", std::string("ЭэёЁХЪхъжЖБЮбю,.\";:?/"_cp866),
       kAlphabetRussian},
      {kAlphabetRussian, "12 !%()*+-=\\_\r", "12 !%()*+-=\\_", kAlphabetRussian},
      {kAlphabetGreek, "a\r", "\xC8", kAlphabetGreek},                // small alpha, 200
      {kAlphabetGreek, "AWw1+\r", "\xB0\xC7\xDF" "1+", kAlphabetGreek},  // Alpha, Omega, omega
      {kAlphabetLatin, "a\x12" "a\x07" "a\x0c" "a\r", std::string("aф"_cp866) + "\xC8" "a", kAlphabetLatin},
      {kAlphabetGreek, "\x01" "b\x01" "b\r", std::string("bи"_cp866), kAlphabetRussian},
      {kAlphabetRussian, "\x01" "b\r", "b", kAlphabetLatin},
  };
  for (const Case& c : cases) {
    ui.alphabetMode = c.mode;
    int flag = 0;
    EXPECT_EQ(Edit("", c.keys, flag), c.expected) << c.keys;
    EXPECT_EQ(ui.alphabetMode, c.modeAfter) << c.keys;
  }
}

TEST_F(TextEntryTest, KeysOutsideTheTableAreTakenUnchanged) {
  EXPECT_EQ(RussianKey(200), 200);
  EXPECT_EQ(RussianKey(9), 9);
  EXPECT_EQ(GreekLetter('j'), 'j');
  EXPECT_EQ(GreekLetter('A'), 176);
  EXPECT_EQ(GreekLetter('W'), 199);
  EXPECT_EQ(GreekLetter('w'), 223);
  // The cast is needed where char is signed: a CP866 letter above 127 would otherwise compare as a
  // negative number.
  EXPECT_EQ(RussianKey('z'), static_cast<unsigned char>("я"_cp866[0]));
  EXPECT_EQ(RussianKey('Z'), static_cast<unsigned char>("Я"_cp866[0]));
  EXPECT_EQ(RussianKey('q'), static_cast<unsigned char>("й"_cp866[0]));
}

TEST_F(TextEntryTest, ThePromptTextAndCaretArePlacedByCells) {
  ui.uiLanguage = 1;
  script.Type("x\r");
  std::string text = "ab";
  InputText(ui, ops, "Имя;Name"_cp866, text, kTextLineLimit);
  // The label fills n0 = 9 cells: four letters, four spaces and the colon. The text starts at cell
  // 10, so "ab" takes cells 10 and 11 and the caret stands at 12.
  const int cw = ui.layout.charWidth, lp = ui.layout.linePitch, n0 = 4 + 5;
  ASSERT_GE(script.texts.size(), 3u);
  EXPECT_EQ(script.texts[0].text, "Name    :");
  EXPECT_EQ(script.texts[0].x, 5);
  EXPECT_EQ(script.texts[1].text, "ab");
  EXPECT_EQ(script.texts[1].x, (n0 + 1) * cw);
  EXPECT_EQ(script.texts[2].text, "-");
  EXPECT_EQ(script.texts[2].x, (n0 + 3) * cw);  // under the place of the next character
  EXPECT_EQ(script.texts[2].y, 2 * lp + 1);
  // After "x": the caret one cell further, and the text drawn once more at the end.
  const auto& last = script.texts.back();
  EXPECT_EQ(last.text, "abx");
  EXPECT_EQ(last.x, (n0 + 4 + 3) * cw);
  const auto shown = script.Shown();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Latin alphabet."), shown.end());  // the interface's language
}

// Erasing is drawing the same text again in the background colour, so filtering the record by that
// colour gives the old hints. With empty text and an unmoved caret, the four Latin lines are all
// that is erased.
TEST_F(TextEntryTest, SwitchingErasesTheOldHintsAndDrawsTheNew) {
  script.Type("\x07\r");
  std::string text;
  InputText(ui, ops, "Name", text, kTextLineLimit);
  std::vector<std::string> erased;
  for (const auto& t : script.texts)
    if (t.color == MenuColor::menuBack) erased.push_back(t.text);
  EXPECT_EQ(erased.size(), 4u);
  EXPECT_EQ(erased[0], "Латинский алфавит."_cp866);
  const auto greek = AlphabetHints(ui.layout, kAlphabetGreek);
  // This has to stop the test on failure, since the lines below index up to the fifth hint.
  ASSERT_EQ(greek.size(), 5u);
  EXPECT_EQ(greek[2].text.size(), 49u);
  EXPECT_EQ(static_cast<unsigned char>(greek[2].text[1]), 176);
  // The letters stand at every second place from 1, so the 24th, small omega, is at 1 + 2 * 23 =
  // 47, and a closing place makes the 49 characters.
  EXPECT_EQ(static_cast<unsigned char>(greek[3].text[47]), 223);
  EXPECT_EQ(greek[2].y, greek[3].y - ui.layout.linePitch);
  EXPECT_EQ(greek[4].x, 33 * ui.layout.charWidth + 5);
  const auto russian = AlphabetHints(ui.layout, kAlphabetRussian);
  EXPECT_EQ(russian[2].text, "Знаки ! \" № ; % : ? * ( )"_cp866);
}

// Appending a view goes by its length, so the zero inside an arrow key's codes survives the
// repetition.
std::string Times(std::string_view piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

TEST_F(TextEntryTest, AKeyPastTheLimitIsRefusedAndTheTextKept) {
  // Four bytes are kept for the extension ".DOM". PATH_MAX also counts the closing zero, hence one
  // more off the path, while NAME_MAX does not. With the usual Linux values of 255 and 4096 this
  // leaves 251 and 4091 bytes, so a Russian name stops at 125 letters, or 250 bytes.
  const std::size_t component = NAME_MAX - 4, path = PATH_MAX - 1 - 4;
  struct Case {
    const char* name;
    TextLimit limit;
    int mode;
    std::string start, keys;
    std::string expected;
  } cases[] = {
      {"a file name's component", FileNameLimit(".DOM"), kAlphabetLatin, "", std::string(300, 'a'),
       std::string(component, 'a')},
      {"each component of a path", FileNameLimit(".DOM"), kAlphabetLatin, "", "abc/" + std::string(300, 'a'),
       "abc/" + std::string(component, 'a')},
      {"a whole path", FileNameLimit(".DOM"), kAlphabetLatin, "", Times("a/", 2100),
       Times("a/", 2100).substr(0, path)},
      // A Russian letter is two bytes in the file system's UTF-8.
      {"Russian letters in a name", FileNameLimit(".DOM"), kAlphabetRussian, "", std::string(200, 'f'),
       Times("а"_cp866, int(component / 2))},
      {"a title", kTextLineLimit, kAlphabetLatin, "", std::string(300, 't'), std::string(kMaxTextLine, 't')},
      {"a type name", TextLimit{40}, kAlphabetLatin, "", std::string(50, 'd'), std::string(40, 'd')},
      {"room again after Backspace", TextLimit{3}, kAlphabetLatin, "", "abcd\bz", "abz"},
      {"inserted before the caret", TextLimit{3}, kAlphabetLatin, "ab", kLeft + "xy", "axb"},
      // A text given longer than its limit may be shortened, not lengthened.
      {"a text given too long", TextLimit{3}, kAlphabetLatin, "abcde", "x\b\b\bx", "abx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.texts.clear();
    ui.alphabetMode = c.mode;
    script.Type(c.keys + "\r");
    std::string text = c.start;
    EXPECT_EQ(InputText(ui, ops, "Name", text, c.limit), 1);
    EXPECT_EQ(text, c.expected);
    // Only drawings in the text colour count, because erasing the message records the same words
    // in the background colour.
    int messages = 0;
    for (const auto& t : script.texts)
      if (t.text == LanguageVariant(kTextFullMessage, ui.uiLanguage) && t.color == MenuColor::text) ++messages;
    EXPECT_GE(messages, 1) << "the refusal is shown";
  }
}

TEST_F(TextEntryTest, TheRefusalStandsUntilTheNextKeyThatIsTaken) {
  ui.uiLanguage = 1;
  script.Type("abcdefg\bh\r");
  std::string text;
  InputText(ui, ops, "Name", text, TextLimit{3});
  EXPECT_EQ(text, "abh");
  // The colours are kept in drawing order, so one comparison checks both how often the message was
  // drawn and that it was erased afterwards.
  std::vector<MenuColor> message;
  for (const auto& t : script.texts)
    if (t.text == "Cannot be longer") message.push_back(t.color);
  // Shown once for the four keys refused, erased by the Backspace taken.
  EXPECT_EQ(message, (std::vector<MenuColor>{MenuColor::text, MenuColor::menuBack}));
}

// Each key draws again the characters from where it changed the text to the
// window's edge, never the whole text: typing costs the keys, not their square.
TEST_F(TextEntryTest, EachKeyDrawsWhatItChangedAsFarAsTheWindowShows) {
  // The bound grows with the number of keys and the window's width, not with the text's length.
  // Each key may cost about two window widths, room to erase and draw again. Redrawing the whole
  // text while typing 4000 characters would come to about 8 million.
  const int columns = ui.layout.width / ui.layout.charWidth;
  struct Case {
    const char* name;
    std::string keys;
    std::size_t length;
  } cases[] = {
      {"typed at the end", Times("abcdefghi/", 400), 4000},
      {"typed before the text", "a" + Times(kLeft + "b" + kLeft + "/", 1000), 2001},
      {"erased from the end", Times("xy", 1000) + std::string(2000, '\b'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.texts.clear();
    script.Type(c.keys + "\r");
    std::string text;
    // The file name limit is used because it lets the long texts in: the slash in every tenth
    // place keeps each component short, and 4000 characters stay below the path's limit. An
    // ordinary text line would be refused long before.
    InputText(ui, ops, "Name", text, FileNameLimit(".DOM"));
    EXPECT_EQ(text.size(), c.length);
    std::size_t drawn = 0;
    for (const auto& t : script.texts) drawn += t.text.size();
    EXPECT_LT(drawn, std::size_t(c.keys.size()) * std::size_t(2 * columns + 10));
  }
}

// What the keys leave on the screen is what drawing the final text at once shows.
TEST(TextEntryPicture, DrawingInPiecesLeavesTheWholeTextsPixels) {
  // Every case has to end with the caret at the end of the text, because the second run starts
  // there and the caret is part of the picture. That is why the Lefts are made up for by Rights:
  // after "Y\b" the caret is at 1 in "plaXin", and five Rights bring it to 6.
  struct Case {
    const char* name;
    std::string start, keys;
  } cases[] = {
      {"typed and erased", "", "abcdefgh\b\bxy"},
      {"typed before and inside", "plain", kLeft + kLeft + "X" + kLeft + kLeft + kLeft + "Y\b" + Times(kRight, 5)},
      {"marks and small letters", "ab", "~l\\2\\c|3|~z\b~Z"},
      {"a mark taken away", "a~", "\bb~c\b\bd"},
      {"longer than the window", std::string(70, 'w'), std::string(20, 'k') + Times(kLeft, 25) + "qq\b" +
                                                           Times(kRight, 25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string typedText;
    auto run = [&](std::string start, std::string keys) {
      test_support::HeadlessSurface surface(640, 60);
      Graphics g(surface);
      MenuUi ui;
      ui.layout = ComputeMenuLayout(640, 480);
      test_support::MenuScript script;
      MenuOps ops = script.Ops();
      // The script still supplies the keys, but drawing now goes to real pixels. Any colour other
      // than the text's becomes 0, so an erasing call paints over what stood there.
      ops.selectColor = [&](MenuColor color) { surface.SetColor(color == MenuColor::text ? 15 : 0); };
      ops.setTextMode = [&](int mode) { g.textMode = mode; };
      ops.drawText = [&](std::string_view text, int x, int y) {
        DrawTextAt(g, text, x, y, ui.layout.textHeight, ui.layout.charWidth);
      };
      ops.selectColor(MenuColor::text);
      script.Type(keys);
      // The keys hold no Enter, so the script runs out and throws while the edit is still open.
      // The picture is thus taken before the closing redraw, and `start`, passed by reference,
      // holds the text reached so far.
      EXPECT_THROW(InputText(ui, ops, "Name", start, kTextLineLimit), test_support::ScriptEnded);
      typedText = start;
      return surface.Pixels();
    };
    const auto inPieces = run(c.start, c.keys);
    const std::string final = typedText;
    const auto atOnce = run(final, "");
    // Compared as one truth value, so that a failure prints the text and not every pixel.
    EXPECT_TRUE(inPieces == atOnce) << "text " << final;
  }
}

TEST(FileNames, Windows1251AndUtf8BecomeCp866) {
  EXPECT_EQ(AnsiToOem("\xC0\xEF\xF0\xFF\xA8\xB8 abc\x80"), std::string("АпряЁё abc"_cp866) + "\x80");
  EXPECT_EQ(FileNameToCp866("дом.DOM"), std::string("дом.DOM"_cp866));
  // These bytes are not valid UTF-8: E4 must be followed by continuation bytes and EE is not one.
  // The name is therefore read as Windows-1251.
  EXPECT_EQ(FileNameToCp866("\xE4\xEE\xEC.DOM"), std::string("дом.DOM"_cp866));  // a 1251 name
  EXPECT_EQ(FileNameToCp866("plain.dom"), "plain.dom");
}

TEST(AlphabetHints, LatinSignLineIsInTheInternalCodePage) {
  const auto latin = AlphabetHints(ComputeMenuLayout(1280, 800), kAlphabetLatin);
  // A hint left in UTF-8 would fail here, since each Cyrillic letter would take two bytes instead
  // of one.
  EXPECT_EQ(latin[2].text, std::string("Знаки ! @ # $ % ^ & * ( )"_cp866));
}

}  // namespace
}  // namespace loghouse
