// The log table's menu (main menu item 8): the section shown, the scale,
// output, the sheet, sections by walls or by axes, the .TBB log list, the
// marks switch, and items 8 and 9, the table as a spreadsheet.
#include <filesystem>
#include <utility>

#include "document_menus/document_menus.h"
#include "document_menus/cutting_plan_common.h"
#include "documents/log_table_drawing.h"
#include "documents/pack_blanks.h"
#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/output_menu.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "model/file_messages.h"
#include "model/project_file.h"
#include "ui/number_ranges.h"

namespace loghouse {

namespace {

constexpr std::string_view kNoWalls = "В доме нет стен;The house has no walls;Dom nie ma ~scian"_cp866;

// The sheet the view is fitted to: its box in the view, whatever the table holds.
Box2 SheetExtents(const ViewState& view, int sheet) {
  Box2 box;
  // The box is stretched between two opposite corners passed through the view, the lower one at x
  // = 0 and the upper one 290 across and kSheetHeight higher, so an empty table still gives a full
  // sheet to fit to.
  const float bottom = SheetBottom(sheet);
  BoxStart(view, 0, bottom, 0, box);
  BoxAdd(view, 290, bottom + kSheetHeight, 0, box);
  return box;
}

constexpr std::string_view kTableName = "Таблица бревен;Log table;Tablica bali"_cp866;

// The table, or one sheet of it; on paper each sheet with its title block.
void DrawTable(DocumentContext& c, DrawingSink& sink, int onlySheet, float paperScale) {
  // The layout is made anew at each drawing, so a change of logs or sections needs no more than a
  // redraw. The count stored next is what item 4 shows and what ChooseSheet checks against.
  const LogTableLayout layout = LayOutLogTable(c.house, c.logs, c.state.sections);
  c.state.sheetCount = layout.sheetCount;
  const float scale = c.state.settings.documentScale;
  // The title block gets the scale on paper: at a document scale of 0.5 and a paperScale of 2 it
  // is given 1. The view on screen passes a paperScale of 1.
  const TitleBlock block = DocumentTitleBlock(c, kTableName, scale * paperScale);
  DrawLogTable(c.drawing, c.house, c.logs, layout, scale, c.g.ui.uiLanguage, sink,
               SheetOutput{onlySheet, &block, c.g.ui.uiLanguage});
}

// The picture draws every sheet (onlySheet 0) while its extents cover just currentSheet, so
// turning to another sheet means setting currentSheet and fitting again. Both callbacks hold c by
// reference, so c must live as long as this picture is installed.
void InstallTablePicture(DocumentContext& c) {
  InstallDocumentPicture(c, [&c](DrawingSink& sink) { DrawTable(c, sink, 0, 1); },
                         [&c](Graphics& g) { return SheetExtents(g.view, c.state.currentSheet); });
}

// The sheet on which the section holding `wall` (0: the beams) begins; 0 when there is none.
int SheetOfWall(const DocumentContext& c, int wall) {
  // Laid out with the same sections as the picture, so the sheet found here is the one on which
  // the picture has that heading.
  const LogTableLayout layout = LayOutLogTable(c.house, c.logs, c.state.sections);
  for (const TableSection& s : layout.sections) {
    bool holds = false;
    if (s.kind == TableSectionKind::beams) holds = wall == 0;
    else if (s.kind == TableSectionKind::wall) holds = s.number == wall;
    else if (wall >= 1) {
      // Tested for wall >= 1 first, because 0 stands for the beams and is no wall to look up.
      const Wall& w = c.house.wall(wall);
      // Axis sections share one numbering, the y axes first and the x axes after them. With 5 y
      // axes, a wall that begins and ends on x axis 2 belongs to section 7, and one lying on y
      // axis 2 to section 2. A wall along neither gets 0.
      const int a = w.xAxisBegin == w.xAxisEnd ? c.house.yAxisCount() + w.xAxisBegin
                    : w.yAxisBegin == w.yAxisEnd ? w.yAxisBegin : 0;
      holds = a == s.number;
    }
    if (holds) return s.heading.sheet;
  }
  return 0;
}

// Asks for a wall and turns to the sheet where its section begins. 0 is accepted and means the
// beams. An entry that is not completed or names no wall leaves the state as it was.
void ChooseWall(DocumentContext& c) {
  int wall = c.state.documentWall;
  // The range is much wider than the walls of a house; the real bounds are checked below, where a
  // wrong number gets its own message.
  if (InputInteger(c.g.ui, c.g.menuOps, "Стена;Wall;~Sciana"_cp866, wall, NumberRange{-1000, 1000}) != 1) return;
  if (wall < 0 || wall > c.house.wallCount()) {
    ShowDocumentMessage(c, "Нет такой стены;No such wall;Nie ma takiej ~sciany"_cp866);
    return;
  }
  c.state.documentWall = wall;
  const int sheet = SheetOfWall(c, wall);
  // A wall found in no section returns 0, and the current sheet then stays.
  if (sheet >= 1) c.state.currentSheet = sheet;
  FitAll(c.g);
}

void ChooseSheet(DocumentContext& c) {
  int sheet = c.state.currentSheet;
  if (InputInteger(c.g.ui, c.g.menuOps, "Лист;Sheet;Stron"_cp866, sheet, NumberRange{-100000, 100000}) != 1) return;
  // sheetCount comes from the last DrawTable, so the bound belongs to the table as last drawn.
  if (sheet < 1 || sheet > c.state.sheetCount) {
    ShowDocumentMessage(c, "Нет такого листа;No such sheet;Nie ma takiej strony"_cp866);
    return;
  }
  c.state.currentSheet = sheet;
  FitAll(c.g);
}

void WriteLogListFile(DocumentContext& c) {
  std::string name;
  InputTextLine(c.g.ui, c.g.menuOps, c.g.ui.uiLanguage == 2 ? " Zapisz do pliku" : " Вывод в файл "_cp866, name, FileNameLimit(".TBB"));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  // Tested after trimming, so a name of spaces alone also writes nothing.
  if (name.empty()) return;
  const std::filesystem::path path(Cp866ToUtf8(name) + ".TBB");
  const FileWriteResult result = SaveLogListFile(path, c.house, c.logs, c.house.projectTitle);
  if (!result.ok) {
    ShowPrompt(c.g.ui, c.g.menuOps, 0, FormatFileMessage(result.message, c.g.ui.uiLanguage), false);
    ShowPrompt(c.g.ui, c.g.menuOps, 1, kPressAnyKeyLine);
    ReadAnyKey(c.g.menuOps);
  }
}

// The table as a spreadsheet (the registry's rows of this menu): the sections
// as shown, the language of the sheets, and for the workbook the cutting plan
// shown, packed from the logs of today.
RowNext WriteTableFile(DocumentContext& c, const RowChoice& choice) {
  // Items 8 and 9 share this handler; the key pressed selects the exporter, so a row's key and its
  // registry entry must agree.
  const Exporter* row = FindExporter(ExportMenu::logTable, choice.key);
  if (!row) return ShowAgain();
  const CuttingPlan& plan = PackedShownPlan(c);
  ExportSources sources;
  // The sources hold pointers to the house, the logs and the plan, not copies, so these must stay
  // in place until OutputToFile is done with them.
  sources.house = &c.house;
  sources.logs = &c.logs;
  sources.tableSections = c.state.sections;
  sources.language = c.g.ui.uiLanguage;
  sources.cutting = &plan;
  OutputToFile(c.g, *row, std::move(sources),
               "Книга .XLSX не создана;The .XLSX workbook could not be made;"
               "Nie uda~lo si~e utworzy~c skoroszytu .XLSX"_cp866);
  return ShowAgain();
}

using DocumentRow = MenuRow<DocumentContext>;

// A switch of the table's picture, drawn again at once.
template <void (*flip)(DocumentContext&)>
RowNext FlipAndRedraw(DocumentContext& c, const RowChoice&) {
  flip(c);
  RedrawAll(c.g);
  return ShowAgain();
}
void FlipSections(DocumentContext& c) {
  c.state.sections =
      c.state.sections == LogTableSections::byWalls ? LogTableSections::byAxes : LogTableSections::byWalls;
}
// Turns 0 into 1 and 1 into 0, which relies on the switch holding only these two values.
void FlipMarks(DocumentContext& c) { c.state.marksSwitch = 1 - c.state.marksSwitch; }

constexpr DocumentRow kTableRows[] = {
    DocumentRow::Title("Таблицы бревен;Log tables;Tablica bali"_cp866),
    DocumentRow::Item(1, "1", "Стен;Walls;~Sciana"_cp866)
        .Shows(4, 0, [](const DocumentContext& c) { return float(c.house.wallCount()); })
        .Runs(&RowCommand<&ChooseWall>),
    DocumentRow::Item(2, "2", "Масштаб;Scale;Skala"_cp866)
        .Typed(4, 3, [](const DocumentContext& c) { return c.state.settings.logTableScale; })
        .Runs([](DocumentContext& c, const RowChoice& choice) {
          if (!AcceptPositive(c, choice.typed)) return ShowAgain();
          c.state.settings.logTableScale = choice.typed;
          // DrawTable reads documentScale, while logTableScale keeps the value for the next entry
          // to this document, so both are set. A refused number has returned above and changes
          // neither.
          c.state.settings.documentScale = choice.typed;
          RedrawAll(c.g);
          return ShowAgain();
        }),
    DocumentRow::Item(3, "3", kPrintItem).Runs([](DocumentContext& c, const RowChoice&) {
      DocumentOutputMenu(c, "Таблицы бревен;Log tables;Tablica bali"_cp866);
      return ShowAgain();
    }).Opens("document output"),
    DocumentRow::Item(4, "4", "Листов;Sheets;Stron"_cp866)
        .Shows(4, 0, [](const DocumentContext& c) { return float(c.state.sheetCount); })
        .Runs(&RowCommand<&ChooseSheet>),
    DocumentRow::Item(5, "5", "По стенам;By walls;~Scianami"_cp866)
        .LabelFrom([](const DocumentContext& c) {
          // The label names the division now in use, not the one the key would switch to.
          return std::string(c.state.sections == LogTableSections::byWalls ? "По стенам;By walls;~Scianami"_cp866
                                                                           : "По осям;By axes;Osiami"_cp866);
        })
        .Runs(&FlipAndRedraw<&FlipSections>),
    DocumentRow::Item(6, "6", "Вывод файла .tbb;Write .tbb file;Zapisz do pliku .tbb"_cp866)
        .Runs(&RowCommand<&WriteLogListFile>),
    DocumentRow::Item(7, "7", "Обозначения бревен;Log marks;"_cp866)
        .Shows(6, 0, [](const DocumentContext& c) { return float(c.state.marksSwitch); })
        .Runs(&FlipAndRedraw<&FlipMarks>),
    DocumentRow::Item(8, "8", "Таблица в файл .CSV;Table to file .CSV;Tabela do pliku .CSV"_cp866)
        .Runs(&WriteTableFile),
    DocumentRow::Item(9, "9", "Таблица в файл .XLSX;Table to file .XLSX;Tabela do pliku .XLSX"_cp866)
        .Runs(&WriteTableFile),
};
constexpr MenuTable<DocumentContext> kTableMenu{"log tables", kTableRows};

}  // namespace

ListedMenu LogTableMenuListing() { return ListMenu(kTableMenu); }

// The count is taken now, but each sheet is laid out again when drawn, so logs and sections must
// not change while the set is in use. The set refers to c and must not outlive it.
SheetSet LogTableSheets(DocumentContext& c) {
  SheetSet set;
  set.count = LayOutLogTable(c.house, c.logs, c.state.sections).sheetCount;
  set.box = [](Graphics& g, int sheet) {
    const SheetBox b = LogTableSheetBox(sheet);
    Box2 box;
    BoxStart(g.view, b.x1, b.y1, 0, box);
    BoxAdd(g.view, b.x2, b.y2, 0, box);
    return box;
  };
  set.draw = [&c](Graphics&, int sheet, float paperScale, DrawingSink& sink) { DrawTable(c, sink, sheet, paperScale); };
  return set;
}

void LogTableDocument(DocumentContext& c, unsigned char& key) {
  // Made before the table's picture is installed, so that it is the house's picture that GiveBack
  // restores at the end.
  PictureKept housePicture(c.g);
  InstallTablePicture(c);
  // ShownDocumentSheets picks the sheets by this value, so it must be set while the menu runs; it
  // returns to none on leaving.
  c.state.shown = DocumentKind::logTable;
  c.state.documentWall = 1;
  // Set before the first view, since drawing uses documentScale.
  c.state.settings.documentScale = c.state.settings.logTableScale;
  c.state.currentSheet = 1;
  // Holds until the first drawing stores the real count.
  c.state.sheetCount = 1;
  ShowDocumentView(c);
  if (c.house.wallCount() == 0) ShowDocumentMessage(c, kNoWalls);
  key = RunMenu(c.g.ui, c.g.menuOps, kTableMenu, c).key;
  c.state.shown = DocumentKind::none;
  housePicture.GiveBack();
  LeaveDocument(c);
}

}  // namespace loghouse
