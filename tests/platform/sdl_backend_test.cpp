// The window backend's event mapping, driven by synthetic SDL events on SDL's
// "dummy" video driver (no display needed). Skipped when SDL cannot open even that.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/platform_surface.h"
#include "platform/sdl_events.h"
#include "support/test_names.h"

namespace loghouse {
namespace {

// A key with no character of its own travels as two bytes, a 0 and then its code: Extended(75) is
// 00 4B, and the second byte read alone would be the letter K. The 0 comes from the
// count-and-character constructor because a "\0" literal would make an empty string.
std::string Extended(int code) { return std::string(1, '\0') + char(code); }

class SdlBackendTest : public testing::Test {
 protected:
  // Runs before each test's body. GTEST_SKIP returns from here and gtest then leaves the body out,
  // so a body that runs can use platform_ and surface_ without checking them.
  void SetUp() override {
    // Has to come before OpenPlatform, since SDL picks its video driver when video starts. The 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    PlatformOptions options;
    OpenPlatformResult opened = OpenPlatform(options);
    if (!opened.platform) GTEST_SKIP() << "SDL's dummy video driver is not available: " << opened.message;
    platform_ = std::move(opened.platform);
    surface_ = std::make_unique<PlatformSurface>(*platform_);
  }

  // Every key the pushed events produced.
  std::string Drain() {
    // Called for its effect, not its answer: it turns the waiting SDL events into bytes in
    // keyQueue and updates the mouse state.
    surface_->KeyPressed();
    // Copied by iterators, so the 0 that starts an extended key stays in the string instead of
    // ending it.
    std::string keys(platform_->input.keyQueue.begin(), platform_->input.keyQueue.end());
    // Emptied so that a second Drain in the same test returns only the keys pushed since the
    // first.
    platform_->input.keyQueue.clear();
    return keys;
  }

