// The output menu: printing, and a file item for every row of the export
// registry the menu offers.
#include "ui/output_menu.h"

#include <cassert>
#include <string>

#include "base/cp866.h"
#include "ui/export_run.h"
#include "ui/file_prompts.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"

namespace loghouse {

namespace {

constexpr std::string_view kTitle = "Графопостроитель;Printer/Export"_cp866;
constexpr std::string_view kPrintItem = "Вывод на принтер;Print"_cp866;

// The title, item 1 and a file item for every row of the menu; gives the count of items.
int SetItems(MenuUi& ui) {
  SetMenuItem(ui, 0, kTitle);
  SetMenuItem(ui, 1, kPrintItem);
  int count = 1;
  for (const Exporter& row : Exporters())
    if (row.menu == ExportMenu::output) {
      const int item = row.key - '0';
      assert(row.listed && item == count + 1 && "the menu lists its rows one after another");
      SetMenuItem(ui, item, row.label);
      count = item;
    }
  return count;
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
  std::string name;
  g.ui.alphabetMode = kAlphabetLatin;
  if (InputText(g.ui, g.menuOps, row.prompt, name) < 0 || name.empty()) return false;
  const OutputTarget target = ResolveOutputName(name + std::string(row.extension));
  if (target.exists && !AskOverwrite(g, target.shownName)) return false;
  const ExportResult written = RunExporter(g, row);
  const bool saved = SaveOutputFile(g, target, written.bytes, operations);
  RedrawAll(g);
  return saved;
}

bool OutputToFile(Graphics& g, int item, const SaveOperations& operations) {
  const Exporter* row = FindExporter(ExportMenu::output, static_cast<unsigned char>('0' + item));
  assert(row && "a file item of the menu");
  return OutputToFile(g, *row, operations);
}

void OutputMenu(Graphics& g, unsigned char& key, const SaveOperations& operations) {
  for (;;) {
    if (key != kCtrlP) {
      key = ShowMenu(g.ui, g.menuOps, SetItems(g.ui));
      if (key < 16) return;
    }
    if (key == kCtrlP || key == '1') {
      PrintCurrentPicture(g, key);
      if (key == keys::kEnter || key == keys::kEsc || key == '[' || key == ']') {
        key = 0;
        continue;
      }
      return;
    }
    if (const Exporter* row = FindExporter(ExportMenu::output, key)) {
      OutputToFile(g, *row, operations);
      key = 0;
      continue;
    }
    return;
  }
}

}  // namespace loghouse
