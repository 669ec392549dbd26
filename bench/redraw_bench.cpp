// How long one full redraw of the house picture takes at 1920 x 1080, wire-frame
// and shaded, for the new house and a house of about 5,000 logs: through the
// program's own headless platform and software renderer (the main figures), on
// one thread (threads:1) and on the worker pool (threads:0, the default count,
// shown as the "threads" counter); and on a surface that draws nothing (the
// cost of the picture code alone: outlines, projection, text, faces). "Edit" is
// what an editing command costs: the logs generated again, then a shaded
// redraw (the logs' picture is recorded afresh for the new logs). The label
// "picture" is a checksum of what the window shows after the redraw, so that
// two builds and the two thread counts can be compared for an unchanged picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "program/house_picture.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"
#include "base/worker_pool.h"
#include "bench_support.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

// Takes every call and draws nothing.
class NullSurface : public Surface {
 public:
  int ScreenWidth() const override { return kWidth; }
  int ScreenHeight() const override { return kHeight; }
  void InitFrameBuffer() override {}
  void UpdateScreen() override {}
  void SetDirectDraw(int) override {}
  void SetColor(int index) override { colour_ = index; }
  int GetColor() const override { return colour_; }
  void SetBackgroundScheme(int) override {}
  void SetLineStyle(int, int, int) override {}
  void SetXorMode(int) override {}
  void SetViewport(int, int, int, int) override {}
  void ClearViewport() override {}
  void BufferBar(int, int, int, int) override {}
  void MoveTo(int x, int) override { benchmark::DoNotOptimize(x); }
  void LineTo(int x, int) override { benchmark::DoNotOptimize(x); }
  void MoveTo3D(int x, int, int) override { benchmark::DoNotOptimize(x); }
  void LineTo3D(int x, int, int) override { benchmark::DoNotOptimize(x); }
  void SpanXY(int x, int, int, int, int) override { benchmark::DoNotOptimize(x); }
  void DrawBatch(const RenderBatch& batch) override { benchmark::DoNotOptimize(batch.ops.size()); }
  void ShowPointer() override {}
  void HidePointer() override {}
  bool KeyPressed() override { return false; }
  int ReadKey() override { return 27; }
  void GetMouseState(int& x, int& y, int& b) override { x = y = b = 0; }

  std::uint32_t Checksum() const { return 0; }

 private:
  int colour_ = 15;
};

template <class S>
void Redraw(benchmark::State& state, House house, int shaded, bool edit = false) {
  const Threads threads(int(state.range(0)));
  LogTable logs;
  GenerateLogs(house, logs);
  S surface;
  Graphics g(surface);
  Drawing drawing;
  OpenGraphics(g);
  const HouseViewSettings shown;
  InstallHousePicture(g, drawing, house, shown, logs);
  StartHouseView(g);
  g.view.shadedView = shaded;
  RedrawAll(g);
  for (auto _ : state) {
    if (edit) GenerateLogs(house, logs);
    RedrawAll(g);
    benchmark::ClobberMemory();
  }
  state.counters["logs"] = double(logs.count());
  state.counters["threads"] = double(WorkerThreads());
  char label[32];
  std::snprintf(label, sizeof label, "picture %08x", surface.Checksum());
  state.SetLabel(label);
}

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

void Renderer(benchmark::State& state, House house, int shaded) { Redraw<HeadlessSurface>(state, house, shaded); }
void NoPixels(benchmark::State& state, House house, int shaded) { Redraw<NullSurface>(state, house, shaded); }
void Edit(benchmark::State& state, House house) { Redraw<HeadlessSurface>(state, house, 1, true); }

// threads:1 is the single-threaded renderer, threads:0 the default pool.
BENCHMARK_CAPTURE(Renderer, new_house_wire, NewHouse(), 0)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, new_house_shaded, NewHouse(), 1)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, large_house_wire, test_support::GridHouse(), 0)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, large_house_shaded, test_support::GridHouse(), 1)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Edit, large_house_shaded, test_support::GridHouse())->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, new_house_wire, NewHouse(), 0)->ArgName("threads")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, new_house_shaded, NewHouse(), 1)->ArgName("threads")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, large_house_wire, test_support::GridHouse(), 0)->ArgName("threads")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, large_house_shaded, test_support::GridHouse(), 1)->ArgName("threads")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
