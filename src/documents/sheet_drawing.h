// What every document drawing shares: the callback each finished piece of a
// document is handed to (the picture sends it to whatever output runs), and
// the lines, rectangles, boxed texts and circles of the sheets.
#pragma once

#include <functional>
#include <string_view>

#include "output/drawing.h"

namespace loghouse {

// Receives the drawing store each time a piece of a document is complete; the
// piece is drawn in d.drawingColour. The documents rebuild the store for every
// piece, so a document of any size keeps within the store's text table.
using DrawingEmit = std::function<void(Drawing&)>;

void SheetLine(Drawing& d, float x1, float y1, float x2, float y2);
void SheetRectangle(Drawing& d, float x1, float y1, float x2, float y2);
// A text with its baseline from (x, y) to (x + length, y), `height` high.
void SheetText(Drawing& d, std::string_view text, float x, float y, float length, float height);
// A text right-aligned to x, `charLength` per character up to `maxLength`.
void SheetTextRight(Drawing& d, std::string_view text, float x, float y, float charLength, float maxLength,
                    float height);
void SheetCircle(Drawing& d, float x, float y, float r);

}  // namespace loghouse
