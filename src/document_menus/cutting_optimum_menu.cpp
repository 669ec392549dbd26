// The optimiser menu of the cutting plan (S in the cutting plan's menu): the
// stock lengths with their prices and numbers, the kerf, the trim, the plan
// shown, and the written and optimised totals side by side. Its settings are
// kept in a side file beside the project (NAME.cutting), so that the project
// file keeps the layout older copies of the program read, and the stock a
// builder buys for one house stays with that house's file.
#include <chrono>
#include <cmath>
#include <string>

#include "base/cp866.h"
#include "base/number_text.h"
#include "document_menus/cutting_plan_common.h"
#include "documents/cutting_settings_text.h"
#include "documents/optimal_cutting.h"
#include "documents/optimised_cutting_totals.h"
#include "model/file_messages.h"
#include "ui/file_prompts.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"

namespace loghouse {

// Keeps an optimised cutting plan beside the written one and offers the settings that shape it
// through a table-driven menu. ShownPlan picks between the two by settings.planner, and
// OptimiseCutting fills the optimised one from c.logs and the stock settings. Row handlers that
// take typed input test it on a copy first, then store it and call Replan, which plans, redraws
// and saves in that order. The label functions only read the context, so they show the outcome of
// the last planning. Settings are tied to a project by cuttingSettingsProject, which both loading
// and saving set.
CuttingPlan& ShownPlan(DocumentContext& c) {
  return c.state.settings.planner == CuttingPlanner::optimised ? c.state.optimisedCutting : c.state.cutting;
}
// The same choice for callers that only read; the two must keep the same condition, or readers and
// writers would work on different plans.
const CuttingPlan& ShownPlan(const DocumentContext& c) {
  return c.state.settings.planner == CuttingPlanner::optimised ? c.state.optimisedCutting : c.state.cutting;
}

namespace {

using Clock = std::chrono::steady_clock;

// Past half a second the search says where it stands, at most ten times a
// second, and Esc stops it.
CuttingProgressFn ProgressOnThePromptLine(DocumentContext& c) {
  // The returned function holds c by reference, so it must not outlive the context. Its own `last`
  // starts at the clock's zero point, so the first call past half a second normally shows its line
  // without waiting out the tenth of a second.
  return [&c, last = Clock::time_point{}](const CuttingProgress& at) mutable {
    // Returning before the key queue is touched leaves keys typed during a short search waiting
    // for the menu.
    if (at.seconds < 0.5) return false;
    // ReadKey waits for a key, so it is called only when one is known to be there. Once the search
    // reports progress, a key other than Esc is taken here and dropped.
    if (c.g.surface.KeyPressed()) {
      const int key = c.g.surface.ReadKey();
      // A zero announces a key that sends a second code. That code is read and discarded, so it
      // can neither be taken for Esc on a later call nor reach the menu as a key of its own.
      if (key == 0) c.g.surface.ReadKey();
      if (key == 27) return true;
    }
    // The limit on redrawing comes after the key check, so Esc is noticed at every call and not
    // just when the line is due.
    const auto now = Clock::now();
    if (now - last < std::chrono::milliseconds(100)) return false;
    last = now;
    const std::string seconds = FormatNumber(float(at.seconds), 4, 1), count = std::to_string(at.bestBlanks);
    const std::string text = std::string("Оптимизация "_cp866) + seconds + std::string(" с, лучший план "_cp866) + count +
                             " заготовок (Esc - стоп);Optimising " + seconds + " s, best plan " + count +
                             " raw logs (Esc stops);Optymalizacja " + seconds + " s, najlepszy plan " + count +
                             " bali (Esc - stop)";
    ShowPrompt(c.g.ui, c.g.menuOps, 0, text);
    return false;
  };
}

// Loading and saving both take the path from here, so they agree on the file for a given project
// name.
std::filesystem::path SideFile(const DocumentContext& c) {
  return ResolveOutputName(CuttingSettingsFileName(c.house.projectName)).path;
}

// Puts back just the four settings the optimiser owns; other document settings, such as
// blankLength, keep their values, and a plan already made is not cleared.
void ResetOptimiserSettings(DocumentSettings& s) {
  const DocumentSettings defaults;
  s.stockLengths = defaults.stockLengths;
  s.stockKerf = defaults.stockKerf;
  s.stockTrim = defaults.stockTrim;
  s.planner = defaults.planner;
}

}  // namespace

// Plans c.logs with the present settings and reports at most one message. It does not redraw or
// save; the callers do that afterwards.
void OptimiseCutting(DocumentContext& c) {
  const OptimalCuttingInput input = OptimalCuttingInputOf(c.state.settings);
  if (const CuttingInputProblem problem = CheckCuttingInput(input); problem != CuttingInputProblem::none) {
    c.state.optimisedCutting = {};
    // The optimised plan has just been emptied, so the written one is selected; otherwise
    // ShownPlan would hand out an empty plan.
    c.state.settings.planner = CuttingPlanner::written;
    ShowDocumentMessage(c, CuttingInputMessage(problem));
    return;
  }
  c.state.optimisedCutting = PlanCuttingOptimally(c.logs, input, ProgressOnThePromptLine(c));
  const CuttingPlan& plan = c.state.optimisedCutting;
  // A stopped search is reported ahead of short stock, so after Esc the shortage is not mentioned
  // even when both hold.
  if (plan.stats.stopped)
    ShowDocumentMessage(c, "Расчет прерван: показан лучший найденный план;Stopped: the best plan found is shown;"
                           "Przerwano: pokazano najlepszy plan"_cp866);
  else if (!plan.enoughStock)
    ShowDocumentMessage(c, "Заготовок в наличии не хватает: план без учета наличия;"
                           "Too few raw logs to be had: planned as if there were enough;"
                           "Za ma~lo surowca: plan bez limitu"_cp866);
}

void LoadCuttingSettings(DocumentContext& c) {
  DocumentSettings& s = c.state.settings;
  // The side file is read once for each change of project name, so repeated calls for the same
  // project keep settings changed since.
  if (s.cuttingSettingsProject == c.house.projectName) return;
  // Settings made for a house without a name go with it when it is first
  // saved under one; those of another project are not carried over.
  const bool unnamedBefore = s.cuttingSettingsProject.empty();
  // Stored before the file is read, so a missing or unreadable file is not tried again, and its
  // message not repeated, on the next call for this project.
  s.cuttingSettingsProject = c.house.projectName;
  const FileReadResult read = c.house.projectName.empty() ? FileReadResult{} : ReadWholeFile(SideFile(c));
  if (!read.opened) {
    // With no side file to open, going from project A to project B gives the defaults, while
    // lengths typed for an unnamed house stay when it gets its name.
    if (!unnamedBefore) ResetOptimiserSettings(s);
    return;
  }
  // A file that opens but fails to read or parse resets the four settings whatever the parser left
  // in them, even for a house that was unnamed before.
  if (!read.ok || !ReadCuttingSettingsText(read.bytes, s)) {
    ResetOptimiserSettings(s);
    ShowDocumentMessage(c, "Файл настроек раскроя не прочитан;The cutting settings file could not be read;"
                           "Nie odczytano pliku ustawie~n rozkroju"_cp866);
  }
}

void SaveCuttingSettings(DocumentContext& c) {
  if (c.house.projectName.empty()) return;
  // Marks the settings as this project's, so the next LoadCuttingSettings under the same name
  // returns at once instead of reading the file over them. This holds even if the save below
  // fails.
  c.state.settings.cuttingSettingsProject = c.house.projectName;
  const std::filesystem::path path = SideFile(c);
  const SaveResult saved = SaveFileReplacing(path, CuttingSettingsText(c.state.settings));
  if (!saved.ok) ShowDocumentMessage(c, FormatFileMessage(SaveFailureMessage(path, saved), c.g.ui.uiLanguage));
}

namespace {

// A change of the optimiser's settings: planned again, drawn again, kept in the side file.
void Replan(DocumentContext& c) {
  // Searches only when the optimised plan is shown or has been made before; someone using just the
  // written plan does not wait for a search. Saving comes last because OptimiseCutting may switch
  // the planner back to written.
  if (c.state.settings.planner == CuttingPlanner::optimised || c.state.optimisedCutting.optimised) OptimiseCutting(c);
  RedrawAll(c.g);
  SaveCuttingSettings(c);
}

// The semicolon separates the language variants, so none of the three parts may contain one.
std::string Joined(const std::string& ru, const std::string& en, const std::string& pl) { return ru + ";" + en + ";" + pl; }

// Rounds to the nearest whole number, halves away from zero: 3489.5 gives "3490".
std::string Whole(double value) { return std::to_string(std::llround(value)); }

std::string StockLabel(const DocumentContext& c) {
  const std::string list = StockListText(c.state.settings.stockLengths);
  return Joined(std::string("Длины заготовок "_cp866) + list, "Stock lengths " + list, std::string("D~lugo~sci surowca "_cp866) + list);
}

// "Обычный: 54 заг., отходы 3490 см": the written plan as the cutting plan's menu packs it.
std::string WrittenTotals(const DocumentContext& c) {
  const CuttingPlan& plan = c.state.cutting;
  const std::string n = std::to_string(plan.stats.blankCount);
  // Waste is what is bought less what the logs measure: 32400 cm bought for 28910 cm of logs shows
  // 3490.
  const std::string waste = Whole(BoughtLength(plan, c.state.settings.blankLength) - plan.stats.sumLogLength);
  // The written plan buys nothing for a log longer than its raw log, where the
  // optimised one joins it from pieces: the count says how many it leaves out.
  const int apart = plan.stats.longLogCount;
  const std::string longRu = apart > 0 ? std::string(", +"_cp866) + std::to_string(apart) + std::string(" длинных"_cp866) : "";
  const std::string longEn = apart > 0 ? ", +" + std::to_string(apart) + " long" : "";
  const std::string longPl = apart > 0 ? ", +" + std::to_string(apart) + " d~lugich" : "";
  return Joined(std::string("Обычный: "_cp866) + n + std::string(" заг., отходы "_cp866) + waste + std::string(" см"_cp866) + longRu,
                "Written: " + n + " raw logs, waste " + waste + " cm" + longEn,
                std::string("Zwyk~ly: "_cp866) + n + " bali, odpady " + waste + " cm" + longPl);
}

// A single length without a price makes this false, since a total price would then leave some of
// the stock out; an empty list gives true.
bool AllPriced(const DocumentContext& c) {
  for (const StockLength& s : c.state.settings.stockLengths)
    if (!s.priced) return false;
  return true;
}

std::string OptimisedTotals(const DocumentContext& c) {
  const CuttingPlan& plan = c.state.optimisedCutting;
  if (!plan.optimised)
    return std::string("Оптимальный: не рассчитан (8);Optimised: not planned yet (8);Optymalny: nie obliczony (8)"_cp866);
  const std::string n = std::to_string(plan.stats.blankCount);
  const double bought = BoughtLength(plan, 0);
  const std::string waste = Whole(bought - plan.stats.sumLogLength);
  const bool priced = AllPriced(c);
  // The last figure is the price when every length has one, otherwise the total length bought in
  // whole centimetres; the wording chosen below must follow the same flag.
  const std::string value = priced ? FormatNumber(float(plan.price), 1, 2) : Whole(bought);
  const int joined = plan.joinedLogCount;
  const std::string joinedRu = joined > 0 ? std::string(", сращено "_cp866) + std::to_string(joined) : "";
  const std::string joinedEn = joined > 0 ? ", " + std::to_string(joined) + " joined" : "";
  const std::string joinedPl = joined > 0 ? ", " + std::to_string(joined) + " z cz~e~sci" : "";
  return Joined(std::string("Оптим.: "_cp866) + n + std::string(" заг., отходы "_cp866) + waste + (priced ? std::string(" см, цена "_cp866) : std::string(" см, куплено "_cp866)) + value + joinedRu,
                "Optimised: " + n + " raw logs, waste " + waste + (priced ? " cm, price " : " cm, bought ") + value + joinedEn,
                "Optym.: " + n + " bali, odpady " + waste + (priced ? " cm, cena " : " cm, zakup ") + value + joinedPl);
}

std::string BoundLabel(const DocumentContext& c) {
  const CuttingPlan& plan = c.state.optimisedCutting;
  // A dash stands for no plan yet as well as for a bound of zero or less.
  const std::string bound = plan.optimised && plan.lowerBound > 0 ? FormatNumber(float(plan.lowerBound), 1, 1) : "-";
  return Joined(std::string("Нижняя граница (ЛП) "_cp866) + bound, "Linear-programming bound " + bound, "Dolna granica (PL) " + bound);
}

std::string PlannerLabel(const DocumentContext& c) {
  return c.state.settings.planner == CuttingPlanner::optimised
             ? std::string("Показан план: оптимальный;Plan shown: optimised;Plan: optymalny"_cp866)
             : std::string("Показан план: обычный;Plan shown: written;Plan: zwyk~ly"_cp866);
}

RowNext TypeStocks(DocumentContext& c, const RowChoice&) {
  // The entry starts from the present list, so the user edits it instead of typing it anew.
  std::string text = StockListText(c.state.settings.stockLengths);
  c.g.ui.alphabetMode = kAlphabetLatin;
  // A negative result leaves the settings and the plan as they were.
  if (InputText(c.g.ui, c.g.menuOps, "Длины заготовок (600,450:цена:число) ;Stock lengths (600,450:price:count) ;"
                                     "D~lugo~sci surowca (600,450:cena:liczba) "_cp866, text, kTextLineLimit) < 0)
    return ShowAgain();
  OptimalCuttingInput input = OptimalCuttingInputOf(c.state.settings);
  // Parsed into the copy, so a refused list never reaches the settings. In 600,450:1.5,650:2:10
  // the first length has no price, the second costs 1.5, and the third costs 2 with 10 to be had.
  if (!ParseStockList(text, input.stocks)) {
    ShowDocumentMessage(c, "Нужны длины через запятую: 600,450:1.5,650:2:10;Lengths joined by commas: 600,450:1.5,650:2:10;"
                           "D~lugo~sci po przecinku: 600,450:1.5,650:2:10"_cp866);
    return ShowAgain();
  }
  // The new list is tested together with the kerf and trim in force, as the three have to work as
  // one input.
  if (const CuttingInputProblem problem = CheckCuttingInput(input); problem != CuttingInputProblem::none) {
    ShowDocumentMessage(c, CuttingInputMessage(problem));
    return ShowAgain();
  }
  c.state.settings.stockLengths = input.stocks;
  Replan(c);
  return ShowAgain();
}

// The kerf or the trim typed: kept only when the input stays usable.
template <float DocumentSettings::*field>
RowNext TypedLength(DocumentContext& c, const RowChoice& choice) {
  // One body serves both rows, with the field fixed at compile time. The test below treats a field
  // other than stockKerf as the trim, so it suits these two settings only.
  OptimalCuttingInput input = OptimalCuttingInputOf(c.state.settings);
  (field == &DocumentSettings::stockKerf ? input.kerf : input.trim) = choice.typed;
  if (const CuttingInputProblem problem = CheckCuttingInput(input); problem != CuttingInputProblem::none) {
    ShowDocumentMessage(c, CuttingInputMessage(problem));
    return ShowAgain();
  }
  c.state.settings.*field = choice.typed;
  Replan(c);
  return ShowAgain();
}

RowNext SwitchPlanner(DocumentContext& c, const RowChoice&) {
  // A reference, so it also sees OptimiseCutting setting the planner back to written when the
  // input is unusable; the switch then does not hold, and that is what gets saved.
  auto& planner = c.state.settings.planner;
  planner = planner == CuttingPlanner::optimised ? CuttingPlanner::written : CuttingPlanner::optimised;
  // A plan that still belongs to the present logs is reused, so switching to and fro does not
  // search each time.
  if (planner == CuttingPlanner::optimised && !PlanIsOfLogs(c.state.optimisedCutting, c.logs)) OptimiseCutting(c);
  RedrawAll(c.g);
  SaveCuttingSettings(c);
  return ShowAgain();
}

// Searches even when the plan already matches the logs, which lets the user try again after
// stopping a search with Esc.
RowNext PlanNow(DocumentContext& c, const RowChoice&) {
  OptimiseCutting(c);
  RedrawAll(c.g);
  return ShowAgain();
}

using DocumentRow = MenuRow<DocumentContext>;

// Rows 5 to 7 have no action and only show figures. The text in OptimisedTotals sends the user to
// row 8 by its number, so renumbering the rows means changing that text too.
constexpr DocumentRow kOptimumRows[] = {
    DocumentRow::Title("Оптимальный раскрой;Optimised cutting;Optymalny rozkr~oj"_cp866)
        .Shows(4, 0, [](const DocumentContext& c) { return float(c.state.optimisedCutting.stats.blankCount); }),
    DocumentRow::Item(1, "1", "Длины заготовок;Stock lengths;D~lugo~sci surowca"_cp866)
        .LabelFrom(&StockLabel)
        .Runs(&TypeStocks),
    DocumentRow::Item(2, "2", "Пропил;Kerf;Rzaz"_cp866)
        .Typed(4, 2, [](const DocumentContext& c) { return c.state.settings.stockKerf; })
        .Runs(&TypedLength<&DocumentSettings::stockKerf>),
    DocumentRow::Item(3, "3", "Торцовка с каждого конца;Trim at each end;Przyci~ecie z ka~zdego ko~nca"_cp866)
        .Typed(4, 1, [](const DocumentContext& c) { return c.state.settings.stockTrim; })
        .Runs(&TypedLength<&DocumentSettings::stockTrim>),
    DocumentRow::Item(4, "4", "Показан план;Plan shown;Plan"_cp866).LabelFrom(&PlannerLabel).Runs(&SwitchPlanner),
    DocumentRow::Item(5, "5", "Обычный план;Written plan;Plan zwyk~ly"_cp866).LabelFrom(&WrittenTotals),
    DocumentRow::Item(6, "6", "Оптимальный план;Optimised plan;Plan optymalny"_cp866).LabelFrom(&OptimisedTotals),
    DocumentRow::Item(7, "7", "Нижняя граница (ЛП);Linear-programming bound;Dolna granica (PL)"_cp866)
        .LabelFrom(&BoundLabel),
    DocumentRow::Item(8, "8", "Рассчитать;Plan now;Oblicz"_cp866).Runs(&PlanNow),
};
constexpr MenuTable<DocumentContext> kOptimumMenu{"cutting optimum", kOptimumRows};

}  // namespace

// Lists the same table that CuttingOptimumMenu runs, so the listing follows any change of the
// rows.
ListedMenu CuttingOptimumMenuListing() { return ListMenu(kOptimumMenu); }

MenuResult CuttingOptimumMenu(DocumentContext& c) {
  // Logs may have changed since the last planning, so a plan of other logs is replaced before the
  // menu opens, even while the written plan is the one shown; otherwise the totals side by side
  // would describe different houses.
  if (!PlanIsOfLogs(c.state.optimisedCutting, c.logs)) {
    OptimiseCutting(c);
    RedrawAll(c.g);
  }
  return RunMenu(c.g.ui, c.g.menuOps, kOptimumMenu, c);
}

}  // namespace loghouse
