// The development of one wall drawn into the drawing store: title, the axis
// chain with its labelled circles, every log of the wall with its label, the
// openings with their sizes, the openings and dowels chains, the sheet frame.
#pragma once

#include "documents/sheet_drawing.h"
#include "model/house.h"

namespace loghouse {

// Draws wall `wall` at `scale` (model centimetres to sheet millimetres).
void DrawWallDevelopment(Drawing& d, const House& house, const LogTable& logs, int wall, float scale, int language,
                         DrawingSink& sink);

}  // namespace loghouse
