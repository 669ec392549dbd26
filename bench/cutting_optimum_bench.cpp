// The optimising cutting planner against the written packing, on the new
// house, the grid house of about 5,000 logs and random houses, with raw logs
// of 600 cm and of 450, 600 and 650 cm, kerf 0.5 and trim 2. Each case counts
// the written plan's raw logs (the written rule in 600 cm less the trims, the
// kerf as its gap; with three lengths also in 650 cm), the long logs of each
// (the optimised plan joins its own from pieces it cuts and buys, and counts
// the logs joined and their pieces), the optimised plan's raw logs and length
// bought, and the
// linear-programming bound of that length (for one stock length also as raw
// logs, rounded up).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "documents/optimal_cutting.h"
#include "documents/pack_blanks.h"
#include "model/log_generation.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

constexpr float kKerf = 0.5f, kTrim = 2;

struct HouseLogs {
  House house;
  LogTable logs;
  explicit HouseLogs(House h) : house(std::move(h)) { GenerateLogs(house, logs); }
};

const HouseLogs& NewHouse() {
  static const HouseLogs h([] {
    House house;
    NewDefaultHouse(house);
    return house;
  }());
  return h;
}
const HouseLogs& Grid() {
  static const HouseLogs h(test_support::GridHouse());
  return h;
}
HouseLogs Random(int seed) {
  std::mt19937 rng(std::uint32_t(seed) * 7919u + 17u);
  return HouseLogs(test_support::RandomHouse(rng));
}

OptimalCuttingInput Input(bool threeLengths) {
  OptimalCuttingInput in;
  in.stocks = threeLengths ? std::vector<StockLength>{{450}, {600}, {650}} : std::vector<StockLength>{{600}};
  in.kerf = kKerf;
  in.trim = kTrim;
  return in;
}

void Optimise(benchmark::State& state, const LogTable& logs, bool threeLengths) {
  const OptimalCuttingInput in = Input(threeLengths);
  CuttingPlan plan;
  for (auto _ : state) {
    plan = PlanCuttingOptimally(logs, in);
    benchmark::ClobberMemory();
  }
  const CuttingPlan written = PackBlanks(logs, {600 - 2 * kTrim, kKerf, 0, 0});
  state.counters["logs"] = double(logs.count());
  state.counters["written_blanks"] = written.stats.blankCount;
  state.counters["written_long_logs"] = written.stats.longLogCount;
  state.counters["optimised_long_logs"] = plan.stats.longLogCount;
  state.counters["joined_logs"] = plan.joinedLogCount;
  state.counters["join_pieces"] = double(plan.joinPieces.size());
  if (threeLengths)  // the written rule in the longest length holds every log the optimised plan holds
    state.counters["written_650_blanks"] = PackBlanks(logs, {650 - 2 * kTrim, kKerf, 0, 0}).stats.blankCount;
  state.counters["optimised_blanks"] = plan.stats.blankCount;
  state.counters["optimised_cm"] = plan.price;
  state.counters["lp_cm"] = plan.lowerBound;
  if (!threeLengths) state.counters["lp_blanks_up"] = std::ceil(plan.lowerBound / 600 - 1e-9);
  state.counters["greedy_kept"] = plan.greedyKept ? 1 : 0;
}

void NewHouseOneLength(benchmark::State& state) { Optimise(state, NewHouse().logs, false); }
void NewHouseThreeLengths(benchmark::State& state) { Optimise(state, NewHouse().logs, true); }
void GridHouseOneLength(benchmark::State& state) { Optimise(state, Grid().logs, false); }
void GridHouseThreeLengths(benchmark::State& state) { Optimise(state, Grid().logs, true); }
void RandomHouseOneLength(benchmark::State& state) { Optimise(state, Random(int(state.range(0))).logs, false); }
void RandomHouseThreeLengths(benchmark::State& state) { Optimise(state, Random(int(state.range(0))).logs, true); }

// The written packing of the grid house, for the ratio.
void GridHouseWritten(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PackBlanks(Grid().logs, {600 - 2 * kTrim, kKerf, 0, 0}));
}

BENCHMARK(NewHouseOneLength)->Unit(benchmark::kMillisecond);
BENCHMARK(NewHouseThreeLengths)->Unit(benchmark::kMillisecond);
BENCHMARK(GridHouseWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(GridHouseOneLength)->Unit(benchmark::kMillisecond);
BENCHMARK(GridHouseThreeLengths)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomHouseOneLength)->DenseRange(1, 20)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomHouseThreeLengths)->DenseRange(1, 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
