// The log table as a spreadsheet on the 4,872-log grid house: its rows, the
// CSV and the .xlsx workbook (with the cutting plan), and the table's DXF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "documents/log_table_drawing.h"
#include "documents/pack_blanks.h"
#include "drawings/drawing.h"
#include "model/log_generation.h"
#include "output/dxf_writer.h"
#include "output/log_table_csv.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

struct Grid {
  House house = test_support::GridHouse();
  LogTable logs;
  CuttingPlan plan;
  Grid() {
    // The order matters: the plan is packed from the logs, so they must be generated first.
    GenerateLogs(house, logs);
    plan = PackBlanks(logs, PackingInput{});
  }
};
// Built on the first call and then shared by the benchmarks below, which fetch it before their
// timing loops, so generation and packing are never timed. It is const, so no benchmark can change
// the house under the next.
const Grid& TheGrid() {
  static const Grid grid;
  return grid;
}

void BM_LogTableRows(benchmark::State& state) {
  const Grid& g = TheGrid();
  // Here listing the rows is itself the timed work; the CSV and workbook benchmarks list them once
  // beforehand and time only what follows.
  for (auto _ : state) benchmark::DoNotOptimize(ListLogTable(g.house, g.logs, LogTableSections::byWalls, 0));
}
BENCHMARK(BM_LogTableRows)->Unit(benchmark::kMillisecond);

void BM_LogTableCsv(benchmark::State& state) {
  const Grid& g = TheGrid();
  const auto table = ListLogTable(g.house, g.logs, LogTableSections::byWalls, 0);
  for (auto _ : state) benchmark::DoNotOptimize(LogTableCsv(table));
}
BENCHMARK(BM_LogTableCsv)->Unit(benchmark::kMillisecond);

void BM_LogTableXlsx(benchmark::State& state) {
  const Grid& g = TheGrid();
  const auto table = ListLogTable(g.house, g.logs, LogTableSections::byWalls, 0);
  // The packing was done with the grid; this only turns the finished plan into a table, also
  // outside the timing.
  const auto plan = ListCuttingPlan(g.house, g.logs, g.plan);
  const std::filesystem::path target = std::filesystem::temp_directory_path() / "bench.XLSX";
  for (auto _ : state) benchmark::DoNotOptimize(LogTableXlsx(table, &plan, target));
}
BENCHMARK(BM_LogTableXlsx)->Unit(benchmark::kMillisecond);

void BM_LogTableDxf(benchmark::State& state) {
  const Grid& g = TheGrid();
  // The layout is worked out once, so a pass costs only drawing the table into the sink and
  // writing the DXF text.
  const LogTableLayout layout = LayOutLogTable(g.house, g.logs, LogTableSections::byWalls);
  Drawing d;
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteDxf([&](DrawingSink& sink) { DrawLogTable(d, g.house, g.logs, layout, 0.2f, 0, sink); }));
}
BENCHMARK(BM_LogTableDxf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
