// The pictures the screen shows: a command's own picture goes with it and the
// one it found comes back, also when an undo interrupts it.
#include <gtest/gtest.h>

#include <string>

#include "drawings/drawing_sink.h"
#include "ui/graphics.h"
#include "ui/menu.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

// Which picture drew last.
struct PictureStackTest : ::testing::Test {
  test_support::HeadlessSurface surface{64, 48};
  Graphics g{surface};
  std::string drawn;

  Picture Named(std::string name) {
    return {[this, name](Graphics&, DrawingSink&) { drawn = name; }, {}};
  }
  std::string Shown() {
    drawn.clear();
    DrawingSink none;
    DrawCurrentPicture(g, none);
    return drawn;
  }
};

TEST_F(PictureStackTest, ACommandsPicturesGoWithItAndTheOneItFoundComesBack) {
  EXPECT_EQ(Shown(), "");  // nothing shown yet
  ShowPicture(g, Named("house"));
  {
    PictureKept house(g);
    EXPECT_EQ(Shown(), "house");  // kept, still on the screen
    ShowPicture(g, Named("table"));
    {
      PictureKept table(g);
      ShowPicture(g, Named("sheet 1"));
      ShowPicture(g, Named("sheet 2"));
      EXPECT_EQ(Shown(), "sheet 2");
      table.GiveBack();
      EXPECT_EQ(Shown(), "table");
    }  // given back already: the destructor leaves the table
    EXPECT_EQ(Shown(), "table");
  }
  EXPECT_EQ(Shown(), "house");
  EXPECT_EQ(g.pictures.size(), 1u);
}

TEST_F(PictureStackTest, AnInterruptedCommandGivesThePictureBack) {
  ShowPicture(g, Named("house"));
  try {
    PictureKept house(g);
    ShowPicture(g, Named("development"));
    PictureKept development(g);
    ShowPicture(g, Named("sheet"));
    throw CommandInterrupted();
  } catch (const CommandInterrupted&) {
  }
  EXPECT_EQ(Shown(), "house");
  EXPECT_EQ(g.pictures.size(), 1u);
}

}  // namespace
}  // namespace loghouse
