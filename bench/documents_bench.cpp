// The builder's documents of the grid house of about 5,000 logs: packing the
// logs into blanks by the indexed search and by the written scan (side by
// side, with a check that both give the same blanks log for log), and the log
// table laid out and drawn: the document code alone into a sink that counts,
// and the whole redraw through the program's headless renderer at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "documents/log_table_drawing.h"
#include "documents/pack_blanks.h"
#include "ui/redraw.h"
#include "model/log_generation.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

const test_support::GridHouseWithLogs& Grid() { return test_support::SharedGridHouse(); }

void Pack(benchmark::State& state, bool indexed) {
  const LogTable& logs = Grid().logs;
  DocumentSettings settings;
  ResetDocumentSettings(settings);
  const PackingInput in = PackingInputOf(settings);
  CuttingPlan plan;
  for (auto _ : state) {
    plan = indexed ? PackBlanks(logs, in) : PackBlanksScan(logs, in);
    benchmark::ClobberMemory();
  }
  const CuttingPlan other = indexed ? PackBlanksScan(logs, in) : PackBlanks(logs, in);
  state.counters["logs"] = double(logs.count());
  state.counters["blanks"] = double(plan.stats.blankCount);
  state.counters["same_as_other_search"] = plan.blankOfLog == other.blankOfLog ? 1 : 0;
}
void PackBlanksIndexed(benchmark::State& state) { Pack(state, true); }
void PackBlanksWrittenScan(benchmark::State& state) { Pack(state, false); }
BENCHMARK(PackBlanksIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(PackBlanksWrittenScan)->Unit(benchmark::kMillisecond);

struct CountingSink : DrawingSink {
  void Polyline(std::span<const Vec3> p) override { points += p.size(); }
  void Segments(std::span<const Vec3> p) override { points += p.size(); }
  void Text(const DrawingText&) override { ++texts; }
  std::size_t points = 0, texts = 0;
};

void LogTableIntoASink(benchmark::State& state) {
  const auto& grid = Grid();
  Drawing d;
  CountingSink sink;
  int sheets = 0;
  for (auto _ : state) {
    const auto layout = LayOutLogTable(grid.house, grid.logs, LogTableSections::byWalls);
    DrawLogTable(d, grid.house, grid.logs, layout, 0.2f, 0, sink);
    sheets = layout.sheetCount;
  }
  state.counters["sheets"] = sheets;
  state.counters["texts_per_pass"] = double(sink.texts) / double(state.iterations());
}
BENCHMARK(LogTableIntoASink)->Unit(benchmark::kMillisecond);

constexpr int kWidth = 1920, kHeight = 1080;
class HeadlessSurface : public PlatformSurface {
 public:
  HeadlessSurface() : HeadlessSurface(MakeHeadlessPlatform(kWidth, kHeight)) {}

 private:
  // The platform is made before the surface over it and kept beside it.
  explicit HeadlessSurface(std::unique_ptr<Platform> platform)
      : PlatformSurface(*platform), platform_(std::move(platform)) {}

  std::unique_ptr<Platform> platform_;
};

void LogTableRedraw(benchmark::State& state) {
  const auto& grid = Grid();
  HeadlessSurface surface;
  Graphics g(surface);
  Drawing d;
  OpenGraphics(g);
  ShownPicture(g).draw = [&](Graphics&, DrawingSink& sink) {
    const auto layout = LayOutLogTable(grid.house, grid.logs, LogTableSections::byWalls);
    DrawLogTable(d, grid.house, grid.logs, layout, 0.2f, 0, sink);
  };
  ShownPicture(g).extents = [](Graphics& gr) {
    Box2 box;
    BoxStart(gr.view, 0, 0, 0, box);
    BoxAdd(gr.view, 290, 210, 0, box);
    return box;
  };
  g.view.viewMatrix = LoadStandardView(1);
  ApplyViewMatrix(g.view);
  FitAll(g);
  for (auto _ : state) {
    RedrawAll(g);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(LogTableRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
