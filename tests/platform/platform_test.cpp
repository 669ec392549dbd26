// The headless platform: the key script plays only while the program waits,
// KeyPressed never takes tokens, shots, size changes, the end of a used-up
// script, the slots.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png_file.h"
#include <unistd.h>

namespace loghouse {
namespace {

// Plays parsed scripts on a platform without a window and checks what a program would see, through
// the free functions and through the slots of PlatformOps. WithScript hands the tokens to the
// platform; ReadKey and the waits then take them in order, moving the mouse, resizing the screen
// or saving a picture on the way to the next key. When no token is left, such a call ends the run
// by throwing EndOfRun. InstallPlatform must fill the slots before a test calls them. The
// remaining tests cover closing, replaced slots and opening from options.
std::unique_ptr<Platform> WithScript(const std::string& text) {
  auto platform = MakeHeadlessPlatform(64, 48);
  KeyScriptResult parsed = ParseKeyScript(text);
  EXPECT_TRUE(parsed.ok) << parsed.message;
  platform->script = parsed.script;
  return platform;
}

// The test name and the process id keep tests that run at the same time from writing the same
// file.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) /
         (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
          std::to_string(getpid()) + "_" + name);
}

TEST(ScriptPlay, KeyPressedNeverTakesTokensReadKeyTakesOneAtATime) {
  auto platform = WithScript("ab<Left>");
  EXPECT_FALSE(KeyPressed(*platform));
  EXPECT_EQ(ReadKey(*platform), 'a');
  EXPECT_FALSE(KeyPressed(*platform));  // "b" is not typed until the program waits
  EXPECT_EQ(ReadKey(*platform), 'b');
  // <Left> is one token of two bytes. This read takes the 0 and leaves 75 in the queue, which is
  // why KeyPressed is true next.
  EXPECT_EQ(ReadKey(*platform), 0);
  EXPECT_TRUE(KeyPressed(*platform));  // the extended code came with it
  EXPECT_EQ(ReadKey(*platform), 75);
}

TEST(ScriptPlay, AUsedUpScriptEndsTheRunWithStatusZero) {
  auto platform = WithScript("q");
  EXPECT_EQ(ReadKey(*platform), 'q');
  // Caught by hand because the test needs the status inside the exception, not just its type.
  try {
    ReadKey(*platform);
    FAIL() << "the run should have ended";
  } catch (const EndOfRun& end) {
    EXPECT_EQ(end.status, 0);
  }
}

// <Size W H> resizes the client area while the program waits. A wait that
// asks for size changes learns of it once; a plain key read leaves it waiting.
TEST(ScriptPlay, ASizeTokenIsToldToTheWaitThatAsksForIt) {
  auto platform = WithScript("<Size 300 200>x<Size 20 10>y");
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  EXPECT_TRUE(WaitForKeyOrSizeChange(*platform));
  EXPECT_EQ(ops.ScreenWidth(), 300);
  EXPECT_EQ(ops.ScreenHeight(), 200);
  // The buffers take the new screen size here, at the program's call.
  ops.InitFrameBuffer();
  EXPECT_EQ(platform->render.bufW, 300);
  EXPECT_FALSE(WaitForKeyOrSizeChange(*platform));  // "x" is typed, and stays queued
  EXPECT_EQ(ReadKey(*platform), 'x');
  EXPECT_EQ(ReadKey(*platform), 'y');  // the size changed on the way, untold
  EXPECT_EQ(ops.ScreenWidth(), 20);
  // The script is used up by now, so this wait can return only because the change to 20 x 10 was
  // remembered. If ReadKey had cleared it, the run would end here.
  EXPECT_TRUE(WaitForKeyOrSizeChange(*platform));
}

TEST(ScriptPlay, MouseTokensMoveAndPress) {
  auto platform = WithScript("<Move 7 8><RClick 20 30><MClick 1 1><Click 3 4>");
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  ops.WaitForInput();  // the move: no key, but the wait returns
  // buttons starts at -1 so that the 0 expected below proves the call wrote it.
  int x = 0, y = 0, buttons = -1;
  ops.GetMouseState(x, y, buttons);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(buttons, 0);
  EXPECT_FALSE(ops.KeyPressed());
  // The right click arrives as Enter, the middle one as B and the left one as Space. The button
  // state read between them is 2 for right and 1 for left.
  EXPECT_EQ(ops.ReadKey(), 13);
  ops.GetPointerScreen(x, y, buttons);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(ops.ReadKey(), 'B');
  EXPECT_EQ(ops.ReadKey(), ' ');
  ops.GetMouseState(x, y, buttons);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(x, 3);
}

TEST(ScriptPlay, MousePositionsStayInsideTheClientArea) {
  // The 64 x 48 client area: a position outside it is the nearest edge pixel,
  // as a window reports the mouse.
  struct Case {
    std::string token;
    int x, y;
  } cases[] = {
      {"<Move 0 2147483647>", 0, 47},  {"<Move 2147483647 20>", 63, 20},
      {"<Move 64 48>", 63, 47},        {"<Move 63 47>", 63, 47},
      {"<Click 2147483647 2147483647>", 63, 47}, {"<RClick 100 5>", 63, 5},
  };
  for (const Case& c : cases) {
    auto platform = WithScript(c.token + "k");
    PlatformOps ops;
    InstallPlatform(ops, *platform);
    // A click queues a key of its own before the k, so the loop reads past it. A move queues none,
    // and the first read gives the k.
    while (ops.ReadKey() != 'k') {}
    int x = -1, y = -1, buttons = 0;
    ops.GetMouseState(x, y, buttons);
    EXPECT_EQ(x, c.x) << c.token;
    EXPECT_EQ(y, c.y) << c.token;
    ops.GetPointerScreen(x, y, buttons);
    EXPECT_EQ(x, c.x) << c.token;
    EXPECT_EQ(y, c.y) << c.token;
  }
  // The program's own pointer moves are kept inside too.
  auto platform = MakeHeadlessPlatform(64, 48);
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  ops.SetPointerScreen(-5, 1000);
  int x = -1, y = -1, buttons = 0;
  ops.GetMouseState(x, y, buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 47);
}

TEST(ScriptPlay, ShotCapturesWhatTheScreenShowsAtThatMoment) {
  const auto first = TempFile("first.png"), second = TempFile("second.png");
  auto platform = WithScript("<Shot " + first.string() + ">x<Shot " + second.string() + ">y");
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  // With direct drawing off, the span below reaches the frame buffer but not the screen until
  // UpdateScreen. The first shot is taken inside the first ReadKey, before that call, and the
  // second one after it.
  ops.SetFastDrawing(1);
  ops.SetDirectDraw(0);
  ops.SetColor(12);
  ops.SpanXY(0, 5, 0, 63, 0);  // in the frame buffer only
  EXPECT_EQ(ops.ReadKey(), 'x');
  ops.UpdateScreen();
  EXPECT_EQ(ops.ReadKey(), 'y');
  PngPicture before, after;
  ASSERT_EQ(ReadPng(first.string(), before), "");
  ASSERT_EQ(ReadPng(second.string(), after), "");
  EXPECT_EQ(before.width, 64);
  EXPECT_EQ(before.height, 48);
  // Row 5, column 10 of a picture 64 wide, which is index 330 and lies on the span.
  EXPECT_EQ(before.pixels[5 * 64 + 10], 0u);
  EXPECT_EQ(after.pixels[5 * 64 + 10], 0xFF0000u);
}

TEST(ScriptPlay, AFailedShotMakesTheEndStatusOne) {
  // A shot that cannot be written does not stop the script: the k after it still arrives.
  auto platform = WithScript("<Shot /nonexistent-directory/x.png>k");
  EXPECT_EQ(ReadKey(*platform), 'k');
  EXPECT_TRUE(platform->shotFailed);
  // The failed shot turns a status of 0 into 1, but a status that already tells of an error, such
  // as 3, is kept.
  EXPECT_EQ(ClosePlatform(*platform, 0), 1);
  EXPECT_EQ(ClosePlatform(*platform, 3), 3);
}

TEST(ClosePlatform, WritesTheLastFrame) {
  const auto shot = TempFile("last.png");
  auto platform = MakeHeadlessPlatform(30, 20);
  platform->shotFile = shot.string();
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  ops.SetColor(14);
  // The last pixel of a 30 x 20 picture, so it must come back as pixels.back().
  ops.PutPixel2D(29, 19);
  EXPECT_EQ(ClosePlatform(*platform, 0), 0);
  PngPicture picture;
  ASSERT_EQ(ReadPng(shot.string(), picture), "");
  EXPECT_EQ(picture.width, 30);
  EXPECT_EQ(picture.pixels.back(), 0xFFFF00u);
  EXPECT_EQ(picture.pixels.front(), 0u);
}

TEST(Slots, ReplacingASlotChangesWhatCallersGet) {
  auto platform = MakeHeadlessPlatform(100, 50);
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  EXPECT_EQ(ops.ScreenWidth(), 100);
  EXPECT_EQ(ops.ScreenHeight(), 50);
  int lines = 0;
  // A copy of the slot, taken before it is replaced. Calling ops.LineTo inside the new function
  // would call that function again without end.
  const auto original = ops.LineTo;
  ops.LineTo = [&](int x, int y) {
    ++lines;
    original(x, y);
  };
  ops.MoveTo(0, 0);
  ops.LineTo(5, 0);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(BufferPixel(platform->render, 5, 0), 0xFFFFFFu);
}

TEST(Slots, CloseGraphicsEndsTheRun) {
  auto platform = MakeHeadlessPlatform(10, 10);
  PlatformOps ops;
  InstallPlatform(ops, *platform);
  EXPECT_THROW(ops.CloseGraphics(), EndOfRun);
}

TEST(OpenPlatform, ABadScriptStopsBeforeStartWithStatusTwo) {
  const auto script = TempFile("bad.keys");
  {
    std::FILE* file = std::fopen(script.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("ok\n  <Nope>", file);
    // Closing writes out the buffered text, so it has to happen before OpenPlatform reads the
    // file.
    std::fclose(file);
  }
  PlatformOptions options;
  options.headless = true;
  options.keysFile = script.string();
  const OpenPlatformResult result = OpenPlatform(options);
  EXPECT_EQ(result.platform, nullptr);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.message.find(":2:3: unknown token <Nope>"), std::string::npos) << result.message;
}

TEST(OpenPlatform, HeadlessBuffersFollowTheGivenSize) {
  PlatformOptions options;
  options.headless = true;
  options.width = 320;
  options.height = 200;
  const OpenPlatformResult result = OpenPlatform(options);
  ASSERT_NE(result.platform, nullptr) << result.message;
  EXPECT_EQ(result.platform->render.bufW, 320);
  // One entry for each pixel, 64,000 here.
  EXPECT_EQ(result.platform->render.frameBuffer.size(), 320u * 200u);
}

}  // namespace
}  // namespace loghouse
