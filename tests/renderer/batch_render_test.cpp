// A batch drawn in horizontal bands, on several threads, writes every pixel,
// depth and window pixel that the same operations drawn call by call write,
// and leaves the same pen, line style and pen positions: checked for random
// batches of lines of every style, flat lines, faces, erasing and
// exclusive-or drawing, under a viewport that does not start at the corner.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/render_batch.h"
#include "base/surface.h"
#include "base/worker_pool.h"
#include "renderer/renderer.h"

namespace loghouse {
namespace {

constexpr int kWidth = 317, kHeight = 229;

RenderState Fresh() {
  RenderState state;
  InitFrameBuffer(state, kWidth, kHeight);
  return state;
}

// The renderer's own operations, one call at a time: what a batch stands for.
class RendererCalls : public Surface {
 public:
  explicit RendererCalls(RenderState& state) : state_(state) {}
  int ScreenWidth() const override { return state_.bufW; }
  int ScreenHeight() const override { return state_.bufH; }
  void InitFrameBuffer() override {}
  void UpdateScreen() override { loghouse::UpdateScreen(state_); }
  void SetDirectDraw(int flag) override { loghouse::SetDirectDraw(state_, flag); }
  void SetFastDrawing(int fast) override { loghouse::SetFastDrawing(state_, fast); }
  void SetColor(int index) override { loghouse::SetColor(state_, index); }
  int GetColor() const override { return loghouse::GetColor(state_); }
  void SetBackgroundScheme(int scheme) override { loghouse::SetBackgroundScheme(state_, scheme); }
  void SetLineStyle(int style, int pattern, int thickness) override {
    loghouse::SetLineStyle(state_, style, pattern, thickness);
  }
  void SetXorMode(int flag) override { loghouse::SetXorMode(state_, flag); }
  void SetViewport(int left, int top, int right, int bottom) override {
    loghouse::SetViewport(state_, left, top, right, bottom);
  }
  void ClearViewport() override { loghouse::ClearViewport(state_); }
  void BufferBar(int left, int top, int right, int bottom) override {
    loghouse::BufferBar(state_, left, top, right, bottom);
  }
  void MoveTo(int x, int y) override { loghouse::MoveTo(state_, x, y); }
  void LineTo(int x, int y) override { loghouse::LineTo(state_, x, y); }
  void MoveTo3D(int x, int y, int depth) override { loghouse::MoveTo3D(state_, x, y, depth); }
  void LineTo3D(int x, int y, int depth) override { loghouse::LineTo3D(state_, x, y, depth); }
  void SpanXY(int x1, int y, int depth1, int x2, int depth2) override {
    loghouse::SpanXY(state_, x1, y, depth1, x2, depth2);
  }
  void SpansXY(const DepthSpan* spans, std::size_t count) override { loghouse::SpansXY(state_, spans, count); }
  void ShowPointer() override {}
  void HidePointer() override {}
  bool KeyPressed() override { return false; }
  int ReadKey() override { return 27; }
  void GetMouseState(int& x, int& y, int& buttons) override { x = y = buttons = 0; }

 private:
  RenderState& state_;
};

// A batch of `count` random operations: lines reaching far outside the
// client area, long and short, faces large and thin.
RenderBatch RandomBatch(unsigned seed, int count, bool withErasing) {
  std::mt19937 random(seed);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  RenderBatch batch;
  batch.faceTop = -7;
  batch.faceBottom = kHeight - 8;
  auto point = [&] {
    const bool far = between(0, 9) == 0;
    const int x = far ? between(-5000, 5000) : between(-40, kWidth + 40);
    const int y = far ? between(-5000, 5000) : between(-40, kHeight + 40);
    return batch.AddPoint({x, y, between(-100000, 100000)});
  };
  for (int k = 0; k < count; ++k) {
    switch (between(0, 9)) {
      case 0: batch.Add(BatchOpKind::color, withErasing && between(0, 5) == 0 ? 0 : between(1, 300)); break;
      case 1: {
        static constexpr int kStyles[] = {0, 2, 4, 7};
        batch.Add(BatchOpKind::lineStyle, kStyles[between(0, 3)]);
        break;
      }
      case 2:
      case 3:
      case 4: {
        const int a = point();
        batch.Add(BatchOpKind::line3D, a, point());
        break;
      }
      case 5: {
        const int a = point();
        batch.Add(BatchOpKind::line2D, a, point());
        break;
      }
      default: {
        const int a = point(), b = point();
        batch.Add(BatchOpKind::triangle, a, b, point(), between(1, 500));
        break;
      }
    }
  }
  return batch;
}

struct BandCase {
  std::string name;
  int threads;
  int bands;
  int xorMode;
  int fast;  // fast drawing, not drawing on the window directly
  int scheme;
};

class BatchInBands : public ::testing::TestWithParam<BandCase> {
 protected:
  void SetUp() override { SetWorkerThreads(GetParam().threads); }
  void TearDown() override { SetWorkerThreads(0); }

