// Printing the picture on the screen: the printer dialog of the output menu
// and the document print dialog, which plan the picture over as many sheets
// as it needs at a scale, shift and orientation, print each sheet as one job
// on the default printer, or write the planned sheets as one PDF file.
#pragma once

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

// The document output menu's printer entry, with its own scale and shifts.
void DocumentPrintDialog(Graphics& g);

// The sheets of the plan: the picture drawn once per sheet through the
// printer's pixel mapping (the screen shows it too), with corner marks when asked.
std::vector<PrintedSheet> DrawPlannedSheets(Graphics& g, SheetPlan& plan, bool cornerMarks);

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

}  // namespace loghouse
