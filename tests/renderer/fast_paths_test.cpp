// The renderer's quick ways through faces and solid lines (32-bit steps, the
// rows of a face cut first and its lower half walked upward) write exactly
// what the plain definitions write, where the numbers are hardest: depths
// over the whole 32-bit range (a span's last step overshoots its end and
// wraps), vertices millions of pixels away, faces a pixel wide, and a
// window clip that cuts the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "base/face_rows.h"
#include "base/render_batch.h"
#include "renderer/renderer.h"

namespace loghouse {
namespace {

constexpr int kWidth = 211, kHeight = 157;

struct FaceCase {
  std::string name;
  int depthRange;  // depths drawn from -depthRange..depthRange (0: all of int32)
  int reach;       // how far outside the buffer vertices may lie
  bool directDraw;
  int bands;
};

RenderState Prepared(const FaceCase& c) {
  RenderState state;
  InitFrameBuffer(state, kWidth, kHeight);
  SetFastDrawing(state, c.directDraw ? 0 : 1);
  SetDirectDraw(state, 0);
  SetViewport(state, 3, 7, kWidth - 9, kHeight - 2);
  state.windowClip = {17, 4, kWidth - 25, kHeight - 30};
  return state;
}

class FastFaces : public ::testing::TestWithParam<FaceCase> {};

// Faces drawn by a batch against the same faces cut into their rows by
// ForEachTriangleRow and drawn span by span.
TEST_P(FastFaces, FillWhatTheirSpansFill) {
  const FaceCase& c = GetParam();
  std::mt19937 random(91);
  auto between = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  RenderBatch batch;
  batch.faceTop = -3;
  batch.faceBottom = kHeight - 12;
  for (int k = 0; k < 1500; ++k) {
    int index[3];
    const bool thin = k % 4 == 0;  // a pixel or two wide: the usual face of a far log
    const int x0 = int(between(-30, kWidth + 30));
    for (int& i : index) {
      const bool far = between(0, 7) == 0;
      const int x = far ? int(between(-c.reach, c.reach)) : thin ? x0 + int(between(0, 2)) : int(between(-30, kWidth + 30));
      const int y = far ? int(between(-c.reach, c.reach)) : int(between(-30, kHeight + 30));
      const int depth = c.depthRange == 0 ? int(between(INT32_MIN, INT32_MAX)) : int(between(-c.depthRange, c.depthRange));
      i = batch.AddPoint({x, y, depth});
    }
    batch.Add(BatchOpKind::triangle, index[0], index[1], index[2], int(between(1, 200)));
  }
  RenderState bySpans = Prepared(c);
  for (const BatchOp& op : batch.ops) {
    SetColor(bySpans, op.colour);
    ForEachTriangleRow(batch.points[std::size_t(op.a)], batch.points[std::size_t(op.b)],
                       batch.points[std::size_t(op.c)], batch.faceTop, batch.faceBottom,
                       [&](const DepthSpan& s) { SpanXY(bySpans, s.x1, s.y, s.depth1, s.x2, s.depth2); });
  }
  RenderState byBatch = Prepared(c);
  DrawBatch(byBatch, batch, c.bands);
  EXPECT_TRUE(bySpans.frameBuffer == byBatch.frameBuffer);
  EXPECT_TRUE(bySpans.depthBuffer == byBatch.depthBuffer);
  EXPECT_TRUE(bySpans.windowPixels == byBatch.windowPixels);
  EXPECT_EQ(bySpans.windowChanged, byBatch.windowChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, FastFaces,
    ::testing::Values(FaceCase{"NearDepthsWhole", 5000, 3000, true, 1},
                      FaceCase{"AllDepthsWhole", 0, 3000, true, 1},
                      FaceCase{"AllDepthsInBands", 0, 3000, false, 9},
                      FaceCase{"FarVerticesWhole", 0, 1500000000, true, 1},
                      FaceCase{"FarVerticesInBands", 100000, 1500000000, false, 5}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return info.param.name; });

struct LineCase {
  std::string name;
  BatchOpKind kind;  // line3D or line2D
  int bands;         // 1: drawn whole; more: each band steps only its rows
};

class FastLines : public ::testing::TestWithParam<LineCase> {};

// A solid line alone on an empty buffer: step k of `steps` lies at the
// major coordinate plus k, the minor one plus trunc(k * d / steps), at depth
// trunc(k * dz / steps) from its first point, and a 3-D line is drawn where
// that depth is not below the empty depth; a 2-D line is drawn at every step
// and at its first point, and leaves the depths alone. In bands, the steps
// of each band begin where the line enters its rows.
TEST_P(FastLines, SolidLinesOfEveryDepthRangeMatchTheTruncatingDivision) {
  const LineCase& c = GetParam();
  const bool depthTested = c.kind == BatchOpKind::line3D;
  std::mt19937 random(5);
  auto between = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  for (int line = 0; line < 400; ++line) {
    RenderState state;
    InitFrameBuffer(state, kWidth, kHeight);
    SetColor(state, 9);
    const int x1 = int(between(0, kWidth - 1)), y1 = int(between(0, kHeight - 1));
    const int x2 = int(between(0, kWidth - 1)), y2 = int(between(0, kHeight - 1));
    const bool wide = line % 2 == 0;
    const int z1 = int(wide ? between(INT32_MIN, INT32_MAX) : between(-900, 900));
    const int z2 = int(wide ? between(INT32_MIN, INT32_MAX) : between(-900, 900));
    RenderBatch batch;
    batch.Add(c.kind, batch.AddPoint({x1, y1, z1}), batch.AddPoint({x2, y2, z2}));
    DrawBatch(state, batch, c.bands);
    const std::int64_t dx = x2 - x1, dy = y2 - y1, dz = std::int64_t(z2) - z1;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    const std::int64_t divisor = std::max<std::int64_t>(steps, 1);  // a 2-D line of one point
    int drawn = 0;
    for (std::int64_t k = depthTested ? 1 : 0; k <= steps; ++k) {
      const std::int64_t x = x1 + (alongX ? (dx > 0 ? k : -k) : k * dx / divisor);
      const std::int64_t y = y1 + (alongX ? k * dy / divisor : (dy > 0 ? k : -k));
      const std::int64_t z = z1 + k * dz / divisor;
      const bool shown = !depthTested || z >= DepthEmpty;
      drawn += shown;
      const std::int32_t depth = depthTested && shown ? std::int32_t(z) : DepthEmpty;
      ASSERT_EQ(BufferDepth(state, int(x), int(y)), depth) << "line " << line << " k " << k;
      ASSERT_EQ(BufferPixel(state, int(x), int(y)), shown ? state.curPixel : 0u) << "line " << line << " k " << k;
      ASSERT_EQ(WindowPixel(state, int(x), int(y)), shown ? state.curPenColor : 0u) << "line " << line << " k " << k;
    }
    int written = 0;
    for (const std::uint32_t pixel : state.frameBuffer) written += pixel != 0;
    EXPECT_EQ(written, drawn) << "line " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Renderer, FastLines,
                         ::testing::Values(LineCase{"DepthTestedWhole", BatchOpKind::line3D, 1},
                                           LineCase{"DepthTestedInBands", BatchOpKind::line3D, 7},
                                           LineCase{"FlatWhole", BatchOpKind::line2D, 1},
                                           LineCase{"FlatInBands", BatchOpKind::line2D, 11}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace loghouse
