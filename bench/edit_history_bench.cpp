// What the edit path costs on the 4,872-log grid house at 1920 x 1080, shaded,
// through the program's headless renderer: one change (the house kept for
// undo, the logs generated once, the redraw), the same with the recovery
// file written after it, one undo and one redo (each the same and the
// history step), and the history alone (a snapshot taken
// and given back, without the logs). The counter "historyMB" is what the
// snapshots of 200 changes of one wall each hold.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "editor/edit_path.h"
#include "program/house_picture.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "model/log_generation.h"
#include "model/recovery_file.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

// The grid house on the screen with its edit path, as the program holds it.
struct EditedHouse {
  House house = test_support::GridHouse();
  LogTable logs;
  HouseViewSettings view;
  HeadlessSurface surface;
  Graphics g{surface};
  Drawing drawing;
  EditPath edits{g, house, logs, view, {}, {}};

  EditedHouse() {
    GenerateLogs(house, logs);
    OpenGraphics(g);
    InstallHousePicture(g, drawing, house, view, logs);
    StartHouseView(g);
    g.view.shadedView = 1;
    RedrawAll(g);
  }
  // A change of one tier of wall `wall`.
  void ChangeWall(int wall) {
    ApplyChange(edits, "b", [wall](House& h) {
      h.wall(wall).tiers[0].beginProjection += 1;
      return kEditDone;
    });
  }
  void Step(HistoryStep step) {
    try {
      StepHistory(edits, step);
    } catch (const CommandInterrupted&) {
    }
  }
};

void Change(benchmark::State& state) {
  EditedHouse h;
  int wall = 0;
  for (auto _ : state) h.ChangeWall(1 + wall++ % h.house.wallCount());
  state.counters["logs"] = double(h.logs.count());
}

// The same change with the recovery file written after it, as the program does.
void ChangeAndRecoveryFile(benchmark::State& state) {
  EditedHouse h;
  std::string pattern = (std::filesystem::temp_directory_path() / "loghouse-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return state.SkipWithError("no temporary directory");
  RecoveryOpenResult opened = OpenRecoveryFile(pattern, "BENCH");
  if (!opened.ok) return state.SkipWithError("no recovery file");
  h.edits.changed = [&opened](const House& house) { opened.file.Write(house, "/"); };
  int wall = 0;
  for (auto _ : state) h.ChangeWall(1 + wall++ % h.house.wallCount());
  opened.file.Remove();
  opened.file = RecoveryFile();
  std::error_code error;
  std::filesystem::remove_all(pattern, error);
}

void UndoThenRedo(benchmark::State& state) {
  EditedHouse h;
  h.ChangeWall(1);
  for (auto _ : state) {
    h.Step(HistoryStep::undo);
    h.Step(HistoryStep::redo);
  }
  // Two steps an iteration.
  state.SetItemsProcessed(2 * state.iterations());
}

void HistoryAlone(benchmark::State& state) {
  House house = test_support::GridHouse();
  HouseHistory history;
  std::string name;
  for (int k = 0; k < 200; ++k) {
    const House before = house;
    house.wall(1 + k % house.wallCount()).tiers[0].beginProjection += 1;
    RecordChange(history, before, "b");
  }
  state.counters["historyMB"] = double(history.bytes) / double(1 << 20);
  for (auto _ : state) {
    UndoChange(history, house, name);
    RedoChange(history, house, name);
  }
  state.SetItemsProcessed(2 * state.iterations());
}

BENCHMARK(Change)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeAndRecoveryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoThenRedo)->Unit(benchmark::kMillisecond);
BENCHMARK(HistoryAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loghouse