  std::unique_ptr<Platform> platform_;
  // Built from *platform_ and declared after it: members are destroyed in reverse order, so the
  // surface goes first.
  std::unique_ptr<PlatformSurface> surface_;
};

struct KeyCase {
  const char* keyName;
  bool ctrl, shift;
  // The exact bytes expected, as std::string because they may hold a 0; empty means the key must
  // produce nothing.
  std::string keys;
};

class SdlKeyDownTest : public SdlBackendTest, public testing::WithParamInterface<KeyCase> {};

// "CtrlShiftLeft", "Keypad4".
std::string KeyCaseName(const testing::TestParamInfo<KeyCase>& info) {
  const KeyCase& c = info.param;
  // gtest needs a different name for each case of a table, so the modifiers go in front: Left,
  // CtrlLeft, ShiftLeft and CtrlShiftLeft all occur.
  return std::string(c.ctrl ? "Ctrl" : "") + (c.shift ? "Shift" : "") + test_support::TestName(c.keyName);
}

TEST_P(SdlKeyDownTest, KeyDownGivesTheKeyStream) {
  const KeyCase& c = GetParam();
  // Stops the case if the event was not pushed; otherwise a row that expects no keys would pass
  // without testing anything.
  ASSERT_TRUE(PushSdlKeyDown(c.keyName, c.ctrl, c.shift)) << c.keyName;
  EXPECT_EQ(Drain(), c.keys) << c.keyName << (c.ctrl ? " ctrl" : "") << (c.shift ? " shift" : "");
}

// Shift adds 80 to an arrow's code (Left 75 gives 155, Up 72 gives 152), but Ctrl follows no such
// rule, so its codes are listed one by one. Keypad 4 counts as Left. Rows with an empty string are
// combinations that must give no bytes at all, not even a lone 0.
INSTANTIATE_TEST_SUITE_P(
    KeyDownTable, SdlKeyDownTest,
    testing::Values(KeyCase{"Left", false, false, Extended(75)}, KeyCase{"Right", false, false, Extended(77)},
                    KeyCase{"Up", false, false, Extended(72)}, KeyCase{"Down", false, false, Extended(80)},
                    KeyCase{"Left", true, false, Extended(115)}, KeyCase{"Right", true, false, Extended(116)},
                    KeyCase{"Up", true, false, Extended(141)}, KeyCase{"Down", true, false, Extended(145)},
                    KeyCase{"Left", false, true, Extended(155)}, KeyCase{"Right", false, true, Extended(157)},
                    KeyCase{"Up", false, true, Extended(152)}, KeyCase{"Down", false, true, Extended(160)},
                    KeyCase{"PageUp", false, false, Extended(73)}, KeyCase{"PageDown", false, false, Extended(81)},
                    KeyCase{"Clear", false, false, Extended(181)}, KeyCase{"Home", false, false, Extended(71)},
                    KeyCase{"End", false, false, Extended(79)}, KeyCase{"Home", true, false, Extended(119)},
                    KeyCase{"End", true, false, Extended(117)}, KeyCase{"Keypad 4", false, false, Extended(75)},
                    KeyCase{"Left", true, true, ""}, KeyCase{"PageUp", true, false, ""},
                    KeyCase{"F1", false, false, ""}, KeyCase{"Insert", false, false, ""},
                    KeyCase{"Delete", false, false, ""}),
    KeyCaseName);

// Ctrl with a letter gives the letter's place in the alphabet: A is 1, Q is 17 (0x11), Z is 26
// (0x1a). Adding Shift leaves Ctrl+Z as it is, unlike Ctrl+Shift+Left in the table above, which
// gives nothing.
INSTANTIATE_TEST_SUITE_P(
    ControlKeys, SdlKeyDownTest,
    testing::Values(KeyCase{"Backspace", false, false, "\b"}, KeyCase{"Tab", false, false, "\t"},
                    KeyCase{"Return", false, false, "\r"}, KeyCase{"Keypad Enter", false, false, "\r"},
                    KeyCase{"Escape", false, false, "\x1b"}, KeyCase{"A", true, false, "\x01"},
                    KeyCase{"Q", true, false, "\x11"}, KeyCase{"Z", true, false, "\x1a"},
                    KeyCase{"Z", true, true, "\x1a"},
                    // Printable keys type through text input only.
                    KeyCase{"A", false, false, ""}, KeyCase{"Space", false, false, ""},
                    KeyCase{"5", false, true, ""}),
    KeyCaseName);

// UTF-8 text becomes one byte for each character. The euro sign has no code in page 866 and is
// dropped without a substitute, so "a €" leaves "a" and the space.
TEST_F(SdlBackendTest, TextInputArrivesInCodePage866) {
  ASSERT_TRUE(PushSdlText("Дом"));
  ASSERT_TRUE(PushSdlText("a €"));
  // The literal is split because a hex escape takes every hex digit after it: joined up, the "a"
  // would become part of \xAC.
  EXPECT_EQ(Drain(), "\x84\xAE\xAC" "a ");
}

// One press of a letter sends both a key-down and a text event; only the text may count, or each
// letter would be typed twice.
TEST_F(SdlBackendTest, AKeyAndItsTextGiveOneKey) {
  ASSERT_TRUE(PushSdlKeyDown("A", false, false));
  ASSERT_TRUE(PushSdlText("a"));
  EXPECT_EQ(Drain(), "a");
}

TEST_F(SdlBackendTest, MouseMovesButtonsAndWheel) {
  ASSERT_TRUE(PushSdlMouseMotion(40, 50));
  // Moving the mouse types nothing, but the call is still needed so that the motion is processed
  // before the position is read.
  EXPECT_EQ(Drain(), "");
  // Starts at -1 so that the 0 expected below can only have come from GetMouseState.
  int x = 0, y = 0, buttons = -1;
  surface_->GetMouseState(x, y, buttons);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(buttons, 0);

  ASSERT_TRUE(PushSdlMouseButton(1, 10, 11, 1));
  ASSERT_TRUE(PushSdlMouseButton(1, 10, 11, 2));  // the double click
  // Each press types a space, so a double click gives two.
  EXPECT_EQ(Drain(), "  ");
  surface_->GetMouseState(x, y, buttons);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(x, 10);

  ASSERT_TRUE(PushSdlMouseButton(3, 20, 21, 1));
  ASSERT_TRUE(PushSdlMouseButton(2, 30, 31, 1));
  // Button 3 types Return and button 2 a capital B.
  EXPECT_EQ(Drain(), "\rB");
  surface_->GetMouseState(x, y, buttons);
  EXPECT_EQ(buttons, 2);
  // Still the row of the button 3 press, not 31: the later press of button 2 typed its key but
  // changed neither the position nor the button value.
  EXPECT_EQ(y, 21);

  ASSERT_TRUE(PushSdlWheel(1));
  ASSERT_TRUE(PushSdlWheel(-1));
  // Wheel down sends 181, the same code as the Clear key in the key table.
  EXPECT_EQ(Drain(), Extended(173) + Extended(181));
}

TEST_F(SdlBackendTest, MousePositionsOutsideTheWindowComeToItsEdge) {
  // A held button keeps reporting the mouse after it left the window.
  const int w = surface_->ScreenWidth(), h = surface_->ScreenHeight();
  ASSERT_TRUE(PushSdlMouseMotion(-30, h + 500));
  EXPECT_EQ(Drain(), "");
  int x = 0, y = 0, buttons = -1;
  surface_->GetMouseState(x, y, buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, h - 1);
  // A press is clamped like a motion: w + 7 becomes w - 1 and -2 becomes 0, the last and first
  // valid pixels.
  ASSERT_TRUE(PushSdlMouseButton(1, w + 7, -2, 1));
  EXPECT_EQ(Drain(), " ");
  surface_->GetMouseState(x, y, buttons);
  EXPECT_EQ(x, w - 1);
  EXPECT_EQ(y, 0);
}

TEST_F(SdlBackendTest, ReadKeyTakesTheOldestKey) {
  ASSERT_TRUE(PushSdlText("xy"));
  EXPECT_EQ(surface_->ReadKey(), 'x');
  EXPECT_EQ(surface_->ReadKey(), 'y');
  EXPECT_FALSE(surface_->KeyPressed());
}

// 2,000 arrows and a letter sent at once overflow the queue: every key read
// is whole (an arrow never arrives as "K"), and the keys kept are the oldest.
TEST_F(SdlBackendTest, AKeyFloodIsReadAsWholeKeys) {
  // 4,001 bytes in all, two for each arrow and one for the letter. Left fills the first thousand
  // and Right the second, so a queue that kept newer keys would show an R.
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(PushSdlKeyDown(i < 1000 ? "Left" : "Right", false, false));
  ASSERT_TRUE(PushSdlText("a"));
  ASSERT_TRUE(surface_->KeyPressed());
  EXPECT_EQ(platform_->input.keyQueue.size(), kKeyQueueCapacity);
  std::string read;  // L and R for the arrows, the letters as they are
  while (!platform_->input.keyQueue.empty()) {
    const unsigned char key = surface_->ReadKey();
    if (key != 0) {
      read += char(key);
      continue;
    }
    // Looks at the queue before the second read, so a pair cut in half fails here and ReadKey is
    // not called on an empty queue.
    ASSERT_FALSE(platform_->input.keyQueue.empty()) << "a 0 without its code after " << read.size() << " keys";
    const unsigned char code = surface_->ReadKey();
    ASSERT_TRUE(code == 75 || code == 77) << int(code);
    read += code == 75 ? 'L' : 'R';
  }
  // The queue's 1,024 bytes hold the first 512 arrows.
  EXPECT_EQ(read, std::string(512, 'L'));
}

TEST_F(SdlBackendTest, CloseBoxAnsweredNoChangesNothingYesEndsTheRun) {
  int asked = 0;
  bool answer = false;
  // Captures by reference, so setting answer later in the test changes the reply without
  // installing a new callback.
  platform_->confirmClose = [&] {
    ++asked;
    return answer;
  };
  ASSERT_TRUE(PushSdlWindowClose());
  // Queued behind the close event: reading it afterwards shows that a refused close loses no later
  // input.
  ASSERT_TRUE(PushSdlText("k"));
  EXPECT_TRUE(surface_->KeyPressed());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(surface_->ReadKey(), 'k');

  answer = true;
  ASSERT_TRUE(PushSdlWindowClose());
  try {
    // Agreeing to close leaves KeyPressed by an EndOfRun exception, so FAIL is reached only if
    // nothing was thrown.
    surface_->KeyPressed();
    FAIL() << "the run should have ended";
  } catch (const EndOfRun& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST_F(SdlBackendTest, ThePictureIsShownAndSizedToTheClientArea) {
  EXPECT_EQ(platform_->render.bufW, surface_->ScreenWidth());
  EXPECT_EQ(platform_->render.bufH, surface_->ScreenHeight());
  surface_->SetFastDrawing(1);
  surface_->SetColor(12);
  surface_->MoveTo(0, 0);
  surface_->LineTo(100, 100);
  // Passes the drawn line on to the window, which must leave windowChanged cleared.
  surface_->UpdateScreen();
  EXPECT_FALSE(platform_->render.windowChanged);  // handed to the window
}

}  // namespace
}  // namespace loghouse
