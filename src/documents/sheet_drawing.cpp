// Lines, rectangles, texts and circles of the document sheets.
#include "documents/sheet_drawing.h"

#include <algorithm>
#include <numbers>

namespace loghouse {

// Builds the simple sheet shapes as objects in the drawing store and hands finished pieces to a
// sink. Lines, rectangles and circles begin an object, add its points and end it before returning,
// so the next shape can start at once.
void Emit(DrawingSink& sink, const Drawing& d) {
  sink.SetColor(d.drawingColour);
  DrawDrawing(sink, d);
}

void SheetLine(Drawing& d, float x1, float y1, float x2, float y2) {
  BeginPolyline(d);
  AddPoint(d, x1, y1, 0);
  AddPoint(d, x2, y2, 0);
  EndObject(d);
}

void SheetRectangle(Drawing& d, float x1, float y1, float x2, float y2) {
  BeginPolyline(d);
  AddPoint(d, x1, y1, 0);
  AddPoint(d, x2, y1, 0);
  AddPoint(d, x2, y2, 0);
  AddPoint(d, x1, y2, 0);
  AddPoint(d, x1, y1, 0);
  EndObject(d);
}

void SheetText(Drawing& d, std::string_view text, float x, float y, float length, float height) {
  if (text.empty()) return;
  AddText(d, text, {x, y, 0}, {x + length, y, 0}, {x, y + height, 0}, 0);
}

void SheetTextRight(Drawing& d, std::string_view text, float x, float y, float charLength, float maxLength,
                    float height) {
  // Ten characters at 3 each with maxLength 20 are squeezed into 20, and the text still ends at x.
  const float length = std::min(charLength * float(text.size()), maxLength);
  SheetText(d, text, x - length, y, length, height);
}

void SheetCircle(Drawing& d, float x, float y, float r) {
  // AddArc leaves its polyline open, so EndObject must follow.
  AddArc(d, {x, y, 0}, {1, 0, 0}, {0, 1, 0}, r, 0, float(2 * std::numbers::pi), 1, 20);
  EndObject(d);
}

}  // namespace loghouse
