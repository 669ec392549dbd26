// How fast the whole log table is rebuilt, on the new house and on a house of
// about 5,000 logs, with the plain pair loops and with the indexed searches,
// and what two odd houses cost.
#include <benchmark/benchmark.h>

#include "../tests/support/grid_house.h"
#include "model/log_generation.h"

namespace loghouse {
namespace {

House LargeHouse() { return test_support::GridHouse(); }

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

void Generate(benchmark::State& state, House house, GenerateOptions options) {
  LogTable table;
  for (auto _ : state) {
    GenerateLogs(house, table, options);
    benchmark::DoNotOptimize(table.logs.data());
  }
  state.counters["logs"] = double(table.count());
  state.counters["logs_per_second"] =
      benchmark::Counter(double(table.count()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

constexpr GenerateOptions kPlain{PairSearch::plainLoops, PairSearch::plainLoops};
constexpr GenerateOptions kIndexed{PairSearch::indexed, PairSearch::indexed};
constexpr GenerateOptions kIndexedCrossingsOnly{PairSearch::indexed, PairSearch::plainLoops};

BENCHMARK_CAPTURE(Generate, new_house_plain, NewHouse(), kPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generate, new_house_indexed, NewHouse(), kIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generate, large_house_plain, LargeHouse(), kPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, large_house_indexed_crossings, LargeHouse(), kIndexedCrossingsOnly)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, large_house_indexed, LargeHouse(), kIndexed)->Unit(benchmark::kMillisecond);

// Odd files: 100 walls x 32 tiers over courses -1000..1000 that make no log,
// laid out course by course and only where a log can be; and the large house
// with one wall typed with a log height of 183000, whose crossing search with
// one window for all heights visited nearly every log for every log.
House TallWallHouse() {
  House house = test_support::GridHouse();
  house.wall(1).logHeight = 183000;
  return house;
}
constexpr GenerateOptions kEveryCourse{PairSearch::indexed, PairSearch::indexed, PairSearch::plainLoops};
BENCHMARK_CAPTURE(Generate, no_log_house_every_course, test_support::NoLogHouse(kMaxWalls, kMaxTiers, -1000, 1000),
                  kEveryCourse)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Generate, no_log_house_bounded, test_support::NoLogHouse(kMaxWalls, kMaxTiers, -1000, 1000), kIndexed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, tall_wall_house_indexed, TallWallHouse(), kIndexed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
