// The 3-D model of the grid house of 4,872 logs: its bytes made, and made and
// saved beside the target and renamed, with the log table's CSV of the same
// house beside them for scale. The counters give the file's size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/file_io.h"
#include "model/log_csv.h"
#include "model/log_generation.h"
#include "output/glb_writer.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

const test_support::GridHouseWithLogs& Grid() { return test_support::SharedGridHouse(); }

void Counters(benchmark::State& state, const std::string& bytes) {
  std::set<int> groups;
  for (std::size_t i = 0; i < Grid().logs.logs.size(); ++i)
    groups.insert(Grid().logs.logs[i].group < 0 ? -Grid().logs.logs[i].group - 1 : int(i));
  state.counters["logs"] = double(Grid().logs.count());
  state.counters["meshes"] = double(groups.size());
  state.counters["MB"] = double(bytes.size()) / (1 << 20);
}

void GridHouseGlbBytes(benchmark::State& state) {
  std::string bytes;
  for (auto _ : state) {
    bytes = HouseGlb(Grid().house, Grid().logs);
    benchmark::DoNotOptimize(bytes.data());
  }
  Counters(state, bytes);
}
BENCHMARK(GridHouseGlbBytes)->Unit(benchmark::kMillisecond);

void GridHouseGlbSaved(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("loghouse-bench-" + std::to_string(::getpid()) + ".glb");
  std::string bytes;
  for (auto _ : state) {
    bytes = HouseGlb(Grid().house, Grid().logs);
    if (!SaveFileReplacing(file, bytes).ok) state.SkipWithError("the model could not be saved");
  }
  std::filesystem::remove(file);
  Counters(state, bytes);
}
BENCHMARK(GridHouseGlbSaved)->Unit(benchmark::kMillisecond);

void GridHouseLogsCsv(benchmark::State& state) {
  std::string bytes;
  for (auto _ : state) {
    bytes = LogsCsv(Grid().logs);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["MB"] = double(bytes.size()) / (1 << 20);
}
BENCHMARK(GridHouseLogsCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
