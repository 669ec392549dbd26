// The log table's menu (main menu item 8): the section shown, the scale,
// output, the sheet, sections by walls or by axes, the .TBB log list and the
// marks switch.
#include <filesystem>

#include "document_menus/document_menus.h"
#include "documents/log_table_drawing.h"
#include "base/cp866.h"
#include "base/language.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "graphics/text_entry.h"
#include "model/file_messages.h"
#include "model/project_file.h"

namespace loghouse {

namespace {

constexpr std::string_view kNoWalls = "В доме нет стен;The house has no walls;Dom nie ma ~scian"_cp866;

// The sheet the view is fitted to: its box in the view, whatever the table holds.
Box2 SheetExtents(const ViewState& view, int sheet) {
  Box2 box;
  const float bottom = SheetBottom(sheet);
  BoxStart(view, 0, bottom, 0, box);
  BoxAdd(view, 290, bottom + kSheetHeight, 0, box);
  return box;
}

void InstallTablePicture(DocumentContext& c) {
  InstallDocumentPicture(c, [&c](DrawingSink& sink) {
    const LogTableLayout layout = LayOutLogTable(c.house, c.logs, c.state.sections);
    c.state.sheetCount = layout.sheetCount;
    DrawLogTable(c.drawing, c.house, c.logs, layout, c.state.settings.documentScale, c.ui.uiLanguage, sink);
  });
  c.g.slots.pictureExtents = [&c](Graphics& g) { return SheetExtents(g.view, c.state.currentSheet); };
}

// The sheet on which the section holding `wall` (0: the beams) begins; 0 when there is none.
int SheetOfWall(const DocumentContext& c, int wall) {
  const LogTableLayout layout = LayOutLogTable(c.house, c.logs, c.state.sections);
  for (const TableSection& s : layout.sections) {
    bool holds = false;
    if (s.kind == TableSectionKind::beams) holds = wall == 0;
    else if (s.kind == TableSectionKind::wall) holds = s.number == wall;
    else if (wall >= 1) {
      const Wall& w = c.house.wall(wall);
      const int a = w.xAxisBegin == w.xAxisEnd ? c.house.yAxisCount() + w.xAxisBegin
                    : w.yAxisBegin == w.yAxisEnd ? w.yAxisBegin : 0;
      holds = a == s.number;
    }
    if (holds) return s.heading.sheet;
  }
  return 0;
}

void SetTableItems(DocumentContext& c) {
  MenuUi& ui = c.ui;
  const auto& doc = c.state.settings;
  SetMenuItem(ui, 0, "Таблицы бревен;Log tables;Tablica bali"_cp866);
  SetMenuValueItem(ui, 1, "Стен;Walls;~Sciana"_cp866, float(c.house.wallCount()), 4, 0);
  SetMenuNumberItem(ui, 2, "Масштаб;Scale;Skala"_cp866, doc.logTableScale, 4, 3);
  SetMenuItem(ui, 3, kPrintItem);
  SetMenuValueItem(ui, 4, "Листов;Sheets;Stron"_cp866, float(c.state.sheetCount), 4, 0);
  SetMenuItem(ui, 5, c.state.sections == LogTableSections::byWalls ? "По стенам;By walls;~Scianami"_cp866
                                                                   : "По осям;By axes;Osiami"_cp866);
  SetMenuItem(ui, 6, "Вывод файла .tbb;Write .tbb file;Zapisz do pliku .tbb"_cp866);
  SetMenuValueItem(ui, 7, "Обозначения бревен;Log marks;"_cp866, float(c.state.marksSwitch), 6, 0);
}

void ChooseWall(DocumentContext& c) {
  int wall = c.state.documentWall;
  if (InputInteger(c.ui, c.ops, "Стена;Wall;~Sciana"_cp866, wall) != 1) return;
  if (wall < 0 || wall > c.house.wallCount()) {
    ShowDocumentMessage(c, "Нет такой стены;No such wall;Nie ma takiej ~sciany"_cp866);
    return;
  }
  c.state.documentWall = wall;
  const int sheet = SheetOfWall(c, wall);
  if (sheet >= 1) c.state.currentSheet = sheet;
  FitAll(c.g);
}

void ChooseSheet(DocumentContext& c) {
  int sheet = c.state.currentSheet;
  if (InputInteger(c.ui, c.ops, "Лист;Sheet;Stron"_cp866, sheet) != 1) return;
  if (sheet < 1 || sheet > c.state.sheetCount) {
    ShowDocumentMessage(c, "Нет такого листа;No such sheet;Nie ma takiej strony"_cp866);
    return;
  }
  c.state.currentSheet = sheet;
  FitAll(c.g);
}

void WriteLogListFile(DocumentContext& c) {
  std::string name;
  InputTextLine(c.ui, c.ops, c.ui.uiLanguage == 2 ? " Zapisz do pliku" : " Вывод в файл "_cp866, name);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  if (name.empty()) return;
  const std::filesystem::path path(Cp866ToUtf8(name) + ".TBB");
  const FileWriteResult result = SaveLogListFile(path, c.house, c.logs, c.house.projectTitle);
  if (!result.ok) {
    ShowPrompt(c.ui, c.ops, 0, FormatFileMessage(result.message, c.ui.uiLanguage), false);
    ShowPrompt(c.ui, c.ops, 1, " Нажмите любую клавишу"_cp866);
    ReadAnyKey(c.ops);
  }
}

}  // namespace

void LogTableDocument(DocumentContext& c, unsigned char& key) {
  InstallTablePicture(c);
  c.state.documentWall = 1;
  c.state.settings.documentScale = c.state.settings.logTableScale;
  c.state.currentSheet = 1;
  c.state.sheetCount = 1;
  ShowDocumentView(c);
  if (c.house.wallCount() == 0) ShowDocumentMessage(c, kNoWalls);
  for (;;) {
    SetTableItems(c);
    key = ShowMenu(c.ui, c.ops, 7);
    switch (key) {
      case '1': ChooseWall(c); break;
      case '2': {
        const float scale = GetMenuNumber(c.ui, 2);
        if (!AcceptPositive(c, scale)) break;
        c.state.settings.logTableScale = scale;
        c.state.settings.documentScale = scale;
        RedrawAll(c.g);
        break;
      }
      case '3':
        DocumentOutputMenu(c, "Таблицы бревен;Log tables;Tablica bali"_cp866, c.state.settings.documentScale);
        break;
      case '4': ChooseSheet(c); break;
      case '5':
        c.state.sections = c.state.sections == LogTableSections::byWalls ? LogTableSections::byAxes
                                                                          : LogTableSections::byWalls;
        RedrawAll(c.g);
        break;
      case '6': WriteLogListFile(c); break;
      case '7':
        c.state.marksSwitch = 1 - c.state.marksSwitch;
        RedrawAll(c.g);
        break;
      default:
        LeaveDocument(c);
        return;
    }
  }
}

}  // namespace loghouse
