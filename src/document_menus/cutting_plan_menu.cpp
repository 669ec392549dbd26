// The cutting plan's menu (main menu item 9): blank length, course range,
// output, the statistics of the packing and the saw gap; S opens the
// optimiser's menu, whose plan the pages and files show when it is chosen.
#include <algorithm>
#include <cmath>

#include "documents/cutting_plan_drawing.h"
#include "documents/cutting_plan_pieces.h"
#include "documents/optimal_cutting.h"
#include "documents/optimised_cutting_totals.h"
#include "document_menus/cutting_plan_common.h"
#include "document_menus/document_menus.h"
#include "documents/pack_blanks.h"
#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "ui/number_ranges.h"

namespace loghouse {

namespace {

// Esc stops a packing; the keyboard is asked after every 256 steps.
PackingStop EscapeStop(Graphics& g) {
  // The step count lives inside the returned function, so each packing starts again from zero: the
  // keyboard is first looked at on step 256, then on 512. The graphics are held by reference and
  // must outlive the packing.
  return [&g, steps = 0]() mutable {
    if (++steps % 256 != 0 || !g.surface.KeyPressed()) return false;
    const int key = g.surface.ReadKey();
    // A first read of 0 announces a key with a second code; that code is taken here too, or it
    // would stay behind as the next key press.
    if (key == 0) g.surface.ReadKey();
    // Other keys pressed during a packing are used up here without stopping it.
    return key == 27;
  };
}

// The written plan always (its totals stand beside the optimised ones), and
// the optimised one when it is the plan shown.
void Pack(DocumentContext& c) {
  c.state.cutting = PackBlanks(c.logs, PackingInputOf(c.state.settings), EscapeStop(c.g));
  if (c.state.settings.planner == CuttingPlanner::optimised) OptimiseCutting(c);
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

constexpr std::string_view kPlanName = "Раскрой заготовок;Cutting plan;Plan rozkroju"_cp866;

CuttingPlanLayout PlanLayout(DocumentContext& c) {
  return LayOutCuttingPlan(c.logs, PackingInputOf(c.state.settings), PackedShownPlan(c),
                           c.state.settings.documentScale, c.house.settings.defaultLogHeight);
}

// The plan, or one page of it; on paper each page with its title block.
void DrawPlan(DocumentContext& c, DrawingSink& sink, int onlyPage, float paperScale) {
  const PackingInput input = PackingInputOf(c.state.settings);
  const float scale = c.state.settings.documentScale;
  const CuttingPlan& plan = PackedShownPlan(c);
  const auto layout = PlanLayout(c);
  const float H = c.house.settings.defaultLogHeight, W = c.house.settings.defaultLogWidth;
  const auto totals = plan.optimised ? OptimisedCuttingTotals(plan, H, W, c.g.ui.uiLanguage)
                                     : CuttingPlanTotals(input, plan.stats, H, W, c.g.ui.uiLanguage);
  const TitleBlock block = DocumentTitleBlock(c, kPlanName, scale * paperScale);
  DrawCuttingPlan(c.drawing, c.house, c.logs, layout, totals, scale, sink,
                  SheetOutput{onlyPage, &block, c.g.ui.uiLanguage});
}

void InstallPlanPicture(DocumentContext& c) {
  // The view is fitted to the first page; the arrows pan to the others.
  InstallDocumentPicture(c, [&c](DrawingSink& sink) { DrawPlan(c, sink, 0, 1); }, [&c](Graphics& g) {
    const float longest = LongestStock(ShownPlan(c), PackingInputOf(c.state.settings));
    const float right = std::max(215.0f, 25 + longest * c.state.settings.documentScale);
    Box2 box;
    BoxStart(g.view, 0, 15, 0, box);
    BoxAdd(g.view, std::min(right, 2000.0f) + 10, 290, 0, box);
    return box;
  });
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

// The title: the number of raw blanks, or the longest log when a log is
// longer than the blank (its number shown with a decimal).
void SetPlanTitle(DocumentContext& c) {
  const CuttingStats& s = ShownPlan(c).stats;
  if (s.longLogCount == 0)
    SetMenuValueItem(c.g.ui, 0, "Заготовок бревен;Raw blanks;Element~ow bali"_cp866, float(s.blankCount), 4, 0);
  else
    SetMenuValueItem(c.g.ui, 0, "Заготовка короче бревна;Blank shorter than a log;P~o~lprodukt bala"_cp866,
                     s.maxLogLength, 4, 1);
}

void ChooseCourses(DocumentContext& c) {
  auto& d = c.state.settings;
  int from = d.cuttingFirstCourse, to = d.cuttingLastCourse;
  if (InputInteger(c.g.ui, c.g.menuOps, "Расчет для венцов (0-все) от "_cp866, from, kCourseRange) < 0) return;
  if (from != 0 && InputInteger(c.g.ui, c.g.menuOps, "Расчет для венцов (0-все) до "_cp866, to, kCourseRange) < 0) return;
  if (from == 0) to = 0;
  d.cuttingFirstCourse = from;
  d.cuttingLastCourse = to;
}

// A change of the packing: packed again, drawn again, and what it cannot show said.
void Repack(DocumentContext& c) {
  Pack(c);
  RedrawAll(c.g);
  ReportPacking(c);
}

RowNext TypedBlankLength(DocumentContext& c, const RowChoice& choice) {
  if (!AcceptPositive(c, choice.typed)) return ShowAgain();
  c.state.settings.blankLength = choice.typed;
  Repack(c);
  return ShowAgain();
}

RowNext TypedGap(DocumentContext& c, const RowChoice& choice) {
  const float gap = choice.typed;
  if (!(gap >= 0) || !std::isfinite(gap)) {
    ShowDocumentMessage(c, "Зазор не может быть меньше нуля;The gap cannot be below zero;"
                           "Rzaz nie mo~ze by~c mniejszy od zera"_cp866);
    return ShowAgain();
  }
  c.state.settings.blankGap = gap;
  Repack(c);
  return ShowAgain();
}

const CuttingStats& StatsOf(const DocumentContext& c) { return ShownPlan(c).stats; }

using DocumentRow = MenuRow<DocumentContext>;

// The title is set before the rows (SetPlanTitle); the statistics only show.
constexpr DocumentRow kPlanRows[] = {
    DocumentRow::Item(1, "1", "Длина заготовки;Blank length;D~l.Surowca"_cp866)
        .Typed(4, 1, [](const DocumentContext& c) { return c.state.settings.blankLength; })
        .Runs(&TypedBlankLength),
    DocumentRow::Item(2, "2", "Расчет для венцов;Courses;Wie~nce"_cp866)
        .LabelFrom(&RangeText)
        .Runs([](DocumentContext& c, const RowChoice&) {
          ChooseCourses(c);
          Repack(c);
          return ShowAgain();
        }),
    DocumentRow::Item(3, "3", kPrintItem).Runs([](DocumentContext& c, const RowChoice&) {
      auto& d = c.state.settings;
      d.documentScale = d.cuttingPlanScale;
      CuttingPlanOutputMenu(c, "Заготовки;;Detale"_cp866);
      d.cuttingPlanScale = d.documentScale;
      return ShowAgain();
    }).Opens("cutting plan output"),
    DocumentRow::Item(4, "4", "Макс. длина бревна;Longest log;Maks. d~l. bali"_cp866)
        .Shows(4, 1, [](const DocumentContext& c) { return StatsOf(c).maxLogLength; }),
    DocumentRow::Item(5, "5", "Сумма длин бревен;Total log length;Suma d~l. bali"_cp866)
        .Shows(4, 0, [](const DocumentContext& c) { return StatsOf(c).sumLogLength; }),
    DocumentRow::Item(6, "6", "Сумма длин заготовок;Total blank length;Suma d~l.surowca"_cp866)
        .Shows(4, 0, [](const DocumentContext& c) {
          return float(BoughtLength(ShownPlan(c), c.state.settings.blankLength));
        }),
    DocumentRow::Item(7, "7", "Макс. длина в заготовке;Longest use of a blank;Maks. d~l.w surowcu"_cp866)
        .Shows(4, 1, [](const DocumentContext& c) { return StatsOf(c).maxBlankUse; }),
    DocumentRow::Item(8, "8", "Зазоры между бревнами в заготовке;Gap between logs in a blank;Gr. rzazu"_cp866)
        .Typed(4, 2, [](const DocumentContext& c) { return c.state.settings.blankGap; })
        .Runs(&TypedGap),
    DocumentRow::Item(9, "9", "Длинных бревен;Long logs;D~lugich bali"_cp866)
        .Shows(4, 0, [](const DocumentContext& c) { return float(StatsOf(c).longLogCount); }),
    DocumentRow::KeysOnly("Ss", "Оптимальный раскрой;Optimised cutting;Optymalny rozkr~oj"_cp866)
        .Runs([](DocumentContext& c, const RowChoice&) { return AfterSubMenu(CuttingOptimumMenu(c)); })
        .Opens("cutting optimum"),
};
constexpr MenuTable<DocumentContext> kPlanMenu{"cutting plan", kPlanRows, nullptr, &SetPlanTitle};

}  // namespace

// The menu packs on entry and after every change of the packing, but a plan
// of other logs would be read against a table it does not fit, so such a plan
// is packed again first.
const CuttingPlan& PackedShownPlan(DocumentContext& c) {
  const PackingInput input = PackingInputOf(c.state.settings);
  PackIfStale(c.state.cutting, c.logs, input);
  if (c.state.settings.planner != CuttingPlanner::optimised) return c.state.cutting;
  if (!PlanIsOfLogs(c.state.optimisedCutting, c.logs)) {
    const OptimalCuttingInput settings = OptimalCuttingInputOf(c.state.settings);
    if (CheckCuttingInput(settings) == CuttingInputProblem::none)
      c.state.optimisedCutting = PlanCuttingOptimally(c.logs, settings);
  }
  return PlanIsOfLogs(c.state.optimisedCutting, c.logs) ? c.state.optimisedCutting : c.state.cutting;
}

ListedMenu CuttingPlanMenuListing() { return ListMenu(kPlanMenu); }

SheetSet CuttingPlanSheets(DocumentContext& c) {
  SheetSet set;
  set.count = PlanLayout(c).pages;
  set.box = [&c](Graphics& g, int page) {
    const PageBox b = CuttingPlanPageBox(page, LongestStock(ShownPlan(c), PackingInputOf(c.state.settings)),
                                         c.state.settings.documentScale);
    Box2 box;
    BoxStart(g.view, b.x1, b.y1, 0, box);
    BoxAdd(g.view, b.x2, b.y2, 0, box);
    return box;
  };
  set.draw = [&c](Graphics&, int page, float paperScale, DrawingSink& sink) { DrawPlan(c, sink, page, paperScale); };
  return set;
}

void CuttingPlanDocument(DocumentContext& c, unsigned char& key) {
  PictureKept housePicture(c.g);
  InstallPlanPicture(c);
  c.state.shown = DocumentKind::cuttingPlan;
  c.g.view.arrowsRotate = 0;
  c.state.documentWall = 1;
  auto& d = c.state.settings;
  d.documentScale = d.cuttingPlanScale;
  c.g.view.viewMatrix = LoadStandardView(1);
  ApplyViewMatrix(c.g.view);
  LoadCuttingSettings(c);
  Pack(c);
  FitAll(c.g);
  ReportPacking(c);
  key = RunMenu(c.g.ui, c.g.menuOps, kPlanMenu, c).key;
  c.state.shown = DocumentKind::none;
  housePicture.GiveBack();
  LeaveDocument(c);
}

}  // namespace loghouse
