// The cutting plan's menu (main menu item 9): blank length, course range,
// output, the statistics of the packing and the saw gap.
#include <algorithm>
#include <cmath>

#include "documents/cutting_plan_drawing.h"
#include "document_menus/document_menus.h"
#include "documents/pack_blanks.h"
#include "base/cp866.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"

namespace loghouse {

namespace {

// Esc stops a packing; the keyboard is asked after every 256 steps.
PackingStop EscapeStop(Graphics& g) {
  return [&g, steps = 0]() mutable {
    if (++steps % 256 != 0 || !g.surface.KeyPressed()) return false;
    const int key = g.surface.ReadKey();
    if (key == 0) g.surface.ReadKey();
    return key == 27;
  };
}

void Pack(DocumentContext& c) {
  c.state.cutting = PackBlanks(c.logs, PackingInputOf(c.state.settings), EscapeStop(c.g));
}

// What the plan cannot show, said on the prompt line under the plan.
void ReportPacking(DocumentContext& c) {
  const PackingInput input = PackingInputOf(c.state.settings);
  const CuttingStats& s = c.state.cutting.stats;
  if (s.stopped)
    ShowDocumentMessage(c, "Расчет прерван;Packing stopped;Obliczenie przerwane"_cp866);
  else if (c.logs.count() == 0)
    ShowDocumentMessage(c, "В доме нет бревен;The house has no logs;Dom nie ma bali"_cp866);
  else if (s.sumLogLength == 0 && input.firstCourse != 0 && input.lastCourse != 0)
    ShowDocumentMessage(c, "В этих венцах нет бревен;No logs in these courses;Brak bali w tych wie~ncach"_cp866);
  else if (s.blankCount == 0 && s.longLogCount > 0)
    ShowDocumentMessage(c, "Заготовка короче всех бревен;The blank is shorter than every log;"
                           "Surowiec kr~otszy od wszystkich bali"_cp866);
}

void InstallPlanPicture(DocumentContext& c) {
  InstallDocumentPicture(c, [&c](DrawingSink& sink) {
    const PackingInput input = PackingInputOf(c.state.settings);
    const float scale = c.state.settings.documentScale;
    // The menu packs on entry and after every change of the packing; a plan
    // of other logs would be read against a table it does not fit, so such a
    // plan is packed again before it is laid out.
    PackIfStale(c.state.cutting, c.logs, input);
    const auto layout = LayOutCuttingPlan(c.logs, input, c.state.cutting, scale, c.house.settings.defaultLogHeight);
    const auto totals = CuttingPlanTotals(input, c.state.cutting.stats, c.house.settings.defaultLogHeight,
                                          c.house.settings.defaultLogWidth, c.ui.uiLanguage);
    DrawCuttingPlan(c.drawing, c.house, c.logs, layout, totals, scale, sink);
  });
  // The view is fitted to the first page; the arrows pan to the others.
  c.g.slots.pictureExtents = [&c](Graphics& g) {
    const float right = std::max(215.0f, 25 + c.state.settings.blankLength * c.state.settings.documentScale);
    Box2 box;
    BoxStart(g.view, 0, 15, 0, box);
    BoxAdd(g.view, std::min(right, 2000.0f) + 10, 290, 0, box);
    return box;
  };
}

std::string RangeText(const DocumentContext& c) {
  const auto& d = c.state.settings;
  const std::string from = std::to_string(d.cuttingFirstCourse), to = std::to_string(d.cuttingLastCourse);
  std::string text("Расчет для венцов от "_cp866);
  text.append(from).append(" до "_cp866).append(to);
  text.append(";Courses from ").append(from).append(" to ").append(to);
  text.append(";Wie~nce od ").append(from).append(" do ").append(to);
  return text;
}

void SetPlanItems(DocumentContext& c, const std::string& range) {
  MenuUi& ui = c.ui;
  const auto& d = c.state.settings;
  const CuttingStats& s = c.state.cutting.stats;
  if (s.longLogCount == 0)
    SetMenuValueItem(ui, 0, "Заготовок бревен;Raw blanks;Element~ow bali"_cp866, float(s.blankCount), 4, 0);
  else
    SetMenuValueItem(ui, 0, "Заготовка короче бревна;Blank shorter than a log;P~o~lprodukt bala"_cp866,
                     s.maxLogLength, 4, 1);
  SetMenuNumberItem(ui, 1, "Длина заготовки;Blank length;D~l.Surowca"_cp866, d.blankLength, 4, 1);
  SetMenuItem(ui, 2, range);
  SetMenuItem(ui, 3, kPrintItem);
  SetMenuValueItem(ui, 4, "Макс. длина бревна;Longest log;Maks. d~l. bali"_cp866, s.maxLogLength, 4, 1);
  SetMenuValueItem(ui, 5, "Сумма длин бревен;Total log length;Suma d~l. bali"_cp866, s.sumLogLength, 4, 0);
  SetMenuValueItem(ui, 6, "Сумма длин заготовок;Total blank length;Suma d~l.surowca"_cp866,
                   float(double(s.blankCount) * double(d.blankLength)), 4, 0);
  SetMenuValueItem(ui, 7, "Макс. длина в заготовке;Longest use of a blank;Maks. d~l.w surowcu"_cp866,
                   s.maxBlankUse, 4, 1);
  SetMenuNumberItem(ui, 8, "Зазоры между бревнами в заготовке;Gap between logs in a blank;Gr. rzazu"_cp866,
                    d.blankGap, 4, 2);
  SetMenuValueItem(ui, 9, "Длинных бревен;Long logs;D~lugich bali"_cp866, float(s.longLogCount), 4, 0);
}

void ChooseCourses(DocumentContext& c) {
  auto& d = c.state.settings;
  int from = d.cuttingFirstCourse, to = d.cuttingLastCourse;
  if (InputInteger(c.ui, c.ops, "Расчет для венцов (0-все) от "_cp866, from) < 0) return;
  if (from != 0 && InputInteger(c.ui, c.ops, "Расчет для венцов (0-все) до "_cp866, to) < 0) return;
  if (from == 0) to = 0;
  d.cuttingFirstCourse = from;
  d.cuttingLastCourse = to;
}

}  // namespace

void CuttingPlanDocument(DocumentContext& c, unsigned char& key) {
  InstallPlanPicture(c);
  c.g.view.arrowsRotate = 0;
  c.state.documentWall = 1;
  auto& d = c.state.settings;
  d.documentScale = d.cuttingPlanScale;
  c.g.view.viewMatrix = LoadStandardView(1);
  ApplyViewMatrix(c.g.view);
  Pack(c);
  FitAll(c.g);
  ReportPacking(c);
  for (;;) {
    const std::string range = RangeText(c);
    SetPlanItems(c, range);
    key = ShowMenu(c.ui, c.ops, 9);
    switch (key) {
      case '1': {
        const float length = GetMenuNumber(c.ui, 1);
        if (!AcceptPositive(c, length)) break;
        d.blankLength = length;
        Pack(c);
        RedrawAll(c.g);
        ReportPacking(c);
        break;
      }
      case '2':
        ChooseCourses(c);
        Pack(c);
        RedrawAll(c.g);
        ReportPacking(c);
        break;
      case '3':
        d.documentScale = d.cuttingPlanScale;
        DocumentOutputMenu(c, "Заготовки;;Detale"_cp866, d.documentScale);
        d.cuttingPlanScale = d.documentScale;
        break;
      case '8': {
        const float gap = GetMenuNumber(c.ui, 8);
        if (!(gap >= 0) || !std::isfinite(gap)) {
          ShowDocumentMessage(c, "Зазор не может быть меньше нуля;The gap cannot be below zero;"
                                 "Rzaz nie mo~ze by~c mniejszy od zera"_cp866);
          break;
        }
        d.blankGap = gap;
        Pack(c);
        RedrawAll(c.g);
        ReportPacking(c);
        break;
      }
      case '4': case '5': case '6': case '7': case '9':
        break;
      default:
        LeaveDocument(c);
        return;
    }
  }
}

}  // namespace loghouse
