// What the document menus share: the picture, the views on entry and exit,
// messages, and the document output menu.
#include <cassert>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "document_menus/document_menus.h"
#include "document_menus/cutting_plan_common.h"
#include "base/cp866.h"
#include "ui/export_menu_rows.h"
#include "ui/export_run.h"
#include "ui/file_prompts.h"
#include "ui/text_entry.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/output_menu.h"
#include "ui/print_dialog.h"
#include "ui/redraw.h"

namespace loghouse {

void InstallDocumentPicture(DocumentContext& c, std::function<void(DrawingSink&)> draw,
                            std::function<Box2(Graphics&)> extents) {
  if (!extents) extents = [](Graphics& g) { return DrawingExtents(g); };
  ShowPicture(c.g, {[draw = std::move(draw)](Graphics&, DrawingSink& sink) {
                      draw(sink);
                      sink.SetColor(15);
                    },
                    std::move(extents)});
}

void ShowDocumentView(DocumentContext& c) {
  c.g.view.viewMatrix = LoadStandardView(1);
  ApplyViewMatrix(c.g.view);
  FitAll(c.g);
}

void LeaveDocument(DocumentContext& c) {
  c.g.view.arrowsRotate = 1;
  c.g.view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(c.g.view);
  // Twice, as at start-up: the axis circles depend on the scale of the fit before.
  FitAll(c.g);
  FitAll(c.g);
}

void ShowDocumentMessage(DocumentContext& c, std::string_view triString) {
  ShowPrompt(c.g.ui, c.g.menuOps, 0, triString);
  ShowPrompt(c.g.ui, c.g.menuOps, 1, kPressAnyKeyLine);
  ReadAnyKey(c.g.menuOps);
}

bool AcceptPositive(DocumentContext& c, float value) {
  if (value > 0 && std::isfinite(value)) return true;
  ShowDocumentMessage(c, "Нужно число больше нуля;The number must be above zero;Liczba musi by~c wi~eksza od zera"_cp866);
  return false;
}

namespace {

// What the document output menu's rows work with: the document and the title it is shown under.
struct DocumentOutputRun {
  DocumentContext& c;
  std::string_view title;
};
using DocumentOutputRow = MenuRow<DocumentOutputRun>;

constexpr DocumentOutputRow kDocumentOutputRows[] = {
    DocumentOutputRow::Title("Вывод документа;Document output;Wyj~scie dokumentu"_cp866)
        .LabelFrom([](const DocumentOutputRun& run) { return std::string(run.title); }),
    DocumentOutputRow::Item(1, "1", "Вывод на принтер;Printer;Zapisz do druku"_cp866)
        .Runs([](DocumentOutputRun& run, const RowChoice&) {
          // The log table and the cutting plan go out whole, as key 4 sends
          // them; a development is the wall on the screen.
          const DocumentKind shown = run.c.state.shown;
          const SheetSet whole = shown == DocumentKind::logTable || shown == DocumentKind::cuttingPlan
                                     ? ShownDocumentSheets(run.c)
                                     : SheetSet{};
          DocumentPrintDialog(run.c.g, whole.count > 0 ? &whole : nullptr);
          run.c.g.printPlan.rotateX = 0;
          return ShowAgain();
        }),
    // The document's own picture through the output menu, whatever key ended it.
    DocumentOutputRow::Item(2, "2", "Вывод в файл;Output to file;Zapisz do pliku"_cp866)
        .Runs([](DocumentOutputRun& run, const RowChoice& choice) {
          unsigned char key = choice.key;
          OutputMenu(run.c.g, key);
          return ShowAgain();
        })
        .Opens("output"),
    DocumentOutputRow::Item(3, "3", "Масштаб;Scale;Skala"_cp866)
        .Typed(4, 3, [](const DocumentOutputRun& run) { return run.c.state.settings.documentScale; })
        .Runs([](DocumentOutputRun& run, const RowChoice& choice) {
          if (AcceptPositive(run.c, choice.typed)) run.c.state.settings.documentScale = choice.typed;
          RedrawAll(run.c.g);
          return ShowAgain();
        }),
    // Every sheet of the document, each on a page of its own.
    DocumentOutputRow::Item(4, "4", "Все листы;Every sheet;Wszystkie arkusze"_cp866)
        .Runs([](DocumentOutputRun& run, const RowChoice&) { return AfterSubMenu(DocumentSheetsMenu(run.c)); })
        .Opens("document sheets"),
};
constexpr MenuTable<DocumentOutputRun> kDocumentOutputMenu{"document output", kDocumentOutputRows};

// A file of the cutting plan shown: its name asked, the file written beside it.
RowNext CuttingPlanFileRow(DocumentOutputRun& run, const RowChoice& choice) {
  const Exporter* row = FindExporter(ExportMenu::cuttingPlan, choice.key);
  assert(row && "a file row of the menu is a registry row");
  ExportSources sources;
  sources.house = &run.c.house;
  sources.logs = &run.c.logs;
  sources.cutting = &ShownPlan(run.c);
  sources.written = PackingInputOf(run.c.state.settings);
  OutputToFile(run.c.g, *row, std::move(sources), {});
  return ShowAgain();
}

// The cutting plan's output menu: the document output menu's items (key 4,
// every sheet, among them), then the plan's files from key 5 on.
const MenuTable<DocumentOutputRun>& CuttingPlanOutputTable() {
  static const std::vector<DocumentOutputRow> rows = [] {
    std::vector<DocumentOutputRow> made(std::begin(kDocumentOutputRows), std::end(kDocumentOutputRows));
    for (const DocumentOutputRow& file : ExportMenuRows<DocumentOutputRun>(ExportMenu::cuttingPlan, &CuttingPlanFileRow))
      made.push_back(file);
    return made;
  }();
  static const MenuTable<DocumentOutputRun> table{"cutting plan output", rows};
  return table;
}

}  // namespace

ListedMenu CuttingPlanOutputMenuListing() { return ListMenu(CuttingPlanOutputTable()); }

MenuResult CuttingPlanOutputMenu(DocumentContext& c, std::string_view title) {
  DocumentOutputRun run{c, title};
  return RunMenu(c.g.ui, c.g.menuOps, CuttingPlanOutputTable(), run);
}

ListedMenu DocumentOutputMenuListing() { return ListMenu(kDocumentOutputMenu); }

MenuResult DocumentOutputMenu(DocumentContext& c, std::string_view title) {
  DocumentOutputRun run{c, title};
  return RunMenu(c.g.ui, c.g.menuOps, kDocumentOutputMenu, run);
}

}  // namespace loghouse
