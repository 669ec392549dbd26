// What the printing dialogs and the printer backend exchange: the default
// printer's page (resolution, printable area, media), each sheet as pen
// strokes in printer pixels, and the operations that print a sheet as one
// job or write the planned sheets as one PDF file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace loghouse {

// The page of the default printer. Without a printer (found false) the page
// is the one the dialogs plan with: A4 at 600 dpi, 199.98 x 286.97 mm printable.
struct PrinterPage {
  bool found = false;
  std::string name;             // the destination's name (UTF-8)
  std::string problem;          // why no printer was found (UTF-8), for the terminal
  float dpiX = 600, dpiY = 600;
  float pagePxW = 4724, pagePxH = 6778;  // printable area in printer pixels
  float mediaWidthMm = 210, mediaLengthMm = 297;
  float leftMm = 5.01f, topMm = 5.015f;  // where the printable area begins on the sheet
};

// One pen call in printer pixels of the printable area: a move or a line to (x, y).
struct SheetStep {
  float x = 0, y = 0;
  bool move = true;
};

// One sheet: its strokes, clipped to (0, 0)..(clipW, clipH) printer pixels.
struct PrintedSheet {
  float clipW = 0, clipH = 0;
  std::vector<SheetStep> steps;
};

struct PrintOutcome {
  bool ok = false;
  std::string reason;  // UTF-8, when not ok
  // For a file: whether it could not be made at all (else writing it failed),
  // and whether a file was there before, left as it was.
  bool notCreated = false;
  bool hadOldFile = false;
};

// The printer as the program reaches it; the program fills these from the
// platform, a test with its own recorders. Empty slots: no printer.
struct PrinterOps {
  std::function<PrinterPage()> query;
  // Prints one sheet as one job named `jobName`.
  std::function<PrintOutcome(const PrinterPage&, const PrintedSheet&, const std::string& jobName)> printSheet;
  // Writes the sheets, one page each, as one PDF file at `path` (never half written).
  std::function<PrintOutcome(const std::filesystem::path& path, const PrinterPage&, const std::vector<PrintedSheet>&)>
      writePdf;
};

}  // namespace loghouse
