// Planning a picture over printer sheets: the sheet count along each
// direction at a scale, the scale and orientation that fit one sheet, the
// mapping of a drawing point to printer pixels of the current sheet, the
// order of the sheets, and the corner marks.
#pragma once

#include <vector>

#include "base/printing.h"
#include "base/view.h"

namespace loghouse {

inline constexpr float kDefaultSheetWidth = 199.98f, kDefaultSheetLength = 286.97f;
inline constexpr float kDefaultDpi = 600;

// The printer as the plan sees it, and the plan itself.
struct SheetPlan {
  float dpiX = kDefaultDpi, dpiY = kDefaultDpi;
  float pagePxW = 0, pagePxH = 0;  // printable area in pixels
  float mmPerPxX = 25.4f / kDefaultDpi, mmPerPxY = 25.4f / kDefaultDpi;
  float sheetW = kDefaultSheetWidth, sheetL = kDefaultSheetLength;  // mm
  int rotateX = 0;  // 1: the picture's X runs along the sheet length
  float scale = 1, shiftX = 0, shiftY = 0;
  Box2 pictureBox;  // the picture's box as planned
  Box2 box;  // after rotation and ordering: u1 left, v1 bottom, u2 right, v2 top
  int sheetsX = 1, sheetsY = 1, sheetCount = 1;
  int i = 1, j = 1;             // the current sheet
  float offX = 0, offY = 0;     // its offset in mm
};

// The page a missing printer plans with: 199.98 x 286.97 mm at 600 dpi on A4.
PrinterPage MissingPrinterPage();

// Takes the printer's resolution (each at least 1) and printable area.
void TakePrinterPage(SheetPlan& plan, const PrinterPage& page);
// The largest sheet: the printable area in mm.
float MaxSheetWidth(const SheetPlan& plan);
float MaxSheetLength(const SheetPlan& plan);

// Rotates and orders the box, counts the sheets (nearest integer of
// size * scale / sheet + 0.49, at least 1) and starts at sheet (1, 1).
void PlanSheets(SheetPlan& plan, Box2 box, float scale, float shiftX, float shiftY);

// The scale and orientation with which a box of w x h fills one sheet along
// its limiting direction: rotated when w > h.
void FitToSheet(SheetPlan& plan, const Box2& box);

// A drawing point in printer pixels of the current sheet (y downward).
SheetStep PrinterPoint(const SheetPlan& plan, float x, float y);

// The next sheet: along X first, then down along Y.
void NextSheet(SheetPlan& plan);

// The drawing-plane rectangle that sheet (i, j) receives (four corners, as
// the printer's pixel corners of the sheet map back).
std::vector<Vec2> SheetFrame(const SheetPlan& plan, int i, int j);

// The four L-shaped corner marks of about 5 mm at the corners of the printable area.
std::vector<SheetStep> CornerMarks(const SheetPlan& plan);

}  // namespace loghouse
