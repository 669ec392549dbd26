// The output menu: printing, and a file item for every row of the export
// registry the menu offers.
#include "ui/output_menu.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "base/cp866.h"
#include "ui/export_menu_rows.h"
#include "ui/export_run.h"
#include "ui/file_prompts.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"

namespace loghouse {

namespace {

constexpr std::string_view kTitle = "Графопостроитель;Printer/Export"_cp866;
constexpr std::string_view kPrintItem = "Вывод на принтер;Print"_cp866;

// What the menu's rows work with while it runs.
struct OutputMenuRun {
  Graphics& g;
  const SaveOperations& operations;
  // The house and its logs when the picture is the house view (the rows that
  // read them are offered only then), else null.
  const House* house = nullptr;
  const LogTable* logs = nullptr;
};
using OutputRow = MenuRow<OutputMenuRun>;

// Item 1 (and Ctrl-P): printing that ends with a back key shows the menu
// again; any other key leaves the menu with it.
RowNext PrintRow(OutputMenuRun& run, const RowChoice& choice) {
  unsigned char key = choice.key;
  PrintCurrentPicture(run.g, key);
  return AfterSubMenu(UnclaimedKey(key));
}

// A file item: the registry row of the key chosen, written; the menu comes back.
RowNext FileRow(OutputMenuRun& run, const RowChoice& choice) {
  const Exporter* row = FindExporter(ExportMenu::output, choice.key);
  assert(row && "a file row of the menu is a registry row");
  ExportSources sources;
  sources.house = run.house;
  sources.logs = run.logs;
  OutputToFile(run.g, *row, sources, {}, run.operations);
  return ShowAgain();
}

// The title, item 1 and a file item for every registry row of the menu.
std::vector<OutputRow> MakeOutputRows() {
  std::vector<OutputRow> rows = {
      OutputRow::Title(kTitle),
      OutputRow::Item(1, "1\x10", kPrintItem).Runs(&PrintRow),
  };
  for (const OutputRow& file : ExportMenuRows<OutputMenuRun>(ExportMenu::output, &FileRow)) {
    assert(file.item == rows.back().item + 1 && "the menu lists its rows one after another");
    rows.push_back(file);
  }
  return rows;
}

// The items shown: those of the picture, and those of the house when it is there.
int ItemsShown(const OutputMenuRun& run) {
  int count = 1;
  for (const Exporter& row : Exporters())
    if (row.menu == ExportMenu::output && row.listed && (row.reads != ExportReads::house || run.house))
      count = std::max(count, row.key - '0');
  return count;
}

const MenuTable<OutputMenuRun>& OutputMenuTable() {
  static const std::vector<OutputRow> rows = MakeOutputRows();
  static const MenuTable<OutputMenuRun> table{"output", rows, &ItemsShown};
  return table;
}

}  // namespace

void PrintCurrentPicture(Graphics& g, unsigned char& key) {
  if (g.slots.printPicture) {
    g.slots.printPicture(g, key);
  } else {
    ShowUndefinedSlot(g, "PrintPicture");
    key = keys::kEnter;
  }
}

bool OutputToFile(Graphics& g, const Exporter& row, const SaveOperations& operations) {
  return OutputToFile(g, row, {}, {}, operations);
}

bool OutputToFile(Graphics& g, const Exporter& row, ExportSources sources, std::string_view failure,
                  const SaveOperations& operations) {
  std::string name;
  g.ui.alphabetMode = kAlphabetLatin;
  if (InputText(g.ui, g.menuOps, row.prompt, name, FileNameLimit(row.extension)) < 0 || name.empty()) return false;
  const OutputTarget target = ResolveOutputName(name + std::string(row.extension));
  if (target.exists && !AskOverwrite(g.ui, g.menuOps, target.shownName)) return false;
  sources.target = target.path;
  const ExportResult written = RunExporter(g, row, std::move(sources));
  if (written.bytes.empty() && !failure.empty()) {
    ShowPrompt(g.ui, g.menuOps, 0, failure);
    ReadAnyKey(g.menuOps);
    RedrawAll(g);
    return false;
  }
  const bool saved = SaveOutputFile(g.ui, g.menuOps, target, written.bytes, operations);
  RedrawAll(g);
  return saved;
}

bool OutputToFile(Graphics& g, int item, const SaveOperations& operations) {
  const Exporter* row = FindExporter(ExportMenu::output, static_cast<unsigned char>('0' + item));
  assert(row && "a file item of the menu");
  return OutputToFile(g, *row, operations);
}

ListedMenu OutputMenuListing() { return ListMenu(OutputMenuTable()); }

void OutputMenu(Graphics& g, unsigned char& key, const SaveOperations& operations) {
  OutputMenuRun run{g, operations};
  // Ctrl-P prints at once; any other key that brought the menu here shows it first.
  key = RunMenu(g.ui, g.menuOps, OutputMenuTable(), run, key == kCtrlP ? kCtrlP : 0).key;
}

void HouseOutputMenu(Graphics& g, unsigned char& key, const House& house, const LogTable& logs,
                     const SaveOperations& operations) {
  OutputMenuRun run{g, operations, &house, &logs};
  // Ctrl-P prints at once; any other key that brought the menu here shows it first.
  key = RunMenu(g.ui, g.menuOps, OutputMenuTable(), run, key == kCtrlP ? kCtrlP : 0).key;
}

}  // namespace loghouse
