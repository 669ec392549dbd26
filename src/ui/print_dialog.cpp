// The printer dialog, the document print dialog and the sheet loop.
#include "ui/print_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/language.h"
#include "base/number_text.h"
#include "documents/title_block.h"
#include "ui/file_prompts.h"
#include "model/file_messages.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "ui/thick_lines.h"
#include "output/screen_painter.h"
#include "output/view_draw.h"
#include "ui/number_ranges.h"

namespace loghouse {

namespace {

// Lays a picture out over printer sheets, lets the user change that layout from a menu, and sends
// the sheets to the printer or into one PDF file. Both dialogs loop: plan, ask the printer for its
// page, show the menu, apply the key, plan again. Output ends in DrawPlannedSheets, which draws
// the current picture once per planned sheet and collects the pen steps that the printer slots
// take. PrintDialog keeps its settings in g.printPlan and g.pen.plotScale, DocumentPrintDialog in
// locals. A document of several sheets goes through OutputSheetRange, which shows each sheet in
// place of the current picture while it is drawn.
constexpr std::string_view kJobName = "Lentix";
constexpr std::string_view kPdfPrompt = "Вывод в файл .PDF:;Output to file .PDF:;Zapisz do pliku .PDF:"_cp866;
constexpr std::string_view kTooManySheets =
    "Слишком много листов;Too many sheets;Za du~zo stron"_cp866;

// The default printer's page, or the page a missing printer plans with.
PrinterPage QueryPrinter(Graphics& g, SheetPlan& plan) {
  PrinterPage page = g.slots.printer.query ? g.slots.printer.query() : PrinterPage{};
  if (!page.found) {
    // The problem text is set aside first, because the whole page is overwritten on the next line.
    const std::string problem = page.problem;
    page = MissingPrinterPage();
    page.problem = problem;
  }
  // The plan takes the page whether a printer was found or not, so a PDF can be planned without
  // one. Callers ask for MaxSheetWidth and MaxSheetLength after this call, not before it.
  TakePrinterPage(plan, page);
  return page;
}

void ShadingOff(Canvas& c) { c.view.shadedView = 0; }

// Key 0 is refused before the search. The cast keeps the byte, so a key above 127 still compares
// with the bytes of kPdfKeys.
bool IsPdfKey(unsigned char key) { return key != 0 && kPdfKeys.find(char(key)) != std::string_view::npos; }

std::string Fixed(float value, int width, int decimals) { return FormatNumber(value, width, decimals); }

// Each sheet's part of the picture as a frame on the screen, in colour 2.
void DrawSheetFrames(Canvas& canvas, const SheetPlan& plan) {
  canvas.surface.SetDirectDraw(1);
  canvas.surface.SetColor(2);
  // A tiny sheet or a huge scale can plan a great many sheets; the cap bounds the time spent on
  // frames. It is separate from kMaxPrintedSheets, which limits what is output.
  const int frames = std::min(plan.sheetCount, 2000);
  for (int k = 0; k < frames; ++k) {
    // Sheet numbers start at 1 and run along X first: with 3 sheets in X, k = 4 gives i = 2, j =
    // 2.
    const int i = k % plan.sheetsX + 1, j = k / plan.sheetsX + 1;
    const std::vector<Vec2> corners = SheetFrame(plan, i, j);
    // Starting from the fourth corner makes the first line the closing edge, so one line to each
    // corner draws the whole frame. SheetFrame has to give at least four points.
    MoveToFlat(canvas, corners[3].u, corners[3].v, 0);
    for (const Vec2& c : corners) LineToFlat(canvas, c.u, c.v, 0);
  }
  // Colour and direct drawing go to the fixed values 15 and 0, not to what they were on entry.
  canvas.surface.SetColor(15);
  canvas.surface.SetDirectDraw(0);
  canvas.surface.UpdateScreen();
}

// `triString` is true for a text that still holds its language variants separated by ";", false
// for one already chosen or put together in the interface language.
void ShowMessageAndWait(Graphics& g, std::string_view text, bool triString) {
  ShowPrompt(g, 0, text, triString);
  ReadAnyKey(g.menuOps);
}

// Too many sheets to print or write: says so; false then.
bool SheetCountAccepted(Graphics& g, const SheetPlan& plan) {
  // Exactly kMaxPrintedSheets sheets still pass.
  if (plan.sheetCount <= kMaxPrintedSheets) return true;
  // The variant is chosen before the number is added; added to the raw text, the number would
  // belong to the last language alone.
  ShowMessageAndWait(g, std::string(LanguageVariant(kTooManySheets, g.ui.uiLanguage)) + ": " +
                            std::to_string(plan.sheetCount),
                     false);
  return false;
}

// One sheet as one job; false (after saying why) when it fails.
bool PrintOneSheet(Graphics& g, const PrinterPage& page, const PrintedSheet& sheet) {
  // An unset slot is turned into a failed outcome, so it takes the same message path as a printer
  // that refuses the job.
  const PrintOutcome outcome = g.slots.printer.printSheet
                                   ? g.slots.printer.printSheet(page, sheet, std::string(kJobName))
                                   : PrintOutcome{false, "no printer"};
  if (outcome.ok) return true;
  // The reason comes as UTF-8, while the texts on the screen are CP866.
  ShowMessageAndWait(g, std::string(LanguageVariant(kPrinterNotFound, g.ui.uiLanguage)) + ": " +
                            Utf8ToCp866(outcome.reason),
                     false);
  return false;
}

// Prints each planned sheet as one job; stops at the first that fails and says why.
void PrintSheets(Graphics& g, SheetPlan& plan, const PrinterPage& page, bool cornerMarks) {
  if (!SheetCountAccepted(g, plan)) return;
  // The sheets are all drawn before the first is sent. If the third then fails, the first two have
  // already gone to the printer.
  const std::vector<PrintedSheet> sheets = DrawPlannedSheets(g, plan, cornerMarks);
  for (const PrintedSheet& sheet : sheets)
    if (!PrintOneSheet(g, page, sheet)) return;
}

// The name of a PDF file asked with the line editor; false when refused, or
// when the file is there and is not to be written over.
bool AskPdfTarget(MenuUi& ui, MenuOps& ops, OutputTarget& target) {
  std::string name;
  ui.alphabetMode = kAlphabetLatin;
  if (InputText(ui, ops, kPdfPrompt, name, FileNameLimit(".PDF")) < 0) return false;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Trailing spaces are cut first, so a name of spaces alone counts as no name.
  if (name.empty()) return false;
  // The extension is added here, so "house" is resolved as "house.PDF"; the length limit given to
  // InputText allows for it.
  target = ResolveOutputName(name + ".PDF");
  // The question is asked only when the file exists. `target` is already filled in when the answer
  // is no, so callers must go by the result.
  return !target.exists || AskOverwrite(ui, ops, target.shownName);
}

// Writes the sheets as the PDF file and says how it went.
void SavePdf(Graphics& g, const OutputTarget& target, const PrinterPage& page, const std::vector<PrintedSheet>& sheets) {
  // As with printing, an unset slot becomes a failed outcome and is reported like a write error.
  const PrintOutcome outcome = g.slots.printer.writePdf ? g.slots.printer.writePdf(target.path, page, sheets)
                                                        : PrintOutcome{false, "no PDF writer"};
  if (outcome.ok) {
    ShowMessageAndWait(g, kOutputDone, true);
  } else {
    FileMessage message;
    // The message tells a file that could not be created from one that failed while being written,
    // and passes on whether an old file was there.
    message.problem = outcome.notCreated ? FileProblem::cannotCreate : FileProblem::cannotWrite;
    message.file = target.path.string();
    message.reason = outcome.reason;
    message.oldFileKept = outcome.hadOldFile;
    ShowMessageAndWait(g, FormatFileMessage(message, g.ui.uiLanguage), false);
  }
}

// The planned sheets as one PDF file, its name asked with the line editor.
void WritePdf(Graphics& g, SheetPlan& plan, const PrinterPage& page, bool cornerMarks) {
  // The sheet limit and the file name are settled before DrawPlannedSheets runs, so a refusal
  // costs no drawing.
  if (!SheetCountAccepted(g, plan)) return;
  OutputTarget target;
  if (!AskPdfTarget(g.ui, g.menuOps, target)) return;
  SavePdf(g, target, page, DrawPlannedSheets(g, plan, cornerMarks));
}

// Esc waiting between two sheets; the keys before it are dropped, those after it kept.
bool EscapeWaits(Canvas& c) {
  while (c.surface.KeyPressed()) {
    const int key = c.surface.ReadKey();
    // A code of 0 announces a special key whose second code follows. That code is read and
    // dropped, or it could be taken for a key of its own.
    if (key == 0) c.surface.ReadKey();
    else if (key == 27) return true;
  }
  return false;
}

// The thick lines of the plot: one pass is one printer pixel. False when refused.
bool AskThickLines(Graphics& g, const SheetPlan& plan) {
  // Millimetres per inch over dots per inch: at 300 dpi a pass is about 0.085 mm wide. The plan
  // must already hold the printer's resolution.
  g.pen.thickStep = 25.4f / plan.dpiX;
  return ThickLineSettings(g) >= 0;
}

// How one sheet of a document is planned on paper: its scale, turn and sheet
// size set in `plan` for the sheet's box.
using SheetPlanning = std::function<void(SheetPlan& plan, const Box2& box)>;

// Sheets first..last of a document, each planned by `planSheet` and drawn
// alone, printed a page a job, or (a target given) written as one PDF file.
// The prompt line says which sheet is drawn; Esc stops between sheets.
void OutputSheetRange(Graphics& g, const SheetSet& set, int first, int last, SheetPlan plan,
                      const PrinterPage& page, const OutputTarget* pdf, const SheetPlanning& planSheet) {
  const bool toPdf = pdf != nullptr;
  ShadingOff(g);
  // Kept so that the pen's scale can be put back after the last sheet, whatever the drawing did to
  // it.
  const float plotScale = g.pen.plotScale;
  // Each sheet is shown in place of the document while it is drawn; the
  // document comes back after the last, or when the job stops.
  PictureKept document(g);
  // A copy, taken while the top picture is still the document's: ShowPicture below replaces that
  // picture, and every sheet shown is given these same extents.
  const auto extents = CurrentPicture(g).extents;
  std::vector<PrintedSheet> pages;
  bool stopped = false, failed = false;
  int pagesPlanned = 0;
  for (int s = first; s <= last && !failed; ++s) {
    // Looked at before each sheet, the first included, so an Esc pressed during a sheet takes
    // effect once that sheet is finished.
    if (EscapeWaits(g)) {
      stopped = true;
      break;
    }
    ShowPrompt(g, 0, SheetOfText(s, set.count, g.ui.uiLanguage), false);
    const Box2 box = set.box(g, s);
    // `plan` is this function's own copy, so the caller's settings stay as they were. What
    // planSheet leaves unset carries over from the sheet before.
    planSheet(plan, box);
    PlanSheets(plan, box, plan.scale, plan.shiftX, plan.shiftY);
    // A scale typed by mistake must not send thousands of pages.
    pagesPlanned += plan.sheetCount;
    // The limit is on the whole run: ten document sheets on four pages each count as 40. Pages of
    // earlier sheets are already printed when it is passed, whereas a PDF is not written at all.
    if (pagesPlanned > kMaxPrintedSheets) {
      // The message needs nothing but the count, so a fresh plan carries the running total.
      SheetPlan tooMany;
      tooMany.sheetCount = pagesPlanned;
      SheetCountAccepted(g, tooMany);
      break;
    }
    const float paperScale = plan.scale;
    // The sheet number and scale are captured by value because both change from sheet to sheet.
    // `set` is held by reference, which holds good because the picture is given back before this
    // function returns.
    ShowPicture(g, {[&set, s, paperScale](Graphics& graphics, DrawingSink& sink) {
                      set.draw(graphics, s, paperScale, sink);
                      sink.SetColor(15);
                    },
                    extents});
    std::vector<PrintedSheet> drawn = DrawPlannedSheets(g, plan, false);
    for (PrintedSheet& sheet : drawn) {
      // PDF pages are gathered until the end, since they make one file; printed pages go out at
      // once, so the memory holds one document sheet's pages at a time.
      if (toPdf) pages.push_back(std::move(sheet));
      else if (!PrintOneSheet(g, page, sheet)) failed = true;
      if (failed) break;
    }
  }
  // Given back before RedrawAll, so that the document and not the last sheet is redrawn, and the
  // messages below appear over it.
  document.GiveBack();
  g.pen.plotScale = plotScale;
  RedrawAll(g);
  // A PDF is written only after a full run. The page count is tested again because the loop's
  // break on too many pages sets neither `stopped` nor `failed`.
  if (stopped) ShowMessageAndWait(g, kOutputStopped, true);
  else if (toPdf && !failed && pagesPlanned <= kMaxPrintedSheets) SavePdf(g, *pdf, page, pages);
}

// Every sheet of a document, each on pages of its own planned with the
// document print dialog's settings (scale, shifts, turn, sheet size), as the
// dialog shows them for the sheet on the screen; a PDF file's name is asked.
void OutputWholeDocument(Graphics& g, const SheetSet& set, const SheetPlan& settings, const PrinterPage& page,
                         bool toPdf) {
  OutputTarget target;
  if (toPdf && !AskPdfTarget(g.ui, g.menuOps, target)) return;
  // The empty planning function leaves the settings alone, so each document sheet gets the same
  // scale, shifts, turn and sheet size.
  OutputSheetRange(g, set, 1, set.count, settings, page, toPdf ? &target : nullptr, [](SheetPlan&, const Box2&) {});
}

}  // namespace

std::vector<PrintedSheet> DrawPlannedSheets(Graphics& g, SheetPlan& plan, bool cornerMarks) {
  ShadingOff(g);
  // Planning again picks up a scale or shift put into the plan since it was last laid out, and
  // starts the loop below from the first sheet. The picture's box must already be in the plan.
  PlanSheets(plan, plan.pictureBox, plan.scale, plan.shiftX, plan.shiftY);
  std::vector<PrintedSheet> sheets;
  for (int s = 1; s <= plan.sheetCount; ++s) {
    PrintedSheet sheet;
    // The printable sheet in whole printer pixels, rounded to the nearest: 210 mm at 300 dpi
    // (0.08467 mm a pixel) gives 2480.
    sheet.clipW = float(std::lround(plan.sheetW / plan.mmPerPxX));
    sheet.clipH = float(std::lround(plan.sheetL / plan.mmPerPxY));
    // The picture painted on the screen and plotted onto the sheet.
    InitScreenLayout(g);
    ScreenPainter painter(g);
    PenPlotSink sink(
        g.view, g.pen,
        [&](float x, float y, int32_t pen) {
          // The sign of `pen` says what the step is: negative steps are dropped, positive ones
          // move without drawing, and 0 draws.
          if (pen < 0) return;
          SheetStep step = PrinterPoint(plan, x, y);
          step.move = pen > 0;
          sheet.steps.push_back(step);
        },
        PlotColour::followsPicture, &painter);
    DrawCurrentPicture(g, sink);
    // The pass is ended while `sheet` is still in place: the sink's callback writes into it, and
    // further down it is moved into the list.
    sink.EndPass();
    g.surface.SetColor(15);
    g.surface.UpdateScreen();
    if (cornerMarks)
      for (const SheetStep& mark : CornerMarks(plan)) sheet.steps.push_back(mark);
    sheets.push_back(std::move(sheet));
    // Last in the loop, because PrinterPoint and CornerMarks work from the sheet the plan stands
    // at.
    NextSheet(plan);
  }
  return sheets;
}

void PrintPicture(Graphics& g, unsigned char& key) {
  SheetPlan& plan = g.printPlan;
  ShadingOff(g);
  const Box2 box = PictureExtents(g);
  RedrawAll(g);
  plan.dpiX = plan.dpiY = kDefaultDpi;
  // A first layout at scale 1 without shifts clears what an earlier print left in the shared plan;
  // the fit below then finds the real scale.
  PlanSheets(plan, box, 1, 0, 0);
  QueryPrinter(g, plan);
  plan.sheetW = MaxSheetWidth(plan);
  plan.sheetL = MaxSheetLength(plan);
  FitToSheet(plan, box);
  // PrintDialog takes its scale from the pen and not from the plan, so the fitted scale has to be
  // handed over here.
  g.pen.plotScale = plan.scale;
  PrintDialog(g, box, key);
}

// The scale and shifts come from g.pen and g.printPlan and stay there afterwards, while the sheet
// size starts again from the printer's largest. `key` goes out as the last key read by the dialog.
void PrintDialog(Graphics& g, const Box2& box, unsigned char& key) {
  SheetPlan& plan = g.printPlan;
  MenuUi& ui = g.ui;
  PlanSheets(plan, box, g.pen.plotScale, plan.shiftX, plan.shiftY);
  QueryPrinter(g, plan);
  plan.sheetW = MaxSheetWidth(plan);
  plan.sheetL = MaxSheetLength(plan);
  for (;;) {
    ShadingOff(g);
    PlanSheets(plan, box, g.pen.plotScale, plan.shiftX, plan.shiftY);
    // Asked on every round, so a change of default printer while the dialog is open shows up in
    // the next menu.
    const PrinterPage page = QueryPrinter(g, plan);
    if (!page.found) {
      // A PDF key writes the file and comes back round to this message; any other key goes on to
      // the menu, where the layout can still be changed.
      ShowPrompt(g, 0, kPrinterNotFoundOfferPdf);
      key = ReadAnyKey(g.menuOps);
      if (IsPdfKey(key)) {
        if (AskThickLines(g, plan)) WritePdf(g, plan, page, true);
        RedrawAll(g);
        continue;
      }
    }
    // The printer may now have a smaller page than on the last round, so the sheet is cut down to
    // it and the layout made again before the frames are drawn.
    plan.sheetW = std::min(plan.sheetW, MaxSheetWidth(plan));
    plan.sheetL = std::min(plan.sheetL, MaxSheetLength(plan));
    PlanSheets(plan, box, g.pen.plotScale, plan.shiftX, plan.shiftY);
    DrawSheetFrames(g, plan);
    // The size in the picture's own units; times the scale it is the size on paper shown in items
    // 1 and 2.
    const float width = plan.box.u2 - plan.box.u1, height = plan.box.v2 - plan.box.v1;
    SetMenuValueItem(ui, 0, " Вывод на принтер. 0-показать рамку.  DPI=;Printer. DPI="_cp866, plan.dpiX, 3, 0);
    SetMenuNumberItem(ui, 1, "Размер по X;X dimension"_cp866, width * plan.scale, 4, 1);
    SetMenuNumberItem(ui, 2, "Размер по Y;Y dimension"_cp866, height * plan.scale, 4, 1);
    SetMenuNumberItem(ui, 3, "Масштаб;Scale"_cp866, plan.scale, 4, 3);
    SetMenuNumberItem(ui, 4, "Смещение по ширине принтера вправо ;X shift"_cp866, plan.shiftX, 4, 0);
    SetMenuNumberItem(ui, 5, "Смещение по длине листа вниз       ;Y shift"_cp866, plan.shiftY, 4, 0);
    SetMenuItem(ui, 6, plan.rotateX == 0 ? "Ось X - по ширине принтера ;Axis X to printer width"_cp866
                                         : "Ось X - по длине листа ;Axis X to sheet length"_cp866);
    SetMenuValueItem(ui, 7, "Листов по X;Sheets in X"_cp866, float(plan.sheetsX), 6, 0);
    SetMenuValueItem(ui, 8, "Листов по Y;Sheets in Y"_cp866, float(plan.sheetsY), 6, 0);
    SetMenuValueItem(ui, 9, "Выводить;Output"_cp866, float(plan.sheetCount), 6, 0);
    key = ShowMenu(ui, g.menuOps, 9);
    const auto typed = [&](int item) { return GetMenuNumber(ui, item); };
    // Refuses zero, negative numbers, infinities and NaN, which would spoil the scale or the sheet
    // size.
    const auto accept = [](float value) { return std::isfinite(value) && value > 0; };
    switch (key) {
      // Going round again is enough, as the frames are drawn before every menu.
      case '0': continue;
      case '1':
        // A typed paper size is turned into the one scale used for both directions: a width of 800
        // typed as 200 gives 0.25. A picture of no width has no such scale, hence the test.
        if (width != 0 && accept(typed(1))) g.pen.plotScale = typed(1) / width;
        RedrawAll(g);
        continue;
      case '2':
        if (height != 0 && accept(typed(2))) g.pen.plotScale = typed(2) / height;
        RedrawAll(g);
        continue;
      case '3':
        if (accept(typed(3))) g.pen.plotScale = typed(3);
        RedrawAll(g);
        continue;
      case '4':
        if (std::isfinite(typed(4))) plan.shiftX = typed(4);
        continue;
      case '5':
        if (std::isfinite(typed(5))) plan.shiftY = typed(5);
        continue;
      case '6':
        plan.rotateX = 1 - plan.rotateX;
        RedrawAll(g);
        continue;
      case '7':
      case '8': {
        const bool along = key == '7';
        const float max = along ? MaxSheetWidth(plan) : MaxSheetLength(plan);
        // A reference, so that one branch serves both directions and the new size lands straight
        // in the plan.
        float& size = along ? plan.sheetW : plan.sheetL;
        const std::string m = Fixed(max, 6, 2);
        const std::string prompt = along ? std::string("Ширина листа (max "_cp866) + m + ");Sheet width (max " + m + ")"
                                         : std::string("Длина листа (max "_cp866) + m + ");Sheet length (max " + m + ")";
        // Edited as a copy, so a refused entry leaves the sheet as it was. kLengthRange reaches
        // far beyond any sheet, so the result is cut to the page: 500 typed where the limit is 200
        // gives 200.
        float value = size;
        if (InputNumber(ui, g.menuOps, prompt, value, kLengthRange) == 1 && accept(value)) size = std::min(value, max);
        RedrawAll(g);
        continue;
      }
      case '9':
        if (!page.found) continue;  // the message comes again
        if (!AskThickLines(g, plan)) return;
        ShowPrompt(g, 0, " Вывод чертежа на принтер;Print"_cp866);
        ShowPrompt(g, 1, " Вывод чертежа на принтер;Print"_cp866);
        PrintSheets(g, plan, page, true);
        RedrawAll(g);
        return;
      // A key that is neither an item nor a PDF key closes the dialog and goes back to the caller
      // in `key`.
      default:
        if (IsPdfKey(key)) {
          if (AskThickLines(g, plan)) WritePdf(g, plan, page, true);
          RedrawAll(g);
          continue;
        }
        return;
    }
  }
}

// `document` may be null. When it is, or when it has no sheets or lacks a function, the current
// picture alone is output. The plan is local, so g.printPlan is left untouched.
void DocumentPrintDialog(Graphics& g, const SheetSet* document) {
  MenuUi& ui = g.ui;
  const bool whole = document && document->count > 0 && document->box && document->draw;
  SheetPlan plan;
  plan.rotateX = 0;
  ShadingOff(g);
  const Box2 box = PictureExtents(g);
  RedrawAll(g);
  plan.dpiX = plan.dpiY = kDefaultDpi;
  // The dialog's own scale and shifts, edited by the menu and laid into the plan at the top of
  // each round.
  float scale = 1, shiftX = 0, shiftY = 0;
  PlanSheets(plan, box, scale, shiftX, shiftY);
  QueryPrinter(g, plan);
  plan.sheetW = MaxSheetWidth(plan);
  plan.sheetL = MaxSheetLength(plan);
  const bool polish = ui.uiLanguage == 2, english = ui.uiLanguage == 1;
  const auto text = [&](std::string_view russian, std::string_view englishText, std::string_view polishText) {
    return std::string(polish ? polishText : english ? englishText : russian);
  };
  for (;;) {
    PlanSheets(plan, box, scale, shiftX, shiftY);
    const PrinterPage page = QueryPrinter(g, plan);
    const std::string mw = Fixed(MaxSheetWidth(plan), 6, 1), ml = Fixed(MaxSheetLength(plan), 6, 1);
    const float width = plan.box.u2 - plan.box.u1, height = plan.box.v2 - plan.box.v1;
    // The texts are chosen here in the interface language, so no ";" variants.
    const auto item = [&](int i, const std::string& label, float value, int w, int d) {
      // The same label stands in for all three languages, so whichever variant the menu picks
      // reads the same.
      SetMenuValueItem(ui, i, label + ";" + label + ";" + label, value, w, d);
    };
    item(0, text(" Вывод чертежа на принтер. Разрешение принтера"_cp866, " Print the drawing. Printer resolution",
                 " Wy~slij rysunek do drukarki. Pozwolenie drukowania"),
         plan.dpiX, 4, 0);
    item(1, text("Размер по X"_cp866, "X dimension", "Wymiar szeroko~sci - X"), width * scale, 4, 1);
    item(2, text("Размер по Y"_cp866, "Y dimension", "Wymiar d~lugo~sci - Y"), height * scale, 4, 1);
    item(3, text("Масштаб"_cp866, "Scale", "Skala"), scale, 4, 3);
    item(4, text("Смещение по X"_cp866, "X shift", "Przesuni~ecie w X"), shiftX, 4, 0);
    item(5, text("Смещение по Y"_cp866, "Y shift", "Przesuni~ecie w Y"), shiftY, 4, 0);
    const std::string axis = plan.rotateX == 0
                                 ? text("Ось X - по ширине принтера"_cp866, "Axis X to printer width",
                                        "O~s X - na szeroko~s~c drukarki")
                                 : text("Ось X - по длине листа"_cp866, "Axis X to sheet length",
                                        "O~s X - na d~lugo~s~c strony");
    SetMenuItem(ui, 6, axis + ";" + axis + ";" + axis);
    item(7, text("Листов по X"_cp866, "Sheets in X", "Stron na d~lugo~s~c X:"), float(plan.sheetsX), 6, 0);
    item(8, text("Листов по Y"_cp866, "Sheets in Y", "Stron na szeroko~s~c Y:"), float(plan.sheetsY), 6, 0);
    const std::string output = text("Выводить"_cp866, "Output", "Wysy~laj");
    SetMenuItem(ui, 9, output + ";" + output + ";" + output);
    const unsigned char key = ShowMenu(ui, g.menuOps, 9);
    // `value` changes only when a finite number was entered, and the result says whether that
    // happened. The range admits negative numbers because the shifts need them.
    const auto ask = [&](const std::string& prompt, float& value) {
      float typed = value;
      const int flag = InputNumber(ui, g.menuOps, prompt + ";" + prompt + ";" + prompt, typed, kCoordinateRange);
      if (flag == 1 && std::isfinite(typed)) value = typed;
      return flag == 1 && std::isfinite(typed);
    };
    // The planned sheets, or every sheet of the document, as one PDF file.
    const auto writePdf = [&] {
      plan.scale = scale, plan.shiftX = shiftX, plan.shiftY = shiftY;
      AskThickLines(g, plan);
      // A whole document gets every one of its sheets, not just the one whose sizes the menu
      // shows.
      if (whole) OutputWholeDocument(g, *document, plan, page, true);
      else WritePdf(g, plan, page, false);
      RedrawAll(g);
    };
    // A scale or a sheet size: only a positive number is taken.
    const auto askPositive = [&](const std::string& prompt, float& value) {
      // A second copy is needed because `ask` stores negative numbers and zero too; they stop here
      // before reaching `value`.
      float typed = value;
      if (ask(prompt, typed) && typed > 0) value = typed;
    };
    switch (key) {
      case '1': {
        // Starts from the present size on paper, so the prompt shows the figure of the menu; the
        // answer changes the scale, not the picture.
        float size = width * scale;
        if (ask(text("Размер по X"_cp866, "X dimension", "Wymiar po X"), size) && width != 0 && size > 0)
          scale = size / width;
        continue;
      }
      case '2': {
        float size = height * scale;
        if (ask(text("Размер по Y"_cp866, "Y dimension", "Wymiar po Y"), size) && height != 0 && size > 0)
          scale = size / height;
        continue;
      }
      case '3': askPositive(text("Масштаб"_cp866, "Scale", "Skala"), scale); continue;
      case '4': ask(text("Смещение по X, мм, = "_cp866, "X shift, mm, = ", "Przesuni~ecie w X = "), shiftX); continue;
      case '5': ask(text("Смещение по Y, мм, = "_cp866, "Y shift, mm, = ", "Przesuni~ecie w Y = "), shiftY); continue;
      case '6': plan.rotateX = 1 - plan.rotateX; continue;
      case '7':
        askPositive(text("Ширина листа (max "_cp866, "Sheet width (max ", "Szeroko~s~c strony(max ") + mw + ")",
                    plan.sheetW);
        continue;
      case '8':
        askPositive(text("Длина листа (max "_cp866, "Sheet length (max ", "D~lugo~s~c strony(max ") + ml + ")",
                    plan.sheetL);
        continue;
      case '9': {
        if (!page.found) {
          // Nothing would arrive anywhere: say so rather than print into the
          // void, and offer the PDF file instead.
          ShowPrompt(g, 0, kPrinterNotFoundOfferPdf);
          if (IsPdfKey(ReadAnyKey(g.menuOps))) writePdf();
          continue;
        }
        plan.scale = scale, plan.shiftX = shiftX, plan.shiftY = shiftY;
        AskThickLines(g, plan);
        if (whole) {
          OutputWholeDocument(g, *document, plan, page, false);
          return;
        }
        // OutputSheetRange puts the pen's scale back itself; on this path, which does not go
        // through it, that is done here.
        const float plotScale = g.pen.plotScale;
        PrintSheets(g, plan, page, false);
        g.pen.plotScale = plotScale;
        RedrawAll(g);
        return;
      }
      default:
        if (IsPdfKey(key)) {
          writePdf();
          continue;
        }
        return;
    }
  }
}

void PrintSheetSet(Graphics& g, const SheetSet& set, const SheetRange& range, bool toPdf) {
  if (set.count <= 0 || !set.box || !set.draw) return;
  // The range is brought inside the document: of 5 sheets, 0 to 9 becomes 1 to 5, and 4 to 2
  // becomes 4 to 4. A last sheet of 0 or less means through to the end.
  const int first = std::clamp(range.first, 1, set.count);
  const int last = range.last <= 0 ? set.count : std::clamp(range.last, first, set.count);
  SheetPlan plan;
  const PrinterPage page = QueryPrinter(g, plan);
  // Only printing needs a printer; a PDF goes on with the page QueryPrinter gave.
  if (!toPdf && !page.found) {
    ShowMessageAndWait(g, kPrinterNotFound, true);
    return;
  }
  const float maxW = MaxSheetWidth(plan), maxL = MaxSheetLength(plan);
  plan.sheetW = maxW, plan.sheetL = maxL;
  if (!AskThickLines(g, plan)) return;
  OutputTarget target;
  if (toPdf && !AskPdfTarget(g.ui, g.menuOps, target)) return;
  OutputSheetRange(g, set, first, last, plan, page, toPdf ? &target : nullptr,
                   [&range, maxW, maxL](SheetPlan& sheet, const Box2& box) {
                     // Set afresh for each sheet, since the plan is carried from one to the next
                     // and FitToSheet works on it too.
                     sheet.sheetW = maxW, sheet.sheetL = maxL;
                     if (range.scale > 0) {
                       // With a fixed scale the turn follows the shape: a box 420 wide and 297
                       // high gets 1, which puts X along the sheet's length, while an upright or
                       // square one gets 0.
                       sheet.rotateX = std::fabs(box.u2 - box.u1) > std::fabs(box.v2 - box.v1) ? 1 : 0;
                       sheet.scale = range.scale;
                     } else {
                       // No scale asked for (0 or less): each sheet is fitted by itself, so the
                       // scale may differ from sheet to sheet.
                       FitToSheet(sheet, box);
                     }
                   });
}

}  // namespace loghouse