  static void Prepare(RenderState& r) {
    const BandCase& c = GetParam();
    SetBackgroundScheme(r, c.scheme);
    SetFastDrawing(r, c.fast);
    SetDirectDraw(r, 0);
    SetViewport(r, 5, 9, kWidth - 12, kHeight - 3);
    r.windowClip = {20, 0, kWidth - 30, kHeight - 40};
    SetXorMode(r, c.xorMode);
    SetColor(r, 7);
    MoveTo3D(r, 3, 4, 5);
    MoveTo(r, 6, 7);
  }
  static RenderState Prepared() {
    RenderState state = Fresh();
    Prepare(state);
    return state;
  }
  // The batch drawn call by call.
  static RenderState DrawnByCalls(const RenderBatch& batch) {
    RenderState state = Prepared();
    RendererCalls calls(state);
    ReplayBatch(calls, batch);
    return state;
  }
};

TEST_P(BatchInBands, WritesWhatTheCallsWrite) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    const RenderBatch batch = RandomBatch(seed, 3000, GetParam().xorMode == 0);
    auto byCalls = DrawnByCalls(batch);
    // In bands, whole or in three parts one after another.
    auto banded = Prepared();
    if (seed % 2) {
      DrawBatch(banded, batch, GetParam().bands);
    } else {
      std::vector<RenderBatch> parts(3, batch);
      const std::size_t third = batch.ops.size() / 3;
      parts[0].ops.resize(third);
      parts[1].ops.assign(batch.ops.begin() + std::ptrdiff_t(third), batch.ops.begin() + std::ptrdiff_t(2 * third));
      parts[2].ops.erase(parts[2].ops.begin(), parts[2].ops.begin() + std::ptrdiff_t(2 * third));
      DrawBatches(banded, parts, GetParam().bands);
    }
    const RenderState& a = byCalls;
    const RenderState& b = banded;
    ASSERT_TRUE(a.frameBuffer == b.frameBuffer) << "seed " << seed;
    ASSERT_TRUE(a.depthBuffer == b.depthBuffer) << "seed " << seed;
    ASSERT_TRUE(a.windowPixels == b.windowPixels) << "seed " << seed;
    EXPECT_EQ(a.windowChanged, b.windowChanged);
    EXPECT_EQ(a.requestedColor, b.requestedColor);
    EXPECT_EQ(a.curColor, b.curColor);
    EXPECT_EQ(a.curPixel, b.curPixel);
    EXPECT_EQ(a.curPenColor, b.curPenColor);
    EXPECT_EQ(a.lineStyle, b.lineStyle);
    EXPECT_EQ(a.curX3D, b.curX3D);
    EXPECT_EQ(a.curY3D, b.curY3D);
    EXPECT_EQ(a.curDepth3D, b.curDepth3D);
    EXPECT_EQ(a.curX2D, b.curX2D);
    EXPECT_EQ(a.curY2D, b.curY2D);
  }
}

// Most of the work in a few rows (as a house in the middle of its window),
// in a batch large enough for the work to be estimated: the bands are cut
// narrow there and wide elsewhere, and still write what the calls write.
TEST_P(BatchInBands, WorkCrowdedIntoAFewRowsIsDrawnExactly) {
  std::mt19937 random(77);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  RenderBatch batch;
  batch.faceTop = 0;
  batch.faceBottom = kHeight - 1;
  for (int k = 0; k < 140000; ++k) {
    const bool crowded = k % 10 != 0;
    const int x = between(-10, kWidth + 10);  // small faces and short lines about here
    auto point = [&] {
      const int y = crowded ? between(120, 131) : between(-20, kHeight + 20);
      return batch.AddPoint({x + between(-6, 6), y, between(-1000, 1000)});
    };
    if (k % 97 == 0) batch.Add(BatchOpKind::color, between(1, 300));
    const int a = point(), b = point();
    if (k % 3 == 0)
      batch.Add(BatchOpKind::line3D, a, b);
    else
      batch.Add(BatchOpKind::triangle, a, b, point(), between(1, 500));
  }
  auto byCalls = DrawnByCalls(batch);
  auto banded = Prepared();
  DrawBatch(banded, batch, GetParam().bands);
  EXPECT_TRUE(byCalls.frameBuffer == banded.frameBuffer);
  EXPECT_TRUE(byCalls.depthBuffer == banded.depthBuffer);
  EXPECT_TRUE(byCalls.windowPixels == banded.windowPixels);
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, BatchInBands,
    ::testing::Values(BandCase{"Whole", 1, 1, 0, 0, 0}, BandCase{"TwoBandsOneThread", 1, 2, 0, 0, 0},
                      BandCase{"OddBandsOneThread", 1, 7, 0, 1, 2}, BandCase{"AutomaticFourThreads", 4, 0, 0, 0, 3},
                      BandCase{"ManyBandsFourThreads", 4, 64, 0, 1, 4}, BandCase{"ExclusiveOr", 4, 13, 1, 0, 0},
                      BandCase{"ExclusiveOrFast", 3, 5, 1, 1, 1}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

// Lines far longer than the client area, in every direction, each crossing
// every band: the steps of each band go on exactly where the line enters it.
TEST(BatchInBands, LongLinesContinueAcrossBands) {
  RenderBatch batch;
  batch.faceBottom = kHeight;
  for (int k = 0; k < 200; ++k) {
    const int a = batch.AddPoint({-3000 + 37 * k, -2000 - 11 * k, -50000 + 500 * k});
    const int b = batch.AddPoint({3000 - 29 * k, 2500 + 13 * k, 70000 - 300 * k});
    batch.Add(BatchOpKind::lineStyle, k % 3 == 0 ? 0 : k % 3 == 1 ? 2 : 4);
    batch.Add(k % 2 ? BatchOpKind::line3D : BatchOpKind::line2D, a, b);
    batch.Add(BatchOpKind::line3D, b, a);
  }
  RenderState whole = Fresh(), banded = Fresh();
  DrawBatch(whole, batch, 1);
  DrawBatch(banded, batch, 29);
  EXPECT_TRUE(whole.frameBuffer == banded.frameBuffer);
  EXPECT_TRUE(whole.depthBuffer == banded.depthBuffer);
}

}  // namespace
}  // namespace loghouse
