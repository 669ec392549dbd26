// The renderer's whole-row fills and span batches against the per-pixel rules
// they stand for: a bar is the window rectangle pixel by pixel (clipped to the
// window clip and the buffer), and a batch of spans is SpanXY for each in turn.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "renderer/palette.h"
#include "renderer/renderer.h"

namespace loghouse {
namespace {

// Window pixel (x, y) := color, inside the window clip and the buffer.
void WindowPut(RenderState& state, int x, int y, std::uint32_t color) {
  const PixelRect& clip = state.windowClip;
  if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
  const std::ptrdiff_t entry = BufferEntry(state, x, y);
  if (entry < 0) return;
  state.windowPixels[std::size_t(entry)] = color;
  state.windowChanged = true;
}

// Frame buffer pixel (x, y) := color, inside the buffer.
void BufferPut(RenderState& state, int x, int y, std::uint32_t color) {
  const std::ptrdiff_t entry = BufferEntry(state, x, y);
  if (entry >= 0) state.frameBuffer[std::size_t(entry)] = color;
}

// The window rectangle as the window system draws it, one pixel at a time.
void ScreenBarByPixels(RenderState& state, int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const std::uint32_t fill = BackgroundBrushColor(state.backgroundScheme);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
      WindowPut(state, x, y, edge ? state.curPenColor : fill);
    }
}

void BufferBarByPixels(RenderState& state, int left, int top, int right, int bottom) {
  if (state.directDraw) ScreenBarByPixels(state, left, top, right, bottom);
  const std::uint32_t fill = PaletteColor(BackgroundColorIndex(state.backgroundScheme));
  for (int y = std::max(top, 0); y <= std::min(bottom, state.bufH - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, state.bufW - 1); ++x) BufferPut(state, x, y, fill);
}

RenderState Noisy(std::mt19937& random, int width, int height) {
  RenderState state;
  InitFrameBuffer(state, width, height);
  std::uniform_int_distribution<std::uint32_t> pixel(0, 0xFFFFFF);
  for (auto& p : state.frameBuffer) p = pixel(random);
  for (auto& p : state.windowPixels) p = pixel(random);
  state.windowChanged = false;
  return state;
}

TEST(RowFills, BarsMatchThePixelByPixelRectangleUnderEveryClip) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> coordinate(-6, 26), scheme(0, 4), colour(0, 40), flag(0, 1);
  for (int trial = 0; trial < 3000; ++trial) {
    RenderState fast = Noisy(random, 17, 11);
    SetBackgroundScheme(fast, scheme(random));
    SetFastDrawing(fast, flag(random));
    SetDirectDraw(fast, flag(random));
    if (flag(random)) SetViewport(fast, coordinate(random), coordinate(random), coordinate(random), coordinate(random));
    SetColor(fast, colour(random));  // the pen of the window clip now in use
    RenderState slow = fast;
    const int left = coordinate(random), top = coordinate(random), right = coordinate(random),
              bottom = coordinate(random);
    const bool screenOnly = flag(random);
    if (screenOnly) {
      ScreenBar(fast, left, top, right, bottom);
      ScreenBarByPixels(slow, left, top, right, bottom);
    } else {
      BufferBar(fast, left, top, right, bottom);
      BufferBarByPixels(slow, left, top, right, bottom);
    }
    ASSERT_EQ(fast.windowPixels, slow.windowPixels) << "trial " << trial << " bar " << left << "," << top << " "
                                                    << right << "," << bottom;
    ASSERT_EQ(fast.frameBuffer, slow.frameBuffer) << "trial " << trial;
    ASSERT_EQ(fast.windowChanged, slow.windowChanged) << "trial " << trial;
  }
}

TEST(SpanBatches, ABatchDrawsAsItsSpansOneByOne) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(-30, 60), y(-5, 25), depth(-2000, 2000), count(1, 40), flag(0, 1);
  for (int trial = 0; trial < 300; ++trial) {
    RenderState batch = Noisy(random, 40, 20);
    for (auto& d : batch.depthBuffer) d = depth(random);
    SetFastDrawing(batch, flag(random));
    SetDirectDraw(batch, flag(random));
    SetViewport(batch, x(random) / 4, y(random) / 4, 30 + x(random) / 4, 15 + y(random) / 4);
    SetColor(batch, 100 + trial % 300);
    RenderState single = batch;
    std::vector<DepthSpan> spans(std::size_t(count(random)));
    for (auto& s : spans) s = {x(random), y(random), depth(random), x(random), depth(random)};
    SpansXY(batch, spans.data(), spans.size());
    for (const auto& s : spans) SpanXY(single, s.x1, s.y, s.depth1, s.x2, s.depth2);
    ASSERT_EQ(batch.frameBuffer, single.frameBuffer) << "trial " << trial;
    ASSERT_EQ(batch.depthBuffer, single.depthBuffer) << "trial " << trial;
    ASSERT_EQ(batch.windowPixels, single.windowPixels) << "trial " << trial;
    ASSERT_EQ(batch.windowChanged, single.windowChanged) << "trial " << trial;
  }
}

// The depths along a span follow z1 + ((x - x1 + 1)(z2 - z1)) / (x2 - x1), truncated,
// for widths of one pixel and for differences that need more than 32 bits.
TEST(SpanBatches, SpanDepthsAreTheTruncatedQuotients) {
  struct Case {
    int x1, depth1, x2, depth2;
  };
  const Case cases[] = {{3, 10, 4, -7}, {3, -7, 3, 20}, {0, -1000000000, 30, 1000000000},
                        {0, 1000000000, 37, -1000000000}, {5, 1, 12, 2}, {12, 100, 5, -3}};
  for (const Case& c : cases) {
    RenderState state;
    InitFrameBuffer(state, 40, 3);
    SpanXY(state, c.x1, 1, c.depth1, c.x2, c.depth2);
    int x1 = c.x1, x2 = c.x2;
    std::int64_t z1 = c.depth1, z2 = c.depth2;
    if (x1 > x2) std::swap(x1, x2), std::swap(z1, z2);
    const std::int64_t width = x2 == x1 ? 1 : x2 - x1;
    for (int x = x1; x <= x2; ++x)
      EXPECT_EQ(BufferDepth(state, x, 1), std::int32_t(z1 + (std::int64_t(x - x1 + 1) * (z2 - z1)) / width))
          << "span " << c.x1 << ".." << c.x2 << " at " << x;
  }
}

}  // namespace
}  // namespace loghouse
