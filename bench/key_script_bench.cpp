// How the key-script parser's time grows with one long line: 8 times the
// length should cost about 8 times the time.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/key_script.h"

namespace loghouse {
namespace {

void ParseOneLongLine(benchmark::State& state) {
  std::string text;
  for (std::int64_t i = 0; i < state.range(0) / 4; ++i) text += "<lt>";
  for (auto _ : state) {
    KeyScriptResult result = ParseKeyScript(text);
    benchmark::DoNotOptimize(result.script.text.data());
  }
  state.SetBytesProcessed(std::int64_t(text.size()) * state.iterations());
}

BENCHMARK(ParseOneLongLine)->Arg(100'000)->Arg(800'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
