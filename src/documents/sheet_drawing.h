// What every document drawing shares: handing each finished piece of a
// document to the sink that runs, and the lines, rectangles, boxed texts and
// circles of the sheets.
#pragma once

#include <string_view>

#include "drawings/drawing.h"
#include "drawings/drawing_sink.h"

namespace loghouse {

// Hands a finished piece of a document to the sink, in the piece's colour.
// The documents rebuild the store for every piece, so a document of any size
// keeps within the store's text table.
void Emit(DrawingSink& sink, const Drawing& d);

void SheetLine(Drawing& d, float x1, float y1, float x2, float y2);
void SheetRectangle(Drawing& d, float x1, float y1, float x2, float y2);
// A text with its baseline from (x, y) to (x + length, y), `height` high.
void SheetText(Drawing& d, std::string_view text, float x, float y, float length, float height);
// A text right-aligned to x, `charLength` per character up to `maxLength`.
void SheetTextRight(Drawing& d, std::string_view text, float x, float y, float charLength, float maxLength,
                    float height);
void SheetCircle(Drawing& d, float x, float y, float r);

}  // namespace loghouse
