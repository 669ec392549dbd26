// The house picture drawn by the worker threads is the picture one thread
// draws, pixel for pixel, in the window, the frame buffer and the depths: the
// new house and the grid house of about 5,000 logs, wire-frame and shaded, the
// first redraw (which records the logs' picture) and the next (which replays
// it); and the whole program with four windows, run once with each. A
// waiting key cuts the grid house's redraw short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/worker_pool.h"
#include "program/house_picture.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"
#include "support/grid_house.h"
#include "support/headless_surface.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

struct Picture {
  std::vector<std::uint32_t> window, frame;
  std::vector<std::int32_t> depth;
};

struct PictureCase {
  std::string name;
  bool grid;
  int shaded;
};

// Redraws the house twice at 1280 x 720 with `threads` threads; the pictures after each.
std::vector<Picture> Draw(const PictureCase& c, int threads) {
  SetWorkerThreads(threads);
  House house;
  if (c.grid)
    house = test_support::GridHouse();
  else
    NewDefaultHouse(house);
  LogTable logs;
  GenerateLogs(house, logs);
  auto platform = MakeHeadlessPlatform(1280, 720);
  PlatformSurface surface(*platform);
  Graphics g(surface);
  Drawing drawing;
  const HouseViewSettings shown;
  OpenGraphics(g);
  InstallHousePicture(g, drawing, house, shown, logs);
  StartHouseView(g);
  g.view.shadedView = c.shaded;
  std::vector<Picture> pictures;
  for (int k = 0; k < 2; ++k) {
    RedrawAll(g);
    const RenderState& r = platform->render;
    pictures.push_back({r.windowPixels, r.frameBuffer, r.depthBuffer});
  }
  SetWorkerThreads(0);
  return pictures;
}

class ParallelPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ParallelPicture, IsTheOneThreadPicture) {
  const auto one = Draw(GetParam(), 1), many = Draw(GetParam(), 6);
  for (std::size_t k = 0; k < one.size(); ++k) {
    EXPECT_TRUE(one[k].window == many[k].window) << "redraw " << k;
    EXPECT_TRUE(one[k].frame == many[k].frame) << "redraw " << k;
    EXPECT_TRUE(one[k].depth == many[k].depth) << "redraw " << k;
  }
  EXPECT_TRUE(one[0].window == one[1].window) << "the replayed picture differs from the recorded one";
}

INSTANTIATE_TEST_SUITE_P(House, ParallelPicture,
                         ::testing::Values(PictureCase{"NewHouseWire", false, 0}, PictureCase{"NewHouseShaded", false, 1},
                                           PictureCase{"GridHouseWire", true, 0},
                                           PictureCase{"GridHouseShaded", true, 1}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// The grid house redrawn with a key waiting after `checks` questions for a
// key (-1: never): the 3-D lines drawn (each batch counted as the calls it
// stands for).
int LinesUntilAKey(int threads, int checks) {
  SetWorkerThreads(threads);
  House house = test_support::GridHouse();
  LogTable logs;
  GenerateLogs(house, logs);
  test_support::HeadlessSurface surface(1280, 720);
  Graphics g(surface);
  Drawing drawing;
  const HouseViewSettings shown;
  OpenGraphics(g);
  InstallHousePicture(g, drawing, house, shown, logs);
  StartHouseView(g);
  RedrawAll(g);  // records the logs' picture
  surface.lines3D = 0;
  surface.keyPressedCalls = 0;
  surface.keyPressedAfter = checks;
  RedrawAll(g);
  SetWorkerThreads(0);
  return surface.lines3D;
}

// A key that waits when the redraw begins stops it before the logs on any
// number of threads; on one thread, a key that comes later stops the redraw of
// the 4,872 logs part way, and later still further on.
TEST(ParallelPictureKeys, AWaitingKeyCutsTheRedrawShort) {
  const int whole = LinesUntilAKey(1, -1);
  ASSERT_GT(whole, 100000);
  EXPECT_EQ(LinesUntilAKey(6, -1), whole);
  EXPECT_LT(LinesUntilAKey(1, 0), 100);
  EXPECT_LT(LinesUntilAKey(6, 0), 100);
  const int afterOne = LinesUntilAKey(1, 1), afterTwo = LinesUntilAKey(1, 2);
  EXPECT_GT(afterOne, whole / 10);
  EXPECT_LT(afterOne, afterTwo);
  EXPECT_LT(afterTwo, whole);
}

// The program with two and four windows, turned, shaded, the screenshots of a
// run with LOGHOUSE_THREADS=1 against those of a run with 7 threads.
struct ParallelProgram : test_support::ProgramRunFixture {};

TEST_F(ParallelProgram, ShowsTheOneThreadPictures) {
  Put("run.keys",
      " @<Shot two.png>$<Shot four.png><Tab><Left><Shot turned.png><Ctrl-Q><Shot shaded.png>"
      "<Tab><PgUp><PgUp><Shot zoomed.png><Ctrl-Z>0");
  const std::vector<std::string> shots = {"two", "four", "turned", "shaded", "zoomed"};
  std::vector<std::vector<std::uint32_t>> pictures[2];
  for (int run = 0; run < 2; ++run) {
    const auto result = Run({"--headless", "--size", "1000x700", "--keys", "run.keys"},
                            {run == 0 ? "LOGHOUSE_THREADS=1" : "LOGHOUSE_THREADS=7"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const auto& shot : shots) {
      int w = 0, h = 0;
      std::vector<std::uint32_t> pixels;
      ASSERT_TRUE(ReadShot(shot + ".png", w, h, pixels)) << shot;
      EXPECT_EQ(w * h, 1000 * 700);
      pictures[run].push_back(std::move(pixels));
    }
  }
  for (std::size_t k = 0; k < shots.size(); ++k) EXPECT_TRUE(pictures[0][k] == pictures[1][k]) << shots[k];
}

}  // namespace
}  // namespace loghouse
