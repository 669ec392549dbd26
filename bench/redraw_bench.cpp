// How long one full redraw of the house picture takes at 1920 x 1080,
// wire-frame and shaded, for the new house and a house of about 5,000 logs:
// in the test raster (pixels drawn), and on a surface that draws nothing
// (the cost of the picture code alone: outlines, projection, text, faces).
#include <benchmark/benchmark.h>

#include "frame/house_picture.h"
#include "graphics/redraw.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/grid_house.h"
#include "support/test_surface.h"

namespace loghouse {
namespace {

// Takes every call and draws nothing.
class NullSurface : public Surface {
 public:
  int ScreenWidth() const override { return 1920; }
  int ScreenHeight() const override { return 1080; }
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
  void ShowPointer() override {}
  void HidePointer() override {}
  bool KeyPressed() override { return false; }
  int ReadKey() override { return 27; }
  void GetMouseState(int& x, int& y, int& b) override { x = y = b = 0; }

 private:
  int colour_ = 15;
};

template <class S>
void Redraw(benchmark::State& state, House house, int shaded) {
  LogTable logs;
  GenerateLogs(house, logs);
  S surface;
  Graphics g(surface);
  Drawing drawing;
  OpenGraphics(g);
  InstallHousePicture(g, drawing, house, logs);
  StartHouseView(g);
  g.view.shadedView = shaded;
  for (auto _ : state) {
    RedrawAll(g);
    benchmark::ClobberMemory();
  }
  state.counters["logs"] = double(logs.count());
}

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

struct Raster : test::TestSurface {
  Raster() : TestSurface(1920, 1080) {}
};
void Pixels(benchmark::State& state, House house, int shaded) { Redraw<Raster>(state, house, shaded); }
void NoPixels(benchmark::State& state, House house, int shaded) { Redraw<NullSurface>(state, house, shaded); }

BENCHMARK_CAPTURE(Pixels, new_house_wire, NewHouse(), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pixels, new_house_shaded, NewHouse(), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pixels, large_house_wire, testing::GridHouse(), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pixels, large_house_shaded, testing::GridHouse(), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, new_house_wire, NewHouse(), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, new_house_shaded, NewHouse(), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, large_house_wire, testing::GridHouse(), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoPixels, large_house_shaded, testing::GridHouse(), 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
