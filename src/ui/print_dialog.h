// Printing the picture on the screen: the printer dialog of the output menu
// and the document print dialog, which plan the picture over as many sheets
// as it needs at a scale, shift and orientation, print each sheet as one job
// on the default printer, or write the planned sheets as one PDF file.
#pragma once

#include <functional>
#include <vector>

#include "base/cp866.h"
#include "ui/graphics.h"

namespace loghouse {

// The output menu's printer entry: fits the picture to one sheet, then runs
// the printer dialog. `key` goes out as the key that ended the dialog.
void PrintPicture(Graphics& g, unsigned char& key);

// The printer dialog over `box` (the picture's extents) with the scale and
// shifts kept in g.printPlan and g.pen.plotScale.
void PrintDialog(Graphics& g, const Box2& box, unsigned char& key);

// The sheets of the plan: the picture drawn once per sheet through the
// printer's pixel mapping (the screen shows it too), with corner marks when asked.
std::vector<PrintedSheet> DrawPlannedSheets(Graphics& g, SheetPlan& plan, bool cornerMarks);

// A document of separate sheets as whole-document printing sees it: how many
// there are, each one's box in the view's plane, and the drawing of one sheet
// alone (told the scale of paper to drawing it is printed at).
struct SheetSet {
  int count = 0;
  std::function<Box2(Graphics&, int sheet)> box;
  std::function<void(Graphics&, int sheet, float paperScale, DrawingSink&)> draw;
};

// The document output menu's printer entry, with its own scale and shifts.
// Given a document of sheets, 9 and F put out every sheet of it, each alone
// on pages of its own planned as the dialog plans the sheet on the screen;
// otherwise (the picture of one wall, say) the picture on the screen.
void DocumentPrintDialog(Graphics& g, const SheetSet* document = nullptr);

// Which sheets are printed, and at what scale of paper to drawing: 0 fits
// each sheet to one page of the printer's paper, turned when it is wider than
// high; a scale of its own spreads a sheet over as many pages as it needs.
struct SheetRange {
  int first = 1, last = 0;  // last 0: to the last sheet
  float scale = 0;
};

// Prints sheets first..last of the set, each on pages of its own (one job a
// page), or writes them as one PDF file whose name is asked. The prompt line
// says "Лист N из M" as each sheet is drawn; Esc stops between sheets (the
// PDF file is then not written). A missing printer is said and nothing printed.
void PrintSheetSet(Graphics& g, const SheetSet& set, const SheetRange& range, bool toPdf);

inline constexpr std::string_view kPrinterNotFound = " *** Принтер не найден;*** Printer not found"_cp866;
// The same where the dialogs wait for a key: the PDF file is offered there,
// and the PDF key goes straight to it.
inline constexpr std::string_view kPrinterNotFoundOfferPdf =
    " *** Принтер не найден.   F - листы в файл PDF;"
    "*** Printer not found.   F - the sheets as a PDF file;"
    "*** Nie znaleziono drukarki.   F - strony do pliku PDF"_cp866;
// The key of both dialogs that writes the planned sheets as a PDF file (F, or
// the Russian letter on its key).
inline constexpr std::string_view kPdfKeys = "FfАа"_cp866;
// More sheets than this are not printed (a scale typed by mistake).
inline constexpr int kMaxPrintedSheets = 500;
inline constexpr std::string_view kOutputStopped = "Вывод прерван;Output stopped;Wyj~scie przerwane"_cp866;

}  // namespace loghouse
