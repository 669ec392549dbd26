// The whole document printed or written sheet by sheet (item 4 of the
// document output menu): the range of sheets, the scale of paper (each sheet
// fitted to one page unless one is typed), the printer and the PDF file; and
// the title block every sheet carries on paper.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "document_menus/document_menus.h"
#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu.h"
#include "ui/menu_table.h"

namespace loghouse {

TitleBlock DocumentTitleBlock(const DocumentContext& c, std::string_view documentName, float paperMmPerCm) {
  TitleBlock block;
  block.projectTitle = c.house.projectTitle;
  block.fileName = (c.house.projectName.empty() ? std::string("ZZZDOM") : c.house.projectName) + ".DOM";
  block.documentName = std::string(LanguageVariant(documentName, c.g.ui.uiLanguage));
  block.paperMmPerCm = paperMmPerCm;
  // SOURCE_DATE_EPOCH gives the sheets a fixed date, as reproducible builds do.
  block.date = DocumentDate(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
  return block;
}

SheetSet ShownDocumentSheets(DocumentContext& c) {
  switch (c.state.shown) {
    case DocumentKind::logTable: return LogTableSheets(c);
    case DocumentKind::wallDevelopments: return WallDevelopmentSheets(c);
    case DocumentKind::cuttingPlan: return CuttingPlanSheets(c);
    case DocumentKind::none: break;
  }
  return {};
}

namespace {

struct SheetsRun {
  DocumentContext& c;
  SheetSet set;
  SheetRange range;
};
using SheetsRow = MenuRow<SheetsRun>;

int LastSheet(const SheetsRun& run) { return run.range.last <= 0 ? run.set.count : run.range.last; }

// A sheet number typed: it must be one of the document's.
bool AcceptSheet(SheetsRun& run, float typed, int& sheet) {
  const long n = std::lround(double(typed));
  if (!std::isfinite(typed) || n < 1 || n > run.set.count) {
    ShowDocumentMessage(run.c, "Нет такого листа;No such sheet;Nie ma takiej strony"_cp866);
    return false;
  }
  sheet = int(n);
  return true;
}

template <bool toPdf>
RowNext Output(SheetsRun& run, const RowChoice&) {
  PrintSheetSet(run.c.g, run.set, run.range, toPdf);
  return ShowAgain();
}

constexpr SheetsRow kSheetsRows[] = {
    SheetsRow::Title("Все листы документа;Every sheet of the document;Wszystkie arkusze dokumentu"_cp866)
        .Shows(4, 0, [](const SheetsRun& run) { return float(run.set.count); }),
    SheetsRow::Item(1, "1", "С листа;From sheet;Od arkusza"_cp866)
        .Typed(4, 0, [](const SheetsRun& run) { return float(run.range.first); })
        .Runs([](SheetsRun& run, const RowChoice& choice) {
          int sheet = 0;
          if (AcceptSheet(run, choice.typed, sheet)) {
            run.range.first = sheet;
            if (LastSheet(run) < sheet) run.range.last = sheet;
          }
          return ShowAgain();
        }),
    SheetsRow::Item(2, "2", "По лист;To sheet;Do arkusza"_cp866)
        .Typed(4, 0, [](const SheetsRun& run) { return float(LastSheet(run)); })
        .Runs([](SheetsRun& run, const RowChoice& choice) {
          int sheet = 0;
          if (AcceptSheet(run, choice.typed, sheet)) {
            run.range.last = sheet;
            run.range.first = std::min(run.range.first, sheet);
          }
          return ShowAgain();
        }),
    // 0 fits each sheet to a page; the label is short enough to leave room for the value.
    SheetsRow::Item(3, "3", "Масштаб (0-на страницу);Scale (0 - to a page);Skala (0 - na stron~e)"_cp866)
        .Typed(4, 3, [](const SheetsRun& run) { return run.range.scale; })
        .Runs([](SheetsRun& run, const RowChoice& choice) {
          if (choice.typed == 0 || AcceptPositive(run.c, choice.typed)) run.range.scale = choice.typed;
          return ShowAgain();
        }),
    SheetsRow::Item(8, "8FfАа"_cp866, "Вывод в файл .PDF;To file .PDF;Zapisz do pliku .PDF"_cp866).Runs(&Output<true>),
    SheetsRow::Item(9, "9", "Вывод на принтер;Print;Zapisz do druku"_cp866).Runs(&Output<false>),
};
constexpr MenuTable<SheetsRun> kSheetsMenu{"document sheets", kSheetsRows};

}  // namespace

ListedMenu DocumentSheetsMenuListing() { return ListMenu(kSheetsMenu); }

MenuResult DocumentSheetsMenu(DocumentContext& c) {
  SheetsRun run{c, ShownDocumentSheets(c), {}};
  if (run.set.count <= 0) {
    ShowDocumentMessage(c, "В документе нет листов;The document has no sheets;Dokument nie ma arkuszy"_cp866);
    return {};
  }
  return RunMenu(c.g.ui, c.g.menuOps, kSheetsMenu, run);
}

}  // namespace loghouse
