// The thick-line settings asked before every plot: the extra passes of each
// colour in the colour chooser, then the offset of one pass.
#pragma once

#include "ui/graphics.h"

namespace loghouse {

// Edits g.pen.lineThickness with the chooser titled "Толщина" (starting at
// colour 15) and g.pen.thickStep with a typed number; sets the marker size 1
// and the plot colour 15. Returns the flag of the typed number (1 stored,
// 0 empty, -1 refused).
int ThickLineSettings(Graphics& g);

}  // namespace loghouse
