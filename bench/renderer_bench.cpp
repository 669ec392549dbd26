// How fast the renderer fills faces, draws depth-tested lines and clears a full-HD client area.
#include <benchmark/benchmark.h>

#include "renderer/renderer.h"

namespace loghouse {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

void BM_SpanFullFrame(benchmark::State& state) {
  RenderState render;
  InitFrameBuffer(render, kWidth, kHeight);
  SetColor(render, 150);
  // Kept outside the timing loop so that it goes on rising from pass to pass (1, 2, 3 and so on);
  // starting again at 1 would offer depths the frame already holds.
  int depth = 0;
  for (auto _ : state) {
    ++depth;  // each pass nearer, so every pixel is written
    for (int y = 0; y < kHeight; ++y) SpanXY(render, 0, y, depth, kWidth - 1, depth);
  }
  // An item is one pixel: rows 0 to 1079 of 1920 pixels make 2,073,600 a pass.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_SpanFullFrame)->Unit(benchmark::kMillisecond);

void BM_DashedLines3D(benchmark::State& state) {
  RenderState render;
  InitFrameBuffer(render, kWidth, kHeight);
  SetColor(render, 15);
  SetLineStyle(render, kLineDashed, 0x7777, 1);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      MoveTo3D(render, -100 + i, -50, 0);
      LineTo3D(render, kWidth + 100 - i, kHeight + 50, 100000);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DashedLines3D)->Unit(benchmark::kMillisecond);

void BM_ClearAndShowFast(benchmark::State& state) {
  RenderState render;
  InitFrameBuffer(render, kWidth, kHeight);
  SetFastDrawing(render, 1);
  for (auto _ : state) {
    ClearFrameBuffer(render);
    UpdateScreen(render);
    benchmark::DoNotOptimize(render.windowPixels.data());
  }
}
BENCHMARK(BM_ClearAndShowFast)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
