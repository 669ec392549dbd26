// Many exclusive-or pixels marked at once, in bands on the worker threads,
// change the frame, the window and the pen as the lines from each pixel's
// left neighbour, drawn one by one, change them: pixels on every edge of the
// viewport and beyond it, far outside the buffer, marked twice, and in a
// dotted line style, where every pixel is drawn as a line.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/worker_pool.h"
#include "renderer/renderer.h"

namespace loghouse {
namespace {

constexpr int kWidth = 301, kHeight = 203;

void Prepare(RenderState& r, int style) {
  SetDirectDraw(r, 1);
  SetViewport(r, 7, 5, kWidth - 11, kHeight - 9);
  r.windowClip = {30, 0, kWidth - 40, kHeight - 30};
  SetColor(r, 12);
  // A picture under the marks, so that the exclusive-or shows what it changes.
  for (int y = 0; y < kHeight; y += 3) LineXY(r, -7, y - 5, kWidth, y - 5);
  SetLineStyle(r, style, 0, 0);
  SetXorMode(r, 1);
  SetColor(r, 9);
}

TEST(XorPixels, MarkWhatTheLinesFromTheLeftNeighbourMark) {
  SetWorkerThreads(4);
  std::mt19937 random(5);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<Pixel> pixels;
  for (int k = 0; k < 20000; ++k) {
    const bool far = k % 50 == 0;
    pixels.push_back({far ? between(-3000000, 3000000) : between(-12, kWidth), far ? between(-5000, 5000) : between(-8, kHeight)});
    if (k % 7 == 0) pixels.push_back(pixels.back());  // the same pixel twice gives it back
  }
  for (const int edge : {0, 1, kWidth - 18, kWidth - 17})  // the viewport's first and last columns, relative
    for (int y = -6; y < kHeight; y += 5) pixels.push_back({edge, y});
  for (const int style : {0, 2}) {
    RenderState byLines, marked;
    InitFrameBuffer(byLines, kWidth, kHeight);
    InitFrameBuffer(marked, kWidth, kHeight);
    Prepare(byLines, style);
    Prepare(marked, style);
    for (const Pixel& p : pixels) {
      MoveTo3D(byLines, p.x - 1, p.y, 0);
      LineTo3D(byLines, p.x, p.y, 0);
    }
    XorPixels(marked, pixels);
    const RenderState& a = byLines;
    const RenderState& b = marked;
    EXPECT_TRUE(a.frameBuffer == b.frameBuffer) << "style " << style;
    EXPECT_TRUE(a.windowPixels == b.windowPixels) << "style " << style;
    EXPECT_TRUE(a.depthBuffer == b.depthBuffer) << "style " << style;
    EXPECT_EQ(a.windowChanged, b.windowChanged);
    EXPECT_EQ(a.curX3D, b.curX3D);
    EXPECT_EQ(a.curY3D, b.curY3D);
    EXPECT_EQ(a.curDepth3D, b.curDepth3D);
  }
  SetWorkerThreads(0);
}

}  // namespace
}  // namespace loghouse
