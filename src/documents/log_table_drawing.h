// The log table drawn into the drawing store: the frame of every sheet with
// its headings and number, and each section's heading, log rows (scheme,
// count, length, marks) and totals, piece by piece.
#pragma once

#include "documents/log_table_layout.h"
#include "documents/sheet_drawing.h"

namespace loghouse {

// Draws the table as laid out; `scale` is the drawing scale of the schemes.
void DrawLogTable(Drawing& d, const House& house, const LogTable& logs, const LogTableLayout& layout, float scale,
                  int language, DrawingSink& sink);

// The frame, column headings and number of sheet n.
void DrawTableSheet(Drawing& d, int sheet, int language, DrawingSink& sink);

}  // namespace loghouse
