// The window changes size while the program waits, headless (<Size W H> in
// the key script): in a menu, in the key test, at a question and on the
// introduction page the screen is laid out and drawn again at the new size,
// without a key. What depends only on the size (the menu strip, the prompt
// lines) must equal a run started at that size.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/menu_state.h"
#include "support/golden.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

constexpr int kWidth = 900, kHeight = 560;  // the size the window is given

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// "" when rows [top, bottom) of the two pictures are equal, else where they first differ.
std::string RowsDiffer(const Picture& a, const Picture& b, int top, int bottom) {
  if (a.width != b.width || a.height < bottom || b.height < bottom) return "sizes differ";
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(a.width) + std::size_t(x);
      if (a.pixels[at] != b.pixels[at])
        return "first difference at " + std::to_string(x) + "," + std::to_string(y) + ": " +
               std::to_string(a.pixels[at]) + " and " + std::to_string(b.pixels[at]);
    }
  return "";
}

struct ResizeRunTest : test_support::ProgramRunFixture {
  // The menu strip and the prompt lines lie below the drawing area.
  const int stripTop = ComputeMenuLayout(kWidth, kHeight).drawBottom;

  // Runs the script headless from `size` and returns the picture it shot as shot.png.
  Picture Play(const std::string& script, const std::string& size) {
    Put("run.keys", script);
    std::filesystem::remove(Path("shot.png"));
    const test_support::ProgramResult result = Run({"--headless", "--size", size, "--keys", "run.keys"});
    EXPECT_EQ(result.status, 0) << script << result.err;
    Picture picture;
    EXPECT_TRUE(ReadShot("shot.png", picture.width, picture.height, picture.pixels)) << script;
    return picture;
  }
  // The script from 640 x 400 resized to kWidth x kHeight before `after`, and
  // the same script without the resize in a run started at that size.
  std::pair<Picture, Picture> Resized(const std::string& before, const std::string& after) {
    const std::string size = std::to_string(kWidth) + " " + std::to_string(kHeight);
    Picture resized = Play(before + "<Size " + size + ">" + after, "640x400");
    Picture started = Play(before + after, std::to_string(kWidth) + "x" + std::to_string(kHeight));
    return {std::move(resized), std::move(started)};
  }
};

TEST_F(ResizeRunTest, TheMenuWaitDrawsThePictureAndTheMenuStripAtTheNewSize) {
  const auto [resized, started] = Resized(" ", "<Shot shot.png><Ctrl-Z>0");
  ASSERT_EQ(resized.width, kWidth);
  ASSERT_EQ(resized.height, kHeight);
  EXPECT_EQ(RowsDiffer(resized, started, stripTop, kHeight), "") << "the menu strip";
  // The house keeps its scale and is drawn across the larger window.
  EXPECT_EQ(test_support::CompareWithGolden("resize_menu", resized.width, resized.height, resized.pixels), "");
}

// Outside a menu the screen that waits is drawn again: the key test's and the
// exit question's prompt lines over the picture, the introduction page.
TEST_F(ResizeRunTest, WaitsOutsideAMenuDrawTheirScreenAgain) {
  const Picture menu = Resized(" ", "<Shot shot.png><Ctrl-Z>0").first;
  const struct {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"key test", " 0A", "<Shot shot.png><Esc><Ctrl-Z>0"},
      {"exit question", " <Ctrl-Z>", "<Shot shot.png>0"},
  };
  for (const auto& c : cases) {
    const auto [resized, started] = Resized(c.before, c.after);
    ASSERT_EQ(resized.width, kWidth) << c.name;
    EXPECT_EQ(RowsDiffer(resized, started, stripTop, kHeight), "") << c.name << ": prompt lines";
    EXPECT_EQ(RowsDiffer(resized, menu, 0, stripTop - 2), "") << c.name << ": the picture";
  }
  // The page a run started at the new size shows, but for the title screen's
  // remains that the new frame buffer no longer holds.
  const Picture intro = Play("<Size " + std::to_string(kWidth) + " " + std::to_string(kHeight) +
                                "><Shot shot.png> <Ctrl-Z>0",
                            "640x400");
  EXPECT_EQ(test_support::CompareWithGolden("resize_intro", intro.width, intro.height, intro.pixels), "");
}

// Typing a number or a name, and the 3-D cursor, lay the screen out at once:
// the picture at the new size with the line being typed (or the cursor's
// prompt and panel) as a run started at that size shows them.
TEST_F(ResizeRunTest, TypingAndTheCursorAreLaidOutAtOnce) {
  const Picture menu = Resized(" ", "<Shot shot.png><Ctrl-Z>0").first;
  const struct {
    const char* name;
    std::string before, after;
    bool pictureAsInTheMenu;  // the cursor is drawn over the picture
  } cases[] = {
      {"number", " 15", "12<Shot shot.png>", true},
      {"name", " 41", "ab<Shot shot.png>", true},
      {"cursor", " 111", "<Shot shot.png>", false},
  };
  for (const auto& c : cases) {
    const auto [resized, started] = Resized(c.before, c.after);
    ASSERT_EQ(resized.width, kWidth) << c.name;
    EXPECT_EQ(RowsDiffer(resized, started, stripTop, kHeight), "") << c.name << ": prompt lines";
    if (c.pictureAsInTheMenu) {
      EXPECT_EQ(RowsDiffer(resized, menu, 0, stripTop - 2), "") << c.name << ": the picture";
    }
  }
}

}  // namespace
}  // namespace loghouse
