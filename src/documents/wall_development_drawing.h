// The development of one wall drawn into the drawing store: title, the axis
// chain with its labelled circles, every log of the wall with its label, the
// openings with their sizes, the openings and dowels chains, the sheet frame.
#pragma once

#include "documents/sheet_drawing.h"
#include "documents/title_block.h"
#include "documents/wall_development_layout.h"
#include "model/house.h"

namespace loghouse {

// Draws wall `wall` at `scale` (model centimetres to sheet millimetres). On
// paper the sheet carries the title block as given (its sheet number is the
// wall's place in the paging order), in the sheet's top right corner. With
// a part, only that stretch of a long wall (DevelopmentParts).
void DrawWallDevelopment(Drawing& d, const House& house, const LogTable& logs, int wall, float scale, int language,
                         DrawingSink& sink, const SheetOutput& output = {}, const DevelopmentPart* part = nullptr);

// The sheet of a development in drawing millimetres: its frame.
inline constexpr float kDevelopmentSheetWidth = 277, kDevelopmentSheetHeight = 199;

}  // namespace loghouse
