// What writing the recovery file after a change costs on the grid house of
// about 5,000 logs, beside one generation of the same house's logs (which
// every change costs already): the whole write with its flushes to the disk,
// and the same write with the flushes left out, which is the text and the
// system calls alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "model/log_generation.h"
#include "model/recovery_file.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// A recovery directory of the benchmark's own on the temporary directory's
// disk, gone when the benchmark ends.
struct BenchDirectory {
  fs::path path;
  BenchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "loghouse-recovery-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~BenchDirectory() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

void Write(benchmark::State& state, bool flushed) {
  const House house = test_support::GridHouse();
  const BenchDirectory directory;
  RecoveryOpenResult opened = OpenRecoveryFile(directory.path, house.projectName);
  if (!opened.ok) {
    state.SkipWithError("no recovery file");
    return;
  }
  SaveOperations operations = SystemSaveOperations();
  if (!flushed) operations.sync = [](int) { return 0; };
  for (auto _ : state) {
    if (!opened.file.Write(house, directory.path, operations).ok) {
      state.SkipWithError("the write failed");
      break;
    }
  }
  state.counters["bytes"] = double(fs::file_size(opened.file.path()));
  opened.file.Remove();
}

void GenerateGridLogs(benchmark::State& state) {
  House house = test_support::GridHouse();
  LogTable table;
  for (auto _ : state) {
    GenerateLogs(house, table);
    benchmark::DoNotOptimize(table.logs.data());
  }
  state.counters["logs"] = double(table.count());
}

BENCHMARK_CAPTURE(Write, grid_house, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, grid_house_without_flushes, false)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateGridLogs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
