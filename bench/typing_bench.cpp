// How typing a long text costs the line editor, drawn with the stroke font
// on the program's own headless surface: N characters typed at the end, and
// N typed each before the text, should cost about N times one key.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "ui/graphics.h"
#include "ui/text_entry.h"

namespace loghouse {
namespace {

// Types `keys` (then Enter) into an empty file name, drawing every key.
void TypeName(benchmark::State& state, const std::string& keys) {
  HeadlessSurface surface;
  Graphics g(surface);
  MenuUi ui;
  ui.layout = ComputeMenuLayout(kWidth, kHeight);
  MenuOps ops;
  std::size_t next = 0;
  ops.readKey = [&] { return next < keys.size() ? static_cast<unsigned char>(keys[next++]) : keys::kEnter; };
  ops.selectColor = [&](MenuColor color) { surface.SetColor(color == MenuColor::text ? 15 : 0); };
  ops.setTextMode = [&](int mode) { g.textMode = mode; };
  ops.drawText = [&](std::string_view text, int x, int y) {
    DrawTextAt(g, text, x, y, ui.layout.textHeight, ui.layout.charWidth);
  };
  for (auto _ : state) {
    next = 0;
    std::string name;
    InputText(ui, ops, "Name", name, FileNameLimit(".DOM"));
    benchmark::DoNotOptimize(name.data());
  }
  state.SetItemsProcessed(std::int64_t(keys.size()) * state.iterations());
}

// A path of short components, so that every key is taken.
void TypedAtTheEnd(benchmark::State& state) {
  std::string keys;
  while (keys.size() < std::size_t(state.range(0))) keys += "abcdefghi/";
  keys.resize(std::size_t(state.range(0)));
  TypeName(state, keys);
}

// Each character goes before all the others: the text moves on the screen at each key.
void TypedBeforeTheText(benchmark::State& state) {
  const std::string left("\0\x4b", 2);
  std::string keys = "a";
  for (std::int64_t i = 0; i < state.range(0) / 2; ++i) keys += left + "b" + left + "/";
  TypeName(state, keys);
}

BENCHMARK(TypedAtTheEnd)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypedBeforeTheText)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loghouse
