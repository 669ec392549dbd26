// The log table drawn into the drawing store: the frame of every sheet with
// its headings and number, and each section's heading, log rows (scheme,
// count, length, marks) and totals, piece by piece.
#pragma once

#include "documents/log_table_layout.h"
#include "documents/sheet_drawing.h"
#include "documents/title_block.h"

namespace loghouse {

// Draws the table as laid out; `scale` is the drawing scale of the schemes.
// Of one sheet only what stands on it: its frame, the headings, rows, mark
// texts and totals on it.
void DrawLogTable(Drawing& d, const House& house, const LogTable& logs, const LogTableLayout& layout, float scale,
                  int language, DrawingSink& sink, const SheetOutput& output = {});

// The box of sheet n in drawing millimetres (x1, y1, x2, y2).
struct SheetBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
SheetBox LogTableSheetBox(int sheet);

// The scheme column: a scheme starts at its left and must end before its right.
inline constexpr float kSchemeLeft = 115, kSchemeRight = 276;
// The scale a log's scheme is drawn at on paper: the table's, or the largest
// that keeps a longer log within the column.
float SchemeScaleInColumn(float length, float scale);

// The frame, column headings and number of sheet n.
void DrawTableSheet(Drawing& d, int sheet, int language, DrawingSink& sink);

}  // namespace loghouse
