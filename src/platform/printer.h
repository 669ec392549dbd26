// The default printer through CUPS, and sheets drawn as vector PDF with
// cairo: one job per printed sheet, or all sheets as one PDF file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/printing.h"

namespace loghouse {

// The CUPS default destination with the resolution and printable area of its
// default media (600 dpi A4 when it names none); found false with the reason
// when there is no destination or no scheduler answers.
PrinterPage QueryCupsPrinter();

// The sheets as PDF pages of the page's media size, each drawn at the
// printer's pixels from the corner of the printable area, clipped to its sheet.
std::string RenderSheetsPdf(const PrinterPage& page, const std::vector<PrintedSheet>& sheets);

// One sheet as one job on the destination `page` names.
PrintOutcome PrintSheetWithCups(const PrinterPage& page, const PrintedSheet& sheet, const std::string& jobName);

// All sheets as one PDF file, written beside `path` and renamed over it.
PrintOutcome WriteSheetsPdf(const std::filesystem::path& path, const PrinterPage& page,
                            const std::vector<PrintedSheet>& sheets);

// The three operations above as the program's printer.
PrinterOps CupsPrinterOps();

}  // namespace loghouse
